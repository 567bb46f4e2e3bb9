#pragma once
// The main window's menu bar (menu resource 80) as a plain table: the Qt window
// builds its menus from it, and tests compare it without a window.
#include <platform/ui_text.h>

#include <string>
#include <vector>

namespace virovu {

struct MenuEntry {
    enum class Kind { Item, Separator, Popup };
    Kind kind = Kind::Item;
    int id = 0;                      // command id of an item; 0 for separators and popups
    std::string text;                // with '&' mnemonics and "\t" accelerator text
    std::vector<MenuEntry> children; // entries of a popup
    bool right_aligned = false;      // top-level popup drawn at the right end of the bar

    static MenuEntry item(int id, std::string text);
    static MenuEntry separator();
    static MenuEntry popup(std::string text, std::vector<MenuEntry> children);
    static MenuEntry item(int id, ui::Key text);
    static MenuEntry popup(ui::Key text, std::vector<MenuEntry> children);
};

// The built-in English menu bar, top to bottom and left to right.
std::vector<MenuEntry> main_menu_table();
// The same in a language (TAROLT_LANGUAGE code): the texts of its language
// file, English where it has none. The language names are never translated.
std::vector<MenuEntry> main_menu_table(int language);

// The HR trend submenu entries (submenu 0) in menu order.
std::vector<int> hr_trend_ids();
// Label of an HR trend entry ("HR, &event sum" in English); empty for other ids.
std::string hr_trend_label(int id, int language = 2);

// Items checked when the window is first shown: HR full disclosure, ST
// CH1/CH2 level, ectopic ECG, table.
std::vector<int> default_checked_items();

// Depth-first search; nullptr when no item has that id.
const MenuEntry* find_menu_item(const std::vector<MenuEntry>& menu, int id);

} // namespace virovu
