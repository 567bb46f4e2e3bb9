#include "window_hooks.h"

#include "hardware_setup_dialog.h"
#include "lpt/irda_box_test.h"
#include "lpt_download_dialog.h"
#include "main_window.h"
#include "review_panels.h"
#include "shell/shell.h"

#include <platform/files.h>

#include <QApplication>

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
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

std::optional<HardwareChoice> WindowHooks::hardware_setup_dialog(const HardwareChoice& current) {
    HardwareSetupDialog dialog(current, context_ ? context_->program_dir : std::string(), window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

bool WindowHooks::recorder_download_dialog(int recorder_kind) {
    if (!context_) return false;
    const DataDirectories& dirs = context_->dirs;
    LptDownloadRequest request{recorder_kind, context_->ports.lpt_index,
                               {dirs.data_file("Virovu.Tmp"), dirs.data_file("Virovu.Mem"),
                                dirs.data_file("Forms.Mem")}};
    LptDownloadDialog dialog(std::move(request), window_);
    return dialog.run();
}

std::optional<int> WindowHooks::irda_box_test(int com_index) {
    return lpt::irda_box_test_on_com(com_index);
}

} // namespace virovu
