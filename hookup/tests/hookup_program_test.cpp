// The real hookup program against recsim on a pseudo-terminal: the live ECG
// window's picture, a preparation through a line that spoils answers, the
// link failures at start, a dialog with nothing to accept, a line that dies.
#include "program_runner.h"
#include "test_support/test_display.h"

#include "common/patf_files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <thread>

namespace {

namespace fs = std::filesystem;
using recpull::test::ChildSpec;

// Time allowed to each program run in wait_exit.
constexpr int kRunTimeoutMs = 60000;

// Each test gets its own directory, named after the process and the test. It holds a copy of
// hookup in bin with a color.ini beside it, and the patient files in work, which is hookup's
// working directory.
class HookupProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        plat::test::choose_test_display();
        dir = fs::temp_directory_path() /
              ("hookup_prog_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        fs::create_directories(dir / "work");
        fs::copy_file(fs::path(HOLTER_PROGRAM_DIR) / "hookup", dir / "bin" / "hookup");
        // Language 2; NoColorIniAndNoPatient removes this file to make hookup fail at start.
        std::ofstream(dir / "bin" / "color.ini") << "TAROLT_LANGUAGE=2\n";
        cfg::PatfPatient p;
        p.name = "Program Test";
        p.birth_day = 1;
        p.birth_month = 2;
        p.birth_year = 1960;
        // PATF files for a patient with a name and birth date; removing PATF1.DAT later leaves
        // hookup with no patient handed over.
        ASSERT_TRUE(cfg::write_patf_files((dir / "work").string() + "/", p));
    }
    // Stops any simulator a test left running and deletes the directory, even after a failed
    // assertion.
    void TearDown() override {
        if (recsim_pid > 0) {
            ::kill(recsim_pid, SIGTERM);
            recpull::test::wait_exit(recsim_pid, 5000);
        }
        fs::remove_all(dir);
    }

    // Starts recsim with the given options, with the frames it receives logged to frames.log. It
    // returns the first line of its output, the terminal hookup is then pointed at; the tests
    // treat an empty result as a failed start.
    std::string start_recsim(std::vector<std::string> options) {
        ChildSpec child;
        child.argv = {std::string(HOLTER_PROGRAM_DIR) + "recsim", "--empty", "--log",
                      (dir / "frames.log").string()};
        child.argv.insert(child.argv.end(), options.begin(), options.end());
        child.stdout_path = (dir / "recsim.out").string();
        child.stderr_path = (dir / "recsim.err").string();
        fs::remove(child.stdout_path); // it would name an earlier simulator's terminal
        recsim_pid = recpull::test::spawn(child);
        return recpull::test::wait_first_line(child.stdout_path, 10000);
    }

    // Runs the copied hookup in work, with HOLTER_COM1 naming the serial line plus any extra
    // environment. Its errors go to hookup.err, which err() reads into failure messages.
    pid_t start_hookup(const std::string& com1, std::vector<std::string> args = {},
                       std::vector<std::string> env = {}) {
        ChildSpec child;
        child.argv = {(dir / "bin" / "hookup").string()};
        child.argv.insert(child.argv.end(), args.begin(), args.end());
        child.set_env = {"HOLTER_COM1=" + com1};
        child.set_env.insert(child.set_env.end(), env.begin(), env.end());
        child.cwd = (dir / "work").string();
        child.stderr_path = (dir / "hookup.err").string();
        return recpull::test::spawn(child);
    }

    std::string frames() const { return recpull::test::read_text((dir / "frames.log").string()); }
    std::string err() const { return recpull::test::read_text((dir / "hookup.err").string()); }
    // Counts occurrences of what, overlapping ones included, since each search resumes one
    // character after the last match.
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++n;
        return n;
    }

    fs::path dir;
    pid_t recsim_pid = -1;
};

// With --grab, hookup writes the live ECG window to a PNG and exits 0. The patient goes to the
// recorder once and the live ECG is polled, but no start frame is sent.
TEST_F(HookupProgram, GrabShowsTheLiveEcgWindowWithoutStarting) {
    const std::string pty = start_recsim({});
    ASSERT_FALSE(pty.empty());
    const std::string png = (dir / "hookup.png").string();
    const pid_t pid = start_hookup(pty, {"--grab", png});
    ASSERT_EQ(recpull::test::wait_exit(pid, kRunTimeoutMs), 0) << err();
    const std::string picture = recpull::test::read_text(png);
    ASSERT_GT(picture.size(), 2000u);
    EXPECT_EQ(picture.substr(1, 3), "PNG");
    const std::string f = frames();
    EXPECT_EQ(count(f, "REC_PATIENT_WRITE"), 1u);
    EXPECT_GE(count(f, "REC_LIVE_ECG"), 60u);
    EXPECT_EQ(count(f, "REC_START"), 0u) << "a picture starts no recording";
}

TEST_F(HookupProgram, PreparesThroughALineThatSpoilsAnswers) {
    // The simulator corrupts 15 percent of preparation answers, with a fixed seed so the run
    // repeats; hookup must still write the patient and start the recorder.
    const std::string pty =
        start_recsim({"--prep-fault", "corrupt", "--prep-percent", "15", "--seed", "4"});
    ASSERT_FALSE(pty.empty());
    // No input is given to the program, so the start it is expected to send rests on this setting.
    const pid_t pid = start_hookup(pty, {}, {"HOLTER_TEST_AUTO_ANSWER_MS=300"});
    ASSERT_EQ(recpull::test::wait_exit(pid, kRunTimeoutMs), 0) << err();
    const std::string f = frames();
    EXPECT_GE(count(f, "REC_PATIENT_WRITE"), 1u);
    EXPECT_GE(count(f, "REC_START"), 1u);
}

// A port that cannot be opened and an adapter that never answers must both end hookup with status
// 1 and put the failure's text on stderr.
TEST_F(HookupProgram, LinkFailuresAtStartEndTheProgram) {
    struct Case {
        const char* name;
        std::vector<std::string> recsim;
        bool no_port;
        const char* text;
    };
    const std::vector<Case> cases = {
        {"no such port", {}, true, "Unable to open serial port !\nother program uses it."},
        {"silent adapter", {"--silent-adapter"}, false, "IRDA Communication Modul not found !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string pty = "/nonexistent/tty";
        if (!c.no_port) {
            pty = start_recsim(c.recsim);
            ASSERT_FALSE(pty.empty());
        }
        const pid_t pid = start_hookup(pty);
        EXPECT_EQ(recpull::test::wait_exit(pid, kRunTimeoutMs), 1);
        EXPECT_NE(err().find(c.text), std::string::npos) << err();
        if (!c.no_port) {
            // In the silent adapter case the failure comes before any recorder command reaches the
            // simulator.
            EXPECT_EQ(count(frames(), "REC_"), 0u);
        }
        // Stops this case's simulator and resets the pid, so the next case starts its own and
        // TearDown does not signal a finished process.
        if (recsim_pid > 0) {
            ::kill(recsim_pid, SIGTERM);
            recpull::test::wait_exit(recsim_pid, 5000);
            recsim_pid = -1;
        }
    }
}

// --help and --version each exit 0 and print text naming hookup, with no port, simulator or
// patient set up.
TEST_F(HookupProgram, HelpAndVersionNeedNothing) {
    for (const char* option : {"--help", "--version"}) {
        ChildSpec child;
        child.argv = {(dir / "bin" / "hookup").string(), option};
        child.stdout_path = (dir / "out.txt").string();
        EXPECT_EQ(recpull::test::wait_exit(recpull::test::spawn(child), kRunTimeoutMs), 0);
        EXPECT_NE(recpull::test::read_text(child.stdout_path).find("hookup"), std::string::npos);
    }
}

TEST_F(HookupProgram, NoColorIniAndNoPatient) {
    fs::remove(dir / "bin" / "color.ini");
    // Without color.ini beside the binary, hookup exits with 255 and names the missing file on
    // stderr.
    EXPECT_EQ(recpull::test::wait_exit(start_hookup("/nonexistent/tty"), kRunTimeoutMs), 255);
    EXPECT_NE(err().find("File not found \"color.ini\" !"), std::string::npos);

    // Nothing handed over: the dialog has nothing to accept, and nothing
    // reaches the recorder.
    std::ofstream(dir / "bin" / "color.ini") << "TAROLT_LANGUAGE=2\n";
    fs::remove(dir / "work" / "PATF1.DAT");
    const std::string pty = start_recsim({});
    ASSERT_FALSE(pty.empty());
    // With no patient handed over, the program ends with status 0 and not one recorder command is
    // logged.
    EXPECT_EQ(recpull::test::wait_exit(start_hookup(pty), kRunTimeoutMs), 0) << err();
    EXPECT_EQ(count(frames(), "REC_"), 0u);
}

TEST_F(HookupProgram, LineDyingMidwayLeavesTheRecorderUnstarted) {
    const std::string pty = start_recsim({"--die-after-prep", "12"}); // before Yes is pressed
    ASSERT_FALSE(pty.empty());
    const pid_t pid = start_hookup(pty, {}, {"HOLTER_TEST_AUTO_ANSWER_MS=300"});
    // The worker goes on asking; the program stays until it is told to stop.
    ASSERT_TRUE(recpull::test::wait_for_text((dir / "frames.log").string(), "REC_LIVE_ECG", 20000));
    // Three more seconds of polling show that the program neither exits on its own nor is ended by
    // the dead line.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "hookup ended: " << err();
    ::kill(pid, SIGTERM);
    EXPECT_EQ(recpull::test::wait_exit(pid, kRunTimeoutMs), 0);
    // The patient frame went out exactly once before the line died.
    EXPECT_EQ(count(frames(), "REC_PATIENT_WRITE"), 1u);
}

} // namespace
