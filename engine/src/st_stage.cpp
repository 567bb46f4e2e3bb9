#include "engine/st_stage.h"

#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/rate_beat.h"
#include "engine/st_beat_averager.h"
#include "engine/st_trend_smoothing.h"

#include <algorithm>
#include <optional>

namespace engine {

StTrends empty_st_trends() {
    StTrends t;
    for (auto& series : t)
        series.assign(kStTrendPoints, kNoStValue);
    return t;
}

namespace {

constexpr const char* kStageName = "ST analysis";

// Walks the segments one ahead of the beats: the beats of segment k are
// averaged once segment k+1 is in the rings, so that the samples up to 24
// after a beat at the end of a segment are there. The 1024-sample rings then
// hold samples 500k - 24 .. 500k + 999, enough for the 14 before a beat at the
// start of segment k. The last segment is only read ahead: its beats are not
// averaged.
class StWalker {
  public:
    StWalker(SegmentSource& source, std::span<const std::uint32_t> words, const StStageInput& in)
        : source_(source), words_(words), input_(in) {}

    StStageResult run();

  private:
    void load_segment(std::size_t k);
    void average_beats_of(std::size_t k);
    void write_trend_point(std::size_t k);
    void write_minute(std::size_t k);

    SegmentSource& source_;
    std::span<const std::uint32_t> words_;
    const StStageInput& input_;
    std::array<std::uint8_t, kSamplesPerSegment> last1_{}, last2_{};
    SampleRing ring1_, ring2_;
    StBeatAverager averager_;
    std::size_t next_word_ = 0;
    std::optional<StMeasurement> measurement_;
    long measured_segment_ = -1000;
    bool averaged_this_minute_ = false;
    StStageResult result_;
};

void StWalker::load_segment(std::size_t k) {
    // A channel that fails to decode keeps the previous segment's samples.
    source_.read(k, SegmentSpan(last1_), SegmentSpan(last2_));
    const long first = static_cast<long>(k * kSamplesPerSegment);
    ring1_.put_run(first, last1_.data(), kSamplesPerSegment);
    ring2_.put_run(first, last2_.data(), kSamplesPerSegment);
}

void StWalker::average_beats_of(std::size_t k) {
    const std::uint64_t end_units = (k + 1) * kSamplesPerSegment * kUnitsPerSample;
    for (; next_word_ < words_.size(); ++next_word_) {
        const std::uint32_t word = words_[next_word_];
        const std::uint32_t position = beat_position_units(word);
        if (position >= end_units) break;
        if (is_noise_marked(word)) ++result_.unusable_beats;
        if (!is_normal_beat(word)) continue;
        ++result_.normal_beats;
        // The sample nearest the fiducial (positions are in quarter samples):
        // truncated, a beat whose R peak lies just before a sample went in a
        // sample early, and the first beat of a group sets the alignment of
        // all eight (the J point then 20 ms off).
        const auto sample = static_cast<long>((position + kUnitsPerSample / 2) / kUnitsPerSample);
        if (!averager_.add_beat(ring1_, ring2_, sample)) continue;
        measurement_ =
            measure_average_beat(averager_.average(), input_.j_point_offset_ms, input_.scale_code);
        measured_segment_ = static_cast<long>(k);
        averaged_this_minute_ = true;
        ++result_.averages;
    }
}

void StWalker::write_trend_point(std::size_t k) {
    if (!measurement_ || k >= kStTrendPoints ||
        static_cast<long>(k) - measured_segment_ > kMeasurementHoldSegments)
        return;
    auto& t = result_.trends;
    t[kSt1Level][k] = static_cast<std::int8_t>(measurement_->level1);
    t[kSt1Slope][k] = static_cast<std::int8_t>(measurement_->slope1);
    t[kSt2Level][k] = static_cast<std::int8_t>(measurement_->level2);
    t[kSt2Slope][k] = static_cast<std::int8_t>(measurement_->slope2);
}

void StWalker::write_minute(std::size_t k) {
    if ((k + 1) % kSegmentsPerMinute != 0 || k / kSegmentsPerMinute >= kAverageEcgMinutes) return;
    std::array<std::uint8_t, kAverageEcgRecordBytes> record{};
    AverageBeat beat = flat_average_beat();
    if (averaged_this_minute_ && measurement_) {
        beat = averager_.average();
        record[0] = static_cast<std::uint8_t>(measurement_->iso_index);
        record[1] = static_cast<std::uint8_t>(measurement_->j_index);
        record[2] = static_cast<std::uint8_t>(measurement_->st_index);
    }
    std::copy(beat.channel1.begin(), beat.channel1.end(), record.begin() + 3);
    std::copy(beat.channel2.begin(), beat.channel2.end(), record.begin() + 3 + kTemplateSteps);
    result_.average_ecg.insert(result_.average_ecg.end(), record.begin(), record.end());
    averaged_this_minute_ = false;
}

StStageResult StWalker::run() {
    last1_.fill(128);
    last2_.fill(128);
    const std::size_t segments = source_.segment_count();
    if (segments >= 2) load_segment(0);
    for (std::size_t k = 0; k + 1 < segments; ++k) {
        load_segment(k + 1);
        average_beats_of(k);
        write_trend_point(k);
        write_minute(k);
        if (input_.progress && k % 2 == 0) input_.progress(static_cast<int>(100 * k / segments));
    }
    if (input_.progress) input_.progress(100);
    return std::move(result_);
}

} // namespace

StStageResult run_st_stage(SegmentSource& source, std::span<const std::uint32_t> beat_words,
                           const StStageInput& input) {
    return StWalker(source, beat_words, input).run();
}

void smooth_st_trends(StTrends& trends, std::span<const std::uint8_t> hr_trend) {
    for (std::size_t s = 0; s < trends.size(); ++s) {
        const bool level = s == kSt1Level || s == kSt2Level;
        smooth_st_series(trends[s], level ? kLevelSmoothingWindow : kSlopeSmoothingWindow);
        // A point without a heart rate (or past the HR trend) has no ST value.
        for (std::size_t i = 0; i < trends[s].size(); ++i)
            if (i >= hr_trend.size() || hr_trend[i] == 0) trends[s][i] = kNoStValue;
    }
}

StageStatus run_st_stage_on_recording(rec::RecordingFile& file, SegmentSource& source,
                                      int j_point_offset_ms,
                                      const std::function<void(int percent)>& progress) {
    std::uint8_t scale_code = 0;
    if (const rec::RecStatus st = file.read_scale_code(scale_code); st != rec::RecStatus::Ok)
        return {false, std::string(kStageName) + ": cannot read the analysis scale code: " +
                           std::string(rec::describe(st))};
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> hr_trend;
    for (StageStatus st : {read_beat_words(file, words, kStageName),
                           read_block_or_empty(file, rec::kBlockHrTrend, hr_trend, kStageName)})
        if (!st.ok) return st;
    StStageResult r = run_st_stage(source, words, {scale_code, j_point_offset_ms, progress});
    smooth_st_trends(r.trends, hr_trend);
    constexpr std::uint8_t kIds[4] = {rec::kBlockSt1Level, rec::kBlockSt1Slope, rec::kBlockSt2Level,
                                      rec::kBlockSt2Slope};
    for (std::size_t s = 0; s < 4; ++s) {
        const auto& series = r.trends[s];
        const std::vector<std::uint8_t> bytes(series.begin(), series.end());
        if (StageStatus st = write_block_prefix(file, kIds[s], bytes, kStageName); !st.ok)
            return st;
    }
    return write_block_prefix(file, rec::kBlockAverageEcg, r.average_ecg, kStageName);
}

} // namespace engine
