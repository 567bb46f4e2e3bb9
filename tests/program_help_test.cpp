// Every program answers --help and --version with its usage or release on
// stdout and exit code 0, before it opens a window or touches a file: a
// recording in the data directory stays as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Output {
    int exit_code = -1;
    std::string out;
};

Output run(const std::string& command) {
    Output r;
    std::FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (const std::size_t n = std::fread(buf.data(), 1, buf.size(), p))
        r.out.append(buf.data(), n);
    const int status = ::pclose(p);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ProgramHelp, HelpAndVersionTouchNothing) {
    const fs::path data = fs::temp_directory_path() / ("help-test-" + std::to_string(::getpid()));
    fs::create_directories(data);
    // A recording and run parameters that beatproc would analyse if it ran.
    const std::string recording = "not a recording, and it must stay as it is";
    std::ofstream(data / "virovu.mem") << recording;
    std::ofstream(data / "do.mem") << "1.6 5 32 150 480 20 60\n";
    const std::string dir = HOLTER_PROGRAM_DIR;
    const std::string data_arg = " --data " + data.string();
    for (const char* program :
         {"beatproc", "recpull", "recsim", "Virovu", "vmemtool", "stripdesk", "eventdesk", "hookup", "Hrv"}) {
        const std::string path = dir + program;
        const std::string extra = std::string(program) == "beatproc" ? data_arg : "";
        const Output help = run("env -u DISPLAY QT_QPA_PLATFORM=offscreen " + path + " --help" + extra);
        EXPECT_EQ(help.exit_code, 0) << program;
        EXPECT_EQ(help.out.rfind("usage:", 0), 0u) << program << ": " << help.out;
        const Output version = run(path + " --version");
        EXPECT_EQ(version.exit_code, 0) << program;
        EXPECT_EQ(version.out.rfind(std::string(program) + " ", 0), 0u) << version.out;
    }
    EXPECT_EQ(read_file(data / "virovu.mem"), recording);
    EXPECT_FALSE(fs::exists(data / "virovu.tmp"));
    fs::remove_all(data);
}

// A recorder simulator with nothing in its memory is never what is meant: it
// says so instead of serving an empty memory for ever.
TEST(ProgramHelp, RecsimWithoutAMemoryRefusesToStart) {
    const Output r = run(std::string("timeout 5 ") + HOLTER_PROGRAM_DIR + "recsim");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(r.out.empty()) << r.out;
}

// A recording holds a patient's ECG and name: what the programs create is
// readable by its user alone, whatever the user's umask.
TEST(ProgramFiles, CreatedFilesArePrivate) {
    const fs::path dir = fs::temp_directory_path() / ("private-test-" + std::to_string(::getpid()));
    const Output r = run("umask 022; " + std::string(HOLTER_PROGRAM_DIR) +
                         "vmemtool synth --hours 0.01 -o " + (dir / "rec").string());
    ASSERT_EQ(r.exit_code, 0) << r.out;
    for (const char* name : {"virovu.mem", "truth.atr", "truth.hea"}) {
        const fs::perms p = fs::status(dir / "rec" / name).permissions();
        EXPECT_EQ(p & (fs::perms::group_all | fs::perms::others_all), fs::perms::none) << name;
    }
    EXPECT_EQ(fs::status(dir / "rec").permissions() & fs::perms::others_all, fs::perms::none);
    fs::remove_all(dir);
}

// Started from a shell without X (no DISPLAY, no WAYLAND_DISPLAY, no
// QT_QPA_PLATFORM) every program falls back to the offscreen platform and
// ends with its own answer, never Qt's abort for want of a display (134).
TEST(ProgramFiles, WithoutADisplayEveryProgramRunsOffscreen) {
    const fs::path dir = fs::temp_directory_path() / ("no-display-test-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string bin = HOLTER_PROGRAM_DIR;
    const std::string missing = (dir / "missing").string();
    struct Case {
        const char* name;
        std::string arguments;
    };
    const Case cases[] = {
        {"Virovu", "--print-report " + missing + " " + (dir / "out.pdf").string()},
        {"recpull", "0 0 " + (dir / "Virovu.Tmp").string()},
        {"hookup", ""},
    };
    for (const Case& c : cases) {
        // No serial port: the link programs end at once with their message.
        const Output r = run("cd " + dir.string() +
                             " && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOLTER_COM1=" +
                             missing + " HOLTER_BUS_DIR=" + (dir / "bus").string() +
                             " timeout -s KILL 30 " + bin + c.name + " " + c.arguments);
        EXPECT_GE(r.exit_code, 0) << c.name << ": killed";
        EXPECT_NE(r.exit_code, 134) << c.name << ": aborted";
        EXPECT_NE(r.exit_code, 137) << c.name << ": did not end";
    }
    fs::remove_all(dir);
}

} // namespace
