// The shell over the recording model as Virovu wires them: the reactions to
// an end message load or reload the model, edits held by the model go to
// the engine before a gated command, and the model's news reach the shell.
#include "recording_builder.h"

#include <model/model_pending_edits.h>
#include <model/model_shell_hooks.h>
#include <model/recording_model.h>
#include <model/recording_summary.h>
#include <model/shell_callbacks.h>

#include <shell/command_ids.h>
#include <shell/shell.h>
#include <tests/fake_platform.h>

#include <common/handoff_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

// Reads the whole file and strips trailing line ends, so expected handoff contents can be compared
// without caring how the writer ended its last line; a file that cannot be opened yields an empty
// string.
std::string text_of(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    std::string t = s.str();
    while (!t.empty() && (t.back() == '\n' || t.back() == '\r'))
        t.pop_back();
    return t;
}

// Multiplies the 50 Hz position by four before packing it with the class code, so beat(100, 0)
// carries position 400 in the word's own units.
std::uint32_t beat(std::uint32_t position_50hz, std::uint8_t code) {
    return rec::BeatWord::make(position_50hz * 4, code).word;
}

// An analysed recording: HR trend `hr`, three beats on page 0, an AF block
// unless `with_af` is false, two events of the main list.
RecordingBuilder analysed(std::uint8_t hr, bool with_af = true) {
    RecordingBuilder b;
    b.set(2, std::vector<std::uint8_t>(6, hr), 10);
    // The beats sit at 50 Hz positions 100, 200 and 300; the edit tests index their class codes by
    // these positions.
    b.set(21, test::beat_words({beat(100, 0), beat(200, 0), beat(300, 0)}));
    // Event 0 has kind 34; the event viewer test relies on this.
    b.set(19, test::event_list({test::event(34, 100, 130), test::event(48, 200, 210)}));
    // An empty block 24 is enough to count as the AF block; without it a download triggers an
    // engine run.
    if (with_af) b.set(24, {});
    return b;
}

// A window that shows nothing and whose delete-group dialog answers `choice`.
class WindowStub : public ShellHooks {
  public:
    // Empty means the dialog was left without a choice, so no group deletion may start.
    std::optional<std::size_t> choice;
    // Records what the shell passed as the previous choice, so a test can check that the choice is
    // remembered between commands.
    std::optional<std::size_t> remembered_seen;
    std::optional<std::size_t> delete_group_choice(std::size_t remembered) override {
        remembered_seen = remembered;
        return choice;
    }
};

class ShellOverModel : public ::testing::Test {
  protected:
    ShellOverModel()
        : hooks(model, window, {}), shell(ShellPorts{platform, hooks, edits}, context()) {
        // The callbacks need the shell, so they can only be set once it is constructed; they
        // record every loaded flag and every message the window would be given.
        hooks.set_callbacks(
            shell_callbacks(shell, model,
                            {[this](bool loaded) { window_told.push_back(loaded); },
                             [this](const std::string& text) { messages.push_back(text); }}));
        // Messages the shell sends to its window come straight back into dispatch within the same
        // call.
        shell.set_window_sender([this](const WindowMessage& m) { shell.dispatch(m); });
    }

    ShellContext context() {
        ShellContext ctx;
        // The program directory keeps a trailing slash, while the working directory has none.
        ctx.program_dir = prog.path() + "/";
        ctx.working_dir = prog.path();
        ctx.dirs = DataDirectories{data.path(), data.path()};
        for (int i = 0; i < kCompanionCount; ++i) {
            auto c = static_cast<Companion>(i);
            // Each companion program is given a path inside the program directory, which is where
            // the tests expect opens to point.
            ctx.companions.set_path(c, prog.file(companion_file_name(c)));
        }
        ctx.settings.language = 2;
        return ctx;
    }
    std::string recording() const { return data.file("virovu.mem"); }
    // A menu command travels as a command message with its id in wparam.
    void command(int id) {
        WindowMessage m;
        m.message = msg::kCommand;
        m.wparam = static_cast<std::uint32_t>(id);
        shell.dispatch(m);
    }
    void companion_finished() {
        WindowMessage m;
        m.message = msg::kCompanionFinished;
        shell.dispatch(m);
    }
    // The ASSERT leaves only this helper on failure, and the test continues. The shell is told
    // about the load afterwards, so its state matches the model.
    void load(const RecordingBuilder& b) {
        b.write(data.path());
        ASSERT_TRUE(model.load(recording()).ok);
        shell.recording_state_changed(true);
    }

    TempDir prog;
    TempDir data;
    virovu::test::FakePlatform platform;
    WindowStub window;
    RecordingModel model{ModelOptions{data.path(), [] {}}};
    ModelPendingEdits edits{model};
    ModelShellHooks hooks;
    Shell shell;
    std::vector<bool> window_told;
    std::vector<std::string> messages;
};

TEST_F(ShellOverModel, DownloadEndsLoadTheModel) {
    // Both kinds of download end must load the model. The model and the shell state are reset each
    // round so the rounds do not depend on each other.
    for (int kind : {companion_kind::kDownload, companion_kind::kLptRead}) {
        model.free();
        shell.state() = ShellState{};
        analysed(70).write(data.path());
        shell.state().companion_kind = kind;
        shell.state().companion_running = true;
        companion_finished();
        ASSERT_TRUE(model.loaded()) << kind;
        EXPECT_EQ(model.block(2).bytes, std::vector<std::uint8_t>(6, 70)) << kind;
        EXPECT_TRUE(shell.state().data_loaded) << kind;
        EXPECT_TRUE(shell.state().print_enabled) << kind;
        EXPECT_EQ(window_told.back(), true) << kind;
        // The AF block is present, so no engine run is started after the load.
        EXPECT_TRUE(platform.plain_starts.empty()) << kind; // the AF block is there
    }
}

TEST_F(ShellOverModel, AnalysisEndsReloadTheResults) {
    for (int kind :
         {companion_kind::kNewAnalysis, companion_kind::kParameters, companion_kind::kDeleteGroup,
          companion_kind::kPendingEdits, companion_kind::kNoAfBlock}) {
        // The model holds HR 60, then the file is overwritten with HR 80. Reading 80 afterwards
        // shows that the end really re-read the file.
        load(analysed(60));
        analysed(80).write(data.path()); // what the engine left
        shell.state().companion_kind = kind;
        shell.state().reload_pending = true;
        companion_finished();
        EXPECT_EQ(model.block(2).bytes, std::vector<std::uint8_t>(6, 80)) << kind;
        EXPECT_TRUE(shell.state().data_loaded) << kind;
    }
}

TEST_F(ShellOverModel, EditThenGatedCommandRunsModeFourAndReplaysAfterTheEnd) {
    load(analysed(70));
    {
        rec::RecordingFile file;
        ASSERT_EQ(file.open(recording(), rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
        // Setting the change counter to 10 makes the later value 11 show that the write-back
        // raised it by exactly one.
        ASSERT_EQ(file.write_change_counter(10), rec::RecStatus::Ok);
    }
    // Index 200 is the 50 Hz position of the second beat. The call reports one beat changed.
    std::vector<std::uint8_t> codes(2501, 0);
    codes[200] = 2; // the second beat becomes ventricular
    ASSERT_EQ(model.edit_beat_classes(0, codes), 1);
    shell.state().review.display_position_50hz = 1234;

    // The full ECG view is held back because of the unsaved edit. The engine is started first, and
    // nothing is opened yet.
    command(cmd::kEcgFull);
    // Dropped: the engine re-analyses the edits first.
    EXPECT_TRUE(platform.opens.empty());
    ASSERT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_EQ(text_of(data.file("do.mem")), "0.0 4 0 150 480 20 60");
    EXPECT_EQ(text_of(prog.file("dore.mem")), "1");
    rec::RecordingFile file;
    ASSERT_EQ(file.open(recording(), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::vector<std::uint8_t> stored;
    ASSERT_EQ(file.read_block(21, stored), rec::RecStatus::Ok);
    // Writing the edits out replaces block 21 with the model's beats and clears the pending state,
    // but the model stays marked for recompute until the results are read again.
    EXPECT_EQ(stored, model.data().beats.to_bytes());
    std::uint32_t counter = 0;
    ASSERT_EQ(file.read_change_counter(counter), rec::RecStatus::Ok);
    EXPECT_EQ(counter, rec::kHandEditedFlag | 11u);
    EXPECT_FALSE(edits.has_pending_edits());
    EXPECT_TRUE(model.held_edits().recompute_requested);

    // At the end the model reloads, and the held command runs. Stripdesk is opened, and no second
    // engine run starts.
    companion_finished();
    EXPECT_FALSE(model.held_edits().recompute_requested); // the results were read again
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, prog.file(companion_file_name(Companion::Stripdesk)));
    EXPECT_EQ(platform.plain_starts.size(), 1u);
}

TEST_F(ShellOverModel, DownloadOfARecordingWithoutAfBlockRunsTheEngineForIt) {
    analysed(70, false).write(data.path());
    shell.state().companion_kind = companion_kind::kDownload;
    shell.state().companion_running = true;
    companion_finished();
    ASSERT_TRUE(model.loaded());
    ASSERT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_EQ(text_of(data.file("do.mem")), "0.0 4 0 150 480 20 60");
    // The shell remembers that this run only adds the AF block. Its end then reloads the model,
    // marks the data modified and clears the kind.
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kNoAfBlock);

    analysed(70, true).write(data.path()); // the engine added block 24
    companion_finished();
    EXPECT_TRUE(model.data().af_block_present);
    EXPECT_EQ(platform.plain_starts.size(), 1u);
    EXPECT_TRUE(shell.state().data_modified);
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kNone);
}

TEST_F(ShellOverModel, UnreadableDownloadIsReportedAndNothingLoaded) {
    // A file with arbitrary text must fail to load. The user is told, and no engine run starts.
    std::ofstream(recording()) << "not a recording";
    shell.state().companion_kind = companion_kind::kDownload;
    companion_finished();
    EXPECT_FALSE(model.loaded());
    EXPECT_FALSE(shell.state().data_loaded);
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(platform.plain_starts.empty());
}

TEST_F(ShellOverModel, ModelEditsMakeTheCloseAsk) {
    load(analysed(70));
    std::vector<std::uint8_t> codes(2501, 0);
    codes[100] = 2;
    model.edit_beat_classes(0, codes);
    // With edits pending, closing asks once. The Cancel answer keeps the window open.
    platform.answers = {BoxAnswer::Cancel};
    EXPECT_EQ(shell.on_close(), CloseDecision::Stay);
    EXPECT_EQ(platform.boxes.size(), 1u);
}

TEST_F(ShellOverModel, EventViewerGetsTheKindOfTheModelsCurrentEvent) {
    load(analysed(70));
    shell.state().review.display_position_50hz = 1234;
    shell.state().review.display_mode = 101;
    model.select_display_mode(101);
    model.set_current_event(0); // kind 34, VES run
    command(cmd::kEventViewer);
    // The handoff file starts with the display position 1234.
    EXPECT_EQ(text_of(prog.file("doef.mem")), "1234\n0\n105\n0\n0");
    EXPECT_EQ(current_event_kind(model), 34);
}

TEST_F(ShellOverModel, DeleteGroupTakesTheDialogsChoiceAndRemembersIt) {
    load(analysed(70));
    // With no choice made, nothing runs, and the dialog is offered 0 as the previous choice.
    command(cmd::kDeleteGroups); // no dialog yet: nothing runs
    EXPECT_TRUE(platform.plain_starts.empty());
    EXPECT_EQ(window.remembered_seen, 0u);

    window.choice = 3; // "all VRUN"
    command(cmd::kDeleteGroups);
    ASSERT_EQ(platform.plain_starts.size(), 1u);
    // Choice 3 starts one engine run and is stored in the hooks' selection.
    EXPECT_EQ(text_of(data.file("do.mem")), "1.6 3 34 150 480 20 60");
    EXPECT_EQ(hooks.delete_group_selection().chosen(), 3u);

    // The second command started a run. Clearing the running flag lets the third command reach the
    // dialog, which must now be offered 3.
    shell.state().companion_running = false;
    window.choice.reset();
    command(cmd::kDeleteGroups);
    EXPECT_EQ(window.remembered_seen, 3u);
}

TEST_F(ShellOverModel, DeleteGroupWithoutRecordingSaysSo) {
    window.choice = 3;
    // Without a loaded recording, a box asks for patient data and no run starts.
    command(cmd::kDeleteGroups);
    EXPECT_TRUE(platform.plain_starts.empty());
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].text, "Load patient data, please!");
}

TEST(RecordingSummary, NameStartAndLength) {
    TempDir dir;
    std::vector<std::uint8_t> patient(760, 0);
    const std::string name = "Kov\xE1"
                             "cs J\xE1nos"; // code page 1250
    std::copy(name.begin(), name.end(), patient.begin());
    RecordingBuilder b;
    // 8641 segments of 10 s are 86410 s, which is 24:00:10.
    b.set(1, patient).set(18, std::vector<std::uint8_t>(3 * 8641, 0)); // 24 h + 10 s
    RecordingModel model{ModelOptions{dir.path(), [] {}}};
    // With nothing loaded there is no summary.
    EXPECT_FALSE(recording_summary(model));
    ASSERT_TRUE(model.load(b.write(dir.path())).ok);
    const auto s = recording_summary(model);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->patient_name, name);
    EXPECT_EQ(s->start, "01.02.2024 08:30:00");
    // Block 18 is read up to its limit of 60000 bytes (20000 segments).
    EXPECT_EQ(s->length, "24:00:10");

    // Block 1 is now only 40 bytes of 'A'. Removing blocks 13 and 18 leaves an empty start text
    // and a zero length, while the name is cut to its 30-character field.
    b.set(1, std::vector<std::uint8_t>(40, 'A')).remove(13).remove(18);
    ASSERT_TRUE(model.load(b.write(dir.path())).ok);
    const auto bare = recording_summary(model);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->patient_name, std::string(30, 'A')); // the field holds 30 characters
    EXPECT_EQ(bare->start, "");
    EXPECT_EQ(bare->length, "00:00:00");
}

// At start and after an analysis while nothing is shown, the data
// directory's recording is opened when the analysis results are in it.
TEST_F(ShellOverModel, AnalysedRecordingOfTheDataDirectoryIsOpened) {
    // A recording without analysis results is not opened.
    RecordingBuilder().write(data.path()); // as the recorder hands it over
    EXPECT_FALSE(hooks.open_current_recording());
    EXPECT_FALSE(model.loaded());
    analysed(70).write(data.path());
    EXPECT_TRUE(hooks.open_current_recording());
    EXPECT_TRUE(model.loaded());
    EXPECT_TRUE(shell.state().data_loaded);
    EXPECT_EQ(window_told.back(), true);
}

TEST_F(ShellOverModel, AnalysisEndWithNothingShownOpensTheRecording) {
    // An analysis end with nothing loaded opens the recording instead of reloading.
    analysed(75).write(data.path());
    shell.state().companion_kind = companion_kind::kNewAnalysis;
    shell.state().companion_running = true;
    companion_finished();
    ASSERT_TRUE(model.loaded());
    EXPECT_EQ(model.block(2).bytes, std::vector<std::uint8_t>(6, 75));
}

} // namespace
} // namespace virovu::model
