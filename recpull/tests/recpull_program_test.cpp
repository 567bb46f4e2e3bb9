// The real recpull program, offscreen, against recsim on a pseudo-terminal.
#include "program_runner.h"
#include "test_support/test_display.h"

#include "platform/message_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using recpull::test::ChildSpec;
using Bytes = std::string;

constexpr int kRunTimeoutMs = 60000;

Bytes make_image(std::size_t size) {
    Bytes image(size, '\0');
    std::uint32_t x = 987654321;
    for (auto& b : image)
        b = char((x = x * 1103515245u + 12345u) >> 16);
    image[0] = 6; // directory count
    image[1] = 2; // first directory entry's block id
    return image;
}

struct Outcome {
    std::optional<int> exit_code;
    std::optional<plat::BusMessage> message;
    std::string stderr_text;
};

class RecpullProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("recpull_prog_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "bin");
        // A program directory of its own: the program file and its color.ini.
        fs::copy_file(fs::path(HOLTER_PROGRAM_DIR) / "recpull", dir / "bin" / "recpull");
        std::ofstream(dir / "bin" / "color.ini") << "BACKGROUND=0,0,0\nTAROLT_LANGUAGE=2\n";
        ::setenv("HOLTER_BUS_DIR", (dir / "bus").c_str(), 1);
        endpoint = plat::BusEndpoint::open();
        ASSERT_TRUE(endpoint.has_value());
    }
    void TearDown() override {
        stop_recsim();
        endpoint.reset();
        fs::remove_all(dir);
    }

    // Starts recsim with the image and extra options; returns its pseudo-terminal.
    std::string start_recsim(const Bytes& image, std::vector<std::string> options) {
        std::ofstream(dir / "image.bin", std::ios::binary) << image;
        ChildSpec child;
        child.argv = {std::string(HOLTER_PROGRAM_DIR) + "recsim", "--image",
                     (dir / "image.bin").string(), "--log", (dir / "frames.log").string()};
        child.argv.insert(child.argv.end(), options.begin(), options.end());
        child.stdout_path = (dir / "recsim.out").string();
        child.stderr_path = (dir / "recsim.err").string();
        // The previous simulator's file would name its pseudo-terminal, gone by now.
        fs::remove(child.stdout_path);
        recsim_pid = recpull::test::spawn(child);
        return recpull::test::wait_first_line(child.stdout_path, 10000);
    }
    void stop_recsim() {
        if (recsim_pid <= 0) return;
        ::kill(recsim_pid, SIGTERM);
        recpull::test::wait_exit(recsim_pid, 5000);
        recsim_pid = -1;
    }

    pid_t start_recpull(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        ChildSpec child;
        child.argv = {(dir / "bin" / "recpull").string()};
        child.argv.insert(child.argv.end(), args.begin(), args.end());
        child.set_env = env;
        child.set_env.push_back(std::string("QT_QPA_PLATFORM=") + plat::test::test_platform());
        if (plat::test::real_display_wanted())
            child.set_env.push_back(plat::test::kAutoAnswerSetting);
        // recsim shares the machine with the other tests: its answers get the
        // slack a slow adapter would get, so the counts below do not depend
        // on the machine's load.
        child.set_env.push_back("HOLTER_LINK_TIMEOUT_SCALE=10");
        child.unset_env = {"HOLTER_COM1", "HOLTER_COM2", "HOLTER_DIRECT_IO"};
        child.cwd = dir.string();
        child.stderr_path = (dir / "recpull.err").string();
        return recpull::test::spawn(child);
    }
    Outcome finish(pid_t pid, int timeout_ms = kRunTimeoutMs) {
        Outcome o;
        o.exit_code = recpull::test::wait_exit(pid, timeout_ms);
        o.message = endpoint->receive(2000);
        o.stderr_text = recpull::test::read_text((dir / "recpull.err").string());
        return o;
    }
    Outcome run_recpull(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        return finish(start_recpull(args, env));
    }
    std::vector<std::string> caller_args(int port_byte = 0) const {
        return {std::to_string(endpoint->handle()), std::to_string(port_byte),
                (dir / "Virovu.Tmp").string()};
    }
    std::size_t log_count(const std::string& line) const {
        std::ifstream in(dir / "frames.log");
        std::size_t n = 0;
        for (std::string l; std::getline(in, l);)
            n += l == line;
        return n;
    }
    Bytes dump(const std::string& name = "Virovu.Tmp") const {
        return recpull::test::read_text((dir / name).string());
    }
    // A download that did not complete leaves nothing: no dump (an earlier
    // one is gone too), no temporary file.
    void expect_no_dump() const {
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename().string().find("Virovu.Tmp"), std::string::npos)
                << e.path();
    }
    static void expect_result(const Outcome& o, std::int32_t lparam) {
        EXPECT_EQ(o.exit_code, 0);
        ASSERT_TRUE(o.message.has_value());
        EXPECT_EQ(o.message->message, 0x0111u);
        EXPECT_EQ(o.message->wparam, 9999u);
        EXPECT_EQ(o.message->lparam, lparam);
    }

    fs::path dir;
    std::optional<plat::BusEndpoint> endpoint;
    pid_t recsim_pid = -1;
};

TEST_F(RecpullProgram, DownloadsAreByteExact) {
    struct Case {
        const char* what;
        std::size_t image_size;
        std::vector<std::string> options;
        std::size_t dump_size;
        std::size_t first_run_reads; // REC_READ_AT 0
    };
    const Case cases[] = {
        {"3 MB, L = 400", 3'000'000, {}, 3'000'000, 1},
        {"1 % corrupted, 0.5 % cut short",
         1'000'000,
         {"--corrupt-percent", "1", "--truncate-percent", "0.5"},
         1'000'000,
         1},
        {"ten invalid answers in a run", 100'000, {"--corrupt-answers", "5:10"}, 120'000, 1},
        {"eleven invalid answers in a run", 100'000, {"--corrupt-answers", "5:11"}, 120'000, 1},
        {"20 % corrupted", 400'000, {"--corrupt-percent", "20", "--seed", "7"}, 400'000, 1},
        {"memory size 1000, a3 flag", 1000, {"--size-flag"}, 40'000, 1},
        {"L = 100", 250'000, {"--block-length", "100"}, 250'000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes image = make_image(c.image_size);
        const std::string pty = start_recsim(image, c.options);
        ASSERT_FALSE(pty.empty());
        const Outcome o = run_recpull(caller_args(), {"HOLTER_COM1=" + pty});
        expect_result(o, 9999);
        const Bytes d = dump();
        ASSERT_EQ(d.size(), c.dump_size);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), d.begin()));
        EXPECT_EQ(log_count("REC_READ_AT 0x000000"), c.first_run_reads);
        EXPECT_EQ(recpull::test::read_text((dir / "valasz.f0").string()).size(), 8u);
        stop_recsim();
    }
}

TEST_F(RecpullProgram, FailuresReportStatusAndNineNineNineEight) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        const char* status;
        bool earlier_dump_kept = false; // the download never began
    };
    const Case cases[] = {
        {"empty memory", {"--empty"}, "status 4"},
        {"implausible first block", {"--implausible"}, "status 4"},
        {"silent adapter", {"--silent-adapter"}, "status 3", true},
        {"recorder gone after 450 blocks", {"--vanish-after", "450"},
         "The serial line to the infrared adapter was lost."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pty = start_recsim(make_image(400'000), c.options);
        std::ofstream(dir / "Virovu.Tmp") << "an earlier download";
        const Outcome o = run_recpull(caller_args(), {"HOLTER_COM1=" + pty});
        expect_result(o, 9998);
        EXPECT_NE(o.stderr_text.find(c.status), std::string::npos) << o.stderr_text;
        if (c.earlier_dump_kept) {
            EXPECT_EQ(dump(), "an earlier download");
            fs::remove(dir / "Virovu.Tmp");
        }
        expect_no_dump();
        stop_recsim();
    }
}

TEST_F(RecpullProgram, DumpPathOverThreeHundredCharactersIsRefused) {
    const std::string pty = start_recsim(make_image(50'000), {});
    const std::string long_path = (dir / std::string(301 - dir.string().size() - 1, 'x')).string();
    ASSERT_EQ(long_path.size(), 301u);
    const Outcome o = run_recpull({std::to_string(endpoint->handle()), "0", long_path},
                                  {"HOLTER_COM1=" + pty});
    expect_result(o, 9998);
    EXPECT_NE(o.stderr_text.find("longer than 300 characters"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "dump.dat"));
    EXPECT_FALSE(fs::exists(long_path));
    EXPECT_EQ(log_count("REC_INFO"), 0u);
}

TEST_F(RecpullProgram, PortByteWithBitSevenUsesComTwoAtStandardSpeed) {
    const Bytes image = make_image(200'000);
    const std::string pty = start_recsim(image, {});
    const Outcome o =
        run_recpull(caller_args(0x81), {"HOLTER_COM2=" + pty, "HOLTER_COM1=/dev/null/none"});
    expect_result(o, 9999);
    EXPECT_EQ(dump(), image);
    EXPECT_EQ(log_count("ADAPTER_SET_SPEED 00 0B"), 0u);
    EXPECT_EQ(log_count("ADAPTER_SET_SPEED 00 0C"), 0u);
}

// A second Read from the same recorder: the first recpull has ended and let
// go of the port (on a display it once stayed, refusing to close its windows,
// and the second found no adapter).
TEST_F(RecpullProgram, SecondReadFromTheSameRecorderSucceeds) {
    const Bytes image = make_image(100'000);
    const std::string pty = start_recsim(image, {});
    for (int read = 0; read < 2; ++read) {
        std::filesystem::remove(dir / "Virovu.Tmp");
        const Outcome o = run_recpull(caller_args(), {"HOLTER_COM1=" + pty});
        expect_result(o, 9999);
        EXPECT_EQ(dump().size(), 120'000u) << "read " << read;
    }
}

TEST_F(RecpullProgram, PortThatCannotBeOpenedGivesStatusFive) {
    const Outcome o = run_recpull(caller_args(2), {"HOLTER_COM3=/dev/no-such-tty"});
    expect_result(o, 9998);
    EXPECT_NE(o.stderr_text.find("status 5"), std::string::npos);
}

TEST_F(RecpullProgram, EmptyCommandLineUsesComOneAndDumpDatAndTellsNobody) {
    const Bytes image = make_image(50'000);
    const std::string pty = start_recsim(image, {});
    const Outcome o = run_recpull({}, {"HOLTER_COM1=" + pty});
    EXPECT_EQ(o.exit_code, 0);
    EXPECT_FALSE(o.message.has_value());
    EXPECT_NE(o.stderr_text.find("Bad or missing filename."), std::string::npos);
    const Bytes d = dump("dump.dat");
    ASSERT_EQ(d.size(), 80'000u);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), d.begin()));
}

TEST_F(RecpullProgram, TerminationActsAsCancel) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        const char* wait_for; // in recpull's stderr before the signal
    };
    const Case cases[] = {
        {"information never answered", {"--no-info"}, "status 0"},
        {"line dies in the middle", {"--die-after", "450"}, "status 2"},
        {"finish never acknowledged", {"--no-finish-ack"}, "status 1"},
    };
    const Bytes image = make_image(400'000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string pty = start_recsim(image, c.options);
        const pid_t pid = start_recpull(caller_args(), {"HOLTER_COM1=" + pty});
        ASSERT_TRUE(
            recpull::test::wait_for_text((dir / "recpull.err").string(), c.wait_for, 20000));
        if (std::string(c.what) == "finish never acknowledged") {
            ASSERT_TRUE(
                recpull::test::wait_for_text((dir / "frames.log").string(), "REC_FINISH", 20000));
        }
        ::kill(pid, SIGTERM);
        const Outcome o = finish(pid);
        expect_result(o, 9998);
        expect_no_dump();
        stop_recsim();
    }
}

TEST_F(RecpullProgram, MissingColorIniEndsWithMinusOne) {
    fs::remove(dir / "bin" / "color.ini");
    const Outcome o = run_recpull(caller_args(), {});
    EXPECT_EQ(o.exit_code, 255);
    EXPECT_FALSE(o.message.has_value());
    EXPECT_NE(o.stderr_text.find("File not found \"color.ini\" !"), std::string::npos);
}

} // namespace
