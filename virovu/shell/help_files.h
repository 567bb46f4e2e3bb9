#pragma once
// The help of each language: one HTML file in the program directory, named
// after the help file the users know ("vuvi_eng.html" for VUVI_ENG.HLP).
// Each file starts with its contents; the pages the dialogs' Help buttons
// open are anchors named "context<N>", help on help is "helponhelp".
#include <string>

namespace virovu {

namespace help_context {
inline constexpr int kPatientDialog = 21;
inline constexpr int kParametersDialog = 27;
inline constexpr int kDatabaseDialogs = 28;
inline constexpr int kOptionDialog = 30;
} // namespace help_context

inline constexpr const char* kHelpOnHelpAnchor = "helponhelp";

// "vuvi_ger.html" for code 3; codes outside 1..13 give the English file.
std::string help_file_for_language(int code);
// "context27".
std::string help_context_anchor(int context);
// The help file of `code` in `program_dir` (found in any letter case), or
// the English one when that language has none; empty when neither exists.
std::string help_path(const std::string& program_dir, int code);

} // namespace virovu
