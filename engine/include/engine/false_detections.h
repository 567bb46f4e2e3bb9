#pragma once
// False detections in noise taken out of the beat table. A detection marked
// as noise (by the noise test, or as a beat of a false-beat form) that
// splits an ordinary interval is no beat: the interval from the last beat
// kept to it plus the one after it come to less than 1.15 times the rhythm
// (the median of the last eight intervals ending at unmarked beats), and
// both are shorter than the shortest of those eight, so that the rhythm of
// the moment has no interval that short (in fibrillation it has, and a
// marked beat there may be a real one). Marked beats at about their usual
// time stay in the table, as beats in noise. On mitdb at 50 Hz this takes
// out 177 of the 455 false beats left after the T-wave check and 10 real
// ones; held to the noise test's marks and without the shortest-interval
// condition it took out 68 and lost 18 real beats, most of them in
// fibrillation (203).
//
// A marked detection closer to an unmarked beat than a beat may follow
// another (the detector's minimum RR for the rhythm, 4.95 sqrt(median)) is
// no beat either when the unmarked beat comes before it, or comes after it
// nearer the time the rhythm expects the next beat: two beats cannot be that
// close, and the unmarked one is the better beat. mitdb: QRS +P 99.35 ->
// 99.45, Se 99.81 -> 99.78 (in fibrillation with noise, 203, either may be
// the beat). Without the expected-time condition +P reached 99.50 but the
// noise stress records lost 0.16 points of Se at 18 dB.

#include "engine/qrs_analysis.h"

#include <cstddef>

namespace engine {

inline constexpr double kSplitIntervalShare = 1.15;

// Removes those detections from the parallel per-beat vectors of the stage
// result (beat words, class values, ring indexes, class bytes) and returns
// how many were removed. The rhythm is the median of the last eight
// intervals that end at a beat not marked as noise.
std::size_t drop_false_detections(QrsStageResult& result);

} // namespace engine
