#pragma once
// False detections in noise taken out of the beat table. A detection that
// the noise test marked (class value 0x3FF) and that splits an ordinary
// interval, i.e. the interval from the last beat kept to it plus the one
// after it come to less than 1.15 times the rhythm, is no beat: there is a
// beat on each side of it at about the usual distance. Marked beats at
// their usual time stay in the table, as beats in noise, and so do the
// beats of the forms (the forms' member counts stay true). On mitdb at
// 50 Hz this takes out 68 of the 455 false beats left after the T-wave check
// and 18 real beats (in fibrillation with noise, two short intervals can
// add up to less than the median); with 1.3 instead of 1.15 it took out
// about 85 and lost about 40.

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
