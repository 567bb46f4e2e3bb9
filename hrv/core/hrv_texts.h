#pragma once
// The HRV program's own texts (English; the other languages use them too).
#include <array>
#include <string_view>

namespace hrv::texts {

inline constexpr std::string_view kFileNotFound = "File not found \"%s\" !";
inline constexpr std::string_view kErrorCaption = "Error!";
inline constexpr std::string_view kNotEnoughMemory = "Not enough memory!";
inline constexpr std::string_view kAskPrint = "Do you realy want to print?";
inline constexpr std::string_view kPrintCaption = "Print";
inline constexpr std::string_view kPrinterFailed = "Cannot initialize printer.";
inline constexpr std::string_view kPrinterFailedCaption = "Error";
inline constexpr std::string_view kDocumentName = "Virovu ECG report.";
inline constexpr std::string_view kReportTitle = "ECG VIROVU REPORT";
inline constexpr std::string_view kPageTitle = "HRV diagrams";
inline constexpr std::string_view kPatientLine = "Patient: %s";
inline constexpr std::string_view kPatientCaption = "Patient: ";
inline constexpr std::string_view kBeatLine =
    "NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)";

// Buttons 1000..1003.
inline constexpr std::array<std::string_view, 4> kButtons{"Diagrams", "Table", "Print", "Exit"};

// Table header: time, total, normal, SDNN, SDANN, SDNNi, rMSSD, pNN50.
inline constexpr std::array<std::string_view, 8> kColumns{
    "hour : min", "Total beats", "Normal beats", "SDNN", "SDANN", "SDNNi", "rMSSD", "pNN50"};
inline constexpr std::string_view kMs = "(msec)";
inline constexpr std::string_view kPercent = "(%)";
inline constexpr std::string_view kBpm = "(bpm)";
inline constexpr std::string_view kSummary = "Summary";

} // namespace hrv::texts
