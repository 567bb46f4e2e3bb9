// Hrv as a process: the CSV export, the printed page (read back with
// pdftotext and pdfinfo), the window's buttons and end, the picture, and the
// messages of a bad start, on a small recording with known intervals.
#include "process_support.h"
#include "recording_builder.h"

#include <common/le_bytes.h>
#include <common/settings.h>
#include <common/color_ini.h>
#include <platform/message_bus.h>

#include <gtest/gtest.h>
#include <test_support/command_output.h>
#include <test_support/scratch_dir.h>
#include <test_support/test_display.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using virovu::test::ChildProcess;
// The bus message id that ended_with_message waits for.
constexpr std::uint32_t kCompanionFinished = 0x0221;
// An exit status of -1 is seen by the parent as 255.
constexpr int kEndCode = 255; // the program's -1

// Reads a whole file. A missing file gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Start 08:30:00, stop 10:10:00. Normal beats alternate 160 and 170 units
// (800 and 850 ms) from 1 s on; every 500th beat is ventricular. In each hour
// and over the whole recording SDNN is 25 ms (800 and 850 around the mean
// 825), every successive difference is 50 ms, so rMSSD is 50 ms and pNN50 is
// 0. The engine's summary in block 16 says otherwise (SDANN 10 ms, pNN50
// 10 %): the summary row is Hrv's own computation, not block 16.
std::string write_fixture(const std::string& dir) {
    std::vector<std::uint32_t> words;
    std::uint32_t p = 200;
    // 100 minutes at 200 units per second is 1,200,000 units, matching the span from 08:30 to
    // 10:10.
    for (int i = 0; p < 100 * 60 * 200; ++i) {
        const unsigned cls = i % 500 == 499 ? 2 : 0;
        words.push_back(p | (cls << 25));
        // Even i adds 160 and odd i adds 170, so the intervals alternate from 160.
        p += i % 2 ? 170 : 160;
    }
    // Per the inline times, bytes 3..5 hold second, minute and hour of the start, and bytes 9..11
    // hold those of the stop.
    std::vector<std::uint8_t> times(30, 0);
    times[0] = 1, times[1] = 2, times[2] = 124;
    times[3] = 0, times[4] = 30, times[5] = 8;    // 08:30:00
    times[9] = 0, times[10] = 10, times[11] = 10; // 10:10:00
    // Puts a summary at offset 4080 whose values the CSV test expects Hrv not to use.
    std::vector<std::uint8_t> block16(4080 + 34, 0);
    std::uint8_t* s = &block16[4080];
    rec::detail::put_u24(s + 4, 7000);  // normal beats
    rec::detail::put_u24(s + 11, 700);  // differences above 50 ms: pNN50 10 %
    rec::detail::put_u16(s + 26, 5);    // SDNN 25 ms
    rec::detail::put_u16(s + 32, 2);    // SDANN 10 ms
    std::string patient = "Test Patient\r\n";
    virovu::model::test::RecordingBuilder b;
    b.set(13, times)
        .set(21, virovu::model::test::beat_words(words))
        .set(16, block16)
        .set(2, std::vector<std::uint8_t>(600, 73), 10)
        .set(1, std::vector<std::uint8_t>(patient.begin(), patient.end()));
    return b.write(dir);
}

class HrvProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test runs in an environment rooted in its own scratch home.
        env_.emplace(home.path());
        plat::test::choose_test_display();
        fs::create_directories(prog());
        fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + "Hrv", prog() + "/Hrv");
        cfg::Settings settings;
        settings.language = 2;
        ASSERT_TRUE(cfg::write_settings(prog() + "/", settings));
        recording = write_fixture(home.path());
        ::setenv("HOLTER_PRINTERS", "", 1); // "PDF file" is printer 0
        // The endpoint is opened before any run so that Hrv's finished message can be caught.
        me_ = plat::BusEndpoint::open();
        ASSERT_TRUE(me_);
    }
    void TearDown() override {
        ::unsetenv("HOLTER_HRV_ACTIONS");
        ::unsetenv("HOLTER_PRINTERS");
        // The endpoint is released before the environment it was opened in.
        me_.reset();
        env_.reset();
    }
    std::string prog() const { return home.path() + "/prog"; }
    // Prepends the program path, sends stdout and stderr to files in home, and gives nullopt when
    // the child cannot be started.
    std::optional<int> run(std::vector<std::string> args) {
        args.insert(args.begin(), prog() + "/Hrv");
        ChildProcess child({args, home.path(), home.file("out.txt"), home.file("err.txt")});
        if (!child.started()) return std::nullopt;
        return child.wait_exit();
    }
    bool ended_with_message() {
        return virovu::test::wait_for_message(*me_, kCompanionFinished, std::chrono::seconds(5))
            .has_value();
    }
    std::string err() const { return slurp(home.file("err.txt")); }

    test_support::ScratchDir home{"hrv-process"};
    std::optional<virovu::test::IsolatedEnvironment> env_;
    std::optional<plat::BusEndpoint> me_;
    std::string recording;
};

TEST_F(HrvProcess, CsvHasTheKnownFigures) {
    const std::string csv = home.file("hrv.csv");
    // CSV export exits with 0, not kEndCode.
    ASSERT_EQ(run({recording, "--csv", csv}), 0) << err();
    const std::string text = slurp(csv);
    EXPECT_EQ(text.rfind("hour,total_beats,normal_beats,sdnn_ms", 0), 0u) << text;
    EXPECT_NE(text.find("\n08:30 - 09:00,"), std::string::npos) << text;
    EXPECT_NE(text.find("\n10:00 - 10:10,"), std::string::npos) << text;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // header
    int rows = 0;
    while (std::getline(lines, line)) {
        // The summary row is checked only against its own expected figures and is not counted
        // among the rows.
        if (line.rfind("Summary", 0) == 0) {
            EXPECT_NE(line.find(",25.0,0.0,25.0,50.0,0.00"), std::string::npos) << line;
            continue;
        }
        ++rows;
        EXPECT_NE(line.find(",25.0,"), std::string::npos) << "SDNN: " << line;
        EXPECT_NE(line.find(",50.0,0.00"), std::string::npos) << "rMSSD, pNN50: " << line;
    }
    // The three rows are 08:30 - 09:00, 09:00 - 10:00 and 10:00 - 10:10.
    EXPECT_EQ(rows, 3);
}

TEST_F(HrvProcess, PrintModePrintsOnePagePerCopyAndEnds) {
    const std::string pdf = home.file("hrv.pdf");
    // Printer 0 is the PDF file, set up in SetUp. The test expects two copies to come out as two
    // pages.
    ASSERT_EQ(run({recording, "1", "0", "2", "--pdf", pdf}), kEndCode) << err();
    EXPECT_TRUE(ended_with_message());
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    const auto pages = info.find("Pages:");
    ASSERT_NE(pages, std::string::npos) << info;
    // The page count is read right after the six characters of "Pages:".
    EXPECT_EQ(std::atoi(info.c_str() + pages + 6), 2) << info;
    const std::string text = plat::test::command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* expected : {"HRV diagrams", "Patient: Test Patient", "08:30 - 09:00",
                                 "10:00 - 10:10", "Summary", "NORMAL / VES / SVES beats:", "SDNNi",
                                 "(msec)", "(bpm)"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(HrvProcess, DisplayModeSwitchesViewsAndEndsWithTheMessage) {
    ::setenv("HOLTER_HRV_ACTIONS", "1001,1000,1001", 1);
    ASSERT_EQ(run({recording, "0", "0"}), kEndCode) << err();
    EXPECT_TRUE(ended_with_message());
}

TEST_F(HrvProcess, GrabSavesAPicture) {
    const std::string png = home.file("hrv.png");
    ASSERT_EQ(run({recording, "--grab", png, "--table"}), 0) << err();
    // A file over 1000 bytes is taken as a sign that a picture was saved.
    EXPECT_GT(fs::file_size(png), 1000u);
}

TEST_F(HrvProcess, BadStartsSayWhyAndEnd) {
    EXPECT_EQ(run({home.file("missing.mem"), "0", "0"}), kEndCode);
    EXPECT_TRUE(ended_with_message());
    // The stderr text is checked only when no real display is wanted.
    if (!plat::test::real_display_wanted()) {
        EXPECT_NE(err().find("File not found \"" + home.file("missing.mem") + "\" !"),
                  std::string::npos) << err();
    }
    ::setenv("HOLTER_PRINTERS", "no such printer", 1);
    EXPECT_EQ(run({recording, "1", "0", "1"}), kEndCode);
    EXPECT_TRUE(ended_with_message());
    if (!plat::test::real_display_wanted()) {
        EXPECT_NE(err().find("Error: Cannot initialize printer."), std::string::npos) << err();
    }
    // Without color.ini in the program directory, the start fails and names the file.
    fs::remove(prog() + "/color.ini");
    EXPECT_EQ(run({recording, "0", "0"}), kEndCode);
    EXPECT_TRUE(ended_with_message());
    if (!plat::test::real_display_wanted()) {
        EXPECT_NE(err().find("File not found \"color.ini\" !"), std::string::npos) << err();
    }
    // With no arguments at all, the exit status is 2.
    EXPECT_EQ(run({}), 2);
}

} // namespace
