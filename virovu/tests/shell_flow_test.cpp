// The gate's pending-edits rule, the reaction to a companion's end, Read
// and the download result, and closing.
#include <platform/ui_text.h>
#include "shell_fixture.h"
#include "shell/shell_texts.h"
#include <platform/ui_text.h>

#include <common/handoff_files.h>

namespace virovu::test {
namespace {

TEST_F(ShellTest, PendingEditsRunBeatprocFirstAndReplayTheCommand) {
    load_recording();
    edits.record_edit(edit_kind::kEctopicOnly, 3);
    command(cmd::kEcgFull);
    // The command was dropped: beatproc runs with the edits first.
    EXPECT_TRUE(platform.opens.empty());
    ASSERT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_EQ(file_text(prog.file("dore.mem")), "2");
    EXPECT_EQ(file_text(data.file("do.mem")), "0.0 4 0 150 480 20 60");
    EXPECT_EQ(edits.written_change_total(), 3u);
    EXPECT_EQ(edits.last_written_path(), data.file("Virovu.Mem"));
    EXPECT_FALSE(edits.has_pending_edits());
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kPendingEdits);
    EXPECT_EQ(shell.state().deferred, DeferredCommand::Captured);
    ASSERT_TRUE(shell.state().captured);
    EXPECT_EQ(shell.state().captured->wparam, static_cast<std::uint32_t>(cmd::kEcgFull));

    companion_finished();
    // Replayed through the gate: stripdesk starts now.
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Stripdesk));
    EXPECT_EQ(shell.state().deferred, DeferredCommand::Idle);
    EXPECT_FALSE(shell.state().captured);
    EXPECT_TRUE(shell.state().print_enabled);
    EXPECT_EQ((std::vector<std::string>{"rebuild", "repaint"}), hooks.calls);
}

TEST_F(ShellTest, ExemptCommandsDoNotTriggerTheEdits) {
    load_recording();
    edits.record_edit(edit_kind::kNormalBeats);
    command(cmd::kNewAnalysis);
    EXPECT_TRUE(edits.has_pending_edits());
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kNewAnalysis);
    EXPECT_EQ(shell.state().deferred, DeferredCommand::Idle);
}

TEST_F(ShellTest, UnwritableRecordingLetsTheCommandProceed) {
    load_recording();
    edits.record_edit(edit_kind::kNormalBeats);
    edits.set_writable(false);
    command(cmd::kEcgFull);
    EXPECT_TRUE(platform.plain_starts.empty());
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Stripdesk));
}

TEST_F(ShellTest, AbortedRunChangesNothing) {
    load_recording();
    command(cmd::kNewAnalysis);
    companion_finished(1);
    EXPECT_TRUE(hooks.calls.empty());
    EXPECT_FALSE(shell.state().companion_running);
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kNone);
}

TEST_F(ShellTest, EndReactionsByKind) {
    struct Case {
        int kind;
        std::vector<std::string> calls;
        bool modified;
    };
    const Case cases[] = {
        {companion_kind::kDownload, {"reload", "rebuild", "repaint"}, false},
        {companion_kind::kLptRead, {"reload", "rebuild", "repaint"}, false},
        {companion_kind::kNewAnalysis, {"rebuild", "repaint"}, false},
        {companion_kind::kParameters, {"rebuild", "repaint"}, false},
        {companion_kind::kDeleteGroup, {"rebuild", "repaint", "event_panel"}, true},
        {companion_kind::kNoAfBlock, {}, false},
    };
    for (const Case& c : cases) {
        hooks.calls.clear();
        shell.state().data_modified = false;
        shell.state().print_enabled = false;
        shell.state().companion_kind = c.kind;
        shell.state().companion_running = true;
        companion_finished();
        EXPECT_EQ(hooks.calls, c.calls) << c.kind;
        EXPECT_EQ(shell.state().data_modified, c.modified) << c.kind;
        EXPECT_TRUE(shell.state().print_enabled) << c.kind;
        EXPECT_FALSE(shell.state().companion_running);
        EXPECT_EQ(shell.state().companion_kind, companion_kind::kNone);
    }
}

TEST_F(ShellTest, ViewerEndTakesBackPositionModeAndEditedFlag) {
    load_recording();
    cfg::write_doef_viewer_end(prog.with_slash(), {777, 1, 110, 4, 6}, 5);
    shell.state().companion_running = true;
    companion_finished();
    EXPECT_FALSE(shell.state().print_enabled); // nothing was started for a recording
    EXPECT_EQ(shell.state().review.display_position_50hz, 777u);
    EXPECT_EQ(shell.state().review.strip_scale_a, 4);
    EXPECT_EQ(shell.state().review.strip_scale_b, 6);
    EXPECT_TRUE(shell.state().data_modified);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wparam, 110u);
    EXPECT_EQ((std::vector<std::string>{"rebuild", "cursor 777", "strip"}), hooks.calls);

    // The event viewer writes two fields: its position is taken, and the
    // missing display mode counts as -1 (the full-disclosure view).
    cfg::write_doef_viewer_end(prog.with_slash(), {5000, 0, -1, 0, 0}, 2);
    sent.clear();
    companion_finished();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wparam, 117u);
    EXPECT_EQ(shell.state().review.display_position_50hz, 5000u);
    EXPECT_EQ(shell.state().review.strip_scale_a, 4); // not written: kept
    sent.clear();

    write_file(prog.file("doef.mem"), "9\n"); // the position alone is not taken
    companion_finished();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(shell.state().review.display_position_50hz, 5000u);

    write_file(prog.file("doef.mem"), "9\n0\n-1\n"); // no scales
    companion_finished();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].wparam, 117u); // -1: the full-disclosure view
}

TEST_F(ShellTest, ReadChecksInOrder) {
    const std::string not_writable =
        "The current data directory isn't writeable, probably the disk is full, or has write "
        "protection.\n Please, choose another data directory on another disk!";
    platform.free = 101ull * 1024 * 1024 - 1;
    command(cmd::kRead);
    platform.free = 101ull * 1024 * 1024;
    platform.writable = false;
    command(cmd::kRead);
    platform.writable = true;
    std::string patient_dat;
    for (int i = 0; i < 999; ++i) {
        std::string r(532, '\0');
        r[43] = 1 + i % 3;
        patient_dat += r;
    }
    write_file(db.file("Patient.dat"), patient_dat);
    command(cmd::kRead);
    ASSERT_EQ(platform.boxes.size(), 3u);
    EXPECT_EQ(platform.boxes[0].text, not_writable);
    EXPECT_EQ(platform.boxes[1].text, not_writable);
    EXPECT_EQ(platform.boxes[2].text,
              "The database has only got less, than 1000 recordings.\n Please choose another data "
              "directory, or remove some recordings!");
    for (const auto& b : platform.boxes)
        EXPECT_EQ(b.caption, "Attention!");
    EXPECT_TRUE(platform.opens.empty());

    write_file(db.file("Patient.dat"), patient_dat.substr(532)); // 998 recordings are fine
    command(cmd::kRead);
    ASSERT_EQ(platform.opens.size(), 1u);
}

TEST_F(ShellTest, ReadStartsRecpullWithHandlePortAndTarget) {
    shell.context().ports.no_auto_speed = 1;
    command(cmd::kRead);
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Recpull));
    EXPECT_EQ(platform.opens[0].parameters, "4242 129 " + data.file("Virovu.Tmp"));
    EXPECT_TRUE(shell.state().companion_running);

    command(cmd::kDownloadResult, 9998);
    EXPECT_FALSE(shell.state().companion_running);

    platform.open_result = 2;
    command(cmd::kRead);
    EXPECT_TRUE(platform.boxes.empty()); // a failed start is not reported
    EXPECT_FALSE(shell.state().companion_running);
}

// A download replaces the recording shown: with changes not yet saved the
// user is asked first, and "No" starts nothing.
TEST_F(ShellTest, ReadAsksBeforeReplacingAChangedRecording) {
    hooks.review_changes = true;
    platform.answers = {BoxAnswer::No};
    command(cmd::kRead);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, text(Text::ReadReplacesEdits, shell.context().settings.language));
    EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::YesNo);
    EXPECT_TRUE(platform.opens.empty());

    platform.answers = {BoxAnswer::Yes};
    command(cmd::kRead);
    EXPECT_EQ(platform.opens.size(), 1u);

    // Without changes there is nothing to lose and nothing to ask.
    hooks.review_changes = false;
    command(cmd::kDownloadResult, 9998);
    command(cmd::kRead);
    EXPECT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.opens.size(), 2u);
}

TEST_F(ShellTest, DownloadFinishedReplacesTheRecordingAndStartsTheAnalysis) {
    write_file(data.file("Virovu.Mem"), "old");
    write_file(data.file("Forms.Mem"), "old forms");
    write_file(data.file("Virovu.Tmp"), "new");
    command(cmd::kRead);
    command(cmd::kDownloadResult, 9999);
    EXPECT_EQ(read_file(data.file("Virovu.Mem")), "new");
    EXPECT_FALSE(file_exists(data.file("Virovu.Tmp")));
    EXPECT_FALSE(file_exists(data.file("Forms.Mem")));
    EXPECT_EQ(file_text(data.file("do.mem")), "1.6 5 32 150 480 20 60");
    ASSERT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kDownload);
    EXPECT_TRUE(shell.state().companion_running);

    companion_finished();
    EXPECT_EQ((std::vector<std::string>{"reload", "rebuild", "repaint"}), hooks.calls);
}

// beatproc's backup virovu.tmp lies beside the recording: neither a result
// that no Read of this Virovu asked for, nor a download that left no
// Virovu.Tmp, may put it in the recording's place.
TEST_F(ShellTest, DownloadResultWithoutADownloadKeepsTheRecording) {
    write_file(data.file("virovu.mem"), "current");
    write_file(data.file("virovu.tmp"), "older backup");
    command(cmd::kDownloadResult, 9999);
    EXPECT_EQ(read_file(data.file("virovu.mem")), "current");
    EXPECT_TRUE(platform.plain_starts.empty());
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(shell.state().companion_running);

    command(cmd::kRead);
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].parameters.substr(platform.opens[0].parameters.rfind(' ') + 1),
              data.path() + "/Virovu.Tmp");
    command(cmd::kDownloadResult, 9999);
    EXPECT_EQ(read_file(data.file("virovu.mem")), "current");
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Virovu read error");
    EXPECT_FALSE(shell.state().companion_running);
}

TEST_F(ShellTest, CloseAsksOnlyWhenModified) {
    EXPECT_EQ(shell.on_close(), CloseDecision::Destroy);
    EXPECT_TRUE(platform.boxes.empty());

    shell.state().data_modified = true;
    platform.answers = {BoxAnswer::Cancel, BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::Yes};
    EXPECT_EQ(shell.on_close(), CloseDecision::Stay);
    EXPECT_EQ(shell.on_close(), CloseDecision::Destroy);
    EXPECT_EQ(shell.on_close(), CloseDecision::Stay); // the Save dialog did not save
    hooks.saved = true;
    EXPECT_EQ(shell.on_close(), CloseDecision::Destroy);
    ASSERT_EQ(platform.boxes.size(), 4u);
    EXPECT_EQ(platform.boxes[0].text, "Save the changes?");
    EXPECT_EQ(platform.boxes[0].caption, "Attention!");
    EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::YesNoCancel);
    EXPECT_EQ(platform.boxes[0].icon, BoxIcon::Stop);
}

TEST_F(ShellTest, CloseWithPendingEditsAppliesThemBeforeSaving) {
    load_recording();
    shell.state().data_modified = true;
    edits.record_edit(edit_kind::kNormalBeats);
    platform.answers = {BoxAnswer::Yes};
    hooks.saved = true;
    EXPECT_EQ(shell.on_close(), CloseDecision::Destroy);
    EXPECT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_EQ(file_text(prog.file("dore.mem")), "1");
    EXPECT_EQ(shell.state().deferred, DeferredCommand::Idle);
}

// The question comes in the language of the settings (the language files
// themselves are checked with the GUI).
TEST_F(ShellTest, SaveQuestionInTheCurrentLanguage) {
    ui::set_lookup([](int language, const char*, const char* english) {
        return language == 3 && std::string(english) == "Save the changes?"
                   ? std::string("\xC3\x84nderungen speichern?")
                   : std::string();
    });
    shell.context().settings.language = 3;
    shell.state().data_modified = true;
    shell.on_close();
    ui::set_lookup(nullptr);
    EXPECT_EQ(platform.boxes.at(0).text, "\xC3\x84nderungen speichern?");
}

TEST_F(ShellTest, DestroyBroadcastsAndWritesTheFiles) {
    shell.on_destroy();
    EXPECT_EQ(platform.broadcasts, std::vector<std::uint32_t>{0x0222});
    EXPECT_TRUE(file_exists(prog.file("color.ini")));
    EXPECT_EQ(read_file(prog.file("aktp.dat")), db.path() + "\n");
}

} // namespace
} // namespace virovu::test

namespace virovu::test {
namespace {

TEST_F(ShellTest, ReadWithoutAChosenPortStartsNothing) {
    shell.context().ports = RecorderPorts{}; // sioport.dat missing or invalid
    command(cmd::kRead);
    EXPECT_TRUE(platform.opens.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(
        platform.boxes[0].text,
        "Cannot open the serial port!\nThe port is engaged by other program\nor not installed.");
}

} // namespace
} // namespace virovu::test
