#pragma once
// The shell's user-visible texts. Texts of the per-language tables are looked
// up by language code; a language without its own translation shows English.
// The fixed texts below are the same in every language.
#include <platform/ui_text.h>

#include <string>

namespace virovu {

enum class Text {
    Attention,          // caption
    SaveChanges,        // close question
    LoadPatientData,    // a command that needs a recording
    DataDirNotWritable, // Read: free space or write probe failed
    DatabaseFull,       // Read: too many recordings
    Title,              // caption title, ends in a blank
    About,              // About box caption
    ProductLine,        // About box body after the identification line
    IrdaBoxNotFound,
    SerialPortBusy,
    ReadError, // the downloaded recording could not take its place
    ReadReplacesEdits, // Read: the recording shown has changes not yet saved
    NewAnalysisDropsEdits, // New analysis: the recording holds edits by hand
};

std::string text(Text id, int language);

namespace fixed_text {
inline constexpr const char* kError = "Error";
inline constexpr const char* kErrorBang = "Error!";
inline constexpr const char* kFatalError = "Fatal error!";
inline constexpr const char* kRulerZero = "Vonalzo nulla!";
inline constexpr const char* kRulerZeroCaption = "ok";
// The program names in these texts are the program files' own.
inline constexpr const char* kCannotExecuteStripdesk = "Cannot execute 'stripdesk' !";
inline constexpr const char* kCannotExecuteEventdesk = "Cannot execute 'eventdesk' !";
inline constexpr const char* kCannotExecuteHrvFormat = "Cannot execute 'Hrv' ! Code: %d";
inline constexpr const char* kCannotExecuteFormsFormat = "Couldn't execute '%s' .";
inline constexpr const char* kNoDirectPortIo = "This type of Virovu can't run under NT!";
inline constexpr const char* kLanguageFileMissingFormat = "Language dll %s not found! Code: %d";
inline constexpr const char* kVersion = "V3.8";
} // namespace fixed_text

// Printing's failures are told in the current language with this caption
// (a printer that cannot be set up, a page that cannot be printed).
inline constexpr ui::Key kPrintFatalErrorCaption = UI_TEXT("Report", "Fatal error");

} // namespace virovu
