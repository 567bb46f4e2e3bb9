#include "fibrillation_wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ecg_renderer.h"

namespace synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFadeS = 0.2;

// Ornstein-Uhlenbeck step over dt with time constant tau and stationary sd.
double ou_step(double x, double dt, double tau_s, double sd, Prng& rng) {
    const double a = std::exp(-dt / tau_s);
    return a * x + sd * std::sqrt(1.0 - a * a) * rng.fast_normal();
}

void add_stretch(EcgRenderer& ecg, const VfStretch& s, Prng& rng) {
    const int rate = ecg.rate_hz();
    const double dt = 1.0 / rate;
    const auto size = ecg.lead(0).size();
    const auto first = static_cast<std::size_t>(std::max(0.0, std::round(s.start_s * rate)));
    const auto last = std::min(size, static_cast<std::size_t>(std::round(s.end_s * rate)));
    const double mean_hz = s.rate_bpm / 60.0;
    double phase = rng.uniform(0.0, kTwoPi);
    double rate_dev = 0.0, size_dev[2] = {0.0, 0.0};
    const double base_mv[2] = {s.flutter ? rng.uniform(1.3, 1.7) : 0.7,
                               s.flutter ? rng.uniform(1.0, 1.4) : 0.55};
    const double lead_phase = rng.uniform(0.3, 1.2); // the leads see the wave from other angles
    for (std::size_t n = first; n < last; ++n) {
        const double t = static_cast<double>(n) * dt;
        double hz = mean_hz;
        double amp[2] = {base_mv[0], base_mv[1]};
        if (s.flutter) {
            rate_dev = ou_step(rate_dev, dt, 2.0, 0.03, rng);
            hz *= 1.0 + rate_dev;
            for (int c = 0; c < 2; ++c) {
                size_dev[c] = ou_step(size_dev[c], dt, 2.0, 0.06, rng);
                amp[c] *= 1.0 + size_dev[c];
            }
        } else {
            rate_dev = ou_step(rate_dev, dt, 0.7, 0.3, rng);
            hz = std::clamp(hz * std::exp(rate_dev), 2.5, 500.0 / 60.0);
            for (int c = 0; c < 2; ++c) {
                size_dev[c] = ou_step(size_dev[c], dt, 1.5, 0.45, rng);
                amp[c] = std::clamp(amp[c] * std::exp(size_dev[c]), 0.2, 1.2);
            }
        }
        phase += kTwoPi * hz * dt;
        const double fade =
            std::clamp(std::min(t - s.start_s, s.end_s - t) / kFadeS, 0.0, 1.0);
        const double w0 = std::sin(phase) + 0.15 * std::sin(2.0 * phase + 0.7);
        const double w1 = std::sin(phase + lead_phase) + 0.15 * std::sin(2.0 * phase + 1.9);
        ecg.lead(0)[n] += static_cast<float>(fade * amp[0] * w0);
        ecg.lead(1)[n] += static_cast<float>(fade * amp[1] * w1);
    }
}

} // namespace

void add_fibrillation_waves(EcgRenderer& ecg, const std::vector<VfStretch>& stretches, Prng rng) {
    for (const VfStretch& s : stretches)
        add_stretch(ecg, s, rng);
}

} // namespace synth
