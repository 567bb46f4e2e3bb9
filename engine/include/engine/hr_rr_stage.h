#pragma once
// The HR and RR stage: one walk over the beat table gives the heart-rate trend
// (block 2), the rate histogram (block 7), the extreme beat rates, the HR part
// of the hourly records (block 12) and the RR distributions (block 16).
//
// Usage (in memory):
//   engine::HrRrInput in{beat_words, block9_flags, start_time, progress};
//   engine::HrRrResult r = engine::run_hr_rr_stage(in);
// On an open recording (reads blocks 9, 13, 21; writes 2, 7, 12, 16):
//   engine::StageStatus st = engine::run_hr_rr_stage_on_recording(file, progress);
// There only the excluded points of block 9 (bit 7) hold the trend; the HR
// extreme marks a former run left in bits 0-1 do not.

#include "engine/heart_rate_trend.h"
#include "engine/hourly_hr.h"
#include "engine/rr_histograms.h"
#include "engine/stage_block_io.h"

#include <functional>
#include <span>
#include <vector>

namespace engine {

using StageProgress = std::function<void(int percent)>;

struct HrRrInput {
    std::span<const std::uint32_t> beat_words{}; // block 21, in time order
    std::span<const std::uint8_t> trend_flags{}; // block 9, one byte per 10-s point
    ClockTime start{};                           // recording start (block 13)
    StageProgress progress{};                    // 0..100
};

struct HrRrResult {
    std::vector<std::uint8_t> hr_trend; // 8640 points, beats per minute, 0 = none
    std::array<std::uint32_t, kRateHistogramBins> rate_histogram{}; // rates 30..254
    RateExtreme highest{};
    RateExtreme lowest{};
    std::vector<HourlyHr> hours;
    RrSummary rr{};
};

HrRrResult run_hr_rr_stage(const HrRrInput& input);

// Clock time of the recording start from block 13 (bytes 3, 4, 5 = second,
// minute, hour); midnight when the block is shorter than 6 bytes.
ClockTime recording_start(std::span<const std::uint8_t> start_block);

StageStatus run_hr_rr_stage_on_recording(rec::RecordingFile& file,
                                         const StageProgress& progress = {});

} // namespace engine
