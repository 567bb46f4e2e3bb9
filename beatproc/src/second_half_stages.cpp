/*
 * Adapts the engine's arrhythmia, HR/RR and ST stage functions to the SecondHalfStages interface.
 * Each method turns the StageContext into the arguments its engine function takes, and the
 * StageStatus it gets back into a FileStatus. The arrhythmia and ST stages read ECG through a
 * RecordingSource built from the context's file, decoder, abort flag, delay and decoded segments;
 * the HR/RR stage gets only the file. The AF settings are kept from construction and passed to
 * every arrhythmia run.
 */
#include "second_half_stages.h"

#include "engine/arrhythmia_stage.h"
#include "engine/hr_rr_stage.h"
#include "engine/st_stage.h"
#include "engine/vf_detector.h"
#include "recording_source.h"

namespace beatproc {

namespace {

engine::FileStatus file_status(const engine::StageStatus& s) {
    return {s.ok, s.message};
}

class EngineSecondHalfStages final : public SecondHalfStages {
  public:
    explicit EngineSecondHalfStages(const cfg::AfParameters& af) : af_(af) {}
    engine::FileStatus arrhythmia(StageContext& c) override {
        engine::ArrhythmiaLimits limits;
        limits.tachycardia_rr_units = static_cast<std::uint32_t>(c.limits.tachycardia_rr_units);
        // Negative limits clamp to 0 before the unsigned cast, so -5 becomes 0 instead of wrapping
        // to about 4.29e9.
        limits.pause_units = static_cast<std::uint32_t>(std::max(0, c.limits.pause_limit_5ms));
        limits.prematurity_factor_percent =
            static_cast<std::uint32_t>(std::max(0, c.limits.prematurity_factor));
        // Flutter/fibrillation is found again from the signal (the beat
        // table keeps it only as a beat-free stretch), so a rerun after
        // beat edits writes the same episodes.
        const engine::VfEpisodeFinder vf =
            [&c](std::span<const engine::SampleStretch> beat_free) -> std::vector<engine::SampleStretch> {
            std::uint8_t scale = 0;
            // Without a readable scale code no flutter/fibrillation episodes are found, and the
            // stage still runs.
            if (c.file.read_scale_code(scale) != rec::RecStatus::Ok) return {};
            RecordingSource source(c.file, c.decoder, c.abort, c.segment_delay_ms, c.decoded);
            return engine::find_vf_episodes(source, scale, beat_free);
        };
        return engine::run_arrhythmia_stage(c.file, limits, c.progress, nullptr, af_, vf);
    }
    engine::FileStatus hr_rr(StageContext& c) override {
        return file_status(engine::run_hr_rr_stage_on_recording(c.file, c.progress));
    }
    engine::FileStatus st(StageContext& c) override {
        RecordingSource source(c.file, c.decoder, c.abort, c.segment_delay_ms, c.decoded);
        const engine::StageStatus s =
            engine::run_st_stage_on_recording(c.file, source, c.j_point_offset_ms, c.progress);
        // Checked after the run, because truncation is only known once reading is over; it
        // overrides even a successful ST status.
        if (source.truncated()) return {false, "Datafile not valid: virovu.mem"};
        return file_status(s);
    }

  private:
    // Held by value, so the caller's parameters need not outlive this object.
    cfg::AfParameters af_;
};

} // namespace

std::unique_ptr<SecondHalfStages> engine_second_half_stages(const cfg::AfParameters& af) {
    return std::make_unique<EngineSecondHalfStages>(af);
}

} // namespace beatproc
