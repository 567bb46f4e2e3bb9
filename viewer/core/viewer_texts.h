#pragma once
// The viewers' own texts (English; the other languages show these too).
#include <array>
#include <string_view>

namespace viewer::texts {

inline constexpr std::string_view kError = "Error";
inline constexpr std::string_view kDoefNotFound = "File not found 'doef.mem' !";
inline constexpr std::string_view kNotEnoughMemory = "Not enough memory!";

// The print texts 0..22.
inline constexpr std::array<std::string_view, 23> kPrint{
    "Patient: %s",
    "Ampl.: %d mm/mV   ",
    "Speed: 12.5 mm/s",
    "Speed: 25 mm/s",
    "Speed: 50 mm/s",
    "Do you realy want to print?",
    "Virovu ECG report.",
    "Cannot initialize printer.",
    "Error",
    "NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)",
    "Patient: ",
    "Please",
    "Wait!",
    "ECG VIROVU REPORT",
    "Full disclosure",
    "Printing",
    "FULL DISCLOSURE",
    "FULL DISCLOSURE ECG VIROVU SYSTEM ",
    "CH1",
    "CH2",
    "Ch1: %.2f mV",
    "Ch2: %.2f mV",
    "b/min",
};

} // namespace viewer::texts
