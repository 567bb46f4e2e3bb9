#include "beat_morphology.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// A wave as a phase offset and width in radians at 60/min (1 s cycle).
struct PhaseWave {
    double theta_rad;
    double b_rad;
    double a1_mv;
    double a2_mv;
    enum Stretch { None, Atrial, Repolarisation } stretch;
};

struct ShapeDef {
    PhaseWave waves[7];
    int count;
    double j_point_rad;
};

// Normal beat: CM5-like lead 1 (tall R, upright T), lead 2 with a smaller R, a
// deeper S and a flatter T. 0.1 rad = 16 ms.
constexpr PhaseWave kSinusP{-1.04, 0.20, 0.12, 0.09, PhaseWave::Atrial};
constexpr PhaseWave kQ{-0.176, 0.057, -0.08, -0.03, PhaseWave::None};
constexpr PhaseWave kR{0.0, 0.063, 1.30, 0.55, PhaseWave::None};
constexpr PhaseWave kS{0.176, 0.063, -0.25, -0.45, PhaseWave::None};
constexpr PhaseWave kT1{1.54, 0.35, 0.22, 0.12, PhaseWave::Repolarisation};
constexpr PhaseWave kT2{1.82, 0.22, 0.16, 0.09, PhaseWave::Repolarisation};

// The QRS and T of bundle branch block: small r, late broad R' on lead 1 and
// a broad slurred S on lead 2 (QRS about 140 ms), T opposite to the
// terminal QRS.
constexpr PhaseWave kBbbR{-0.25, 0.07, 0.35, -0.10, PhaseWave::None};
constexpr PhaseWave kBbbR2{0.0, 0.11, 1.10, -0.20, PhaseWave::None};
constexpr PhaseWave kBbbS{0.30, 0.13, 0.55, -0.55, PhaseWave::None};
constexpr PhaseWave kBbbT{1.60, 0.40, -0.18, 0.14, PhaseWave::Repolarisation};
constexpr PhaseWave kEctopicP{-0.82, 0.17, -0.07, 0.05, PhaseWave::Atrial};
constexpr PhaseWave kTachycardiaP{-0.69, 0.15, -0.06, 0.04, PhaseWave::Atrial};

constexpr ShapeDef kShapes[kBeatShapeCount] = {
    // Sinus
    {{kSinusP, kQ, kR, kS, kT1, kT2}, 6, 0.30},
    // SvPremature: earlier, inverted P on lead 1
    {{kEctopicP, kQ, kR, kS, kT1, kT2}, 6, 0.30},
    // SvTachycardia: ectopic P close before the QRS
    {{kTachycardiaP, kQ, kR, kS, kT1, kT2}, 6, 0.30},
    // AfConducted: no P
    {{kQ, kR, kS, kT1, kT2}, 5, 0.30},
    // Ventricular0: broad R with a slurred second peak, discordant T
    {{{0.0, 0.176, 1.50, -1.10, PhaseWave::None},
      {0.25, 0.157, 0.50, -0.60, PhaseWave::None},
      {0.50, 0.126, -0.30, 0.25, PhaseWave::None},
      {2.00, 0.47, -0.45, 0.35, PhaseWave::Repolarisation}},
     4,
     0.66},
    // Ventricular1: opposite polarity, notch before the main deflection
    {{{0.0, 0.19, -1.30, 1.40, PhaseWave::None},
      {-0.25, 0.157, -0.40, 0.30, PhaseWave::None},
      {0.38, 0.157, 0.30, -0.50, PhaseWave::None},
      {2.00, 0.47, 0.40, -0.45, PhaseWave::Repolarisation}},
     4,
     0.60},
    // SinusBbb: sinus P, the QRS and T of the block
    {{kSinusP, kBbbR, kBbbR2, kBbbS, kBbbT}, 5, 0.55},
    // SvPrematureBbb, SvTachycardiaBbb, AfConductedBbb
    {{kEctopicP, kBbbR, kBbbR2, kBbbS, kBbbT}, 5, 0.55},
    {{kTachycardiaP, kBbbR, kBbbR2, kBbbS, kBbbT}, 5, 0.55},
    {{kBbbR, kBbbR2, kBbbS, kBbbT}, 4, 0.55},
};

double clamp_rr(double rr_s) {
    return std::clamp(rr_s, 0.3, 2.0);
}

// Cycle-length scaling of a wave's offset and width (seconds per radian).
double seconds_per_rad(PhaseWave::Stretch stretch, double rr_s) {
    const double base = 1.0 / kTwoPi;
    switch (stretch) {
    case PhaseWave::Atrial:
        return base * std::pow(clamp_rr(rr_s), 0.25);
    case PhaseWave::Repolarisation:
        return base * std::sqrt(clamp_rr(rr_s));
    case PhaseWave::None:
        break;
    }
    return base;
}

// Time of the largest |z| of the QRS waves on the lead with the larger R, at
// 60/min, found on a 0.1-ms grid.
double qrs_peak_offset_s(const ShapeDef& def) {
    const PhaseWave* main = nullptr;
    for (int i = 0; i < def.count; ++i)
        if (def.waves[i].theta_rad == 0.0) main = &def.waves[i];
    const int lead = std::abs(main->a1_mv) >= std::abs(main->a2_mv) ? 0 : 1;
    double best_t = 0.0, best = -1.0;
    for (int k = -300; k <= 300; ++k) {
        const double t = k * 1e-4;
        double z = 0.0;
        for (int i = 0; i < def.count; ++i) {
            const PhaseWave& w = def.waves[i];
            if (w.stretch != PhaseWave::None) continue;
            const double d = (t * kTwoPi - w.theta_rad) / w.b_rad;
            z += (lead == 0 ? w.a1_mv : w.a2_mv) * std::exp(-0.5 * d * d);
        }
        if (std::abs(z) > best) {
            best = std::abs(z);
            best_t = t;
        }
    }
    return best_t;
}

} // namespace

BeatShape with_bundle_branch_block(BeatShape shape) {
    switch (shape) {
    case BeatShape::Sinus:
        return BeatShape::SinusBbb;
    case BeatShape::SvPremature:
        return BeatShape::SvPrematureBbb;
    case BeatShape::SvTachycardia:
        return BeatShape::SvTachycardiaBbb;
    case BeatShape::AfConducted:
        return BeatShape::AfConductedBbb;
    default:
        return shape;
    }
}

BeatMorphology::BeatMorphology(double lead1_gain, double lead2_gain)
    : gain_{lead1_gain, lead2_gain} {
    for (int s = 0; s < static_cast<int>(peak_shift_s_.size()); ++s)
        peak_shift_s_[s] = qrs_peak_offset_s(kShapes[s]);
}

BeatWaves BeatMorphology::waves(BeatShape shape, double rr_s, const double qrs_mod[2]) const {
    const int s = static_cast<int>(shape);
    const ShapeDef& def = kShapes[s];
    BeatWaves out;
    out.count = def.count;
    double t_peak_s = 0.0, t_sigma_s = 0.0;
    for (int i = 0; i < def.count; ++i) {
        const PhaseWave& w = def.waves[i];
        const double spr = seconds_per_rad(w.stretch, rr_s);
        const bool qrs = w.stretch == PhaseWave::None;
        Wave& o = out.waves[i];
        o.offset_s = w.theta_rad * spr - peak_shift_s_[s];
        o.sigma_s = w.b_rad * spr;
        o.amp_mv[0] = w.a1_mv * gain_[0] * (qrs ? qrs_mod[0] : 1.0);
        o.amp_mv[1] = w.a2_mv * gain_[1] * (qrs ? qrs_mod[1] : 1.0);
        if (w.stretch == PhaseWave::Repolarisation && t_peak_s == 0.0) {
            t_peak_s = o.offset_s;
            t_sigma_s = o.sigma_s;
        }
    }
    out.j_point_s = def.j_point_rad / kTwoPi - peak_shift_s_[s];
    out.t_peak_s = t_peak_s;
    out.t_end_s = t_peak_s + 2.5 * t_sigma_s;
    return out;
}

} // namespace synth
