// A re-analysis with no edit in between changes no byte of the recording, in
// every mode; and an edit (a relabelled beat, excluded trend points) still
// takes effect. The recording is an hour of `vmemtool synth`: changing rates,
// ectopic beats and events, so that the HR extremes and the event list are
// real ones.
#include "analysis_run.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/event_record.h"
#include "engine/result_blocks.h"
#include "fixture_recording.h"
#include "process_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using beatproc::test::read_bytes_file;
using beatproc::test::Sandbox;
using Bytes = std::vector<std::uint8_t>;

const std::string kVmemtool = std::string(HOLTER_PROGRAM_DIR) + "vmemtool";

beatproc::Outcome::Kind run_mode(Sandbox& box, int mode, int argument = 32, int j_point = 60) {
    EXPECT_TRUE(box.write_do_mem(mode, argument, j_point));
    beatproc::ProgressBoard board;
    const auto stages = beatproc::engine_second_half_stages();
    const std::atomic<bool> abort{false};
    beatproc::AnalysisRun run({box.program_dir(), box.data_dir()}, board, *stages, abort);
    const beatproc::RunResult result = run.run();
    EXPECT_EQ(result.outcome.kind, beatproc::Outcome::kOk) << result.outcome.message;
    return result.outcome.kind;
}

Bytes block_of(const std::string& recording, std::uint8_t id) {
    rec::RecordingFile file;
    Bytes bytes;
    EXPECT_EQ(file.open(recording, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    EXPECT_EQ(file.read_block(id, bytes), rec::RecStatus::Ok);
    return bytes;
}

void write_block(const std::string& recording, std::uint8_t id, const Bytes& bytes) {
    rec::RecordingFile file;
    ASSERT_EQ(file.open(recording, rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
    ASSERT_EQ(file.write_block(id, bytes), rec::RecStatus::Ok);
}

// The first event of block 22 or 23: the HR extreme.
engine::Event hr_extreme(const std::string& recording, std::uint8_t block) {
    engine::Event e;
    EXPECT_TRUE(engine::decode_event(block_of(recording, block), e));
    return e;
}

std::vector<std::uint32_t> beat_words(const std::string& recording) {
    rec::RecordingFile file;
    std::vector<std::uint32_t> words;
    EXPECT_EQ(file.open(recording, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    EXPECT_TRUE(engine::read_beat_table(file, words).ok);
    return words;
}

int beat_class(std::uint32_t word) {
    return static_cast<int>(engine::beat_class_code(word) & 3);
}

std::size_t ventricular_beats(const std::string& recording) {
    std::size_t n = 0;
    for (std::uint32_t w : beat_words(recording))
        n += beat_class(w) == engine::kVentricular;
    return n;
}

std::uint32_t change_counter(const std::string& recording) {
    rec::RecordingFile file;
    std::uint32_t counter = 0;
    EXPECT_EQ(file.open(recording, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    EXPECT_EQ(file.read_change_counter(counter), rec::RecStatus::Ok);
    return counter;
}

void set_change_counter(const std::string& recording, std::uint32_t counter) {
    rec::RecordingFile file;
    ASSERT_EQ(file.open(recording, rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
    ASSERT_EQ(file.write_change_counter(counter), rec::RecStatus::Ok);
}

// One hour of synthetic ECG analysed as after a download (mode 5), shared
// by the cases: each copies it into a sandbox of its own.
class RerunIdentity : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!fs::exists(kVmemtool)) return;
        analysed_ = new Sandbox;
        Sandbox& box = *analysed_;
        ASSERT_TRUE(box.install_program());
        const std::string command = "'" + kVmemtool + "' synth --hours 1 --seed 2 -o '" +
                                    box.data_dir() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0);
        set_change_counter(box.recording(), 0x80000007); // what a recorder may leave there
        ASSERT_EQ(run_mode(box, 5), beatproc::Outcome::kOk);
    }
    static void TearDownTestSuite() {
        delete analysed_;
        analysed_ = nullptr;
    }
    void SetUp() override {
        if (!analysed_) GTEST_SKIP() << "needs vmemtool in " << HOLTER_PROGRAM_DIR;
        for (const char* dir : {"program", "data"})
            fs::copy(analysed_->root() + "/" + dir, box_.root() + "/" + dir,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    static Bytes analysed() { return read_bytes_file(analysed_->recording()); }

    static Sandbox* analysed_;
    Sandbox box_;
};
Sandbox* RerunIdentity::analysed_ = nullptr;

TEST_F(RerunIdentity, EveryModeRerunWithNoEditChangesNoByte) {
    struct Case {
        int mode, argument, j_point;
        bool same_as_first_analysis; // the first run already leaves the bytes as they were
    } cases[] = {
        // Mode 0's full reset of block 9 marks the excluded points for ST too (0xFF).
        {0, 32, 60, false}, {1, 32, 60, true},  {2, 32, 60, false}, // mode 2 clears bytes 1504-2146
        {3, 32, 60, false},                                         // deletes the isolated VES
        {4, 32, 60, true},  {5, 32, 60, true},  {6, 32, 60, true},  {7, 32, 60, true},
        {8, 32, 60, true},
        // Mode 9 runs the arrhythmia stage alone: it keeps the HR stage's end
        // of the hourly table's last row (the last beat, not the ECG's end).
        {9, 32, 60, true},  {9, 32, 80, false}, // a new J point
    };
    const Bytes first = analysed();
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + " J " + std::to_string(c.j_point));
        SetUp();
        ASSERT_EQ(run_mode(box_, c.mode, c.argument, c.j_point), beatproc::Outcome::kOk);
        const Bytes once = read_bytes_file(box_.recording());
        if (c.same_as_first_analysis) {
            EXPECT_TRUE(once == first);
        }
        for (int rerun = 1; rerun <= 2; ++rerun) {
            ASSERT_EQ(run_mode(box_, c.mode, c.argument, c.j_point), beatproc::Outcome::kOk);
            EXPECT_TRUE(read_bytes_file(box_.recording()) == once) << "rerun " << rerun;
        }
        if (c.mode == 3) continue; // excluded beats may move the extremes
        // The HR extremes stay where the first analysis put them.
        EXPECT_EQ(hr_extreme(box_.recording(), rec::kBlockHrMaxEvents),
                  hr_extreme(analysed_->recording(), rec::kBlockHrMaxEvents));
        EXPECT_EQ(hr_extreme(box_.recording(), rec::kBlockHrMinEvents),
                  hr_extreme(analysed_->recording(), rec::kBlockHrMinEvents));
    }
}

// A physician's edits still change the result of the re-analysis (mode 4):
// trend points excluded around the HR maximum move it elsewhere, and a
// relabelled beat stays relabelled and is counted.
TEST_F(RerunIdentity, EditsStillTakeEffect) {
    const std::string& recording = box_.recording();
    const engine::Event max = hr_extreme(recording, rec::kBlockHrMaxEvents);
    const std::size_t point = (max.start_01s + 50) / 100;
    const std::uint8_t max_rate = block_of(recording, rec::kBlockHrTrend).at(point);
    Bytes flags = block_of(recording, rec::kBlockFurtherTrend);
    for (std::size_t p = point - 3; p <= point + 2; ++p)
        flags.at(p) |= engine::kFlagExcluded;
    write_block(recording, rec::kBlockFurtherTrend, flags);
    ASSERT_EQ(run_mode(box_, 4), beatproc::Outcome::kOk);
    const engine::Event moved = hr_extreme(recording, rec::kBlockHrMaxEvents);
    EXPECT_NE(moved.start_01s, max.start_01s);
    const std::size_t moved_point = (moved.start_01s + 50) / 100;
    EXPECT_LE(block_of(recording, rec::kBlockHrTrend).at(moved_point), max_rate);
    // The excluded points hold the value before them.
    const Bytes trend = block_of(recording, rec::kBlockHrTrend);
    for (std::size_t p = point - 3; p <= point + 2; ++p)
        EXPECT_EQ(trend.at(p), trend.at(point - 4)) << p;

    // The first normal beat after ten minutes becomes ventricular.
    std::vector<std::uint32_t> words = beat_words(recording);
    const std::size_t v_before = ventricular_beats(recording);
    const auto normal = std::find_if(words.begin(), words.end(), [](std::uint32_t w) {
        return engine::beat_position_units(w) > 600 * 200 && beat_class(w) == engine::kNormal &&
               !engine::is_noise_marked(w);
    });
    ASSERT_NE(normal, words.end());
    *normal = engine::make_beat_word(engine::beat_position_units(*normal),
                                     (engine::beat_class_code(*normal) & ~3u) |
                                         engine::kVentricular);
    {
        rec::RecordingFile file;
        ASSERT_EQ(file.open(recording, rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
        ASSERT_TRUE(engine::write_beat_table(file, words).ok);
    }
    const Bytes before = read_bytes_file(recording);
    ASSERT_EQ(run_mode(box_, 4), beatproc::Outcome::kOk);
    EXPECT_EQ(ventricular_beats(recording), v_before + 1);
    EXPECT_FALSE(read_bytes_file(recording) == before); // counted in the hourly table and events
}

// The mark of edits by hand in the change counter survives the routine
// analysis, which sets only the count back after the ST stage (at 100); a
// new analysis, which discards the edits, clears it.
TEST_F(RerunIdentity, HandEditedMarkOutlivesTheRoutineAnalysis) {
    struct Case {
        int mode;
        std::uint32_t before, after;
    } cases[] = {
        {4, rec::kHandEditedFlag | 5, rec::kHandEditedFlag | 5},  // no ST run: as it was
        {0, rec::kHandEditedFlag | 120, rec::kHandEditedFlag},    // ST run: count back to 0
        {4, 120, 0},                                              // an unmarked count
        {2, rec::kHandEditedFlag | 5, 0},                         // the edits are gone
    };
    // The first analysis cleared what the recorder had left.
    EXPECT_EQ(change_counter(analysed_->recording()), 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetUp();
        set_change_counter(box_.recording(), c.before);
        ASSERT_EQ(run_mode(box_, c.mode), beatproc::Outcome::kOk);
        EXPECT_EQ(change_counter(box_.recording()), c.after);
    }
}

} // namespace
