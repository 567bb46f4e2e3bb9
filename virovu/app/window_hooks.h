#pragma once
// The shell's hooks into the main window, set once the window exists (the
// shell is made before the window, which needs it).
#include "shell/shell_hooks.h"

namespace virovu {

class DatabaseCommands;
class MainWindow;
struct ShellContext;

class WindowHooks : public ShellHooks {
  public:
    void attach(MainWindow* window) { window_ = window; }
    void attach_database(DatabaseCommands* database) { database_ = database; }
    // The program's places and ports, for the recorder dialogs.
    void attach(const ShellContext* context) { context_ = context; }

    // The recorder dialogs (window_recorder_hooks.cpp).
    std::optional<HardwareChoice> hardware_setup_dialog(const HardwareChoice& current) override;
    bool recorder_download_dialog(int recorder_kind) override;

    // Loads and reloads reach the window through the model's callbacks
    // (MainWindow::recording_changed), not through these hooks.
    void repaint() override;
    void redraw_event_panel() override;
    void move_cursor(std::uint32_t display_position_50hz) override;
    void fill_review_position(ReviewPosition& review) override;
    void print_enabled_changed(bool enabled) override;
    void set_wait_cursor(bool on) override;
    std::optional<std::size_t> delete_group_choice(std::size_t remembered) override;
    bool save_dialog() override;
    // Patient (161) on the recorder with the LPT box.
    bool patient_dialog() override;
    std::optional<int> irda_box_test(int com_index) override;

    // The settings dialogs (window_settings_hooks.cpp).
    std::optional<cfg::Settings> parameters_dialog(const cfg::Settings& current) override;
    std::optional<cfg::Settings> option_dialog(const cfg::Settings& current) override;
    std::optional<cfg::Settings> colour_dialog(const cfg::Settings& current) override;

  private:
    MainWindow* window_ = nullptr;
    DatabaseCommands* database_ = nullptr;
    const ShellContext* context_ = nullptr;
    int colour_item_ = 0; // the colour dialog's item when it was last left with OK
};

} // namespace virovu
