#include "engine/st_template.h"

#include "engine/analysis_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

AverageBeat flat_average_beat(std::uint8_t level) {
    AverageBeat beat;
    beat.channel1.fill(level);
    beat.channel2.fill(level);
    return beat;
}

StTemplate make_template(const std::array<std::uint8_t, kAveragedSamples>& s) {
    StTemplate t{};
    for (std::size_t i = 0; i + 1 < kAveragedSamples; ++i) {
        t[2 * i] = s[i];
        t[2 * i + 1] = static_cast<std::uint8_t>((s[i] + s[i + 1]) / 2);
    }
    t[kTemplateSteps - 2] = s[kAveragedSamples - 1];
    t[kTemplateSteps - 1] = s[kAveragedSamples - 1];
    return t;
}

int st_scale(int scale_code) {
    return 64 << std::clamp(scale_code, 0, 3);
}

double st_level_units_per_step(int scale_code) {
    return analysis_scale(scale_code).step_uv / (1000.0 * kStLevelUnitMv);
}

double st_slope_units_per_step(int scale_code) {
    // One sample interval (20 ms = two template steps): uV per ms = mV per s.
    return analysis_scale(scale_code).slope_uv_per_ms / kStSlopeUnitMvPerS;
}

namespace {

constexpr int kIsoFirst = 10; // template index of x[0]
constexpr int kIsoSearchLast = 6;
constexpr int kIsoMoveLimit = 8;

int peak_to_peak(const StTemplate& t) {
    const auto [lo, hi] = std::minmax_element(t.begin() + 10, t.begin() + 30);
    return *hi - *lo;
}

// |x[u] - x[u-1]| + |x[u] - x[u+1]|
int flatness(const StTemplate& t, int u) {
    const int x = t[kIsoFirst + u];
    return std::abs(x - t[kIsoFirst + u - 1]) + std::abs(x - t[kIsoFirst + u + 1]);
}

} // namespace

int isoelectric_index(const AverageBeat& beat) {
    const StTemplate& t =
        peak_to_peak(beat.channel1) > peak_to_peak(beat.channel2) ? beat.channel1 : beat.channel2;
    const auto x = [&](int u) { return int{t[kIsoFirst + u]}; };
    int u = 1;
    for (int c = 2; c <= kIsoSearchLast; ++c) // the later position wins a tie
        if (flatness(t, c) <= flatness(t, u)) u = c;
    if (x(u + 1) < x(u)) {
        // Down a falling stretch to its foot, then back to the flattest of the
        // last three positions (the lowest position wins a tie).
        while (u < kIsoMoveLimit && x(u + 1) <= x(u))
            ++u;
        if (u > 3) {
            int best = u;
            for (int c = u - 1; c >= u - 2; --c)
                if (flatness(t, c) <= flatness(t, best)) best = c;
            u = best;
        }
    }
    return u + kIsoFirst;
}

JPointTerms j_point_terms(const AverageBeat& beat) {
    std::uint64_t s0 = 0, m = 0;
    for (int i = 0; i < 8; ++i) {
        const int d1 = beat.channel1[20 + i] - beat.channel1[19 + i];
        const int d2 = beat.channel2[20 + i] - beat.channel2[19 + i];
        const std::uint64_t q = std::uint64_t(d1 * d1 + d2 * d2);
        const std::uint64_t weight = std::uint64_t((2 * i - 1) * (2 * i - 1));
        s0 += q;
        m += weight * q;
    }
    JPointTerms j;
    j.n = static_cast<std::uint32_t>(std::sqrt(30.0 * static_cast<double>(s0)));
    if (j.n == 0) j.n = 1;
    j.v = static_cast<std::uint32_t>(std::sqrt(30.0 * static_cast<double>(m)));
    const std::uint64_t u = 3ull * (j.v / 2);
    std::uint64_t x = u / j.n;
    if ((2 * u) / j.n - x > x) ++x; // u / n rounded half up
    j.x = static_cast<int>(std::min<std::uint64_t>(x, 255));
    j.index = j.x + 21;
    return j;
}

namespace {

int to_st_units(double units) {
    return static_cast<int>(std::lround(std::clamp(units, -double(kStLimit), double(kStLimit))));
}

int st_level(const StTemplate& t, int st_index, int iso_index, int scale_code) {
    return to_st_units((t[st_index] - t[iso_index]) * st_level_units_per_step(scale_code));
}

int st_slope(const StTemplate& t, int st_index, int scale_code) {
    const int scale = st_scale(scale_code);
    const int rise_limit = scale <= 128 ? 1 : scale / 128; // 1, 1, 2, 4 steps
    const int d = std::min(t[st_index] - t[st_index - 2], rise_limit);
    return to_st_units(d * st_slope_units_per_step(scale_code));
}

} // namespace

StMeasurement measure_average_beat(const AverageBeat& beat, int j_point_offset_ms, int scale_code) {
    StMeasurement m;
    m.iso_index = isoelectric_index(beat);
    m.j_index = j_point_terms(beat).index;
    // The J index stays within 21..42 for any template; the clamp only guards
    // the template's end should an offset above 170 ms ever be passed.
    m.st_index = std::clamp(m.j_index + std::max(j_point_offset_ms, 0) / kTemplateStepMs, 2,
                            int(kTemplateSteps) - 1);
    m.level1 = st_level(beat.channel1, m.st_index, m.iso_index, scale_code);
    m.level2 = st_level(beat.channel2, m.st_index, m.iso_index, scale_code);
    m.slope1 = st_slope(beat.channel1, m.st_index, scale_code);
    m.slope2 = st_slope(beat.channel2, m.st_index, scale_code);
    return m;
}

} // namespace engine
