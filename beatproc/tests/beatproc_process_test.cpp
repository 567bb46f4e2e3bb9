// The real beatproc, offscreen, on small generated recordings.
#include "common/directory.h"
#include "common/engine_segment_reader.h"
#include "common/fast_decoder.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "engine/result_blocks.h"
#include "fixture_recording.h"
#include "platform/message_bus.h"
#include "process_harness.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace beatproc::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> fresh(int segments = 30, bool extended = false) {
    rec::CodeTable table;
    if (!load_build_code_table(table)) return {};
    return fresh_recording(table, {segments, 0.8, extended});
}

// The 545 messages that reach `bus` within `timeout_ms`.
std::vector<plat::BusMessage> end_messages(plat::BusEndpoint& bus, int timeout_ms) {
    std::vector<plat::BusMessage> got;
    while (auto m = bus.receive(timeout_ms)) {
        if (m->message == plat::kMsgCompanionFinished) got.push_back(*m);
        timeout_ms = 200;
    }
    return got;
}

struct Run : ::testing::Test {
    Sandbox box;
    std::optional<plat::BusEndpoint> bus;
    void SetUp() override {
        ASSERT_TRUE(box.install_program());
        bus = plat::BusEndpoint::open();
        ASSERT_TRUE(bus);
    }
    void put_recording(const std::vector<std::uint8_t>& image) {
        ASSERT_FALSE(image.empty());
        ASSERT_TRUE(write_bytes_file(box.recording(), image));
    }
};

TEST_F(Run, FirstAnalysisWritesBeatTableSizesAndBroadcastsCompletion) {
    const std::vector<std::uint8_t> image = fresh(30);
    put_recording(image);
    ASSERT_TRUE(box.write_do_mem(5, 32, 70));
    ASSERT_TRUE(box.write_path_tmp());
    ASSERT_EQ(run_beatproc(box, {}), 0);

    rec::RecordingFile file;
    ASSERT_EQ(file.open(box.recording(), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    // The prepared result area, then the AF episode area of block 24 (1440 x 8 bytes + 1).
    EXPECT_EQ(file.store()->size(), image.size() + 600000 + 11521);
    EXPECT_EQ(file.find_block(rec::kBlockAfEpisodes).file_offset, image.size() + 600000);
    std::vector<std::uint32_t> beats;
    ASSERT_TRUE(engine::read_beat_table(file, beats).ok);
    // 300 s at one beat per 0.8 s.
    EXPECT_NEAR(static_cast<double>(beats.size()), 375.0, 6.0);
    for (std::size_t i = 1; i < beats.size(); ++i)
        EXPECT_LT(beats[i - 1] & 0x1FFFFFF, beats[i] & 0x1FFFFFF);
    const std::pair<std::uint8_t, std::uint32_t> sizes[] = {
        {rec::kBlockPatient, 760},     {rec::kBlockAverageEcg, 177120},
        {rec::kBlockStartTime, 30},    {rec::kBlockSignature, 255},
        {rec::kBlockTen, 10},          {rec::kBlockHrTrend, 31},
        {rec::kBlockFurtherTrend, 31}, {rec::kBlockSt2Slope, 31},
        {rec::kBlockHrMinEvents, 120}, {rec::kBlockHrMaxEvents, 120}};
    for (auto [id, size] : sizes)
        EXPECT_EQ(file.find_block(id).size_bytes, size) << int(id);
    EXPECT_EQ(file.find_block(rec::kBlockEvents).file_offset, image.size() + 1);
    EXPECT_EQ(file.find_block(rec::kBlockHrMinEvents).file_offset, image.size() + 600000 - 300);
    EXPECT_EQ(file.find_block(rec::kBlockHrMaxEvents).file_offset, image.size() + 600000 - 160);
    // A steady 75 per minute: both extremes found and written.
    std::vector<std::uint8_t> hr_max;
    ASSERT_EQ(file.read_block(rec::kBlockHrMaxEvents, hr_max), rec::RecStatus::Ok);
    EXPECT_EQ(hr_max[10], 51);
    EXPECT_EQ(hr_max[22], 59);
    std::uint8_t j = 0;
    ASSERT_EQ(file.read_j_point_offset(j), rec::RecStatus::Ok);
    EXPECT_EQ(j, 70);
    EXPECT_EQ(fs::file_size(box.data_dir() + "/virovu.tmp"), image.size());
    EXPECT_GE(fs::file_size(box.data_dir() + "/forms.mem"), 1242u);

    const auto messages = end_messages(*bus, 2000);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].wparam, 0u);
    EXPECT_EQ(messages[0].lparam, 0);
}

TEST_F(Run, CorruptSegmentIsAnalysedWithThePreviousSamples) {
    // A code table with one 12-bit pattern left without a symbol: that
    // pattern at the start of a channel record is a code longer than 12 bits.
    rec::CodeTable table;
    ASSERT_TRUE(load_build_code_table(table));
    int orphan = -1;
    for (int i = rec::kCodeTableEntries - 1; i > 0 && orphan < 0; --i)
        if (table.entries[i].length_bits == 12 && table.entries[i - 1].length_bits == 12)
            orphan = i;
    ASSERT_GT(orphan, 0);
    const int pattern = table.entries[orphan].code;
    table.entries[orphan].code = table.entries[orphan - 1].code;
    ASSERT_TRUE(rec::save_code_table(box.program_dir() + "huffman.ko2", table));
    std::vector<std::uint8_t> image = fresh_recording(table, {30, 0.8, false});
    ASSERT_FALSE(image.empty());

    std::uint32_t at = 0;
    {
        rec::RecordingFile file;
        ASSERT_EQ(file.attach(std::make_unique<rec::MemoryStore>(image, false)),
                  rec::RecStatus::Ok);
        ASSERT_EQ(file.segment_offset(12, at), rec::RecStatus::Ok);
    }
    const std::size_t code = at + rec::kSegmentHeaderBytes + rec::kChannelHeaderBytes;
    std::fill_n(image.begin() + code, 2, std::uint8_t{0});
    for (int k = 0; k < 12;
         ++k) // stream bits least significant first, code bits most significant first
        image[code + k / 8] |= static_cast<std::uint8_t>(((pattern >> (11 - k)) & 1) << (k % 8));
    {
        rec::RecordingFile damaged;
        ASSERT_EQ(damaged.attach(std::make_unique<rec::MemoryStore>(image, false)),
                  rec::RecStatus::Ok);
        const rec::FastChannelDecoder decoder(table);
        rec::EngineSegmentReader reader(damaged, decoder);
        ASSERT_EQ(reader.read(12), rec::RecStatus::Corrupt);
    }
    put_recording(image);
    ASSERT_TRUE(box.write_do_mem(5));
    EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0);
    rec::RecordingFile file;
    ASSERT_EQ(file.open(box.recording(), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::vector<std::uint32_t> beats;
    ASSERT_TRUE(engine::read_beat_table(file, beats).ok);
    // 300 s at 0.8 s; the repeated 10 s of segment 11 stand in for segment 12.
    EXPECT_NEAR(static_cast<double>(beats.size()), 375.0, 8.0);
    const auto messages = end_messages(*bus, 2000);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].wparam, 0u);
}

// Closing the window, SIGTERM and SIGINT undo the run.
TEST_F(Run, StopSignalRestoresTheRecordingAndBroadcastsAbort) {
    for (int signal : {SIGTERM, SIGINT}) {
        const std::vector<std::uint8_t> image = fresh(40);
        put_recording(image);
        ASSERT_TRUE(box.write_do_mem(5));
        ::setenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS", "50", 1);
        const pid_t pid = start_beatproc(box, {"--data", box.data_dir()});
        ::unsetenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS");
        ASSERT_GT(pid, 0);
        // The backup exists once the run is under way; the file has grown by
        // the prepared result area when the signal comes.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (fs::file_size(box.recording()) == image.size() &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(fs::file_size(box.recording()), image.size());
        ::kill(pid, signal);
        EXPECT_EQ(wait_exit(pid, 20000), 0);
        EXPECT_EQ(read_bytes_file(box.recording()), image) << signal;
        const auto messages = end_messages(*bus, 2000);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].wparam, 1u);
    }
}

// Re-analysis runs on an analysed recording: the change counter decides
// about the ST stage in modes 0 and 4, the stored J point in mode 9.
TEST_F(Run, ChangeCounterAndJPointChooseTheStStage) {
    put_recording(fresh(30));
    ASSERT_TRUE(box.write_do_mem(5, 32, 60));
    ASSERT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0);
    ASSERT_EQ(end_messages(*bus, 2000).size(), 1u);
    struct Case {
        int mode, counter, j_point_ms;
        std::uint32_t counter_after;
        std::uint8_t j_after;
    };
    const Case cases[] = {{0, 99, 60, 99, 60},
                          {0, 100, 60, 0, 60},
                          {4, 150, 60, 0, 60},
                          {9, 7, 60, 7, 60},
                          {9, 7, 75, 7, 75}};
    for (const Case& c : cases) {
        {
            rec::RecordingFile file;
            ASSERT_EQ(file.open(box.recording(), rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
            ASSERT_EQ(file.write_change_counter(static_cast<std::uint32_t>(c.counter)),
                      rec::RecStatus::Ok);
        }
        ASSERT_TRUE(box.write_do_mem(c.mode, 32, c.j_point_ms));
        EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0) << c.mode;
        rec::RecordingFile file;
        ASSERT_EQ(file.open(box.recording(), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
        std::uint32_t counter = 0;
        std::uint8_t j = 0;
        ASSERT_EQ(file.read_change_counter(counter), rec::RecStatus::Ok);
        ASSERT_EQ(file.read_j_point_offset(j), rec::RecStatus::Ok);
        EXPECT_EQ(counter, c.counter_after) << c.mode << " " << c.counter;
        EXPECT_EQ(j, c.j_after) << c.mode << " " << c.j_point_ms;
        const auto messages = end_messages(*bus, 2000);
        ASSERT_EQ(messages.size(), 1u) << c.mode;
        EXPECT_EQ(messages[0].wparam, 0u);
    }
}

struct FatalCase {
    const char* name;
    std::function<void(Sandbox&, std::vector<std::uint8_t>&)> damage;
};

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(Run, FatalConditionsEndWith200AndNoBroadcast) {
    const auto entry_of = [](const std::vector<std::uint8_t>& image, std::uint8_t id) {
        std::vector<rec::DirectoryEntry> entries;
        rec::parse_directory(image, entries);
        return rec::find_block(entries, id);
    };
    const FatalCase cases[] = {
        {"no path.tmp", [](Sandbox& b, auto&) { fs::remove(b.program_dir() + "path.tmp"); }},
        {"no do.mem", [](Sandbox& b, auto&) { fs::remove(b.data_dir() + "/do.mem"); }},
        // do.mem that is no request: the recording must not be analysed with
        // made-up limits (it was read as mode 0 before).
        {"empty do.mem", [](Sandbox& b, auto&) { write_text(b.data_dir() + "/do.mem", ""); }},
        {"text do.mem", [](Sandbox& b, auto&) { write_text(b.data_dir() + "/do.mem", "hello"); }},
        {"tachycardia 1/min",
         [](Sandbox& b, auto&) { write_text(b.data_dir() + "/do.mem", "1.6 5 32 1 480 20 60"); }},
        {"prematurity -1000",
         [](Sandbox& b, auto&) {
             write_text(b.data_dir() + "/do.mem", "1.6 5 32 150 480 -1000 60");
         }},
        {"pause 0", [](Sandbox& b, auto&) { write_text(b.data_dir() + "/do.mem", "1.6 5 32 150 0 20 60"); }},
        {"mode 12", [](Sandbox& b, auto&) { write_text(b.data_dir() + "/do.mem", "1.6 12 32 150 480 20 60"); }},
        {"no code table", [](Sandbox& b, auto&) { fs::remove(b.program_dir() + "huffman.ko2"); }},
        {"no recording", [](Sandbox& b, auto&) { fs::remove(b.recording()); }},
        {"zero length", [](Sandbox&, auto& image) { image.clear(); }},
        {"truncated", [](Sandbox&, auto& image) { image.resize(image.size() - 3000); }},
        {"count above 25", [](Sandbox&, auto& image) { image[0] = 26; }},
        {"index outside the file",
         [&](Sandbox&, auto& image) {
             const auto where = entry_of(image, rec::kBlockSegmentIndex);
             image[where.size_field_offset + 5] = 0x7F; // offset far past the end
         }},
        {"no block 18",
         [&](Sandbox&, auto& image) {
             const auto where = entry_of(image, rec::kBlockSegmentIndex);
             image[where.size_field_offset - 6] = 14; // the entry now names an unused id
         }},
    };
    for (const FatalCase& c : cases) {
        std::vector<std::uint8_t> image = fresh(12);
        ASSERT_TRUE(box.write_do_mem(5));
        ASSERT_TRUE(box.write_path_tmp());
        ASSERT_TRUE(box.install_program());
        c.damage(box, image);
        if (c.name != std::string("no recording")) {
            ASSERT_TRUE(write_bytes_file(box.recording(), image));
        }
        EXPECT_EQ(run_beatproc(box, {}), 200) << c.name;
        EXPECT_TRUE(end_messages(*bus, 300).empty()) << c.name;
        const std::string name = c.name;
        if (name.find("do.mem") != std::string::npos || name == "tachycardia 1/min" ||
            name == "prematurity -1000" || name == "pause 0" || name == "mode 12") {
            EXPECT_EQ(read_bytes_file(box.recording()), image) << c.name; // untouched
        }
    }
}

TEST_F(Run, MissingColorIniEndsWith255) {
    fs::remove(box.program_dir() + "color.ini");
    put_recording(fresh(12));
    ASSERT_TRUE(box.write_do_mem(5));
    const std::vector<std::uint8_t> before = read_bytes_file(box.recording());
    EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 255);
    EXPECT_EQ(read_bytes_file(box.recording()), before);
    EXPECT_TRUE(end_messages(*bus, 300).empty());
}

} // namespace
} // namespace beatproc::test
