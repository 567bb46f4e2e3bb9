#pragma once
// The seven texts of the progress window per language: four row labels, the
// reclassification label, the title format and "Please wait !". UTF-8.
#include <array>
#include <string>
#include <string_view>

namespace beatproc {

enum TextIndex : int {
    kTextQrsDetection = 0,
    kTextArrhythmia = 1,
    kTextHrRr = 2,
    kTextSt = 3,
    kTextReclassification = 4,
    kTextTitleFormat = 5, // "%s %s - %02d%02d%02d": "", version, yy mm dd
    kTextPleaseWait = 6,
};
inline constexpr int kTextCount = 7;

using LanguageTexts = std::array<std::string, kTextCount>;

// The texts of a language from the language files; English for codes
// outside 1..13, the reserved 6 and texts a file lacks.
LanguageTexts language_texts(int language);

inline constexpr std::string_view kInitialTitle = "ECG analysis V3.1 24.08.1999.";
inline constexpr std::string_view kVersionText = "V3.8";

// The window title: the language's format with an empty first string, the
// version and the program file's date as two-digit year, month, day.
std::string window_title(int language, int year, int month, int day);

// "3 ECG segments could not be decoded" in a language: told in the window and
// on stderr; those segments are analysed as the previous segment's samples.
std::string corrupt_segments_text(int segments, int language);

} // namespace beatproc
