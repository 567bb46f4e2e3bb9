// ST level and slope of the clean synthetic signal, for the comparison with
// the ST analysis (see StTruthPoint in synth/truth.h).
#pragma once

#include <vector>

#include "beat_morphology.h"
#include "ecg_renderer.h"
#include "rhythm_planner.h"
#include "st_profile.h"
#include "synth/truth.h"

namespace synth {

// `ecg` must hold the beats and their ST shifts only (before wander, noise and
// artefacts are added). One entry per 10-s trend point of duration_s.
std::vector<StTruthPoint> measure_st_truth(EcgRenderer& ecg, const std::vector<PlannedBeat>& beats,
                                           const BeatMorphology& morphology, const StProfile& st,
                                           double duration_s);

} // namespace synth
