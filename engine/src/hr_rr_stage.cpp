#include "engine/hr_rr_stage.h"

#include "common/recording_layout.h"
#include "engine/rate_beat.h"
#include "engine/result_blocks.h"

namespace engine {

namespace {
constexpr const char* kStageName = "HR and RR analysis";
constexpr std::size_t kProgressChunkWords = 512;
} // namespace

HrRrResult run_hr_rr_stage(const HrRrInput& input) {
    HeartRateTrend trend(input.trend_flags);
    HourlyHrTable hours(input.start);
    RrDistributions rr;
    const auto words = input.beat_words;
    std::uint32_t previous_units = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::uint32_t word = words[i];
        const std::uint32_t position = beat_position_units(word);
        const bool has_interval = i > 0;
        // A table out of time order gives a zero interval, never a wrapped one.
        const std::uint32_t rr_units =
            has_interval && position > previous_units ? position - previous_units : 0;
        previous_units = position;
        if (auto filled = trend.add_beat(position, is_rate_usable(word), has_interval, rr_units))
            hours.add_point(*filled);
        if (!is_counted_apart(word)) hours.add_beat(position);
        rr.add_beat(position, is_normal_beat(word), has_interval, rr_units);
        if (input.progress && (i + 1) % kProgressChunkWords == 0)
            input.progress(static_cast<int>(100 * (i + 1) / words.size()));
    }
    if (input.progress) input.progress(100);
    HrRrResult result;
    result.hr_trend = trend.trend();
    result.rate_histogram = trend.histogram();
    result.highest = trend.highest();
    result.lowest = trend.lowest();
    result.hours = hours.finish();
    result.rr = rr.finish();
    return result;
}

ClockTime recording_start(std::span<const std::uint8_t> start_block) {
    if (start_block.size() < 6) return {};
    return ClockTime{start_block[5] % 24, start_block[4] % 60, start_block[3] % 60};
}

StageStatus run_hr_rr_stage_on_recording(rec::RecordingFile& file, const StageProgress& progress) {
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> flags, start, hourly;
    for (StageStatus st : {read_beat_words(file, words, kStageName),
                           read_block_or_empty(file, rec::kBlockFurtherTrend, flags, kStageName),
                           read_block_or_empty(file, rec::kBlockStartTime, start, kStageName),
                           read_block_or_empty(file, rec::kBlockHourlyTable, hourly, kStageName)})
        if (!st.ok) return st;
    // Bits 0-1 of block 9 hold a point at the previous value. On the recording
    // they carry two things: the excluded points (bit 7, copied there by every
    // HR reset) and the marks around the HR extremes the last run picked. The
    // marks are this engine's own output: read back as holds they flattened
    // last run's extremes, and every re-analysis picked the next ones (HR max
    // 185, 155, 148, ... on reruns with no edit). Only the exclusion holds.
    reset_hr_flag_bits(flags);
    const HrRrResult r = run_hr_rr_stage({words, flags, recording_start(start), progress});
    apply_hourly_hr(hourly, r.hours);
    const std::vector<std::uint8_t> histogram = encode_rate_histogram(r.rate_histogram);
    const std::vector<std::uint8_t> rr_block = encode_rr_block(r.rr);
    for (StageStatus st : {write_block_prefix(file, rec::kBlockHrTrend, r.hr_trend, kStageName),
                           write_block_prefix(file, rec::kBlockRrHr, histogram, kStageName),
                           write_block_prefix(file, rec::kBlockHourlyTable, hourly, kStageName),
                           write_block_prefix(file, rec::kBlockRrHr2, rr_block, kStageName)})
        if (!st.ok) return st;
    return {};
}

} // namespace engine
