// The real beatproc, offscreen, on small generated recordings.
#include "common/color_ini.h"
#include "common/directory.h"
#include "common/engine_segment_reader.h"
#include "common/fast_decoder.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "engine/result_blocks.h"
#include "fixture_recording.h"
#include "platform/message_bus.h"
#include "process_harness.h"
#include "test_support/test_display.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sys/stat.h>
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

// Names in the data directory that a run leaves only while it runs: the
// work copy and the kept side files.
std::vector<std::string> run_leftovers(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("virovu.work.", 0) == 0 || name == "virovu.tmp" ||
            (name.size() > 5 && name.substr(name.size() - 5) == ".prev"))
            found.push_back(name);
    }
    return found;
}

bool exists_in(const std::string& dir, const std::string& prefix) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

void write_text(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string read_text_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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
    // The backup and the work copy are gone after a completed run.
    EXPECT_TRUE(run_leftovers(box.data_dir()).empty());
    EXPECT_GE(fs::file_size(box.data_dir() + "/forms.mem"), 1242u);

    const auto messages = end_messages(*bus, 2000);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].wparam, 0u);
    EXPECT_EQ(messages[0].lparam, 0);
}

TEST_F(Run, CorruptSegmentIsAnalysedWithThePreviousSamples) {
    // With a sound code table every bit string decodes; what cannot be ECG
    // is a segment whose index entry names the patient block (or the
    // directory, or the index itself): it is counted corrupt, not decoded.
    std::vector<std::uint8_t> image = fresh(30);
    ASSERT_FALSE(image.empty());
    std::vector<rec::DirectoryEntry> entries;
    ASSERT_EQ(rec::parse_directory(image, entries), rec::RecStatus::Ok);
    const rec::BlockLocation index = rec::find_block(entries, rec::kBlockSegmentIndex);
    const std::uint32_t patient = rec::find_block(entries, rec::kBlockPatient).file_offset;
    for (int b = 0; b < 3; ++b)
        image[index.file_offset + 3 * 12 + b] = static_cast<std::uint8_t>(patient >> (8 * b));
    put_recording(image);
    ASSERT_TRUE(box.write_do_mem(5));
    const std::string log = box.root() + "/stderr.txt";
    EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}, 120000, log), 0);
    // The user hears of it.
    EXPECT_NE(read_text_file(log).find("1 ECG segment could not be decoded"), std::string::npos)
        << read_text_file(log);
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

// Closing the window, SIGTERM and SIGINT undo the run: the recording and
// the side files are as before, nothing of the run is left.
TEST_F(Run, StopSignalRestoresTheRecordingAndBroadcastsAbort) {
    // SIGTERM as soon as the run works on its copy, SIGINT once the QRS
    // stage has rewritten its side files.
    for (auto [signal, sign_of_progress] : {std::pair{SIGTERM, "virovu.work."},
                                            std::pair{SIGINT, "qforms.tmp"}}) {
        const std::vector<std::uint8_t> image = fresh(40);
        put_recording(image);
        write_text(box.data_dir() + "/forms.mem", "the forms of the analysis before");
        fs::remove(box.data_dir() + "/qforms.tmp");
        ASSERT_TRUE(box.write_do_mem(5));
        ::setenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS", "50", 1);
        const pid_t pid = start_beatproc(box, {"--data", box.data_dir()});
        ::unsetenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS");
        ASSERT_GT(pid, 0);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!exists_in(box.data_dir(), sign_of_progress) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(exists_in(box.data_dir(), sign_of_progress)) << sign_of_progress;
        ::kill(pid, signal);
        EXPECT_EQ(wait_exit(pid, 20000), 0);
        EXPECT_EQ(read_bytes_file(box.recording()), image) << signal;
        EXPECT_EQ(read_text_file(box.data_dir() + "/forms.mem"), "the forms of the analysis before");
        EXPECT_FALSE(fs::exists(box.data_dir() + "/qforms.tmp")) << signal;
        EXPECT_FALSE(fs::exists(box.data_dir() + "/reprf.qrs")) << signal;
        EXPECT_TRUE(run_leftovers(box.data_dir()).empty()) << signal;
        const auto messages = end_messages(*bus, 2000);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].wparam, 1u);
    }
}

// kill -9 at seeded moments of a first analysis: the recording is always
// either exactly as it was (never analysed) or exactly what a whole run
// makes of it, and while it is the former the backup holds it too.
TEST_F(Run, KilledRunNeverLeavesAHalfAnalysedRecording) {
    const std::vector<std::uint8_t> image = fresh(40);
    ASSERT_TRUE(box.write_do_mem(5));
    ::setenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS", "4", 1);
    put_recording(image);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0);
    const auto whole_run = std::chrono::steady_clock::now() - started;
    const std::vector<std::uint8_t> analysed = read_bytes_file(box.recording());
    ASSERT_NE(analysed, image);
    end_messages(*bus, 300);

    std::mt19937 rng(28);
    // Moments up to half a run past its end, so that some kills come too late.
    std::uniform_int_distribution<long> moment_us(
        0, std::chrono::duration_cast<std::chrono::microseconds>(whole_run).count() * 3 / 2);
    int untouched = 0, complete = 0;
    for (int point = 0; point < 8; ++point) {
        put_recording(image);
        const pid_t pid = start_beatproc(box, {"--data", box.data_dir()});
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(moment_us(rng)));
        ::kill(pid, SIGKILL);
        wait_exit(pid, 20000);
        const std::vector<std::uint8_t> after = read_bytes_file(box.recording());
        ASSERT_TRUE(after == image || after == analysed) << "kill point " << point;
        if (after == image) {
            ++untouched;
            const std::string backup = box.data_dir() + "/virovu.tmp";
            if (fs::exists(backup)) {
                EXPECT_EQ(read_bytes_file(backup), image);
            }
        } else {
            ++complete;
        }
    }
    ::unsetenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS");
    EXPECT_GT(untouched, 0); // the seeded points fall inside the run
    // The next run clears what the killed one left and completes.
    put_recording(image);
    ASSERT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0);
    EXPECT_EQ(read_bytes_file(box.recording()), analysed);
    EXPECT_TRUE(run_leftovers(box.data_dir()).empty());
    std::printf("kill points: %d untouched, %d complete\n", untouched, complete);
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
        // A table that parses but is no code used to give exit 0 with 0 beats.
        {"code table with a length of 13",
         [](Sandbox& b, auto&) {
             rec::CodeTable table;
             load_build_code_table(table);
             table.entries.back().length_bits = 13;
             rec::save_code_table(b.program_dir() + "huffman.ko2", table);
         }},
        {"code table with a symbol twice",
         [](Sandbox& b, auto&) {
             rec::CodeTable table;
             load_build_code_table(table);
             table.entries[7].symbol = table.entries[8].symbol;
             rec::save_code_table(b.program_dir() + "huffman.ko2", table);
         }},
        {"recording is a FIFO",
         [](Sandbox& b, auto&) {
             fs::remove(b.recording());
             ::mkfifo(b.recording().c_str(), 0600);
         }},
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
        const bool has_recording = c.name != std::string("no recording") &&
                                   c.name != std::string("recording is a FIFO");
        if (has_recording) {
            ASSERT_TRUE(write_bytes_file(box.recording(), image));
        }
        EXPECT_EQ(run_beatproc(box, {}), 200) << c.name;
        EXPECT_TRUE(end_messages(*bus, 300).empty()) << c.name;
        // Whatever went wrong, the recording is as it was and nothing of
        // the run is left beside it.
        if (has_recording) {
            EXPECT_EQ(read_bytes_file(box.recording()), image) << c.name;
        }
        fs::remove(box.recording());
        EXPECT_TRUE(run_leftovers(box.data_dir()).empty()) << c.name;
    }
}

// A directory whose result blocks lie over the directory itself: the run
// that would have written them over it ends with the system's error (it
// used to end with 0 and a recording nobody could open), first analysis and
// re-analysis alike, and the recording is as it was.
TEST_F(Run, ResultBlocksOverTheDirectoryAreRefused) {
    // Puts block `id` at `offset` (a new entry of 120 bytes when missing).
    const auto place = [](std::vector<std::uint8_t>& image, std::uint8_t id, std::uint32_t offset) {
        std::vector<rec::DirectoryEntry> entries;
        ASSERT_EQ(rec::parse_directory(image, entries), rec::RecStatus::Ok);
        rec::BlockLocation where = rec::find_block(entries, id);
        if (!where.found) {
            const std::size_t at = rec::directory_bytes(entries.size());
            image[at] = id;
            image[at + rec::kEntrySizeField] = 120;
            where.size_field_offset = static_cast<std::uint32_t>(at + rec::kEntrySizeField);
            image[0] = static_cast<std::uint8_t>(std::max<std::size_t>(entries.size() + 1, id));
        }
        const std::size_t field = where.size_field_offset + 3;
        image[field] = static_cast<std::uint8_t>(offset);
        image[field + 1] = static_cast<std::uint8_t>(offset >> 8);
        image[field + 2] = static_cast<std::uint8_t>(offset >> 16);
    };
    struct Case {
        const char* name;
        std::uint8_t id;
        std::uint32_t offset;
        int mode;
    };
    const Case cases[] = {{"block 22 at 0, first analysis", rec::kBlockHrMinEvents, 0, 5},
                          {"block 23 at 0, first analysis", rec::kBlockHrMaxEvents, 0, 5},
                          {"block 8 at 1, first analysis", rec::kBlockAverageEcg, 1, 5},
                          {"block 22 at 0, re-analysis", rec::kBlockHrMinEvents, 0, 0},
                          {"block 8 at 1, re-analysis after edits", rec::kBlockAverageEcg, 1, 4}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = fresh(12);
        if (c.mode != 5) { // an analysed recording, with the ST stage due
            put_recording(image);
            ASSERT_TRUE(box.write_do_mem(5));
            ASSERT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0) << c.name;
            end_messages(*bus, 300);
            image = read_bytes_file(box.recording());
            image[rec::kChangeCounterOffset] = 100;
        }
        place(image, c.id, c.offset);
        put_recording(image);
        ASSERT_TRUE(box.write_do_mem(c.mode));
        EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 200) << c.name;
        EXPECT_EQ(read_bytes_file(box.recording()), image) << c.name;
        EXPECT_TRUE(run_leftovers(box.data_dir()).empty()) << c.name;
        EXPECT_TRUE(end_messages(*bus, 300).empty()) << c.name;
    }
}

TEST_F(Run, MissingColorIniEndsWith255) {
    fs::remove(box.program_dir() + "color.ini");
    put_recording(fresh(12));
    ASSERT_TRUE(box.write_do_mem(5));
    const std::vector<std::uint8_t> before = read_bytes_file(box.recording());
    const std::string log = box.root() + "/stderr.txt";
    EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}, 120000, log), 255);
    EXPECT_EQ(read_bytes_file(box.recording()), before);
    EXPECT_TRUE(end_messages(*bus, 300).empty());
    // Run by hand without a display the reason goes to stderr; no box waits.
    if (!plat::test::real_display_wanted()) {
        EXPECT_NE(read_text_file(log).find("File not found \"color.ini\" !"), std::string::npos)
            << read_text_file(log);
    }
}

// The build leaves a color.ini with the default settings in the program
// directory: beatproc run by hand there analyses without further setup.
TEST_F(Run, TheBuildsDefaultColorIniLetsItRun) {
    std::error_code e;
    fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + "color.ini", box.program_dir() + "color.ini",
                  fs::copy_options::overwrite_existing, e);
    ASSERT_FALSE(e) << "no color.ini in " << HOLTER_PROGRAM_DIR;
    put_recording(fresh(12));
    ASSERT_TRUE(box.write_do_mem(5));
    EXPECT_EQ(run_beatproc(box, {"--data", box.data_dir()}), 0);
    const cfg::SettingsRead ini = cfg::read_settings(HOLTER_PROGRAM_DIR);
    EXPECT_TRUE(ini.file_found);
    EXPECT_EQ(ini.settings.language, cfg::language::kEnglish);
    EXPECT_EQ(ini.settings.colours, cfg::default_colour_table());
}

} // namespace
} // namespace beatproc::test
