// The settings commands: what the dialogs return is kept, written into
// color.ini at once, and a changed analysis parameter set is analysed again.
#include "shell_fixture.h"

#include <common/color_ini.h>

namespace virovu::test {
namespace {

TEST_F(ShellTest, SettingsDialogsStoreWriteAndReanalyseAChangedSet) {
    shell.context().settings.archive_dir = "/media/usb"; // an empty one reads back as the default
    cfg::Settings changed = shell.context().settings;
    changed.pause_limit_5ms = 320;
    changed.ectopic_play_delay = 500;
    changed.colours[cfg::ColourKey::Background] = {1, 2, 3};
    const cfg::Settings unchanged = shell.context().settings;
    struct Case {
        const char* what;
        int command;
        std::optional<cfg::Settings> RecordingHooks::*result;
        std::optional<cfg::Settings> value;
        bool recording;
        bool analysis_runs;
        bool written;
    };
    const Case cases[] = {
        {"changed parameters", cmd::kParameters, &RecordingHooks::parameters_result, changed, true, true, true},
        {"same parameters", cmd::kParameters, &RecordingHooks::parameters_result, unchanged, true, false, true},
        {"no recording", cmd::kParameters, &RecordingHooks::parameters_result, changed, false, false, true},
        {"parameters cancelled", cmd::kParameters, &RecordingHooks::parameters_result, std::nullopt, true, false, false},
        {"options", cmd::kOptionSetup, &RecordingHooks::option_result, changed, true, false, true},
        {"options cancelled", cmd::kOptionSetup, &RecordingHooks::option_result, std::nullopt, true, false, false},
        {"colours", cmd::kColorSetup, &RecordingHooks::colour_result, changed, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::remove(prog.file("color.ini").c_str());
        std::remove(data.file("do.mem").c_str());
        shell.context().settings = unchanged;
        shell.state() = ShellState{};
        shell.state().data_loaded = c.recording;
        platform.plain_starts.clear();
        hooks = RecordingHooks{};
        hooks.*c.result = c.value;
        command(c.command);

        const cfg::SettingsRead stored = cfg::read_settings(prog.with_slash());
        EXPECT_EQ(stored.file_found, c.written);
        if (c.written) {
            EXPECT_EQ(stored.settings, *c.value);
            EXPECT_EQ(shell.context().settings, *c.value);
        } else {
            EXPECT_EQ(shell.context().settings, unchanged);
        }
        EXPECT_EQ(platform.plain_starts.size(), c.analysis_runs ? 1u : 0u);
        if (c.analysis_runs) {
            EXPECT_EQ(file_text(data.file("do.mem")), "1.6 9 32 150 320 20 60");
            EXPECT_EQ(shell.state().companion_kind, companion_kind::kParameters);
        }
    }
}

TEST_F(ShellTest, NewColoursRebuildTheDisplays) {
    cfg::Settings s = shell.context().settings;
    s.colours[cfg::ColourKey::HrColor] = {9, 9, 9};
    hooks.colour_result = s;
    command(cmd::kColorSetup);
    EXPECT_EQ(hooks.calls, (std::vector<std::string>{"rebuild", "repaint"}));
}

} // namespace
} // namespace virovu::test
