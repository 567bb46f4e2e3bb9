// The analysis run in this process (no window, no program start), on fresh
// and hostile recordings: what the sanitizer build of beatproc's core runs.
#include "analysis_run.h"
#include "common/directory.h"
#include "common/handoff_files.h"
#include "common/recording_layout.h"
#include "fixture_recording.h"
#include "test_support/scratch_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace beatproc::test {
namespace {

namespace fs = std::filesystem;

void put_u24(std::vector<std::uint8_t>& image, std::size_t at, std::uint32_t v) {
    for (int b = 0; b < 3; ++b)
        image[at + b] = static_cast<std::uint8_t>(v >> (8 * b));
}

rec::BlockLocation where(const std::vector<std::uint8_t>& image, std::uint8_t id) {
    std::vector<rec::DirectoryEntry> entries;
    rec::parse_directory(image, entries);
    return rec::find_block(entries, id);
}

// A program directory with the build's code table and a data directory
// with do.mem asking for a first analysis (mode 5).
struct RunDirs {
    test_support::ScratchDir root{"analysis_run"};
    std::string program = root.path() + "/program/", data = root.path() + "/data";
    RunDirs() {
        fs::create_directories(program);
        fs::create_directories(data);
        fs::copy_file(HOLTER_PROGRAM_DIR "huffman.ko2", program + "huffman.ko2");
        cfg::RunParameters p;
        p.run_marker = 1.6;
        p.mode = 5;
        p.argument = 32;
        EXPECT_TRUE(cfg::write_do_mem(data, p));
    }
    void set_mode(int mode) const {
        cfg::RunParameters p;
        p.run_marker = 1.6;
        p.mode = mode;
        p.argument = 32;
        EXPECT_TRUE(cfg::write_do_mem(data, p));
    }
    std::string recording() const { return data + "/virovu.mem"; }
    RunResult run() const {
        ProgressBoard board;
        const std::atomic<bool> abort{false};
        auto stages = engine_second_half_stages();
        return AnalysisRun({program, data, 0}, board, *stages, abort).run();
    }
};

struct RunCase {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    Outcome::Kind expected;
    int corrupt_segments = 0;
};

TEST(AnalysisRun, HostileRecordingsEndCleanlyAndLeaveTheFileAsItWas) {
    rec::CodeTable table;
    ASSERT_TRUE(load_build_code_table(table));
    const std::vector<std::uint8_t> fresh = fresh_recording(table, {12, 0.8, false});
    ASSERT_FALSE(fresh.empty());
    const auto segment_at = [](int k, std::function<std::uint32_t(const std::vector<std::uint8_t>&)> at) {
        return [k, at](std::vector<std::uint8_t>& image) {
            put_u24(image, where(image, rec::kBlockSegmentIndex).file_offset + 3 * k, at(image));
        };
    };
    const RunCase cases[] = {
        {"fresh", [](auto&) {}, Outcome::kOk},
        {"segment at the directory", segment_at(3, [](auto&) { return 0u; }), Outcome::kOk, 1},
        {"segment in the patient block",
         segment_at(5, [](auto& i) { return where(i, rec::kBlockPatient).file_offset + 8; }),
         Outcome::kOk, 1},
        {"segment at the index itself",
         segment_at(7, [](auto& i) { return where(i, rec::kBlockSegmentIndex).file_offset; }),
         Outcome::kOk, 1},
        {"segment past the end", segment_at(2, [](auto&) { return 0xFFFFF0u; }), Outcome::kFatal},
        {"block 8 at offset 1",
         [](auto& i) { put_u24(i, where(i, rec::kBlockAverageEcg).size_field_offset + 3, 1); },
         Outcome::kFatal},
        {"block 2 over the ECG",
         [](auto& i) {
             std::uint32_t first = 0;
             const auto index = where(i, rec::kBlockSegmentIndex).file_offset;
             first = i[index] | i[index + 1] << 8 | std::uint32_t(i[index + 2]) << 16;
             put_u24(i, where(i, rec::kBlockHrTrend).size_field_offset + 3, first - 100);
         },
         Outcome::kFatal},
        // erase(), not resize(): the sanitizer build's compiler warns about
        // resize's fill path it cannot prove unused when shrinking.
        {"400 bytes", [](auto& i) { i.erase(i.begin() + 400, i.end()); }, Outcome::kFatal},
        {"cut in the last segment", [](auto& i) { i.erase(i.end() - 50, i.end()); },
         Outcome::kFatal},
        {"count of 26", [](auto& i) { i[0] = 26; }, Outcome::kFatal},
        {"segment index of size 0",
         [](auto& i) { put_u24(i, where(i, rec::kBlockSegmentIndex).size_field_offset, 0); },
         Outcome::kFatal},
        {"all zero", [](auto& i) { std::fill(i.begin(), i.end(), 0); }, Outcome::kFatal},
        {"empty", [](auto& i) { i.clear(); }, Outcome::kFatal},
    };
    for (const RunCase& c : cases) {
        const RunDirs dirs;
        const std::string& data = dirs.data;
        std::vector<std::uint8_t> image = fresh;
        c.damage(image);
        ASSERT_TRUE(write_bytes_file(dirs.recording(), image));
        const RunResult result = dirs.run();
        EXPECT_EQ(result.outcome.kind, c.expected) << c.name << ": " << result.outcome.message;
        EXPECT_EQ(result.corrupt_segments, c.corrupt_segments) << c.name;
        const std::vector<std::uint8_t> after = read_bytes_file(data + "/virovu.mem");
        if (c.expected == Outcome::kOk)
            EXPECT_GT(after.size(), image.size()) << c.name;
        else
            EXPECT_EQ(after, image) << c.name;
        for (const auto& e : fs::directory_iterator(data)) // no backup, no work copy left
            EXPECT_EQ(e.path().filename().string().rfind("virovu.", 0) == 0,
                      e.path().filename() == "virovu.mem")
                << c.name << ": " << e.path();
    }
}

// A result block whose directory entry points inside an ECG segment record
// (not at its start) would have ECG bytes overwritten by the results: every
// mode stops with "Datafile not valid" and the recording is as it was.
TEST(AnalysisRun, ResultBlocksInsideTheEcgStopEveryModeBeforeAnyWrite) {
    rec::CodeTable table;
    ASSERT_TRUE(load_build_code_table(table));
    const std::vector<std::uint8_t> fresh = fresh_recording(table, {12, 0.8, false});
    std::vector<std::uint8_t> analysed;
    {
        const RunDirs dirs;
        ASSERT_TRUE(write_bytes_file(dirs.recording(), fresh));
        ASSERT_EQ(dirs.run().outcome.kind, Outcome::kOk);
        analysed = read_bytes_file(dirs.recording());
    }
    const auto inside_segment = [](const std::vector<std::uint8_t>& image, int k) {
        const std::size_t at = where(image, rec::kBlockSegmentIndex).file_offset + 3 * std::size_t(k);
        return std::uint32_t(image[at] | image[at + 1] << 8 | std::uint32_t(image[at + 2]) << 16) + 40;
    };
    int runs = 0;
    for (const int mode : {5, 0, 2, 3, 4}) {
        const std::vector<std::uint8_t>& start = mode == 5 ? fresh : analysed;
        for (const std::uint8_t id :
             {rec::kBlockHrMinEvents, rec::kBlockHrMaxEvents, rec::kBlockAfEpisodes}) {
            std::vector<std::uint8_t> image = start;
            if (!where(image, id).found) {
                // A fresh recording has no block 22 or 23 yet: its directory
                // gets the entry (ids up to the count stay valid).
                if (id == rec::kBlockAfEpisodes || image[0] + 1 != id) continue;
                const std::size_t at = 1 + 16 * std::size_t(image[0]);
                std::fill_n(image.begin() + std::ptrdiff_t(at), 16, 0);
                image[at] = id;
                image[0] = id;
            }
            const rec::BlockLocation block = where(image, id);
            ASSERT_TRUE(block.found);
            put_u24(image, block.size_field_offset, 120);
            put_u24(image, block.size_field_offset + 3, inside_segment(image, 6));
            const RunDirs dirs;
            dirs.set_mode(mode);
            ASSERT_TRUE(write_bytes_file(dirs.recording(), image));
            const RunResult result = dirs.run();
            const std::string what = "mode " + std::to_string(mode) + ", block " + std::to_string(id);
            EXPECT_EQ(result.outcome.kind, Outcome::kFatal) << what;
            EXPECT_EQ(result.outcome.message, "Datafile not valid: virovu.mem") << what;
            EXPECT_EQ(read_bytes_file(dirs.recording()), image) << what;
            ++runs;
        }
    }
    EXPECT_EQ(runs, 13); // 22 (a new entry) in mode 5; 22, 23 and 24 in the others
}

// A do.mem that is there but is no file says so; only a missing one is
// "File not found".
TEST(AnalysisRun, ADoMemThatIsNoFileSaysWhatItIs) {
    const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
        {"directory", [](const std::string& p) { fs::create_directory(p); }},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        {"link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }},
    };
    for (const auto& [name, make] : kinds) {
        const RunDirs dirs;
        fs::remove(dirs.data + "/do.mem");
        make(dirs.data + "/do.mem");
        const RunResult result = dirs.run();
        EXPECT_EQ(result.outcome.kind, Outcome::kFatal) << name;
        EXPECT_EQ(result.outcome.message,
                  "File error: do.mem is not a regular file (a directory, FIFO or device)")
            << name;
    }
    const RunDirs dirs;
    fs::remove(dirs.data + "/do.mem");
    EXPECT_EQ(dirs.run().outcome.message, "File not found: do.mem");
}

// What is no recording file is refused before anything is copied or read:
// it used to hang (a FIFO) or end in an uncaught bad_alloc (a device, a
// sparse file of gigabytes read whole for the backup).
TEST(AnalysisRun, NoRecordingFileIsRefusedAtOnce) {
    const std::pair<const char*, std::function<void(const std::string&)>> kinds[] = {
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }},
        {"link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); }},
        {"directory", [](const std::string& p) { fs::create_directory(p); }},
        {"4 GiB sparse file",
         [](const std::string& p) {
             write_bytes_file(p, {1});
             fs::resize_file(p, std::uint64_t{4} << 30);
         }},
    };
    for (const auto& [name, make] : kinds) {
        const RunDirs dirs;
        make(dirs.recording());
        const RunResult result = dirs.run();
        EXPECT_EQ(result.outcome.kind, Outcome::kFatal) << name;
        EXPECT_EQ(result.outcome.message, "Datafile not valid: virovu.mem") << name;
        EXPECT_FALSE(fs::exists(dirs.data + "/virovu.tmp")) << name;
    }
}

} // namespace
} // namespace beatproc::test
