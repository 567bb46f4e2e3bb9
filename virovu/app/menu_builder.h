#pragma once
// Builds the Qt menu bar from the plain menu table. Each item's QAction
// carries its command id as data; the right-aligned popups go into a second
// menu bar in the top-right corner.
#include "shell/menu_table.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace virovu {

class MenuBuilder {
  public:
    using Trigger = std::function<void(int command)>;

    // Fills `bar` (left part) and a corner bar for the right-aligned popups.
    void build(QMenuBar* bar, const std::vector<MenuEntry>& table, const Trigger& trigger);

    // Puts the texts of `table` (the same menu in another language) on the
    // menus and items build() made: nothing is made or deleted, so the bars,
    // check marks, greyed items and items added by others stay as they are.
    void retranslate(const std::vector<MenuEntry>& table);

    QAction* action(int command) const { return actions_.value(command, nullptr); }
    // The popup that holds the HR trend entries (submenu 0).
    QMenu* hr_trend_menu() const { return hr_trend_menu_; }
    QMenuBar* corner_bar() const { return corner_; }
    // Sets the item's text, with a "\t" accelerator part as its shortcut.
    static void set_item_text(QAction* action, const std::string& text);
    // Replaces the HR trend entries with the given texts (same ids, same order).
    void rebuild_hr_trend(const std::vector<std::pair<int, std::string>>& entries,
                          const Trigger& trigger);

  private:
    void add_entries(QMenu* menu, const std::vector<MenuEntry>& entries, const Trigger& trigger);
    QAction* make_item(QObject* parent, const MenuEntry& e, const Trigger& trigger);
    void retranslate_entries(const std::vector<MenuEntry>& entries, std::size_t& popup);

    QHash<int, QAction*> actions_;
    std::vector<QMenu*> popups_; // every popup in the table's depth-first order
    QMenu* hr_trend_menu_ = nullptr;
    QMenuBar* corner_ = nullptr;
};

} // namespace virovu
