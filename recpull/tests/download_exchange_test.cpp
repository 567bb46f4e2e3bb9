#include "download_exchange.h"

#include "recsim/frame_parser.h"
#include "recsim/recorder_sim.h"
#include "texts.h"

#include "common/directory.h"
#include "common/recording_assembler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

namespace fs = std::filesystem;
using recpull::Bytes;

// The recorder simulator behind the LinkPort interface, in process. It can
// spoil every answer while the UART runs at a TURBO rate, as a link that
// cannot carry it. Its clock `ms` runs as the line's would: a whole answer
// takes 1 ms (plus answer_ms), a short or missing one the full time-out.
class SimLink : public recpull::LinkPort {
  public:
    explicit SimLink(recsim::SimOptions o) : sim(std::move(o)) {}
    bool open(int com_number) override {
        opened_com = com_number;
        return open_ok;
    }
    void close() override { closed = true; }
    bool set_baud(std::uint32_t b) override {
        baud = b;
        bauds.push_back(b);
        return true;
    }
    void set_dtr(bool) override {}
    void purge(plat::SerialPurge what) override {
        if (what != plat::SerialPurge::transmit) rx.clear();
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        const auto r = recsim::parse_frame(bytes);
        if (r.status != recsim::ParseStatus::valid) return bytes.size();
        frames.push_back(recsim::describe_frame(bytes));
        if (on_frame) on_frame(frames.back());
        Bytes answer = sim.answer(bytes);
        if (spoil_turbo && baud != 115200 && !answer.empty()) answer.back() ^= 0xFF;
        rx.insert(rx.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    std::size_t read(std::span<std::uint8_t> into) override {
        const std::size_t n = std::min(into.size(), rx.size());
        ms += n == into.size() ? 1 + answer_ms : std::int64_t(into.size()) + 5;
        if (lose_after_blocks >= 0 && sim.block_answers() >= lose_after_blocks) {
            lost = true;
            rx.clear();
            return 0;
        }
        std::copy_n(rx.begin(), n, into.begin());
        rx.erase(rx.begin(), rx.begin() + static_cast<std::ptrdiff_t>(n));
        return n;
    }
    std::string last_error() const override { return "no port"; }
    bool line_lost() const override { return lost; }

    std::size_t count(const std::string& frame) const {
        return std::size_t(std::count(frames.begin(), frames.end(), frame));
    }

    recsim::RecorderSim sim;
    std::deque<std::uint8_t> rx;
    std::vector<std::string> frames;
    std::vector<std::uint32_t> bauds;
    std::function<void(const std::string&)> on_frame;
    std::uint32_t baud = 115200;
    bool spoil_turbo = false;
    std::int64_t ms = 0;
    std::int64_t answer_ms = 0;
    long lose_after_blocks = -1; // the adapter unplugged after this many block answers
    bool lost = false;
    bool open_ok = true;
    bool closed = false;
    int opened_com = 0;
};

// A Super-I/O chip: index/data ports, the logical-device register 0x07 and
// the clock multiplier 0xF0 of each logical device.
class SuperIoChip {
  public:
    explicit SuperIoChip(std::uint8_t initial_multiplier) {
        io.attach(0x3F0, nullptr, [this](std::uint16_t, std::uint8_t v) { index = v; });
        io.attach(
            0x3F1,
            [this](std::uint16_t) {
                return index == 0xF0 ? multiplier[device] : std::uint8_t{0xFF};
            },
            [this](std::uint16_t, std::uint8_t v) {
                if (index == 0x07) device = v;
                if (index == 0xF0) multiplier[device] = v;
            });
        multiplier[2] = multiplier[3] = initial_multiplier;
    }
    plat::SimulatedPortIo io;
    std::uint8_t index = 0;
    std::uint8_t device = 0;
    std::map<std::uint8_t, std::uint8_t> multiplier;
};

struct Recorder : recpull::ExchangeReporter {
    void title(int i) override { titles.push_back(i); }
    void status(int s) override { statuses.push_back(s); }
    void progress(int v) override {
        progress_values.push_back(v);
        if (on_progress) on_progress(v);
    }
    void error_box(std::string_view text, std::string_view) override { boxes.emplace_back(text); }
    void log(std::string_view line) override { logs.emplace_back(line); }
    std::vector<int> titles, statuses, progress_values;
    std::vector<std::string> boxes, logs;
    std::function<void(int)> on_progress;
};

Bytes make_image(std::size_t size) {
    Bytes image(size);
    std::uint32_t x = 12345;
    for (auto& b : image)
        b = std::uint8_t((x = x * 1103515245u + 12345u) >> 16);
    if (size > 1) {
        image[0] = 6; // directory count
        image[1] = 2; // first directory entry's block id
    }
    return image;
}

Bytes read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

class ExchangeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("recpull_ex_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    recsim::SimOptions options(std::size_t image_size, std::uint32_t block_length) {
        recsim::SimOptions o;
        o.image = make_image(image_size);
        o.block_length = block_length;
        return o;
    }
    bool run(SimLink& link, plat::PortIo* io = nullptr, int port_index = 0) {
        recpull::ExchangeSettings s;
        s.port_index = port_index;
        s.dump_path = (dir / "Virovu.Tmp").string();
        s.info_path = (dir / "valasz.f0").string();
        s.sleep_ms = [&link](int ms) { link.ms += ms; };
        s.now_ms = [&link] { return link.ms; };
        recpull::DownloadExchange ex(link, io, reporter, abort, s);
        const bool ok = ex.run();
        speed_state = ex.speed_state();
        fallbacks_230 = ex.fallbacks_from_230k();
        give_up = ex.give_up_reason();
        failed_answers = ex.failed_answers();
        return ok;
    }
    // After a download that did not complete: no dump, no temporary file.
    void expect_nothing_left(const std::string& what) {
        for (const auto& e : fs::directory_iterator(dir))
            EXPECT_EQ(e.path().filename(), "valasz.f0") << what;
    }
    Bytes dump() const { return read_all(dir / "Virovu.Tmp"); }
    // The dump holds the image, then whatever the recorder sent past its end.
    void expect_dump_is_image(const Bytes& image, std::size_t dump_size) {
        const Bytes d = dump();
        ASSERT_EQ(d.size(), dump_size);
        EXPECT_TRUE(std::equal(image.begin(), image.end(), d.begin()));
        EXPECT_TRUE(std::all_of(d.begin() + std::ptrdiff_t(image.size()), d.end(),
                                [](auto b) { return b == 0xFF; }));
    }

    fs::path dir;
    Recorder reporter;
    std::atomic<bool> abort{false};
    int speed_state = -1;
    int fallbacks_230 = -1;
    recpull::GiveUp give_up = recpull::GiveUp::none;
    std::uint64_t failed_answers = 0;
};

TEST_F(ExchangeTest, WholeMemoryArrivesByteExact) {
    auto o = options(25000, 100); // N = 250 blocks: three runs, the last one partly past the end
    const Bytes image = o.image;
    SimLink link(o);
    EXPECT_TRUE(run(link));
    expect_dump_is_image(image, 30000);
    EXPECT_EQ(link.opened_com, 1);
    EXPECT_EQ(link.count("REC_FINISH"), 1u);
    EXPECT_EQ(link.count("ADAPTER_SET_SPEED 00 0A"), 1u);
    EXPECT_EQ(read_all(dir / "valasz.f0").size(), 8u);
    EXPECT_EQ(reporter.statuses, (std::vector<int>{0, 1}));
    EXPECT_EQ(reporter.progress_values.back(), 200);
    EXPECT_TRUE(reporter.titles.empty());
    EXPECT_TRUE(link.closed);
}

TEST_F(ExchangeTest, SmallMemoryAndSizeFlag) {
    for (bool flag : {false, true}) {
        auto o = options(1000, 400); // N = 3, one run of 100 blocks of 400
        o.size_flag = flag;
        const Bytes image = o.image;
        SimLink link(o);
        EXPECT_TRUE(run(link));
        expect_dump_is_image(image, 40000);
    }
}

// A failed run goes on from the block that failed, so the failure shows as
// one more run attempt (one more progress post), not in the data.
TEST_F(ExchangeTest, ElevenInvalidAnswersFailTheRunTenDoNot) {
    struct Case {
        long invalid;
        std::size_t attempts; // run attempts for the four runs
    };
    for (const Case c : {Case{10, 4}, Case{11, 5}}) {
        auto o = options(40000, 100);
        o.corrupt_first = 5; // block 5 of the first run fails again and again
        o.corrupt_count = c.invalid;
        const Bytes image = o.image;
        SimLink link(o);
        reporter = {};
        EXPECT_TRUE(run(link));
        expect_dump_is_image(image, 40000);
        EXPECT_EQ(reporter.progress_values.size(), c.attempts) << c.invalid;
        EXPECT_EQ(link.count("REC_READ_AT 0x000000"), 1u) << c.invalid;
        EXPECT_NE(std::find(reporter.statuses.begin(), reporter.statuses.end(), 2),
                  reporter.statuses.end());
    }
}

TEST_F(ExchangeTest, UnusableRecordingsGiveStatusFour) {
    struct Case {
        const char* what;
        void (*set)(recsim::SimOptions&);
    };
    const Case cases[] = {
        {"empty memory", [](recsim::SimOptions& o) { o.empty_memory = true; }},
        {"count above 30", [](recsim::SimOptions& o) { o.implausible = true; }},
        {"count below first id", [](recsim::SimOptions& o) { o.image[0] = 1; }},
        {"zero size", [](recsim::SimOptions& o) { o.memory_size = 0; }},
        {"block longer than the run buffer allows",
         [](recsim::SimOptions& o) { o.block_length = 401; }},
    };
    for (const auto& c : cases) {
        auto o = options(20000, 100);
        c.set(o);
        SimLink link(o);
        reporter = {};
        EXPECT_FALSE(run(link)) << c.what;
        EXPECT_EQ(reporter.statuses.back(), 4) << c.what;
        expect_nothing_left(c.what);
        EXPECT_EQ(link.count("REC_FINISH"), 0u) << c.what;
    }
}

TEST_F(ExchangeTest, SilentAdapterAndMissingPort) {
    auto o = options(1000, 100);
    o.silent_adapter = true;
    SimLink silent(o);
    EXPECT_FALSE(run(silent));
    EXPECT_EQ(reporter.statuses, std::vector<int>{3});
    EXPECT_EQ(silent.count("ADAPTER_SET_SPEED 00 0A"), 2u); // two connect attempts
    EXPECT_FALSE(fs::exists(dir / "Virovu.Tmp"));

    reporter = {};
    SimLink no_port(options(1000, 100));
    no_port.open_ok = false;
    EXPECT_FALSE(run(no_port));
    EXPECT_EQ(reporter.statuses, std::vector<int>{5});
    reporter = {};
    EXPECT_FALSE(run(no_port, nullptr, 4)); // above COM4
    EXPECT_EQ(reporter.statuses, std::vector<int>{5});
}

TEST_F(ExchangeTest, CancelLeavesNothingBehind) {
    auto o = options(100000, 100);
    SimLink link(o);
    std::ofstream(dir / "Virovu.Tmp") << "an earlier download";
    // Cancel while the third run is being read.
    int blocks = 0;
    link.on_frame = [&](const std::string& f) {
        if (f.rfind("REC_READ", 0) == 0 && ++blocks == 250) abort = true;
    };
    EXPECT_FALSE(run(link));
    expect_nothing_left("cancel");
    EXPECT_EQ(link.count("REC_FINISH"), 0u);
    EXPECT_EQ(give_up, recpull::GiveUp::none);
    EXPECT_TRUE(reporter.boxes.empty());
}

TEST_F(ExchangeTest, UnacknowledgedFinishRepeatsUntilCancel) {
    auto o = options(10000, 100);
    o.no_finish_ack = true;
    SimLink link(o);
    int finishes = 0;
    link.on_frame = [&](const std::string& f) {
        if (f == "REC_FINISH" && ++finishes == 5) abort = true;
    };
    EXPECT_FALSE(run(link));
    EXPECT_EQ(finishes, 5);
    expect_nothing_left("finish never acknowledged"); // the caller hears failure: no file
}

TEST_F(ExchangeTest, TurboStepsUpToFourSixtyK) {
    SuperIoChip chip(0);
    auto o = options(200000, 100); // 20 runs
    const Bytes image = o.image;
    SimLink link(o);
    EXPECT_TRUE(run(link, &chip.io));
    expect_dump_is_image(image, 200000);
    EXPECT_EQ(reporter.titles, (std::vector<int>{1, 2, 0}));
    EXPECT_NE(std::find(link.bauds.begin(), link.bauds.end(), 28800u), link.bauds.end());
    EXPECT_NE(std::find(link.bauds.begin(), link.bauds.end(), 57600u), link.bauds.end());
    EXPECT_EQ(link.bauds.back(), 115200u);
    EXPECT_EQ(chip.multiplier[2], 0);
    EXPECT_EQ(speed_state, 0);
}

TEST_F(ExchangeTest, FailingTurboFallsBackAndIsGivenUpAfterTwice) {
    SuperIoChip chip(0);
    auto o = options(300000, 100); // 30 runs
    const Bytes image = o.image;
    SimLink link(o);
    link.spoil_turbo = true;
    EXPECT_TRUE(run(link, &chip.io, 1));
    expect_dump_is_image(image, 300000);
    EXPECT_EQ(fallbacks_230, 2);
    EXPECT_EQ(link.count("ADAPTER_SET_SPEED 00 0B"), 2u);
    EXPECT_EQ(reporter.titles, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(chip.multiplier[3], 0);
    EXPECT_TRUE(chip.multiplier[2] == 0); // COM2 is logical device 3; device 2 untouched
}

TEST_F(ExchangeTest, NoTurboWhenTheClockReportsNoMultiplier) {
    SuperIoChip chip(7); // 4 and above: not capable
    SimLink link(options(100000, 100));
    EXPECT_TRUE(run(link, &chip.io));
    EXPECT_TRUE(reporter.titles.empty());
    EXPECT_EQ(link.count("ADAPTER_SET_SPEED 00 0B"), 0u);
}

TEST_F(ExchangeTest, ComThreeAndFourNeverTouchTheSuperIo) {
    SuperIoChip chip(0);
    SimLink link(options(10000, 100));
    EXPECT_TRUE(run(link, &chip.io, 2));
    EXPECT_TRUE(chip.io.log().empty());
    EXPECT_EQ(link.opened_com, 3);
}

// Every dead or hopeless line ends in bounded time with its reason, status 2
// (status 4 for a recording that does not fit) and nothing at the dump path.
TEST_F(ExchangeTest, DeadAndHopelessLinesAreGivenUpWithTheirReason) {
    using recpull::GiveUp;
    struct Case {
        const char* what;
        void (*set)(recsim::SimOptions&, SimLink*);
        GiveUp why;
        ui::Key text;
    };
    const Case cases[] = {
        {"silent after 450 blocks", [](recsim::SimOptions& o, SimLink*) { o.die_after_blocks = 450; },
         GiveUp::silent, recpull::kSilentText},
        {"adapter unplugged after 450 blocks",
         [](recsim::SimOptions&, SimLink* l) {
             if (l) l->lose_after_blocks = 450;
         },
         GiveUp::line_lost, recpull::kLineLostText},
        {"60 % corrupted", [](recsim::SimOptions& o, SimLink*) { o.corrupt_percent = 60; },
         GiveUp::poor_line, recpull::kPoorLineText},
        {"information never answered", [](recsim::SimOptions& o, SimLink*) { o.no_info = true; },
         GiveUp::no_recorder, recpull::kNoRecorderText},
        {"finish never acknowledged",
         [](recsim::SimOptions& o, SimLink*) { o.no_finish_ack = true; }, GiveUp::no_finish,
         recpull::kNoFinishText},
        {"every answer 1 s late",
         [](recsim::SimOptions&, SimLink* l) {
             if (l) l->answer_ms = 1000;
         },
         GiveUp::too_slow, recpull::kTooSlowText},
    };
    for (const auto& c : cases) {
        auto o = options(200000, 100);
        c.set(o, nullptr);
        SimLink link(o);
        c.set(o, &link);
        reporter = {};
        EXPECT_FALSE(run(link)) << c.what;
        EXPECT_EQ(give_up, c.why) << c.what;
        ASSERT_EQ(reporter.boxes.size(), 1u) << c.what;
        EXPECT_EQ(reporter.boxes[0], ui::text(c.text)) << c.what;
        EXPECT_EQ(reporter.statuses.back(), recpull::kStatusCommError) << c.what;
        EXPECT_LT(link.ms, 20 * 60 * 1000) << c.what;
        expect_nothing_left(c.what);
        EXPECT_TRUE(link.closed) << c.what;
    }
}

// Corrupted and cut answers at a rate (seeded) still give the whole memory,
// and the retries flip the status without a log line each.
TEST_F(ExchangeTest, PoorLinesStillCompleteAndLogFewLines) {
    struct Case {
        double corrupt, truncate;
        std::uint32_t seed;
    };
    for (const Case c : {Case{20, 0, 1}, Case{5, 5, 2}, Case{1, 1, 3}}) {
        auto o = options(1'000'000, 400);
        o.corrupt_percent = c.corrupt;
        o.truncate_percent = c.truncate;
        o.seed = c.seed;
        const Bytes image = o.image;
        SimLink link(o);
        reporter = {};
        ASSERT_TRUE(run(link)) << c.corrupt << " " << c.truncate;
        expect_dump_is_image(image, 1'000'000);
        EXPECT_GT(failed_answers, 0u);
        const auto flips = std::count(reporter.statuses.begin(), reporter.statuses.end(), 2);
        EXPECT_GT(flips, 1);
        EXPECT_LT(reporter.logs.size(), std::size_t(flips)) << "one log line per retry";
        EXPECT_LE(reporter.logs.size(), std::size_t(link.ms / 1000 + 4));
    }
}

// A memory image whose directory says the recording ends at `end`: the
// recorder's blocks up to there and, as in every recording, the open-ended
// block (size 0xFFFFFF) the analysis appends there.
Bytes image_with_directory(std::size_t size, std::uint32_t end) {
    Bytes image = make_image(size);
    const std::vector<rec::DirectoryEntry> entries = {
        {.id = 1, .size_bytes = 1000, .file_offset = 401},
        {.id = 2, .size_bytes = end - 1401, .file_offset = 1401},
        {.id = 3, .size_bytes = 0xFFFFFF, .file_offset = end}};
    Bytes dir;
    EXPECT_EQ(rec::serialise_directory(entries, dir), rec::RecStatus::Ok);
    std::copy(dir.begin(), dir.end(), image.begin());
    return image;
}

// Bit 23 of the size is the a3 flag: the recording's directory tells whether
// the memory is 8 MiB larger than the size field says. A recording that
// fits neither way is refused, never downloaded in part.
TEST_F(ExchangeTest, SizeFlagIsSettledByTheRecordingsDirectory) {
    struct Case {
        const char* what;
        std::size_t image_size;
        std::int64_t memory_size; // as the recorder reports it (bit 23 into a3's flag)
        bool flag;
        std::uint32_t recording_end;
        bool ok;
        std::size_t dump_size;
    };
    const Case cases[] = {
        {"9,000,000 bytes", 9'000'000, 9'000'000, false, 9'000'000, true, 9'000'000},
        {"8 MiB exactly", 8'388'608, 8'388'608, false, 8'388'608, true, 8'400'000},
        {"small memory, flag set", 100'000, 100'000, true, 100'000, true, 120'000},
        {"recording beyond size + 8 MiB", 100'000, 100'000, true, 9'000'000, false, 0},
    };
    for (const auto& c : cases) {
        recsim::SimOptions o;
        o.image = image_with_directory(c.image_size, c.recording_end);
        o.memory_size = c.memory_size;
        o.size_flag = c.flag;
        o.block_length = 400;
        const Bytes image = o.image;
        SimLink link(o);
        reporter = {};
        EXPECT_EQ(run(link), c.ok) << c.what;
        if (c.ok) {
            expect_dump_is_image(image, c.dump_size);
        } else {
            EXPECT_EQ(give_up, recpull::GiveUp::too_large) << c.what;
            EXPECT_EQ(reporter.statuses.back(), recpull::kStatusNotSuccessful) << c.what;
            expect_nothing_left(c.what);
        }
    }
}

// A recorder whose reported memory size (without the size flag) is smaller
// than its recording is read up to that size only: the recording's own
// directory and segment index then reach past the bytes read. That is a
// failed download, never a success with half a recording.
TEST_F(ExchangeTest, ARecordingCutByTheReportedSizeIsAFailure) {
    // Patient block (100 bytes at 8192), the index (10 entries), then ten
    // segment records of 200 bytes (0 code bits: 17 bytes each are read).
    std::vector<rec::BlockContent> blocks{{1, 0, Bytes(100, 0x20)}};
    const std::vector<Bytes> segments(10, Bytes(200, 0));
    Bytes recording;
    ASSERT_EQ(rec::assemble_recording(blocks, segments, recording), rec::RecStatus::Ok);
    ASSERT_EQ(recording.size(), 10322u);
    Bytes image = recording;
    image.resize(10400, 0xFF);
    struct Case {
        const char* what;
        std::int64_t memory_size;
        bool ok;
    };
    // Blocks of 8 bytes: the memory is read in runs of 800 bytes.
    const Case cases[] = {
        {"the whole recording", 10400, true},
        {"cut in the last segments", 9600, false},
        {"cut after the first segments", 8800, false},
        {"cut before the index", 8000, false},
    };
    for (const Case& c : cases) {
        recsim::SimOptions o;
        o.image = image;
        o.memory_size = c.memory_size;
        o.block_length = 8;
        SimLink link(o);
        reporter = {};
        EXPECT_EQ(run(link), c.ok) << c.what;
        if (c.ok) {
            expect_dump_is_image(image, image.size());
        } else {
            EXPECT_EQ(give_up, recpull::GiveUp::too_large) << c.what;
            EXPECT_EQ(reporter.statuses.back(), recpull::kStatusNotSuccessful) << c.what;
            expect_nothing_left(c.what);
        }
    }
}

} // namespace
