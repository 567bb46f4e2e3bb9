/*
 * Maps a scale code to a floor, sample step and slope taken from four-entry tables.
 */
#include "engine/analysis_scale.h"

#include "common/sample_step.h"

#include <algorithm>

namespace engine {

AnalysisScale analysis_scale(int scale_code) {
    static constexpr int kFloor[4] = {3, 6, 12, 25};
    static constexpr double kSlope[4] = {1.96, 0.98, 0.49, 0.245};
    // Codes outside 0..3 use the nearest end, so 7 gives entry 3.
    const int code = std::clamp(scale_code, 0, 3);
    return AnalysisScale{code, kFloor[code], rec::step_microvolts(code), kSlope[code]};
}

} // namespace engine
