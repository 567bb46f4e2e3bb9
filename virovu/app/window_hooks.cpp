/*
 * Implements the shell's hooks into the main window. Most of them forward to the window or its
 * review panels, and do nothing until attach() has given them a window. The rest run a modal
 * dialog or a recorder test and return what it gives.
 */
#include "window_hooks.h"

#include "database_commands.h"
#include "delete_groups_dialog.h"
#include "main_window.h"
#include "recorder_patient_dialog.h"
#include "review_panels.h"

#include <QApplication>

#include <filesystem>

namespace virovu {

void WindowHooks::repaint() {
    if (window_) window_->panels().update();
}

void WindowHooks::redraw_event_panel() {
    if (window_) window_->panels().redraw();
}

void WindowHooks::move_cursor(std::uint32_t display_position_50hz) {
    if (window_) window_->panels().move_cursor_to_position(display_position_50hz);
}

void WindowHooks::fill_review_position(ReviewPosition& review) {
    if (window_) window_->fill_review_position(review);
}

void WindowHooks::print_enabled_changed(bool enabled) {
    if (window_) window_->set_print_enabled(enabled);
}

void WindowHooks::set_wait_cursor(bool on) {
    // Qt stacks override cursors, so each call with true must be matched by one with false, or the
    // wait cursor stays.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

std::optional<std::size_t> WindowHooks::delete_group_choice(std::size_t remembered) {
    return run_delete_groups_dialog(window_, remembered);
}

bool WindowHooks::save_dialog() {
    // False while no database is attached, so nothing is saved before attach_database().
    return database_ && database_->save();
}

// The patient files go to the current directory, where the preparation
// program is started.
bool WindowHooks::patient_dialog() {
    // Without a context, the program directory is empty and the language is 2.
    return recorder_patient_dialog(window_, std::filesystem::current_path().string() + "/",
                                   context_ ? context_->program_dir : std::string(),
                                   context_ ? context_->settings.language : 2);
}

std::optional<int> WindowHooks::irda_box_test(int com_index) {
    // The wait cursor stays on for the whole test and is restored whatever result comes back.
    set_wait_cursor(true);
    const std::optional<int> r = recorder_box_test(com_index);
    set_wait_cursor(false);
    return r;
}

} // namespace virovu
