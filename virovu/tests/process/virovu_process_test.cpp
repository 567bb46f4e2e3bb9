// Virovu as a process in a temporary program directory, with its own bus
// directory, config, temporary and data directories.
#include "process_support.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <common/handoff_files.h>
#include <common/path_files.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <platform/message_bus.h>

#include <gtest/gtest.h>

#if VIROVU_E2E_HAVE_FIXTURE
#include <fixture_recording.h>
#endif

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;
using VirovuProcess = ChildProcess;

class VirovuProcessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const TempDir* d : {&prog, &data, &db, &work, &home})
            ASSERT_FALSE(d->path().empty());
        env_.emplace(home.path());
        fs::copy_file(VIROVU_BINARY, prog.file("Virovu"));
        fs::copy_file(VIROVU_TEST_BEATPROC, prog.file("beatproc"));
        fs::copy_file(HOLTER_PROGRAM_DIR "huffman.ko2", prog.file("huffman.ko2"), ec_);
        // Language resource stand-ins: no "Language dll" box whichever language is read.
        write_file(prog.file("vuvi_hun.dll"), "");
        write_file(prog.file("vuvi_eng.dll"), "");
        cfg::write_path_tmp(prog.with_slash(), data.path());
        cfg::write_aktp_dat(prog.with_slash(), db.path());
        write_file(work.file("sioport.dat"), "COM10");
        write_file(work.file("lptport.dat"), "LPT1");
    }

    void TearDown() override { env_.reset(); }

    // Virovu's endpoint is made (step 9) while it still holds the instance mutex.
    bool endpoint_appeared() { return test::endpoint_appeared(home.file("bus")); }
    // Once the started Virovu listens: its handle and an endpoint of the test's.
    void talk_to_virovu(plat::BusHandle& handle, std::optional<plat::BusEndpoint>& me) {
        ASSERT_TRUE(wait_until([this] { return endpoint_appeared(); }));
        handle = virovu_handle();
        ASSERT_NE(handle, 0);
        me = plat::BusEndpoint::open();
        ASSERT_TRUE(me);
    }

    ProcessTestTurn turn_;
    TempDir prog{"virovu-p-prog"};
    TempDir data{"virovu-p-data"};
    TempDir db{"virovu-p-db"};
    TempDir work{"virovu-p-work"};
    TempDir home{"virovu-p-home"};
    std::optional<IsolatedEnvironment> env_;
    std::error_code ec_;
};

TEST_F(VirovuProcessTest, SecondStartActivatesTheFirstAndEndsWithZero) {
    // The splash stand-in keeps the first instance in its start-up (the
    // instance mutex held) for a while: the second start has to wait for it.
    fs::copy_file("/bin/true", prog.file("logo"));
    VirovuProcess first(prog.file("Virovu"), work.path());
    ASSERT_TRUE(first.started());
    ASSERT_TRUE(wait_until([this] { return endpoint_appeared(); }));

    VirovuProcess second(prog.file("Virovu"), work.path());
    ASSERT_TRUE(second.started());
    EXPECT_EQ(second.wait_exit(), 0);
    EXPECT_FALSE(first.poll().has_value()); // the first one still runs

    plat::BusHandle handle = virovu_handle();
    ASSERT_NE(handle, 0);
    ASSERT_TRUE(plat::bus_post(handle, 0x0010, 0, 0)); // WM_CLOSE
    EXPECT_EQ(first.wait_exit(), 0);
}

// SIGTERM ends Virovu without its clean-up: its bus endpoint (and instance
// record) stay behind. The next start removes the endpoint nobody is bound
// to any more and takes the record over; its own endpoint is the only one.
TEST_F(VirovuProcessTest, NextStartRemovesWhatATerminatedOneLeft) {
    const auto sockets = [this] {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(home.file("bus"), ec))
            if (e.is_socket(ec)) out.push_back(e.path().string());
        return out;
    };
    std::vector<std::string> left;
    {
        VirovuProcess first(prog.file("Virovu"), work.path());
        ASSERT_TRUE(first.started());
        ASSERT_TRUE(wait_until([this] { return endpoint_appeared(); }));
        first.terminate();
        left = sockets();
    }
    if (left.empty()) GTEST_SKIP() << "SIGTERM left no endpoint behind: nothing to clean up";
    VirovuProcess second(prog.file("Virovu"), work.path());
    ASSERT_TRUE(second.started());
    ASSERT_TRUE(wait_until([&] {
        const auto now = sockets();
        return !now.empty() && now != left;
    }));
    for (const std::string& old : left)
        EXPECT_FALSE(fs::exists(fs::symlink_status(old))) << "left behind: " << old;
    EXPECT_EQ(sockets().size(), 1u);
    EXPECT_NE(virovu_handle(), 0) << "the record names the new instance";
    second.terminate();
}

// The downloaded recording: the file named at configure time, else a
// synthetic one (five minutes of regular beats) made with the recording
// encoder; empty when neither is available.
std::string synthetic_recording() {
    if (std::string(VIROVU_E2E_RECORDING).size() > 0) return read_file(VIROVU_E2E_RECORDING);
#if VIROVU_E2E_HAVE_FIXTURE
    rec::CodeTable table;
    if (!beatproc::test::load_build_code_table(table)) return {};
    beatproc::test::FixtureOptions options;
    options.segments = 30;
    const auto image = beatproc::test::fresh_recording(table, options);
    return std::string(image.begin(), image.end());
#else
    return {};
#endif
}

// Size of block `id` of the recording at `path`; nothing when the file or
// the block is missing.
std::optional<std::uint32_t> block_size(const std::string& path, std::uint8_t id) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return std::nullopt;
    const rec::BlockLocation b = file.find_block(id);
    if (!b.found) return std::nullopt;
    return b.size_bytes;
}

int do_mem_mode(const std::string& data_dir) {
    cfg::DoMemRead run = cfg::read_do_mem(data_dir);
    return run.status == cfg::HandoffStatus::Ok ? run.parameters.mode : -1;
}

TEST_F(VirovuProcessTest, DownloadIsAnalysedLoadedAndReadyForTheNextCommand) {
    const std::string recording = synthetic_recording();
    if (recording.empty())
        GTEST_SKIP()
            << "no synthetic recording: build beatproc_fixture or set VIROVU_E2E_RECORDING";
    cfg::Settings settings;
    settings.language = 2;
    settings.recorder_kind = cfg::recorder_kind::kFastIrda; // Read starts recpull
    ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings)); // beatproc needs color.ini
    write_file(data.file("Virovu.Tmp"), recording);
    write_file(data.file("Virovu.Mem"), "old recording");
    write_file(data.file("Forms.Mem"), "old forms");
    fs::copy_file("/bin/true", prog.file("recpull")); // Virovu finds its companions at start

    VirovuProcess virovu(prog.file("Virovu"), work.path());
    ASSERT_TRUE(virovu.started());
    plat::BusHandle handle = 0;
    std::optional<plat::BusEndpoint> me;
    ASSERT_NO_FATAL_FAILURE(talk_to_virovu(handle, me));

    // Read starts recpull (a stand-in that ends at once: the download is
    // this test's), then recpull's success, exactly as recpull posts it.
    ASSERT_TRUE(me->post(handle, 0x0111, 172, 0));
    ASSERT_TRUE(me->post(handle, 0x0111, 9999, 9999));
    auto end = wait_for_message(*me, 0x0221);
    ASSERT_TRUE(end) << "no end message from the analysis run";
    EXPECT_EQ(end->wparam, 0u);
    EXPECT_FALSE(file_exists(data.file("Virovu.Tmp")));
    EXPECT_NE(read_file(data.file("Forms.Mem")), "old forms");

    if (!VIROVU_TEST_BEATPROC_IS_REAL) {
        EXPECT_EQ(file_text(prog.file("beatproc.ran")), "5"); // do.mem mode 5: a fresh download
        // The stand-in analyses nothing: Virovu loads a recording without an
        // AF block and has the engine run for it (mode 4). Closing would now
        // ask to save what that run added, so the process is left to the
        // fixture to end.
        ASSERT_TRUE(wait_for_message(*me, 0x0221)) << "no run for the missing AF block";
        EXPECT_EQ(file_text(prog.file("beatproc.ran")), "4");
        return;
    }

    const std::string analysed = data.file("Virovu.Mem");
    EXPECT_GT(block_size(analysed, rec::kBlockBeats).value_or(0), 0u) << "no beat table";
    EXPECT_TRUE(block_size(analysed, rec::kBlockAfEpisodes)) << "no AF block";

    // New analysis runs only with a recording loaded and no companion
    // running: that Virovu takes it shows it reloaded the recording and
    // cleared its flag. (Virovu and this test hear the end message at about
    // the same time, so a command that came too early is sent again.)
    bool taken = false;
    const auto deadline = Clock::now() + kPatience;
    while (!taken && Clock::now() < deadline) {
        ASSERT_TRUE(me->post(handle, 0x0111, 137, 0));
        taken = wait_until_for(std::chrono::seconds(2), [this] {
            return do_mem_mode(data.path()) == cfg::run_mode::kNewAnalysis;
        });
    }
    ASSERT_TRUE(taken) << "Virovu did not take New analysis after the download";
    auto second = wait_for_message(*me, 0x0221);
    ASSERT_TRUE(second) << "no end message from the new analysis";
    EXPECT_EQ(second->wparam, 0u);
    EXPECT_GT(block_size(analysed, rec::kBlockBeats).value_or(0), 0u);

    ASSERT_TRUE(me->post(handle, 0x0010, 0, 0)); // WM_CLOSE: nothing was modified, no question
    EXPECT_TRUE(wait_for_message(*me, 0x0222));
    EXPECT_EQ(virovu.wait_exit(), 0);
    EXPECT_EQ(file_text(prog.file("aktp.dat")), db.path());
}

// Option (202) as a person uses it: the dialog opens over the window, a value
// is typed and OK pressed (HOLTER_DIALOG_ACTIONS); color.ini holds it at once,
// before the program ends.
TEST_F(VirovuProcessTest, OptionDialogWritesColorIniOnOk) {
    cfg::Settings settings;
    settings.language = 2;
    ASSERT_TRUE(cfg::write_settings(prog.with_slash(), settings));
    ::setenv("HOLTER_DIALOG_ACTIONS", "4601=500;1", 1);
    VirovuProcess virovu(prog.file("Virovu"), work.path());
    ::unsetenv("HOLTER_DIALOG_ACTIONS");
    ASSERT_TRUE(virovu.started());
    plat::BusHandle handle = 0;
    std::optional<plat::BusEndpoint> me;
    ASSERT_NO_FATAL_FAILURE(talk_to_virovu(handle, me));
    ASSERT_TRUE(me->post(handle, 0x0111, 202, 0));
    EXPECT_TRUE(wait_until([this] {
        return cfg::read_settings(prog.with_slash()).settings.ectopic_play_delay == 500;
    }));
    ASSERT_TRUE(me->post(handle, 0x0010, 0, 0)); // WM_CLOSE
    EXPECT_EQ(virovu.wait_exit(), 0);
    EXPECT_EQ(cfg::read_settings(prog.with_slash()).settings.ectopic_play_delay, 500);
}

} // namespace
} // namespace virovu::test
