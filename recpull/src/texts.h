#pragma once
// recpull's user-visible texts per language (UTF-8).
#include <platform/ui_text.h>

#include <array>
#include <string>
#include <string_view>

namespace recpull {

// 0..5 status texts, 6..8 window titles for 115200, 230400, 460800 baud, 9 the button.
using TextTable = std::array<std::string, 10>;

inline constexpr int kStatusSearching = 0;
inline constexpr int kStatusReading = 1;
inline constexpr int kStatusCommError = 2;
inline constexpr int kStatusNoAdapter = 3;
inline constexpr int kStatusNotSuccessful = 4;
inline constexpr int kStatusNoPort = 5;
inline constexpr int kTitleFirst = 6;
inline constexpr int kButtonText = 9;

// The table of a TAROLT_LANGUAGE code from the language files; English for
// 6, for codes outside 1..13 and for texts a file lacks.
TextTable texts_for_language(int language);

inline constexpr std::string_view kBadFilenameText =
    "Bad or missing filename.\nUsing default (dump.dat).";
inline constexpr std::string_view kBadFilenameCaption = "ERROR";
inline constexpr std::string_view kCannotCreateText =
    "Cannot create file.\n\nProbably disk is full\nor drive is read only.";
inline constexpr std::string_view kCannotCreateCaption = "Fatal error";

// Why a download was given up (caption kDownloadStoppedCaption), in the
// current language. Each ends saying that nothing was kept: the caller never
// finds a partial file.
inline constexpr std::string_view kDownloadStoppedCaption = "ERROR";
inline constexpr ui::Key kLineLostText = UI_TEXT("recpull",
    "The serial line to the infrared adapter was lost.\nNothing was downloaded.\n"
    "Check the adapter's cable and read the recorder again.");
inline constexpr ui::Key kSilentText = UI_TEXT("recpull",
    "The recorder stopped answering.\nNothing was downloaded.\n"
    "Place the recorder in front of the infrared adapter and read it again.");
inline constexpr ui::Key kPoorLineText = UI_TEXT("recpull",
    "Too many answers of the recorder were corrupted.\nNothing was downloaded.\n"
    "Place the recorder closer to the infrared adapter and read it again.");
inline constexpr ui::Key kTooSlowText = UI_TEXT("recpull",
    "The download took far longer than the line allows and was stopped.\n"
    "Nothing was downloaded.\nRead the recorder again.");
inline constexpr ui::Key kNoRecorderText = UI_TEXT("recpull",
    "The recorder did not answer.\nNothing was downloaded.\n"
    "Place the recorder in front of the infrared adapter and read it again.");
inline constexpr ui::Key kNoFinishText = UI_TEXT("recpull",
    "The recorder did not confirm the end of the download.\nNothing was kept.\n"
    "Read the recorder again.");
inline constexpr ui::Key kTooLargeText = UI_TEXT("recpull",
    "The recording is larger than the memory size the recorder reports.\n"
    "Nothing was downloaded.");
inline constexpr ui::Key kPathTooLongText = UI_TEXT("recpull",
    "The file name is longer than 300 characters.\nNothing was downloaded.");

} // namespace recpull
