#include "window_hooks.h"

#include "main_window.h"
#include "review_panels.h"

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

} // namespace virovu
