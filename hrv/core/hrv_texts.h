#pragma once
// The HRV program's own texts, in English; the language files hold the
// others (ui::text gives them in the program's current language).
#include <array>

#include <platform/ui_text.h>

namespace hrv::texts {

inline constexpr ui::Key kFileNotFound = UI_TEXT("Hrv", "File not found \"%s\" !");
inline constexpr ui::Key kErrorCaption = UI_TEXT("Hrv", "Error!");
inline constexpr ui::Key kNotEnoughMemory = UI_TEXT("Hrv", "Not enough memory!");
inline constexpr ui::Key kAskPrint = UI_TEXT("Hrv", "Do you realy want to print?");
inline constexpr ui::Key kPrintCaption = UI_TEXT("Hrv", "Print");
inline constexpr ui::Key kPrinterFailed = UI_TEXT("Hrv", "Cannot initialize printer.");
inline constexpr ui::Key kPrinterFailedCaption = UI_TEXT("Hrv", "Error");
inline constexpr ui::Key kDocumentName = UI_TEXT("Hrv", "Virovu ECG report.");
inline constexpr ui::Key kReportTitle = UI_TEXT("Hrv", "ECG VIROVU REPORT");
inline constexpr ui::Key kPageTitle = UI_TEXT("Hrv", "HRV diagrams");
inline constexpr ui::Key kPatientLine = UI_TEXT("Hrv", "Patient: %s");
inline constexpr ui::Key kPatientCaption = UI_TEXT("Hrv", "Patient: ");
inline constexpr ui::Key kBeatLine =
    UI_TEXT("Hrv", "NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)");

// Buttons 1000..1003.
inline constexpr std::array<ui::Key, 4> kButtons{UI_TEXT("Hrv", "Diagrams"), UI_TEXT("Hrv", "Table"),
                                                 UI_TEXT("Hrv", "Print"), UI_TEXT("Hrv", "Exit")};

// Table header: time, total, normal, SDNN, SDANN, SDNNi, rMSSD, pNN50 (the
// index names are the same in every language).
inline constexpr std::array<ui::Key, 3> kColumnTexts{
    UI_TEXT("Hrv", "hour : min"), UI_TEXT("Hrv", "Total beats"), UI_TEXT("Hrv", "Normal beats")};
inline constexpr std::array<const char*, 5> kIndexColumns{"SDNN", "SDANN", "SDNNi", "rMSSD", "pNN50"};
inline constexpr ui::Key kMs = UI_TEXT("Hrv", "(msec)");
inline constexpr const char* kPercent = "(%)";
inline constexpr ui::Key kBpm = UI_TEXT("Hrv", "(bpm)");
inline constexpr ui::Key kSummary = UI_TEXT("Hrv", "Summary");
// The summary row of the CSV file, a data file: the same in every language.
inline constexpr const char* kCsvSummary = "Summary";

} // namespace hrv::texts
