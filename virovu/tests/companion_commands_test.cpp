#include "shell_fixture.h"

#include <common/handoff_files.h>

#include <filesystem>
#include <optional>

namespace virovu::test {
namespace {

TEST_F(ShellTest, EcgFullWritesTheHandOffFilesAndBlocksCommands) {
    load_recording(4321);
    shell.state().review.display_mode = 109;
    shell.state().review.strip_scale_a = 3;
    shell.state().review.strip_scale_b = 5;
    shell.context().settings.printer_index = 2;
    command(cmd::kEcgFull);
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Stripdesk));
    EXPECT_EQ(platform.opens[0].parameters, "2");
    EXPECT_EQ(read_file(prog.file("doef.mem")), "4321\n0\n0\n3\n5");
    EXPECT_EQ(file_text(data.file("do.mem")), "0.0 0 0 150 480 20 60");
    EXPECT_TRUE(shell.state().companion_running);

    command(cmd::kHrv); // ignored while stripdesk runs
    EXPECT_EQ(platform.opens.size(), 1u);
}

TEST_F(ShellTest, ViewerAtPositionZeroSaysSoAndStartsNothing) {
    for (int id : {cmd::kEcgFull, cmd::kEventViewer}) {
        load_recording(0);
        platform.boxes.clear();
        command(id);
        ASSERT_EQ(platform.boxes.size(), 1u) << id;
        EXPECT_EQ(platform.boxes[0].text, "Vonalzo nulla!");
        EXPECT_EQ(platform.boxes[0].caption, "ok");
    }
    EXPECT_TRUE(platform.opens.empty());
}

TEST_F(ShellTest, ViewersWithoutRecordingDoNothing) {
    for (int id : {cmd::kEcgFull, cmd::kHrv, cmd::kEventViewer, cmd::kForms})
        command(id);
    EXPECT_TRUE(platform.opens.empty());
    EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ShellTest, StartFailuresShowTheirOwnMessages) {
    load_recording();
    platform.open_result = 2;
    struct Case {
        int command;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {cmd::kEcgFull, "Cannot execute 'stripdesk' !", "Fatal error!"},
        {cmd::kEventViewer, "Cannot execute 'eventdesk' !", "Fatal error!"},
        {cmd::kHrv, "Cannot execute 'Hrv' ! Code: 2", "Error"},
        {cmd::kForms, "Couldn't execute 'forms' .", "Error"},
    };
    for (const Case& c : cases) {
        platform.boxes.clear();
        command(c.command);
        ASSERT_EQ(platform.boxes.size(), 1u) << c.command;
        EXPECT_EQ(platform.boxes[0].text, c.text);
        EXPECT_EQ(platform.boxes[0].caption, c.caption);
        EXPECT_FALSE(shell.state().companion_running) << c.command;
    }
}

TEST_F(ShellTest, EventViewerNarrowsSumViewsAndLeavesTheMenuUsable) {
    load_recording();
    shell.state().review.display_mode = 102;
    shell.state().review.current_event_kind = 34;
    command(cmd::kEventViewer);
    EXPECT_EQ(read_file(prog.file("doef.mem")), "1234\n0\n105\n0\n0");
    EXPECT_EQ(file_text(data.file("do.mem")), "0.0 4 0 150 480 20 60");
    EXPECT_EQ(platform.opens.at(0).path, program_path(Companion::Eventdesk));
    EXPECT_FALSE(shell.state().companion_running);
}

TEST(EventdeskDisplayMode, Table) {
    const std::tuple<int, std::optional<int>, int> cases[] = {
        {101, 32, 103}, {101, 33, 104},           {102, 34, 105},           {102, 35, 106},
        {109, 37, 108}, {109, 48, 110},           {101, 49, 111},           {101, 50, 112},
        {101, 52, 114}, {101, 53, 115},           {101, std::nullopt, 117}, {109, 59, 117},
        {105, 32, 105}, {250, std::nullopt, 250},
    };
    for (auto [mode, kind, expected] : cases)
        EXPECT_EQ(eventdesk_display_mode(mode, kind), expected) << mode;
}

TEST_F(ShellTest, HrvGetsTheRecordingPathAndPrinter) {
    load_recording();
    shell.context().settings.printer_index = 1;
    command(cmd::kHrv);
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].parameters, data.file("virovu.mem") + " 0 1");
    EXPECT_TRUE(shell.state().companion_running);
}

TEST_F(ShellTest, FormsEditorChosenByByte511) {
    load_recording();
    for (std::uint8_t marker : {std::uint8_t{0}, std::uint8_t{254}, std::uint8_t{255}}) {
        std::string mem(1024, '\0');
        mem[511] = static_cast<char>(marker);
        write_file(data.file("Virovu.Mem"), mem);
        platform.opens.clear();
        shell.state().companion_running = false;
        command(cmd::kForms);
        ASSERT_EQ(platform.opens.size(), 1u);
        EXPECT_EQ(platform.opens[0].path,
                  program_path(marker == 255 ? Companion::Templarx : Companion::Forms))
            << int(marker);
        EXPECT_TRUE(shell.state().companion_running);
    }
}

TEST_F(ShellTest, AnalysisCommandsNeedARecording) {
    for (int id : {cmd::kNewAnalysis, cmd::kDeleteGroups}) {
        platform.boxes.clear();
        command(id);
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].text, "Load patient data, please!");
        EXPECT_EQ(platform.boxes[0].caption, "Attention!");
    }
    EXPECT_TRUE(platform.plain_starts.empty());
}

TEST_F(ShellTest, AnalysisRunsWriteDoMemAndSetTheirKind) {
    struct Case {
        int command;
        const char* do_mem;
        int kind;
    };
    hooks.delete_group_kind = 33;
    hooks.parameters_result = shell.context().settings;
    hooks.parameters_result->tachycardia_bpm = 160; // a changed set is analysed again
    const Case cases[] = {
        {cmd::kNewAnalysis, "1.6 2 32 150 480 20 60", companion_kind::kNewAnalysis},
        {cmd::kDeleteGroups, "1.6 3 33 150 480 20 60", companion_kind::kDeleteGroup},
        {cmd::kParameters, "1.6 9 32 160 480 20 60", companion_kind::kParameters},
    };
    for (const Case& c : cases) {
        load_recording();
        shell.state().companion_running = false;
        platform.plain_starts.clear();
        command(c.command);
        EXPECT_EQ(file_text(data.file("do.mem")), c.do_mem);
        ASSERT_EQ(platform.plain_starts.size(), 1u);
        EXPECT_EQ(platform.plain_starts[0], program_path(Companion::Beatproc));
        EXPECT_EQ(shell.state().companion_kind, c.kind);
        EXPECT_TRUE(shell.state().companion_running);
    }
}

// A new analysis discards the physician's relabels: with edits by hand in
// the recording it asks first, and No leaves everything as it was.
TEST_F(ShellTest, NewAnalysisAsksBeforeItDiscardsEditsByHand) {
    struct Case {
        const char* what;
        bool hand_edits, pending;
        std::optional<BoxAnswer> answer; // nothing: no question expected
        bool starts;
    } cases[] = {
        {"no edits: no question", false, false, std::nullopt, true},
        {"edits, No", true, false, BoxAnswer::No, false},
        {"edits, Yes", true, false, BoxAnswer::Yes, true},
        {"edits not yet handed over, No", true, true, BoxAnswer::No, false},
        {"edits not yet handed over, Yes", true, true, BoxAnswer::Yes, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load_recording();
        shell.state().companion_running = false;
        shell.state().companion_kind = companion_kind::kNone;
        platform.plain_starts.clear();
        platform.boxes.clear();
        std::remove(data.file("do.mem").c_str());
        hooks.hand_edits = c.hand_edits;
        edits = MemoryPendingEdits();
        if (c.pending) edits.record_edit(1);
        if (c.answer) platform.answers.push_back(*c.answer);
        command(cmd::kNewAnalysis);
        ASSERT_EQ(platform.boxes.size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_NE(platform.boxes[0].text.find("discards them"), std::string::npos);
            EXPECT_EQ(platform.boxes[0].buttons, BoxButtons::YesNo);
        }
        EXPECT_EQ(platform.plain_starts.size(), c.starts ? 1u : 0u);
        EXPECT_EQ(std::filesystem::exists(data.file("do.mem")), c.starts);
        EXPECT_EQ(shell.state().companion_kind,
                  c.starts ? companion_kind::kNewAnalysis : companion_kind::kNone);
        // No keeps the edits waiting for the engine; Yes lets them go with the rest.
        EXPECT_EQ(edits.has_pending_edits(), c.pending && !c.starts);
    }
}

TEST_F(ShellTest, FixedJPointAt60MsGives188ForEveryStart) {
    shell.context().settings.j_point_fixed = true;
    shell.context().settings.j_point_offset_ms = 60;
    load_recording();
    for (int id : {cmd::kEcgFull, cmd::kEventViewer, cmd::kForms, cmd::kNewAnalysis}) {
        shell.state().companion_running = false;
        std::remove(data.file("do.mem").c_str());
        command(id);
        cfg::DoMemRead read = cfg::read_do_mem(data.path());
        EXPECT_EQ(read.parameters.j_point_code, 188) << id;
    }
}

TEST_F(ShellTest, BeatprocThatDoesNotStartLeavesNothingWaiting) {
    load_recording();
    platform.plain_start_ok = false;
    command(cmd::kNewAnalysis);
    EXPECT_TRUE(platform.boxes.empty());
    EXPECT_FALSE(shell.state().companion_running);
    EXPECT_EQ(shell.state().companion_kind, companion_kind::kNone);
}

TEST_F(ShellTest, OlderRecorderKindsNeedDirectPortIo) {
    for (int kind : {0, 1}) {
        shell.context().settings.recorder_kind = kind;
        for (int id : {cmd::kRead, cmd::kPatient}) {
            // The LCD recorder only has its dialog; the LPT box recorder's
            // box test needs no port I/O (the serial modem lines serve).
            if (id == cmd::kPatient) continue;
            platform.boxes.clear();
            command(id);
            ASSERT_EQ(platform.boxes.size(), 1u) << kind << " " << id;
            EXPECT_EQ(platform.boxes[0].text, "This type of Virovu can't run under NT!");
            EXPECT_EQ(platform.boxes[0].caption, "Error");
        }
    }
}

TEST_F(ShellTest, PatientWithIrdaBoxProblems) {
    shell.context().settings.recorder_kind = 1;
    platform.port_io = true;
    hooks.box = kIrdaBoxAbsent;
    command(cmd::kPatient);
    hooks.box = kIrdaPortBusy;
    command(cmd::kPatient);
    ASSERT_EQ(platform.boxes.size(), 2u);
    EXPECT_EQ(platform.boxes[0].text,
              "IRDA box not found!\nPlease check connections and HARDWARE SETUP!");
    EXPECT_EQ(
        platform.boxes[1].text,
        "Cannot open the serial port!\nThe port is engaged by other program\nor not installed.");
    EXPECT_EQ(platform.boxes[1].caption, "Attention!");
}

TEST_F(ShellTest, PatientOnTheLptBoxRecorderWithoutDirectPortIo) {
    shell.context().settings.recorder_kind = 1;
    platform.port_io = false;
    hooks.box = kIrdaBoxPresent;
    hooks.patient_ok = true;
    command(cmd::kPatient);
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Hookup));
}

TEST_F(ShellTest, HookupStartFailuresByResultCode) {
    shell.context().settings.recorder_kind = 1;
    platform.port_io = true;
    hooks.box = kIrdaBoxPresent;
    hooks.patient_ok = true;
    const std::pair<int, const char*> cases[] = {
        {0, "System was out of memory, executable file was corrupt, or relocations were invalid."},
        {2, "File was not found \"hookup\"."},
        {5, "Permission was denied: the program file may not be executed, or a file or folder it "
            "needs is protected."},
        {11, "Executable file was invalid. Either it is not a program for this system or the "
             "program file is damaged."},
        {31, "Application requires 32-bit extensions."},
    };
    for (auto [code, text] : cases) {
        platform.open_result = code;
        platform.boxes.clear();
        command(cmd::kPatient);
        ASSERT_EQ(platform.boxes.size(), 1u) << code;
        EXPECT_EQ(platform.boxes[0].text, text);
        EXPECT_EQ(platform.boxes[0].caption, "Error!");
    }
    EXPECT_EQ(platform.opens.back().path, program_path(Companion::Hookup));
    // The COM index of the box test (COM2 here), not hookup's default COM1.
    EXPECT_EQ(platform.opens.back().parameters, "1");
}

TEST_F(ShellTest, FastIrdaPatientWritesPatfAndPassesThePort) {
    command(cmd::kPatient); // no recording: patf.dat is left empty
    EXPECT_EQ(read_file(work.file("patf.dat")), "");
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Hookup2));
    EXPECT_EQ(platform.opens[0].parameters, "1");

    std::array<std::uint8_t, 532> record{};
    record[0] = 'K';
    record[37] = 1;   // male
    record[39] = 180; // height
    record[41] = 75;  // weight
    record[242] = 9;  // day of birth
    record[244] = 4;  // month
    record[246] = 0xB2;
    record[247] = 0x07; // 1970
    record[248] = 'X';
    hooks.record = record;
    load_recording();
    command(cmd::kPatient);
    std::string patf = read_file(work.file("patf.dat"));
    ASSERT_EQ(patf.size(), 72u);
    EXPECT_EQ(patf[0], 'K');
    EXPECT_EQ(static_cast<std::uint8_t>(patf[30]), 0xB2); // year first
    EXPECT_EQ(patf[32], 4);
    EXPECT_EQ(patf[34], 9);
    EXPECT_EQ(patf[36], 0); // 0 = male in patf.dat
    EXPECT_EQ(static_cast<std::uint8_t>(patf[38]), 180);
    EXPECT_EQ(patf[40], 75);
    EXPECT_EQ(patf[42], 'X');
}

// The fast IrDA recorder without its own preparation program (hookup2,
// installed apart): hookup prepares it over the same COM port after the
// patient dialog, and without hookup the user is told plainly what to do
// (never "File was not found").
TEST_F(ShellTest, FastIrdaPatientWithoutHookup2PreparesWithHookup) {
    shell.context().companions.set_path(Companion::Hookup2, "");
    hooks.patient_ok = false;
    command(cmd::kPatient); // the dialog cancelled
    EXPECT_TRUE(platform.opens.empty());
    EXPECT_TRUE(platform.boxes.empty());

    hooks.patient_ok = true;
    command(cmd::kPatient);
    EXPECT_TRUE(platform.boxes.empty());
    ASSERT_EQ(platform.opens.size(), 1u);
    EXPECT_EQ(platform.opens[0].path, program_path(Companion::Hookup));
    EXPECT_EQ(platform.opens[0].parameters, "1"); // the COM port of the download
    load_recording();
    command(cmd::kPatient); // a recording shown does not stop a preparation
    EXPECT_EQ(platform.opens.size(), 2u);

    shell.context().companions.set_path(Companion::Hookup, "");
    command(cmd::kPatient);
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_NE(platform.boxes[0].text.find("the preparation program hookup is not in the program folder"),
              std::string::npos)
        << platform.boxes[0].text;
    EXPECT_EQ(platform.boxes[0].text.find("File was not found"), std::string::npos);
    EXPECT_EQ(platform.opens.size(), 2u);
}

} // namespace
} // namespace virovu::test
