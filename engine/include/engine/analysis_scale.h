#pragma once
// The analysis scale code (byte 847 of the recording, 0..3) fixes the size of
// one sample step. Codes above 3 are read as 3, the finest step.

#include "common/sample_step.h"

#include <cstdint>

namespace engine {

struct AnalysisScale {
    int code = 0;                  // 0..3
    int threshold_floor = 3;       // detector threshold floor, in energy units
    double step_uv = rec::step_microvolts(0); // amplitude of one sample step, in microvolts
    double slope_uv_per_ms = 1.96; // one step per sample interval (20 ms), in uV/ms
};

AnalysisScale analysis_scale(int scale_code);

} // namespace engine
