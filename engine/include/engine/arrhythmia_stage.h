#pragma once
// The arrhythmia stage: supraventricular marks cleared, atrial fibrillation
// episodes found (block 24), the walk over the beat table that makes the
// event list (block 19), premature beats marked supraventricular again, and
// the hourly table (block 12) rebuilt.
//
// Driver use (positions in 1/200 s):
//   const ArrhythmiaLimits limits = arrhythmia_limits(p.tachycardia_bpm, p.pause_limit_5ms,
//                                                     p.prematurity_percent);
//   FileStatus s = run_arrhythmia_stage(file, limits, [&](int percent) { row.progress = percent;
//   });
#include "common/af_defaults.h"
#include "common/recording_file.h"
#include "engine/af_detector.h"
#include "engine/arrhythmia_walker.h"
#include "engine/event_record.h"
#include "engine/result_files.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// Preparation: every word with class bits 1 that is not marked 0x7D gets
// class bits 0. Returns the number of words changed.
std::size_t clear_supraventricular_marks(std::span<std::uint32_t> beat_words);

// Gives class bits 1 to the listed beats that are normal; words with class
// codes 124..127 (counted apart; 0x7C would become the noise mark) are left.
std::size_t mark_supraventricular(std::span<std::uint32_t> beat_words,
                                  std::span<const std::uint32_t> indices);

// Finds the ventricular flutter/fibrillation episodes (samples at 50 /s, in
// order) that overlap the beat-free stretches of the beat table (from a
// class-code-127 marker to the next beat), the only places they can lie.
using VfEpisodeFinder =
    std::function<std::vector<SampleStretch>(std::span<const SampleStretch> beat_free)>;

// The beat-free stretches of a beat table, in samples: from each class-code
// 127 marker to the next word that is no marker (or the last marker).
std::vector<SampleStretch> beat_free_stretches(std::span<const std::uint32_t> beat_words);

struct ArrhythmiaOutcome {
    std::vector<std::uint8_t> events; // event list bytes (block 19)
    std::vector<AfEpisode> af_episodes;
    std::uint64_t lost_signal_units = 0; // unusable stretches, 1/200 s, each channel
    std::size_t dropped_events = 0;      // past the event list's limit
    std::size_t supraventricular_beats = 0;
};

struct ArrhythmiaOptions {
    ClockTime recording_start; // block 13
    std::size_t event_limit_bytes = kEventListLimitBytes;
    cfg::AfParameters af = cfg::kAfDefaults;
    std::function<void(int)> progress; // 0..50 AF pass, 50..100 walk
    std::vector<SampleStretch> vf_episodes; // ventricular flutter/fibrillation, samples
};

// The stage on a beat table in memory; `beat_words` is changed in place
// (supraventricular marks cleared, then set on the beats found premature).
ArrhythmiaOutcome analyse_arrhythmias(std::span<std::uint32_t> beat_words,
                                      const ArrhythmiaLimits& limits,
                                      const ArrhythmiaOptions& options);

struct ArrhythmiaStageReport {
    ArrhythmiaOutcome outcome;
    bool af_block_created = false;
    FileStatus af_block;     // block 24 could not be made or written (the stage goes on)
    FileStatus hourly_table; // block 12 could not be rebuilt (the stage goes on)
};

// The stage on an open recording: reads blocks 13 and 21, writes blocks 21
// (in place), 24 (made when missing), 19 and 12. Fails when block 19 or 21
// lies outside the file or a write fails; block 24 and block 12 problems are
// reported in `report` only.
FileStatus run_arrhythmia_stage(rec::RecordingFile& file, const ArrhythmiaLimits& limits,
                                const std::function<void(int)>& progress = {},
                                ArrhythmiaStageReport* report = nullptr,
                                const cfg::AfParameters& af = cfg::kAfDefaults,
                                const VfEpisodeFinder& vf_episodes = {});

} // namespace engine
