#pragma once
// What the shell asks of the review displays and of the dialogs that belong
// to other parts of the program. Every default does nothing (a dialog that
// does not exist yet is never confirmed), so the commands that need them do
// nothing until those parts arrive.
#include "hardware_setup.h"
#include "shell_state.h"

#include <common/settings.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace virovu {

inline constexpr int kIrdaBoxPresent = 1;
inline constexpr int kIrdaBoxAbsent = -1;
inline constexpr int kIrdaPortBusy = -2;

class ShellHooks {
  public:
    virtual ~ShellHooks() = default;

    // Review displays.
    virtual void reload_recording() {}
    virtual void rebuild_displays() {}
    virtual void repaint() {}
    virtual void redraw_event_panel() {}
    virtual void move_cursor(std::uint32_t /*display_position_50hz*/) {}
    virtual void redraw_strip() {}
    virtual void print_enabled_changed(bool /*enabled*/) {}
    virtual void set_wait_cursor(bool /*on*/) {}
    // The review's own unsaved changes (beat labels, print marks) besides the
    // shell's data-modified flag: asked when the program closes.
    virtual bool review_modified() { return false; }
    // The shown recording holds edits by hand (relabelled beats, artefacts),
    // stored or not yet: a new analysis would throw them away.
    virtual bool recording_holds_edits() { return false; }
    // Before a viewer starts: the review puts what it knows of its position
    // (the kind of the current event, ...) into `review`.
    virtual void fill_review_position(ReviewPosition& /*review*/) {}

    // Dialogs of other parts. Nothing / false = cancelled.
    virtual std::optional<int> delete_group_dialog() { return std::nullopt; } // event kind
    // Dialog 135 itself: the index of the chosen radio button, starting from
    // the remembered one; nothing when cancelled (or no dialog exists yet).
    virtual std::optional<std::size_t> delete_group_choice(std::size_t /*remembered*/) {
        return std::nullopt;
    }
    // The settings dialogs (171, 202, 201), opened on a copy of `current`:
    // the settings with the dialog's values when confirmed with OK.
    virtual std::optional<cfg::Settings> parameters_dialog(const cfg::Settings& /*current*/) {
        return std::nullopt;
    }
    virtual std::optional<cfg::Settings> option_dialog(const cfg::Settings& /*current*/) {
        return std::nullopt;
    }
    virtual std::optional<cfg::Settings> colour_dialog(const cfg::Settings& /*current*/) {
        return std::nullopt;
    }
    // The download dialog of the older recorder kinds (0 LCD, 1 IrDA + LPT):
    // true when Virovu.Mem was replaced by a good download.
    virtual bool recorder_download_dialog(int /*recorder_kind*/) { return false; }
    virtual bool patient_dialog() { return false; } // confirmed with name and birth date
    // The hardware setup dialog (203), opened on `current`: the choice when
    // confirmed with OK.
    virtual std::optional<HardwareChoice> hardware_setup_dialog(const HardwareChoice& /*current*/) {
        return std::nullopt;
    }
    // The infrared box test on the COM port: kIrdaBoxPresent, kIrdaBoxAbsent or
    // kIrdaPortBusy; nothing while the test is not available.
    virtual std::optional<int> irda_box_test(int /*com_index*/) { return std::nullopt; }
    // Save dialog at exit: true when the recording was saved.
    virtual bool save_dialog() { return false; }

    // The current recording's 532-byte patient record, when one is loaded.
    virtual std::optional<std::array<std::uint8_t, 532>> patient_record() { return std::nullopt; }
};

} // namespace virovu
