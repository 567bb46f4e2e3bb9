#pragma once
// Stretches of signal that is no ECG (non_ecg_signal.h) in the beat table: the
// QRS stage keeps them free of beats and puts a marker word at the first
// sample of each, class code 127 (form 31, excluded), and one at the last
// sample when no beat follows. Codes 124..127 are counted apart, so the
// markers are no beats to any count; being excluded, they break the rate and
// the RR chain, and the arrhythmia walk reports the stretch as unusable
// signal (event 59, artefact) from the marker to the next beat (or to the
// last marker), with no pause across it. One marker where one does: a
// comparison with reference beats counts each as a detection.

#include "engine/non_ecg_signal.h"
#include "engine/qrs_analysis.h"

#include <cstdint>
#include <span>

namespace engine {

inline constexpr std::uint32_t kNonEcgClassCode = 0x7F;

// Inserts the markers of the stretches (sorted, samples at 50 /s) in
// position order; beats inside them are taken out if any are left. A stretch
// shorter than a segment at the end of the recording's total_samples is the
// last segment's filling and gets no markers.
void mark_non_ecg_stretches(QrsStageResult& r, std::span<const SampleStretch> stretches,
                            std::size_t total_samples);

} // namespace engine
