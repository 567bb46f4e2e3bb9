#include "engine/st_stage.h"

#include "common/byte_store.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"
#include "engine/analysis_scale.h"
#include "engine/beat_word.h"
#include "engine/le_fields.h"
#include "engine/st_beat_averager.h"
#include "engine/st_trend_smoothing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace engine {
namespace {

// Channel 1: flat at 128 to index 19, R peak 200 at 20, then the ST level
// 128 + shift from index 21 on. Channel 2 flat.
AverageBeat shifted_template(int shift) {
    AverageBeat beat = flat_average_beat();
    beat.channel1[20] = 200;
    for (std::size_t i = 21; i < kTemplateSteps; ++i)
        beat.channel1[i] = static_cast<std::uint8_t>(128 + shift);
    return beat;
}

TEST(StTemplate, FlatTemplateHasJPointAt21) {
    const JPointTerms j = j_point_terms(flat_average_beat());
    EXPECT_EQ(j.n, 1u);
    EXPECT_EQ(j.v, 0u);
    EXPECT_EQ(j.x, 0);
    EXPECT_EQ(j.index, 21);
    const StMeasurement m = measure_average_beat(flat_average_beat(), 60, 1);
    EXPECT_EQ(m.st_index, 27);
    EXPECT_EQ(m.level1, 0);
    EXPECT_EQ(m.slope1, 0);
}

// Level units are 0.00625 mV and slope units 0.0625 mV/s at every scale code:
// a sample step is 39.2, 19.6, 9.8 or 4.9 uV (codes 0..3).
TEST(StTemplate, LevelIsTheShiftInUnitsOf6Point25MicrovoltsAtEveryScaleCode) {
    struct Case {
        int scale_code;
        int shift; // sample steps
        int level;
    } cases[] = {
        {0, 1, 6},  {0, 10, 63},   {0, -8, -50},  {0, 19, 119},    {0, 20, 120}, // 125.4 limited
        {1, 5, 16}, {1, -10, -31}, {1, 32, 100},  {1, -39, -120},                // -122.3 limited
        {2, 8, 13}, {2, -32, -50}, {2, 64, 100},  {2, 77, 120},                  // 120.7 limited
        {3, 3, 2},  {3, -13, -10}, {3, 127, 100}, {3, -128, -100},
    };
    for (const Case& c : cases) {
        const StMeasurement m = measure_average_beat(shifted_template(c.shift), 60, c.scale_code);
        EXPECT_GE(m.j_index, 22) << c.shift; // 22 or 23 (U / N = 1.5 rounds up)
        EXPECT_LE(m.j_index, 23) << c.shift;
        EXPECT_EQ(m.iso_index, 16) << c.shift;
        EXPECT_EQ(m.level1, c.level) << c.shift << " steps, code " << c.scale_code;
        EXPECT_EQ(m.level2, 0);
        EXPECT_EQ(m.slope1, 0); // flat ST segment
        // Read back with the review's unit, the level is the shift to half a unit.
        const double shift_mv = c.shift * analysis_scale(c.scale_code).step_uv / 1000.0;
        if (std::abs(c.level) < kStLimit) {
            EXPECT_NEAR(m.level1 * kStLevelUnitMv, shift_mv, kStLevelUnitMv / 2) << c.shift;
        }
    }
}

TEST(StTemplate, SlopeIsTheRiseOver20MsInUnitsOf0Point0625MvPerSecond) {
    struct Case {
        int scale_code;
        int step; // per template step after the J point; the slope reads 2 x step per 20 ms
        int slope;
    } cases[] = {
        {0, 1, 31},    // rise 2 limited to 1 step: 1.96 mV/s
        {0, -1, -63},  // fall of 2 steps: -3.92 mV/s
        {0, -2, -120}, // -7.84 mV/s limited
        {1, 1, 16},    // rise 2 limited to 1 step: 0.98 mV/s
        {1, -3, -94},  // -5.88 mV/s
        {2, 1, 16},    // rise 2 kept: 0.98 mV/s
        {2, 2, 16},    // rise 4 limited to 2: 0.98 mV/s
        {2, -5, -78},  // -4.9 mV/s
        {3, 3, 16},    // rise 6 limited to 4: 0.98 mV/s
        {3, -1, -8},   // -0.49 mV/s
        {3, -8, -63},  // -3.92 mV/s
    };
    for (const Case& c : cases) {
        AverageBeat beat = flat_average_beat();
        for (std::size_t i = 21; i < kTemplateSteps; ++i)
            beat.channel1[i] = static_cast<std::uint8_t>(128 + c.step * int(i - 20));
        const StMeasurement m = measure_average_beat(beat, 60, c.scale_code);
        EXPECT_EQ(m.slope1, c.slope) << c.step << " code " << c.scale_code;
    }
}

TEST(StTemplate, IsoelectricPointFollowsAFallingStretchThenTakesTheFlattest) {
    AverageBeat beat = flat_average_beat();
    const std::uint8_t x[] = {200, 190, 180, 170, 160, 150, 140, 139, 138, 137};
    for (int u = 0; u < 10; ++u)
        beat.channel1[10 + u] = x[u];
    beat.channel1[20] = 250; // channel 1 has the larger range
    // Flattest of 1..6 is 6; down to 8; of 8, 7, 6 the flattest are 7 and 8: 7.
    EXPECT_EQ(isoelectric_index(beat), 17);
}

TEST(StTemplate, JPointStaysWithin21To42) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> sample(0, 255), small(-3, 3);
    for (int trial = 0; trial < 20000; ++trial) {
        AverageBeat beat;
        const bool smooth = trial % 2;
        int a = sample(rng), b = sample(rng);
        for (std::size_t i = 0; i < kTemplateSteps; ++i) {
            a = smooth ? std::clamp(a + small(rng), 0, 255) : sample(rng);
            b = smooth ? std::clamp(b + small(rng), 0, 255) : sample(rng);
            beat.channel1[i] = static_cast<std::uint8_t>(a);
            beat.channel2[i] = static_cast<std::uint8_t>(b);
        }
        const int j = j_point_terms(beat).index;
        ASSERT_GE(j, 21);
        ASSERT_LE(j, 42);
    }
}

TEST(StTemplate, MidpointsMakeSixtySteps) {
    std::array<std::uint8_t, kAveragedSamples> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::uint8_t>(8 * i + (i % 2));
    const StTemplate t = make_template(s);
    EXPECT_EQ(t[0], 0);
    EXPECT_EQ(t[1], 4); // (0 + 9) / 2
    EXPECT_EQ(t[2], 9);
    EXPECT_EQ(t[57], 228); // (224 + 233) / 2
    EXPECT_EQ(t[58], s[29]);
    EXPECT_EQ(t[59], s[29]);
}

// Beats drawn into two channels: the template of shifted_template at 50 Hz.
class BeatSignal : public SegmentSource {
  public:
    explicit BeatSignal(std::size_t segments)
        : ch1_(segments * kSamplesPerSegment, 128), ch2_(ch1_.size(), 128) {}
    // A beat at sample b: R at b, ST level `shift` from b + 1 to b + 12.
    void add_beat(long b, int shift) {
        ch1_.at(b) = 200;
        for (long i = b + 1; i <= b + 12; ++i)
            ch1_.at(i) = static_cast<std::uint8_t>(128 + shift);
        beats_.push_back(make_beat_word(static_cast<std::uint32_t>(b * 4), 0));
    }
    const std::vector<std::uint32_t>& beats() const { return beats_; }
    std::size_t segment_count() const override { return ch1_.size() / kSamplesPerSegment; }
    bool read(std::size_t k, SegmentSpan ch1, SegmentSpan ch2) override {
        std::copy_n(ch1_.begin() + k * kSamplesPerSegment, kSamplesPerSegment, ch1.begin());
        std::copy_n(ch2_.begin() + k * kSamplesPerSegment, kSamplesPerSegment, ch2.begin());
        return true;
    }

  private:
    std::vector<std::uint8_t> ch1_, ch2_;
    std::vector<std::uint32_t> beats_;
};

TEST(StStage, GroupOverTwoSegmentsFillsTheEighthBeatsPointAndThreeMore) {
    BeatSignal signal(13);
    for (int i = 0; i < 8; ++i)
        signal.add_beat(450 + 50 * i, 8); // eighth beat at sample 800
    const StStageResult r = run_st_stage(signal, signal.beats(), {1, 60, {}});
    EXPECT_EQ(r.averages, 1u);
    EXPECT_EQ(r.normal_beats, 8u);
    for (std::size_t p = 0; p < 8; ++p) {
        const bool measured = p >= 1 && p <= 4;
        EXPECT_EQ(r.trends[kSt1Level][p] != kNoStValue, measured) << p;
        EXPECT_EQ(r.trends[kSt2Level][p] != kNoStValue, measured) << p;
    }
    EXPECT_EQ(r.trends[kSt1Level][1], 25); // 8 steps of 19.6 uV: 0.157 mV
    EXPECT_EQ(r.trends[kSt2Level][1], 0);
    // Block 8: minute 0 holds the average with its measuring points; minute 1
    // had no average.
    ASSERT_EQ(r.average_ecg.size(), 2 * kAverageEcgRecordBytes);
    EXPECT_GE(r.average_ecg[0], 11); // isoelectric point
    EXPECT_LE(r.average_ecg[0], 18);
    EXPECT_GE(r.average_ecg[1], 21);                   // J point
    EXPECT_EQ(r.average_ecg[2], r.average_ecg[1] + 6); // J + 60 ms
    EXPECT_EQ(r.average_ecg[3 + 20], 200);
    for (std::size_t i = kAverageEcgRecordBytes + 3; i < 2 * kAverageEcgRecordBytes; ++i)
        EXPECT_EQ(r.average_ecg[i], 128);
}

TEST(StStage, BeatsOutOfStepAreAlignedOnTheirSlopes) {
    // The beat words sit up to 3 samples off the R peak; the average still has
    // the full peak and the full ST shift.
    BeatSignal signal(8);
    const int jitter[] = {0, 2, -3, 1, -1, 3, -2, 0};
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 8; ++i) {
        signal.add_beat(100 + 50 * i, -4);
        words.push_back(
            make_beat_word(static_cast<std::uint32_t>((100 + 50 * i + jitter[i]) * 4), 0));
    }
    const StStageResult r = run_st_stage(signal, words, {1, 60, {}});
    ASSERT_EQ(r.averages, 1u);
    EXPECT_EQ(r.trends[kSt1Level][0], -13); // 4 steps of 19.6 uV: -0.078 mV
    EXPECT_EQ(r.average_ecg.size(), kAverageEcgRecordBytes);
    EXPECT_EQ(r.average_ecg[3 + 20], 200);
}

TEST(StStage, RecordingWithoutNormalBeatsKeepsNoValueAndFlatTemplates) {
    BeatSignal signal(13);
    std::vector<std::uint32_t> words;
    for (int i = 0; i < 100; ++i)
        words.push_back(make_beat_word(200u * i, kVentricular));
    const StStageResult r = run_st_stage(signal, words, {1, 60, {}});
    for (const auto& series : r.trends)
        EXPECT_EQ(std::count(series.begin(), series.end(), kNoStValue), long(kStTrendPoints));
    ASSERT_EQ(r.average_ecg.size(), 2 * kAverageEcgRecordBytes);
    for (std::size_t m = 0; m < 2; ++m)
        for (std::size_t i = 3; i < kAverageEcgRecordBytes; ++i)
            EXPECT_EQ(r.average_ecg[m * kAverageEcgRecordBytes + i], 128);
}

std::vector<std::int8_t> series_of(std::initializer_list<int> values) {
    return std::vector<std::int8_t>(values.begin(), values.end());
}

TEST(StTrendSmoothing, ShortRunsGoAndLongRunsLoseFiveValuesAtEachEnd) {
    // Levels (w = 5): a run of 7 is removed, a run of 8 is smoothed and then
    // loses 5 + 5 values, which is all of it.
    std::vector<std::int8_t> s(40, kNoStValue);
    std::fill(s.begin() + 1, s.begin() + 8, 10);   // 7 values
    std::fill(s.begin() + 10, s.begin() + 18, 10); // 8 values
    std::fill(s.begin() + 20, s.begin() + 34, 10); // 14 values
    smooth_st_series(s, kLevelSmoothingWindow);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(s[i], kNoStValue) << i;
    for (int i = 25; i < 29; ++i)
        EXPECT_EQ(s[i], 10) << i;
    for (int i = 29; i < 40; ++i)
        EXPECT_EQ(s[i], kNoStValue) << i;
}

TEST(StTrendSmoothing, LinearRunIsKeptByTheMirroredZeroPhaseAverage) {
    for (int window : {kLevelSmoothingWindow, kSlopeSmoothingWindow}) {
        std::vector<std::int8_t> s;
        for (int i = 0; i < 40; ++i)
            s.push_back(static_cast<std::int8_t>(-20 + i));
        const std::vector<std::int8_t> before = s;
        smooth_st_series(s, window);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(s[i], kNoStValue);
        for (int i = 5; i < 35; ++i)
            EXPECT_EQ(s[i], before[i]) << i << " w " << window;
        for (int i = 35; i < 40; ++i)
            EXPECT_EQ(s[i], kNoStValue);
    }
}

TEST(StTrendSmoothing, StepIsSpreadSymmetrically) {
    std::vector<std::int8_t> s =
        series_of({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 20, 20, 20, 20, 20, 20, 20, 20, 20});
    smooth_st_series(s, kLevelSmoothingWindow);
    // The 5-point average twice is a 9-point triangle centred on each point.
    EXPECT_EQ(s[9] + s[10], 20);
    EXPECT_GT(s[9], 0);
    EXPECT_LT(s[10], 20);
    EXPECT_EQ(s[5], 0);
    EXPECT_EQ(s[14], 20);
}

TEST(StTrendSmoothing, PointsWithoutHeartRateLoseTheirValue) {
    StTrends t = empty_st_trends();
    for (auto& series : t)
        std::fill(series.begin(), series.begin() + 40, 30);
    std::vector<std::uint8_t> hr(30, 70);
    hr[20] = 0;
    smooth_st_trends(t, hr);
    for (auto& series : t) {
        EXPECT_EQ(series[19], 30);
        EXPECT_EQ(series[20], kNoStValue);
        EXPECT_EQ(series[30], kNoStValue); // past the HR trend
    }
}

TEST(StStage, OnRecordingWritesSmoothedTrendsInsideTheBlocks) {
    BeatSignal signal(120);
    for (int i = 0; i < 1150; ++i)
        signal.add_beat(30 + 50 * i, 8);
    std::vector<std::uint8_t> beat_bytes(signal.beats().size() * 4);
    for (std::size_t i = 0; i < signal.beats().size(); ++i)
        put_le(&beat_bytes[4 * i], signal.beats()[i], 4);
    std::vector<rec::BlockContent> blocks = {
        {rec::kBlockHrTrend, 10, std::vector<std::uint8_t>(121, 60)},
        {rec::kBlockSt1Level, 10, std::vector<std::uint8_t>(121, 0)},
        {rec::kBlockSt1Slope, 10, std::vector<std::uint8_t>(121, 0)},
        {rec::kBlockSt2Level, 10, std::vector<std::uint8_t>(50, 0)}, // short block
        {rec::kBlockSt2Slope, 10, std::vector<std::uint8_t>(121, 0)},
        {rec::kBlockAverageEcg, 60, std::vector<std::uint8_t>(3 * kAverageEcgRecordBytes, 0)},
        {rec::kBlockFurtherTrend, 10, std::vector<std::uint8_t>(8, 0x55)},
        {rec::kBlockBeats, 0, beat_bytes},
    };
    std::vector<std::uint8_t> image;
    ASSERT_EQ(rec::assemble_recording(blocks, {}, image), rec::RecStatus::Ok);
    image[rec::kScaleCodeOffset] = 1;
    const std::size_t size_before = image.size();
    rec::RecordingFile file;
    ASSERT_EQ(file.attach(std::make_unique<rec::MemoryStore>(image)), rec::RecStatus::Ok);

    const StageStatus st = run_st_stage_on_recording(file, signal, 60);
    ASSERT_TRUE(st.ok) << st.message;

    std::vector<std::uint8_t> level1, level2, ecg, flags;
    ASSERT_EQ(file.read_block(rec::kBlockSt1Level, level1), rec::RecStatus::Ok);
    ASSERT_EQ(file.read_block(rec::kBlockSt2Level, level2), rec::RecStatus::Ok);
    ASSERT_EQ(file.read_block(rec::kBlockAverageEcg, ecg), rec::RecStatus::Ok);
    ASSERT_EQ(file.read_block(rec::kBlockFurtherTrend, flags), rec::RecStatus::Ok);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(level1[p], 127) << p; // trimmed run start
    EXPECT_EQ(level1[60], 25);
    EXPECT_EQ(level2[40], 0);
    EXPECT_EQ(level1[120], 127); // the last segment is only read ahead
    EXPECT_EQ(ecg[kAverageEcgRecordBytes + 3 + 20], 200);
    EXPECT_EQ(flags, std::vector<std::uint8_t>(8, 0x55));
    EXPECT_EQ(file.store()->size(), size_before);
}

} // namespace
} // namespace engine
