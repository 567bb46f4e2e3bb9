/*
 * Turns a menu table into Qt menus that can still be reached afterwards. build() makes a QAction
 * for each item, kept in actions_ by command id, and a QMenu for each popup, kept in popups_ in
 * depth-first order. Right-aligned entries go on a second bar that is set as the corner widget.
 * retranslate() needs a table of the same shape, because it matches popups by that order and items
 * by id. Each action made here calls the given Trigger with its id, and rebuild_hr_trend() swaps
 * actions inside the first top-level popup.
 */
#include "menu_builder.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace virovu {

// Qt shows the part after a tab as the shortcut column. It becomes a real shortcut only when it
// starts with a letter, so "Open\tF1" binds F1, while "Trend\t12" leaves 12 as plain text.
void MenuBuilder::set_item_text(QAction* action, const std::string& text) {
    QString t = QString::fromStdString(text);
    action->setText(t);
    int tab = t.indexOf('\t');
    if (tab < 0) return;
    // "F1" after the tab is the item's key; a count (HR trend entries) is not.
    QString accelerator = t.mid(tab + 1).trimmed();
    if (!accelerator.isEmpty() && accelerator.at(0).isLetter())
        action->setShortcut(QKeySequence(accelerator));
}

QAction* MenuBuilder::make_item(QObject* parent, const MenuEntry& e, const Trigger& trigger) {
    auto* action = new QAction(parent);
    set_item_text(action, e.text);
    action->setData(e.id);
    const int id = e.id;
    // A check mark moves only when the command runs (the gate may ignore it):
    // undo Qt's own toggle first.
    QObject::connect(action, &QAction::triggered, action, [action, trigger, id](bool checked) {
        if (action->isCheckable()) action->setChecked(!checked);
        trigger(id);
    });
    // QHash::insert replaces any earlier action under the same id, so action(id) returns the
    // newest one; rebuild_hr_trend relies on this.
    actions_.insert(id, action);
    return action;
}

void MenuBuilder::add_entries(QMenu* menu, const std::vector<MenuEntry>& entries,
                              const Trigger& trigger) {
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuEntry::Kind::Item:
            menu->addAction(make_item(menu, e, trigger));
            break;
        case MenuEntry::Kind::Popup: {
            QMenu* sub = menu->addMenu(QString::fromStdString(e.text));
            // Each popup is pushed before its children are added, so parents come ahead of their
            // children in popups_. retranslate_entries counts in that same order.
            popups_.push_back(sub);
            add_entries(sub, e.children, trigger);
            break;
        }
        }
    }
}

void MenuBuilder::build(QMenuBar* bar, const std::vector<MenuEntry>& table,
                        const Trigger& trigger) {
    corner_ = new QMenuBar(bar);
    for (const MenuEntry& e : table) {
        QMenuBar* target = e.right_aligned ? corner_ : bar;
        if (e.kind == MenuEntry::Kind::Item) {
            QAction* item = make_item(target, e, trigger);
            target->addAction(item);
            continue;
        }
        QMenu* popup = target->addMenu(QString::fromStdString(e.text));
        popups_.push_back(popup);
        add_entries(popup, e.children, trigger);
        // Only a top-level popup can be picked here, and only the first one; later popups leave it
        // unchanged.
        if (!hr_trend_menu_) hr_trend_menu_ = popup; // submenu 0
    }
    bar->setCornerWidget(corner_, Qt::TopRightCorner);
}

void MenuBuilder::retranslate_entries(const std::vector<MenuEntry>& entries, std::size_t& popup) {
    for (const MenuEntry& e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator:
            break;
        case MenuEntry::Kind::Item:
            if (QAction* a = action(e.id)) set_item_text(a, e.text);
            break;
        case MenuEntry::Kind::Popup:
            // popup is shared across the recursion and goes up by one for each Popup entry, so the
            // n-th popup met here gets popups_[n]. The bound check skips titles beyond those
            // build() made.
            if (popup < popups_.size()) popups_[popup]->setTitle(QString::fromStdString(e.text));
            ++popup;
            retranslate_entries(e.children, popup);
            break;
        }
    }
}

void MenuBuilder::retranslate(const std::vector<MenuEntry>& table) {
    std::size_t popup = 0;
    retranslate_entries(table, popup);
    // The menu bar places its corner bar by the size it had: hiding and
    // showing it again makes the bar lay it out for the new titles (else a
    // shorter title leaves it short of the right edge).
    if (corner_ && !corner_->isHidden()) {
        corner_->adjustSize();
        corner_->hide();
        corner_->show();
    }
}

void MenuBuilder::rebuild_hr_trend(const std::vector<std::pair<int, std::string>>& entries,
                                   const Trigger& trigger) {
    if (!hr_trend_menu_) return;
    for (const auto& [id, text] : entries) {
        QAction* old = action(id);
        // The checkable and checked states carry over from the old action. An id with no old
        // action gives a plain unchecked item.
        const bool checked = old && old->isChecked();
        const bool checkable = old && old->isCheckable();
        auto* replacement = make_item(hr_trend_menu_, MenuEntry::item(id, text), trigger);
        replacement->setCheckable(checkable);
        replacement->setChecked(checked);
        if (old) {
            // Inserting before the old action keeps its place in the menu, and make_item has
            // already pointed actions_ at the replacement. deleteLater frees the old action only
            // once control is back in the event loop.
            hr_trend_menu_->insertAction(old, replacement);
            hr_trend_menu_->removeAction(old);
            old->deleteLater();
        } else {
            hr_trend_menu_->addAction(replacement);
        }
    }
}

} // namespace virovu
