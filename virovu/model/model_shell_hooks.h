#pragma once
// The shell's hooks with the recording model in front of the window's:
// a reload after a download loads the recording anew, every rebuild of the
// displays re-reads the results first, and the patient record comes from
// the loaded recording, and so do the review's modified flag, the kind of
// the current event and the choice of the delete-group dialog. Everything
// else goes to the window's hooks.
#include "delete_groups.h"
#include "recording_model.h"

#include <shell/shell_hooks.h>

#include <functional>
#include <string>

namespace virovu::model {

struct ModelHookCallbacks {
    std::function<std::string()> recording_path;               // Virovu.Mem of the data directory
    std::function<void(bool loaded)> data_loaded_changed;      // after every load and reload
    std::function<void(const std::string& text)> show_message; // failures of a load
    std::function<void()> recording_loaded; // after a load that succeeded, not a reload
};

class ModelShellHooks : public ShellHooks {
  public:
    ModelShellHooks(RecordingModel& model, ShellHooks& window, ModelHookCallbacks callbacks);
    // For callbacks that need the shell, which is made after its hooks.
    void set_callbacks(ModelHookCallbacks callbacks) { cb_ = std::move(callbacks); }

    void reload_recording() override;
    // Loads the data directory's recording when it is analysed (at start,
    // and after an analysis while nothing is shown). False when there is
    // none or it did not load.
    bool open_current_recording();
    void rebuild_displays() override;
    std::optional<std::array<std::uint8_t, 532>> patient_record() override;
    bool review_modified() override { return model_.modified(); }
    bool recording_holds_edits() override { return model_.holds_hand_edits(); }
    void fill_review_position(ReviewPosition& review) override;
    // The window's dialog chooses; the remembered choice and the check for a
    // loaded recording are the model's.
    std::optional<int> delete_group_dialog() override;
    const DeleteGroupSelection& delete_group_selection() const { return selection_; }

    void repaint() override { window_.repaint(); }
    void redraw_event_panel() override { window_.redraw_event_panel(); }
    void move_cursor(std::uint32_t position_50hz) override { window_.move_cursor(position_50hz); }
    void redraw_strip() override { window_.redraw_strip(); }
    void print_enabled_changed(bool enabled) override { window_.print_enabled_changed(enabled); }
    void set_wait_cursor(bool on) override { window_.set_wait_cursor(on); }
    std::optional<cfg::Settings> parameters_dialog(const cfg::Settings& current) override {
        return window_.parameters_dialog(current);
    }
    std::optional<cfg::Settings> option_dialog(const cfg::Settings& current) override {
        return window_.option_dialog(current);
    }
    std::optional<cfg::Settings> colour_dialog(const cfg::Settings& current) override {
        return window_.colour_dialog(current);
    }
    bool recorder_download_dialog(int kind) override {
        return window_.recorder_download_dialog(kind);
    }
    bool patient_dialog() override { return window_.patient_dialog(); }
    std::optional<HardwareChoice> hardware_setup_dialog(const HardwareChoice& current) override {
        return window_.hardware_setup_dialog(current);
    }
    std::optional<int> irda_box_test(int com) override { return window_.irda_box_test(com); }
    bool save_dialog() override { return window_.save_dialog(); }

  private:
    void report(const LoadResult& r);

    RecordingModel& model_;
    ShellHooks& window_;
    ModelHookCallbacks cb_;
    DeleteGroupSelection selection_;
};

// Kind of the current event of the current list (bit 7 not part of it);
// nothing without a recording or a current event.
std::optional<int> current_event_kind(const RecordingModel& model);

} // namespace virovu::model
