// stripdesk and eventdesk as processes, in a private program directory on an
// analysed synthetic recording (vmemtool synth, then the real beatproc):
// relabelling reaches the beat table, dore.mem and a beatproc run; a close
// without changes tells the main application once and writes no dore.mem;
// printing to "PDF file"; a missing doef.mem; the event viewer turning an
// event into an artefact. The scripted steps come through
// HOLTER_VIEWER_ACTIONS, as a person's keys and clicks would.
#include "process_support.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <common/handoff_files.h>
#include <common/le_bytes.h>
#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/settings.h>
#include <platform/message_bus.h>

#include <gtest/gtest.h>
#include <test_support/command_output.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;
// The message id that end_messages counts; each finished companion run sends it once.
constexpr std::uint32_t kCompanionFinished = 0x0221;

// Reads block `id` of the recording; empty when the file cannot be opened.
std::vector<std::uint8_t> block_of(const std::string& path, std::uint8_t id) {
    rec::RecordingFile file;
    std::vector<std::uint8_t> out;
    if (file.open(path, rec::OpenMode::ReadOnly) == rec::RecStatus::Ok) file.read_block(id, out);
    return out;
}

// Decodes the beat block as little-endian 32-bit words; a trailing partial word is dropped by the
// integer division.
std::vector<std::uint32_t> beats_of(const std::string& path) {
    const auto bytes = block_of(path, rec::kBlockBeats);
    std::vector<std::uint32_t> out(bytes.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = rec::detail::get_u32(&bytes[4 * i]);
    return out;
}

// "Pages: N" of pdfinfo's report; -1 without it.
int pdf_pages(const std::string& info) {
    const auto at = info.find("Pages:");
    int pages = -1;
    // sscanf leaves pages at -1 when no number follows the label.
    if (at != std::string::npos) std::sscanf(info.c_str() + at, "Pages: %d", &pages);
    return pages;
}

// One analysed recording for every test of the file (made once).
const std::string& analysed_recording() {
    // The path stays empty until synth and beatproc have both succeeded, so a failed build makes
    // SetUp's assertion report it.
    static std::string path;
    if (!path.empty()) return path;
    // Static, so the recording and the analysis's forms.mem outlive every test that copies them.
    static TempDir made("viewer-fixture");
    static TempDir prog("viewer-fixture-prog");
    // A 0.2-hour recording with a fixed seed, so every run of the suite analyses the same data;
    // its output is discarded.
    ChildProcess synth({{std::string(HOLTER_PROGRAM_DIR) + "vmemtool", "synth", "-o", made.path(),
                         "--hours", "0.2", "--seed", "3"},
                        {},
                        "/dev/null",
                        "/dev/null"});
    if (synth.wait_exit() != 0) return path;
    // The real analysis runs from its own program directory, with the settings written beside it.
    for (const char* f : {"beatproc", "huffman.ko2"})
        fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + f, prog.file(f));
    cfg::Settings settings;
    settings.language = 2;
    cfg::write_settings(prog.with_slash(), settings);
    cfg::write_do_mem(made.path(), {1.6, 5, 32, 150, 480, 20, 60});
    ChildProcess beatproc(
        {{prog.file("beatproc"), "--data", made.path()}, {}, "/dev/null", "/dev/null"});
    if (beatproc.wait_exit() != 0) return path;
    path = made.file("virovu.mem");
    return path;
}

class ViewerProcessTest : public ::testing::Test {
  protected:
    // Each test gets fresh prog, data and home directories, so copy_file never meets an existing
    // target.
    void SetUp() override {
        ASSERT_FALSE(analysed_recording().empty()) << "no analysed fixture recording";
        env_.emplace(home.path());
        for (const char* f : {"stripdesk", "eventdesk", "huffman.ko2"})
            fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + f, prog.file(f));
        // The analysis stand-in notes its run and sends the end message.
        fs::copy_file(VIEWER_TEST_BEATPROC, prog.file("beatproc"));
        cfg::Settings settings;
        settings.language = 2;
        ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
        write_file(prog.file("TBcolor.ini"), "TB=128,128,128\n");
        cfg::write_path_tmp(prog.with_slash(), data.path());
        // Each test works on its own copy, so a test that edits the recording leaves the fixture
        // untouched.
        fs::copy_file(analysed_recording(), data.file("virovu.mem"));
        const fs::path forms = fs::path(analysed_recording()).parent_path() / "forms.mem";
        ASSERT_TRUE(fs::exists(forms)) << "the analysis wrote no forms.mem";
        fs::copy_file(forms, data.file("forms.mem"));
        cfg::write_do_mem(data.path(), {0.0, 0, 0, 150, 480, 20, 60});
        ::setenv("HOLTER_PRINTERS", "", 1); // "PDF file" is printer 0
        // The endpoint receives the end messages that end_messages counts.
        me_ = plat::BusEndpoint::open();
        ASSERT_TRUE(me_);
    }
    void TearDown() override {
        ::unsetenv("HOLTER_VIEWER_ACTIONS");
        ::unsetenv("HOLTER_PRINTERS");
        env_.reset();
    }

    // Runs `program` with the scripted `actions`; its exit code.
    std::optional<int> run(const std::string& program, const std::string& actions,
                           std::vector<std::string> args = {}) {
        ::setenv("HOLTER_VIEWER_ACTIONS", actions.c_str(), 1);
        // The program path becomes argv[0]. The child runs in the program directory, and its
        // output goes to home so err() can show it.
        args.insert(args.begin(), prog.file(program));
        ChildProcess child({args, prog.path(), home.file("out.txt"), home.file("err.txt")});
        // A child that did not start gives nullopt, which fails every comparison with an exit
        // code.
        if (!child.started()) return std::nullopt;
        return child.wait_exit();
    }
    std::string err() const { return read_file(home.file("err.txt")); }
    // Counts messages until one wait of `patience` passes with none, so the call takes at least
    // that long even when all have arrived.
    int end_messages(std::chrono::milliseconds patience) {
        int n = 0;
        while (wait_for_message(*me_, kCompanionFinished, patience))
            ++n;
        return n;
    }

    TempDir prog{"viewer-p-prog"};
    TempDir data{"viewer-p-data"};
    TempDir home{"viewer-p-home"};
    std::optional<IsolatedEnvironment> env_;
    std::optional<plat::BusEndpoint> me_;
};

// The first beat of class normal at least `from` samples (50 Hz) into the recording.
std::optional<std::size_t> normal_beat(const std::vector<std::uint32_t>& beats, std::int64_t from) {
    // Codes 124 and above are lead-off. A zero in the low two bits is normal, and dividing the
    // position by 4 turns 1/200 s into 50 Hz samples.
    for (std::size_t i = 0; i < beats.size(); ++i)
        if ((beats[i] >> 25) < 124 && ((beats[i] >> 25) & 3) == 0 &&
            static_cast<std::int64_t>(beats[i] & 0x01FFFFFF) / 4 >= from)
            return i;
    return std::nullopt;
}

TEST_F(ViewerProcessTest, StripdeskRelabelReachesTheBeatTableDoreMemAndBeatproc) {
    cfg::write_doef_viewer_start(prog.with_slash(), {45000, 0, 2, 1});
    const auto before = beats_of(data.file("virovu.mem"));
    // 3000 samples is 60 s at 50 Hz.
    const auto beat = normal_beat(before, 3000);
    ASSERT_TRUE(beat);
    const std::int64_t at = (before[*beat] & 0x01FFFFFF) / 4;
    // The script selects the beat at its sample, presses V and closes, as a person would.
    ASSERT_EQ(run("stripdesk", "select=" + std::to_string(at) + ",key=V,close"), 0) << err();

    const auto after = beats_of(data.file("virovu.mem"));
    ASSERT_EQ(after.size(), before.size());
    // Bits 25-26 hold the class, 2 meaning ventricular; bits 27 and up hold the form, which must
    // not change.
    EXPECT_EQ((after[*beat] >> 25) & 3, 2u) << "the beat is ventricular now";
    EXPECT_EQ(after[*beat] & 0x01FFFFFF, before[*beat] & 0x01FFFFFF);
    EXPECT_EQ((after[*beat] >> 27), (before[*beat] >> 27)) << "its form is kept";
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (i == *beat) continue;
        ASSERT_EQ(after[i], before[i]) << "beat " << i;
    }
    // 1 is the kind of a change across normal, as in the beat label tests.
    EXPECT_EQ(cfg::read_dore(prog.with_slash()).edit_kind, 1);
    {
        // The recording is marked as edited by hand: a new analysis asks first.
        rec::RecordingFile file;
        std::uint32_t counter = 0;
        ASSERT_EQ(file.open(data.file("virovu.mem"), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
        ASSERT_EQ(file.read_change_counter(counter), rec::RecStatus::Ok);
        EXPECT_TRUE(rec::hand_edited(counter));
    }
    const cfg::DoefRead back = cfg::read_doef(prog.with_slash());
    EXPECT_EQ(back.fields_read, 5);
    EXPECT_EQ(back.fields.edited, 1);
    EXPECT_EQ(back.fields.display_mode, -1);
    // The shown page (the selection moved it to the beat): a whole minute, as
    // a sample index at 50 Hz.
    EXPECT_EQ(back.fields.position % 3000, 0);
    // With the check below, the page is one that holds the beat, i.e. at most 30000 samples (10
    // minutes) before it.
    EXPECT_LE(back.fields.position, at);
    EXPECT_GT(back.fields.position + 30000, at);
    EXPECT_EQ(back.fields.strip_scale_a, 2);
    EXPECT_TRUE(wait_until([&] { return fs::exists(prog.file("beatproc.ran")); }))
        << "beatproc was not started";
    // Only the analysis sends the end message after an edit; the viewer adds none of its own.
    EXPECT_EQ(end_messages(std::chrono::milliseconds(1500)), 1) << "only beatproc's end message";
}

TEST_F(ViewerProcessTest, StripdeskCloseWithoutChangesTellsOnceAndWritesNoDore) {
    cfg::write_doef_viewer_start(prog.with_slash(), {1000, 0, 4, 3});
    const std::string image = read_file(data.file("virovu.mem"));
    // Paging and scrolling alone must not count as an edit; button 2012 is the zoom.
    ASSERT_EQ(run("stripdesk", "key=PageDown,key=Down,button=2012,close"), 0) << err();
    EXPECT_EQ(end_messages(std::chrono::milliseconds(1500)), 1);
    EXPECT_FALSE(fs::exists(prog.file("dore.mem")));
    EXPECT_FALSE(fs::exists(prog.file("beatproc.ran")));
    // The recording is byte for byte the same.
    EXPECT_EQ(read_file(data.file("virovu.mem")), image);
    const cfg::DoefRead back = cfg::read_doef(prog.with_slash());
    EXPECT_EQ(back.fields.edited, 0);
    EXPECT_EQ(back.fields.strip_scale_a, 8); // zoom 4 -> 8 by button 2012
    EXPECT_EQ(back.fields.strip_scale_b, 3);
}

TEST_F(ViewerProcessTest, StripdeskPrintsThePageToPdfFile) {
    cfg::write_doef_viewer_start(prog.with_slash(), {0, 0, 4, 1});
    const std::string pdf = home.file("page.pdf");
    // "0" picks printer 0, which is "PDF file" because HOLTER_PRINTERS is empty; sample 1500 is 30
    // s in.
    ASSERT_EQ(run("stripdesk", "select=1500,button=1007,close", {"0", "--pdf", pdf}), 0) << err();
    ASSERT_TRUE(fs::exists(pdf)) << err();
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    EXPECT_EQ(pdf_pages(info), 1) << info;
    const std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    for (const char* expected : {"FULL DISCLOSURE", "ECG VIROVU REPORT",
                                 "Patient: ", "NORMAL / VES / SVES beats: ", "Speed: 50 mm/s",
                                 "Ampl.: 5 mm/mV", "HR: ", "msec", "Ch1: ", "Ch2: "})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(ViewerProcessTest, MissingDoefMemIsReportedAndTheMainApplicationStillHearsTheEnd) {
    // SetUp writes no doef.mem, so the viewer exits with 1.
    EXPECT_EQ(run("stripdesk", "close"), 1);
    EXPECT_NE(err().find("File not found 'doef.mem' !"), std::string::npos) << err();
    EXPECT_EQ(end_messages(std::chrono::milliseconds(1500)), 1);
    // The failed start creates no doef.mem either.
    EXPECT_FALSE(fs::exists(prog.file("doef.mem")));
}

TEST_F(ViewerProcessTest, ASegmentThatCannotBeReadIsToldOnceAndDrawnFlat) {
    {
        // Segment 1's index entry points beyond the file's end.
        rec::RecordingFile file;
        ASSERT_EQ(file.open(data.file("virovu.mem"), rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
        const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
        const std::uint8_t beyond[] = {0xFF, 0xFF, 0xFF};
        // Three 0xFF bytes make the entry point past the end of the file.
        ASSERT_EQ(file.write_bytes(index.file_offset + 3, beyond), rec::RecStatus::Ok);
    }
    cfg::write_doef_viewer_start(prog.with_slash(), {0, 0, 1, 1});
    // Scrolling back and forth repaints the unreadable segment several times, and the waits let
    // each paint finish; the message must still appear once.
    EXPECT_EQ(run("stripdesk", "wait=300,key=Down,key=Up,key=Down,key=Up,wait=600,close"), 0);
    const std::string e = err();
    const auto first = e.find("Error while extracting!");
    EXPECT_NE(first, std::string::npos) << e;
    EXPECT_EQ(e.find("Error while extracting!", first + 1), std::string::npos)
        << "told once: " << e;
}

TEST_F(ViewerProcessTest, EventdeskWithoutFormsMemSaysWhichFileIsMissing) {
    // 117 picks the first category with entries.
    cfg::write_doef_viewer_start(prog.with_slash(), {3000, 117, 1, 1});
    fs::remove(data.file("forms.mem"));
    EXPECT_EQ(run("eventdesk", "close"), 1);
    EXPECT_NE(err().find("File not found \"" + data.path() + "/forms.mem\" !"), std::string::npos)
        << err();
    EXPECT_EQ(end_messages(std::chrono::milliseconds(1500)), 1);
    const cfg::DoefRead back = cfg::read_doef(prog.with_slash()); // the start position handed back
    // Only position and display mode are handed back, with the position as it started.
    EXPECT_EQ(back.fields_read, 2);
    EXPECT_EQ(back.fields.position, 3000);
}

TEST_F(ViewerProcessTest, EventdeskTurnsTheShownEventIntoAnArtefact) {
    const auto events = block_of(data.file("virovu.mem"), rec::kBlockEvents);
    // The first event of a kind with a view of its own, and that view.
    const std::pair<int, int> kind_views[] = {{33, 104}, {32, 103}, {52, 114}, {48, 110}};
    int pause = -1, view = 0;
    for (auto [kind, kind_view] : kind_views) {
        // The pause < 0 test stops at the first match; i + 12 <= size skips a partial trailing
        // record.
        for (std::size_t i = 0; i + 12 <= events.size() && pause < 0; i += 12)
            if ((events[i + 10] & 0x7F) == kind && (events[i] & 0x80) == 0) {
                pause = static_cast<int>(i / 12);
                view = kind_view;
            }
        if (pause >= 0) break;
    }
    if (pause < 0) GTEST_SKIP() << "the fixture recording has no event with a view";
    cfg::write_doef_viewer_start(prog.with_slash(), {3000, view, 1, 1});
    const std::string pdf = home.file("event.pdf");
    // The page is printed before Delete, so the PDF shows the event as it was shown.
    ASSERT_EQ(run("eventdesk", "button=1007,key=Delete,close", {"0", "--pdf", pdf}), 0) << err();
    const auto after = block_of(data.file("virovu.mem"), rec::kBlockEvents);
    ASSERT_EQ(after.size(), events.size());
    // 59 is the kind an event gets when it is turned into an artefact, as in event_to_artefact's
    // unit test.
    EXPECT_EQ(after[static_cast<std::size_t>(pause) * 12 + 10], 59);
    const std::string doef = read_file(prog.file("doef.mem"));
    EXPECT_EQ(std::count(doef.begin(), doef.end(), '\n'), 2) << doef;
    EXPECT_EQ(cfg::read_doef(prog.with_slash()).fields.edited, 1);
    EXPECT_TRUE(fs::exists(prog.file("dore.mem")));
    EXPECT_TRUE(wait_until([&] { return fs::exists(prog.file("beatproc.ran")); }));
    // "%ld / %ld": the shown entry of its category (pdftotext drops the blanks).
    std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    std::erase(text, ' ');
    // The shown entry is the first of its category.
    EXPECT_NE(text.find("\n1/"), std::string::npos) << text;
}

} // namespace
} // namespace virovu::test
