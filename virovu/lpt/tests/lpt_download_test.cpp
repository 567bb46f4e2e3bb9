#include "download_texts.h"
#include "lpt_download.h"
#include "lpt_test_image.h"
#include "temp_dir.h"

#include <lptsim/older_recorder_sim.h>

#include <gtest/gtest.h>

#include <string>

namespace virovu::lpt {
namespace {

constexpr std::uint16_t kBase = 0x278;
const std::string kOldRecording = "the recording shown before the download";

struct Outcome {
    DownloadResult result;
    DownloadStats stats;
    int beeps = 0;
    std::vector<int> progress;
};

class LptDownloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::write_file(dir.file("Virovu.Mem"), kOldRecording);
        test::write_file(dir.file("Forms.Mem"), "forms of the old recording");
    }

    Outcome download(lptsim::LptSimOptions opt, LptMode mode) {
        plat::SimulatedPortIo io;
        io.set_logging(false);
        lptsim::OlderRecorderSim sim(std::move(opt), io, kBase);
        LptExchange link(io, kBase, mode, std::chrono::milliseconds(5));
        Outcome run{};
        DownloadHooks hooks;
        hooks.beep = [&] { ++run.beeps; };
        hooks.sleep_ms = [](int) {};
        hooks.progress = [&](int n, int total) {
            run.progress.push_back(n);
            EXPECT_EQ(total, sim.block_total());
        };
        LptDownload d(link, {dir.file("Virovu.Tmp"), dir.file("Virovu.Mem"), dir.file("Forms.Mem")},
                      hooks);
        run.result = d.run();
        run.stats = d.stats();
        return run;
    }

    test::TempDir dir{"lpt-download"};
};

TEST_F(LptDownloadTest, EveryPortKindDeliversTheWholeImage) {
    struct Case {
        lptsim::SimPortKind port;
        LptMode mode;
    };
    const Case cases[] = {{lptsim::SimPortKind::Nibble, LptMode::Nibble},
                          {lptsim::SimPortKind::Bidirectional, LptMode::Bidirectional},
                          {lptsim::SimPortKind::Lcd, LptMode::Lcd}};
    const std::vector<std::uint8_t> image = fixture::test_image(2.5);
    std::string expected(image.begin(), image.end());
    expected.resize(3 * 32768, '\xFF'); // the last block is padded
    for (const Case& c : cases) {
        SetUp();
        lptsim::LptSimOptions opt;
        opt.image = image;
        opt.port = c.port;
        Outcome run = download(opt, c.mode);
        ASSERT_EQ(run.result, DownloadResult::Ok) << int(c.mode);
        EXPECT_EQ(run.progress, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(test::read_file(dir.file("Virovu.Mem")), expected);
        EXPECT_FALSE(test::file_exists(dir.file("Virovu.Tmp")));
        EXPECT_FALSE(test::file_exists(dir.file("Forms.Mem"))) << "the old forms go";
        EXPECT_EQ(run.beeps, 0);
    }
}

TEST_F(LptDownloadTest, FaultsEndWithTheRecordingShownBeforeUntouched) {
    struct Case {
        const char* faults;
        LptMode mode;
        DownloadResult result;
        int bad_blocks;
    };
    const Case cases[] = {
        // Five bad blocks in a row are survived, the sixth stops the download.
        {"corrupt_block=1,corrupt_times=5", LptMode::Nibble, DownloadResult::Ok, 5},
        {"corrupt_block=1,corrupt_times=6", LptMode::Nibble, DownloadResult::TooManyFailures, 6},
        {"port=bidirectional,corrupt_block=0,corrupt_times=6", LptMode::Bidirectional,
         DownloadResult::TooManyFailures, 6},
        {"slip_block=2,slip_times=1", LptMode::Nibble, DownloadResult::Ok, 1},
        {"slip_block=2,slip_times=9", LptMode::Nibble, DownloadResult::TooManyFailures, 6},
        {"port=bidirectional,slip_block=1,slip_times=2", LptMode::Bidirectional, DownloadResult::Ok,
         2},
        {"stop_in_block=1", LptMode::Nibble, DownloadResult::TooManyFailures, 6},
        {"vanish_in_block=1", LptMode::Nibble, DownloadResult::PortLost, 0},
        {"silent=1", LptMode::Nibble, DownloadResult::BoxNotAnswering, 0},
        {"invalid_first_block=1", LptMode::Nibble, DownloadResult::InvalidRecording, 0},
        // A port without readable data lines gets no blocks in bidirectional mode.
        {"port=nibble", LptMode::Bidirectional, DownloadResult::TooManyFailures, 6},
    };
    for (const Case& c : cases) {
        SetUp();
        lptsim::LptSimOptions opt;
        opt.image = fixture::test_image(3);
        ASSERT_EQ(lptsim::parse_faults(c.faults, opt), "");
        Outcome run = download(opt, c.mode);
        EXPECT_EQ(run.result, c.result) << c.faults;
        EXPECT_EQ(run.stats.bad_blocks, c.bad_blocks) << c.faults;
        EXPECT_EQ(run.beeps, std::min(c.bad_blocks, LptDownload::kMaxConsecutiveFailures))
            << c.faults;
        EXPECT_FALSE(test::file_exists(dir.file("Virovu.Tmp"))) << c.faults;
        if (c.result == DownloadResult::Ok) {
            EXPECT_EQ(test::read_file(dir.file("Virovu.Mem")).size(), 3u * 32768) << c.faults;
        } else {
            EXPECT_EQ(test::read_file(dir.file("Virovu.Mem")), kOldRecording) << c.faults;
            EXPECT_TRUE(test::file_exists(dir.file("Forms.Mem"))) << c.faults;
            EXPECT_FALSE(result_message(run.result, run.stats).text.empty()) << c.faults;
        }
    }
}

TEST(LptDownload, FirstBlockTest) {
    std::vector<std::uint8_t> block(32768, 0);
    EXPECT_TRUE(first_block_plausible(block));
    struct Case {
        std::size_t offset;
        std::uint8_t value;
        bool plausible;
    };
    const Case cases[] = {{0, 32, true},    {0, 33, false}, {1, 33, false}, {321, 33, false},
                          {337, 200, true}, {2, 200, true}, {17, 40, false}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> b = block;
        b[c.offset] = c.value;
        EXPECT_EQ(first_block_plausible(b), c.plausible) << c.offset << "=" << int(c.value);
    }
    EXPECT_FALSE(first_block_plausible(std::span<const std::uint8_t>(block.data(), 300)));
}

TEST(LptDownload, UnknownFaultIsNamed) {
    lptsim::LptSimOptions opt;
    EXPECT_EQ(lptsim::parse_faults("silnet=1", opt), "unknown fault: silnet");
}

} // namespace
} // namespace virovu::lpt
