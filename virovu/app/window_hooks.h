#pragma once
// The shell's hooks into the main window, set once the window exists (the
// shell is made before the window, which needs it).
#include "shell/shell_hooks.h"

namespace virovu {

class MainWindow;

class WindowHooks : public ShellHooks {
  public:
    void attach(MainWindow* window) { window_ = window; }

    // Loads and reloads reach the window through the model's callbacks
    // (MainWindow::recording_changed), not through these hooks.
    void repaint() override;
    void redraw_event_panel() override;
    void move_cursor(std::uint32_t display_position_50hz) override;
    void fill_review_position(ReviewPosition& review) override;
    void print_enabled_changed(bool enabled) override;
    void set_wait_cursor(bool on) override;
    // Patient (161) on the recorder with the LPT box.
    bool patient_dialog() override;
    std::optional<int> irda_box_test(int com_index) override;

  private:
    MainWindow* window_ = nullptr;
};

} // namespace virovu
