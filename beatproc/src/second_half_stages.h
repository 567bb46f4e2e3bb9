#pragma once
// The stages after QRS detection, as the mode table calls them: arrhythmia
// events (with AF detection), HR and RR, ST. The driver holds them through
// this interface (tests may stand in their own); engine_second_half_stages()
// runs the engine's stages.
#include "analysis_limits.h"
#include "common/af_defaults.h"
#include "common/channel_code.h"
#include "common/decoded_ecg.h"
#include "common/recording_file.h"
#include "engine/result_files.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace beatproc {

struct StageContext {
    rec::RecordingFile& file;
    const AnalysisLimits& limits;
    const std::string& data_dir;
    const std::string& program_dir;
    const rec::ChannelDecoder& decoder;
    int j_point_offset_ms = 60;                // the offset the ST stage measures with
    int segment_delay_ms = 0;                  // test hook of the segment reader
    std::function<void(int percent)> progress; // the row's progress; a no-op without a row
    const std::atomic<bool>& abort; // a stage may stop early when set; the run is then undone
    // The run's segments decoded once, or null: the stage reads the file itself.
    const rec::DecodedEcg* decoded = nullptr;
};

class SecondHalfStages {
  public:
    virtual ~SecondHalfStages() = default;
    // Event list (block 19), AF episodes (block 24), hourly table (block 12).
    virtual engine::FileStatus arrhythmia(StageContext& context) = 0;
    // HR trend (block 2), HR histogram (block 7), RR data (block 16), hourly HR (block 12).
    virtual engine::FileStatus hr_rr(StageContext& context) = 0;
    // ST trends (blocks 3-6) and average beats (block 8), with their post-processing.
    virtual engine::FileStatus st(StageContext& context) = 0;
};

// The engine's stages; `af` are the atrial fibrillation detector's settings.
std::unique_ptr<SecondHalfStages> engine_second_half_stages(
    const cfg::AfParameters& af = cfg::kAfDefaults);

} // namespace beatproc
