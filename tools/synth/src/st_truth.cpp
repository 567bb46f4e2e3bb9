#include "st_truth.h"

#include <cmath>
#include <limits>

namespace synth {

namespace {

constexpr double kTrendPointS = 10.0;
constexpr double kIsoelectricBeforeRS = 0.060; // PR segment: P wave over, Q not begun
constexpr double kSlopeSpanS = 0.020;          // one sample interval at 50 Hz

// The lead at t_s, linear between the samples of the generation rate.
double value_at(const std::vector<float>& x, int rate_hz, double t_s) {
    const double pos = t_s * rate_hz;
    if (pos <= 0.0) return x.empty() ? 0.0 : x.front();
    const auto i = static_cast<std::size_t>(pos);
    if (i + 1 >= x.size()) return x.empty() ? 0.0 : x.back();
    const double frac = pos - static_cast<double>(i);
    return x[i] + frac * (x[i + 1] - x[i]);
}

} // namespace

std::vector<StTruthPoint> measure_st_truth(EcgRenderer& ecg, const std::vector<PlannedBeat>& beats,
                                           const BeatMorphology& morphology, const StProfile& st,
                                           double duration_s) {
    const auto points = static_cast<std::size_t>(std::ceil(duration_s / kTrendPointS));
    struct Sums {
        double level[2] = {0, 0}, slope[2] = {0, 0}, shift[2] = {0, 0};
        int beats = 0;
    };
    std::vector<Sums> sums(points);
    const double no_mod[2] = {1.0, 1.0};
    for (const PlannedBeat& b : beats) {
        if (b.label != kNormalBeat) continue;
        const auto p = static_cast<std::size_t>(b.time_s / kTrendPointS);
        if (p >= points) continue;
        // The J point does not move with the rate; only the QRS waves set it.
        const double st_s =
            b.time_s + morphology.waves(b.shape, 1.0, no_mod).j_point_s + kStTruthAfterJS;
        Sums& s = sums[p];
        for (int lead = 0; lead < 2; ++lead) {
            const std::vector<float>& x = ecg.lead(lead);
            const double at_st = value_at(x, ecg.rate_hz(), st_s);
            s.level[lead] += at_st - value_at(x, ecg.rate_hz(), b.time_s - kIsoelectricBeforeRS);
            s.slope[lead] += (at_st - value_at(x, ecg.rate_hz(), st_s - kSlopeSpanS)) / kSlopeSpanS;
            s.shift[lead] += st.level_mv(lead, b.time_s);
        }
        ++s.beats;
    }
    std::vector<StTruthPoint> out(points);
    for (std::size_t p = 0; p < points; ++p) {
        for (int lead = 0; lead < 2; ++lead) {
            const double n = sums[p].beats;
            const float nan = std::numeric_limits<float>::quiet_NaN();
            out[p].level_mv[lead] = n > 0 ? static_cast<float>(sums[p].level[lead] / n) : nan;
            out[p].slope_mv_s[lead] = n > 0 ? static_cast<float>(sums[p].slope[lead] / n) : nan;
            out[p].shift_mv[lead] = n > 0 ? static_cast<float>(sums[p].shift[lead] / n) : nan;
        }
    }
    return out;
}

} // namespace synth
