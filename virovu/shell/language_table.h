#pragma once
// Language codes (TAROLT_LANGUAGE 1..13) and what each one names: the help
// file and the Language menu item (the language file: ui::language_file).
#include <optional>
#include <string>

namespace virovu {

struct LanguageInfo {
    int code = 0;
    const char* help_file = "";     // "VUVI_ENG.HLP"
    int menu_item = 0;              // 220..233; 225 (the reserved code) is in no menu
};

// The row of a code; nothing for codes outside 1..13.
std::optional<LanguageInfo> language_info(int code);
// The code a Language menu item selects; nothing for other ids.
std::optional<int> language_of_menu_item(int menu_item);
// The menu item that carries the check mark for a code (the reserved code 6
// shows as English).
int checked_language_item(int code);

} // namespace virovu
