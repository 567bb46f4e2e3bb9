#pragma once
// color.ini: the shared settings file in the program directory.
//
// The main application reads every key at start and rewrites the whole file
// after each settings change and at exit; the companion programs read only
// the language (and some the colours by line position, see colour_tokens.h).
#include "common/settings.h"
#include "common/settings_file_io.h"

#include <optional>
#include <string>
#include <string_view>

namespace cfg {

inline constexpr std::string_view kColorIniName = "color.ini";
// What a companion program shows (then ends) when color.ini cannot be opened.
inline constexpr std::string_view kColorIniNotFoundText = "File not found \"color.ini\" !";
inline constexpr std::string_view kColorIniTooLargeText =
    "File \"color.ini\" is too large to be a settings file !";
inline constexpr std::string_view kColorIniNotRegularText =
    "File \"color.ini\" is not a regular file !";
inline constexpr std::string_view kColorIniUnreadableText = "File \"color.ini\" cannot be read !";

// The text for a color.ini that cannot be used: not found only when it is
// missing, otherwise what is wrong with it. Empty for ok.
std::string_view color_ini_problem_text(SettingsFileStatus status);
// color.ini of `program_dir` as the companion programs read it.
SettingsFileRead read_color_ini(const std::string& program_dir);

// The value text of `key`: the characters after the first occurrence of the
// key text anywhere in the file, up to the next CR or LF or the end.
// Nothing when the key does not occur.
//
// The search keeps a count of matched key characters; a mismatching character
// resets the count to 0 and is not compared again with the key's first
// character. So "PAUSE" is found inside "LIMIT_PAUSE=..." when that line
// comes first, and "BAR" is not found in "BBAR=" (the second B is spent on
// the mismatch). Files written by write_settings() start every key at the
// beginning of a line and write PAUSE before LIMIT_PAUSE, so each key finds
// its own line.
std::optional<std::string_view> find_key_value(std::string_view file_text, std::string_view key);

// Applies every key of the file text to `settings` with its acceptance rule:
// a key that is missing or not accepted gets its missing-key default, except
// TAROLT_SZINBEALLITAS, TAROLT_LANGUAGE and TABLE_VISIBLE, which then keep
// the value they have.
void apply_settings_text(std::string_view file_text, Settings& settings);
// The 23 colour keys only, with the same rules.
void apply_colour_text(std::string_view file_text, ColourTable& colours);
// apply_settings_text() onto the start values (Settings{}).
Settings parse_settings_text(std::string_view file_text);

// ARCHIVEDIR when the key is missing, unreadable or names a drive letter
// ("C:\\DataCD" of a file from another system): the user's removable media
// folder, "/media/USER" ("/media" without a user name).
std::string default_archive_dir();

// The whole file as the main application writes it: 23 colour lines, the
// numeric keys, ARCHIVEDIR, PRINT_COPYNUMBERS; each line ended by one LF.
std::string format_settings(const Settings& settings);

struct SettingsRead {
    bool file_found = false; // false: every value is the no-file default
    Settings settings;
};
// The settings read at start from color.ini in `program_dir`.
SettingsRead read_settings(const std::string& program_dir);

// Rewrites color.ini in `program_dir` atomically. Callers that follow the
// workstation's convention ignore a failure (the write is skipped silently);
// false tells them it happened.
bool write_settings(const std::string& program_dir, const Settings& settings);

// Re-reads the 23 colours after a colour-scheme change. When the file cannot
// be opened the colours are left as they are and false is returned.
bool reread_colours(const std::string& program_dir, ColourTable& colours);

// The language of a companion program from the file text: a missing key, a
// value that does not convert, a value outside 1..13 and the reserved 6 all
// give English (2).
int companion_language_from_text(std::string_view file_text);

struct CompanionLanguage {
    bool file_found = false; // false: show `problem` and end
    int language = language::kEnglish;
    std::string_view problem = kColorIniNotFoundText; // empty when found
};
CompanionLanguage read_companion_language(const std::string& program_dir);

} // namespace cfg
