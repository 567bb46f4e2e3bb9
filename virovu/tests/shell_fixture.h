#pragma once
// A Shell over a fake platform, recording hooks and temporary program, data,
// database and working directories.
#include "fake_platform.h"
#include "shell/command_ids.h"
#include "shell/shell.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace virovu::test {

class RecordingHooks : public ShellHooks {
  public:
    std::vector<std::string> calls;
    std::optional<int> delete_group_kind;
    // What the settings dialogs return (nothing: cancelled).
    std::optional<cfg::Settings> parameters_result;
    std::optional<cfg::Settings> option_result;
    std::optional<cfg::Settings> colour_result;
    bool download_ok = false;
    bool patient_ok = false;
    std::optional<int> box;
    bool saved = false;
    std::optional<HardwareChoice> hardware;        // what the setup dialog returns
    std::optional<HardwareChoice> hardware_shown;  // what it was opened on
    std::optional<std::array<std::uint8_t, 532>> record;
    bool review_changes = false;
    bool hand_edits = false; // the recording holds edits by hand
    std::function<void()> on_reload; // what the model does on a reload after a download

    void reload_recording() override {
        calls.push_back("reload");
        if (on_reload) on_reload();
    }
    bool review_modified() override { return review_changes; }
    bool recording_holds_edits() override { return hand_edits; }
    void rebuild_displays() override { calls.push_back("rebuild"); }
    void repaint() override { calls.push_back("repaint"); }
    void redraw_event_panel() override { calls.push_back("event_panel"); }
    void move_cursor(std::uint32_t pos) override {
        calls.push_back("cursor " + std::to_string(pos));
    }
    void redraw_strip() override { calls.push_back("strip"); }
    std::optional<int> delete_group_dialog() override { return delete_group_kind; }
    std::optional<cfg::Settings> parameters_dialog(const cfg::Settings&) override {
        return parameters_result;
    }
    std::optional<cfg::Settings> option_dialog(const cfg::Settings&) override {
        return option_result;
    }
    std::optional<cfg::Settings> colour_dialog(const cfg::Settings&) override {
        return colour_result;
    }
    bool recorder_download_dialog(int) override { return download_ok; }
    bool patient_dialog() override { return patient_ok; }
    std::optional<int> irda_box_test(int) override { return box; }
    bool save_dialog() override { return saved; }
    std::optional<HardwareChoice> hardware_setup_dialog(const HardwareChoice& current) override {
        hardware_shown = current;
        return hardware;
    }
    std::optional<std::array<std::uint8_t, 532>> patient_record() override { return record; }
};

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() : shell(ports(), context()) {
        shell.set_window_sender([this](const WindowMessage& m) {
            sent.push_back(m);
            shell.dispatch(m);
        });
    }

    ShellPorts ports() { return ShellPorts{platform, hooks, edits}; }
    ShellContext context() {
        ShellContext ctx;
        ctx.program_dir = prog.with_slash();
        ctx.working_dir = work.path();
        ctx.dirs = DataDirectories{data.path(), db.path()};
        for (int i = 0; i < kCompanionCount; ++i) {
            auto c = static_cast<Companion>(i);
            ctx.companions.set_path(c, prog.with_slash() + companion_file_name(c));
        }
        ctx.ports.com_index = 1;
        ctx.ports.no_auto_speed = 0;
        ctx.settings.language = 2;
        return ctx;
    }

    Routed command(int id, std::int32_t lparam = 0) {
        WindowMessage m;
        m.message = msg::kCommand;
        m.wparam = static_cast<std::uint32_t>(id);
        m.lparam = lparam;
        return shell.dispatch(m);
    }
    void companion_finished(std::uint32_t wparam = 0) {
        WindowMessage m;
        m.message = msg::kCompanionFinished;
        m.wparam = wparam;
        shell.dispatch(m);
    }
    void load_recording(std::uint32_t position = 1234) {
        shell.state().data_loaded = true;
        shell.state().review.display_position_50hz = position;
    }
    std::string program_path(Companion c) const {
        return prog.with_slash() + companion_file_name(c);
    }

    TempDir prog{"virovu-prog"};
    TempDir data{"virovu-data"};
    TempDir db{"virovu-db"};
    TempDir work{"virovu-work"};
    FakePlatform platform;
    RecordingHooks hooks;
    MemoryPendingEdits edits;
    Shell shell;
    std::vector<WindowMessage> sent;
};

} // namespace virovu::test
