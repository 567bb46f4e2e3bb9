#pragma once
// The viewers' own texts. The three messages before the settings are read
// are English; the print texts come in the language of the settings.
#include <array>
#include <string_view>

#include <platform/ui_text.h>

namespace viewer::texts {

inline constexpr std::string_view kError = "Error";
inline constexpr std::string_view kDoefNotFound = "File not found 'doef.mem' !";
inline constexpr std::string_view kNotEnoughMemory = "Not enough memory!";

// The print texts 0..22 (English; the language files hold the others).
inline constexpr std::array<ui::Key, 23> kPrint{{
    UI_TEXT("viewer", "Patient: %s"),
    UI_TEXT("viewer", "Ampl.: %d mm/mV   "),
    UI_TEXT("viewer", "Speed: 12.5 mm/s"),
    UI_TEXT("viewer", "Speed: 25 mm/s"),
    UI_TEXT("viewer", "Speed: 50 mm/s"),
    UI_TEXT("viewer", "Do you realy want to print?"),
    UI_TEXT("viewer", "Virovu ECG report."),
    UI_TEXT("viewer", "Cannot initialize printer."),
    UI_TEXT("viewer", "Error"),
    UI_TEXT("viewer", "NORMAL / VES / SVES beats: %ld (%.2lf%%) / %ld (%.2lf%%) / %ld (%.2lf%%)"),
    UI_TEXT("viewer", "Patient: "),
    UI_TEXT("viewer", "Please"),
    UI_TEXT("viewer", "Wait!"),
    UI_TEXT("viewer", "ECG VIROVU REPORT"),
    UI_TEXT("viewer", "Full disclosure"),
    UI_TEXT("viewer", "Printing"),
    UI_TEXT("viewer", "FULL DISCLOSURE"),
    UI_TEXT("viewer", "FULL DISCLOSURE ECG VIROVU SYSTEM "),
    UI_TEXT("viewer", "CH1"),
    UI_TEXT("viewer", "CH2"),
    UI_TEXT("viewer", "Ch1: %.2f mV"),
    UI_TEXT("viewer", "Ch2: %.2f mV"),
    UI_TEXT("viewer", "b/min"),
}};

} // namespace viewer::texts
