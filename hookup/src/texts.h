#pragma once
// The 27 texts of hookup per language (TAROLT_LANGUAGE of color.ini) from the
// language files; English for 6, codes outside 1..13 and texts a file
// lacks. UTF-8. Indexes are fixed (format texts keep their fields). Each
// language's texts are read at its first use and kept for the program's life.
#include <array>

namespace hookup {

inline constexpr int kTextCount = 27;
using TextTable = std::array<const char*, kTextCount>;

namespace text {
inline constexpr int kName = 0;
inline constexpr int kBornDate = 1;      // day, month, year
inline constexpr int kInvalidData = 2;
inline constexpr int kError = 3;
inline constexpr int kGiveName = 4;
inline constexpr int kInvalidCaption = 5;
inline constexpr int kDayRange = 6;
inline constexpr int kMonthRange = 7;
inline constexpr int kYearRange = 8;
inline constexpr int kPortBusy = 9;
inline constexpr int kNoAdapter = 10;
inline constexpr int kYes = 11;
inline constexpr int kExit = 12;
inline constexpr int kQualityRight = 13;
inline constexpr int kDate = 14;         // year, month, day
inline constexpr int kTime = 15;
inline constexpr int kNotEmptyLine = 16;
inline constexpr int kStartedLine = 17;
inline constexpr int kStatusFirst = 17;  // status s shows text 17 + s
inline constexpr int kCaption = 23;
inline constexpr int kAmplitude = 24;
inline constexpr int kSpeed = 25;
inline constexpr int kHeartRate = 26;
} // namespace text

const TextTable& texts_for_language(int language);

// The patient dialog's own labels (the name label is text 0).
struct DialogLabels {
    const char* title;
    const char* born;
    const char* height;
    const char* weight;
    const char* male;
    const char* female;
    const char* id_number;
};
const DialogLabels& dialog_labels(int language);

// The patient dialog resource name of a language ("patient_dlg_eng" ...).
const char* patient_dialog_resource(int language);


} // namespace hookup
