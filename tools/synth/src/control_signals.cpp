#include "control_signals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kDt = 1.0 / ControlSignals::kGridRateHz;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Sleep from about 23:00 to 06:30 with half-hour transitions: 0 awake, 1 asleep.
double night_level(double time_of_day_s) {
    const double h = std::fmod(time_of_day_s / 3600.0, 24.0);
    auto logistic = [](double x) { return 1.0 / (1.0 + std::exp(-x)); };
    // Hours after noon, so that the night is one interval (11 .. 18.5 h) far
    // from the wrap-around.
    const double since_noon = std::fmod(h - 12.0 + 24.0, 24.0);
    return logistic((since_noon - 11.0) / 0.25) * logistic((18.5 - since_noon) / 0.25);
}

// Ornstein-Uhlenbeck step: time constant tau_s, stationary deviation sd.
double ou_step(double x, double tau_s, double sd, Prng& rng) {
    const double a = std::exp(-kDt / tau_s);
    return a * x + sd * std::sqrt(1.0 - a * a) * rng.fast_normal();
}

// Zero-mean narrow-band noise around centre_hz (a resonator driven by white
// noise), scaled to unit RMS.
std::vector<double> narrow_band(std::size_t n, double centre_hz, double bandwidth_hz, Prng& rng) {
    const double r = std::exp(-std::numbers::pi * bandwidth_hz * kDt);
    const double a1 = 2.0 * r * std::cos(kTwoPi * centre_hz * kDt);
    const double a2 = -r * r;
    std::vector<double> x(n, 0.0);
    double y1 = 0.0, y2 = 0.0, energy = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double y = a1 * y1 + a2 * y2 + rng.normal();
        y2 = y1;
        y1 = y;
        x[i] = y;
        energy += y * y;
    }
    const double rms = std::sqrt(energy / static_cast<double>(std::max<std::size_t>(n, 1)));
    if (rms > 0.0)
        for (auto& v : x)
            v /= rms;
    return x;
}

} // namespace

ControlSignals::ControlSignals(double duration_s, double start_time_of_day_s, Prng rng)
    : points_(static_cast<std::size_t>(std::ceil(duration_s * kGridRateHz)) + 2) {
    make_heart_rate(start_time_of_day_s, rng);
    make_respiration(rng);
    make_rr(rng);
    make_baseline(rng);
}

void ControlSignals::make_heart_rate(double start_time_of_day_s, Prng& rng) {
    night_.resize(points_);
    hr_bpm_.resize(points_);
    activity_.resize(points_);
    const double day_bpm = rng.uniform(72.0, 82.0);
    const double night_bpm = rng.uniform(54.0, 62.0);
    // A few exercise bouts (walking, stairs) while awake.
    struct Bout {
        double centre_s, half_width_s, extra_bpm;
    };
    std::vector<Bout> bouts;
    const double duration_s = static_cast<double>(points_) * kDt;
    const int bout_count = rng.poisson(3.0 * duration_s / 86400.0);
    for (int i = 0; i < bout_count; ++i)
        bouts.push_back(
            {rng.uniform(0.0, duration_s), rng.uniform(300.0, 900.0), rng.uniform(20.0, 40.0)});
    double wander_bpm = 0.0;
    for (std::size_t i = 0; i < points_; ++i) {
        const double t = static_cast<double>(i) * kDt;
        const double night = night_level(start_time_of_day_s + t);
        wander_bpm = ou_step(wander_bpm, 600.0, 4.0, rng);
        double exercise = 0.0;
        for (const auto& b : bouts) {
            const double x = (t - b.centre_s) / b.half_width_s;
            if (std::abs(x) < 1.0)
                exercise +=
                    (1.0 - night) * b.extra_bpm * 0.5 * (1.0 + std::cos(std::numbers::pi * x));
        }
        night_[i] = night;
        const double awake_wander = wander_bpm * (1.0 - 0.6 * night);
        hr_bpm_[i] = day_bpm + (night_bpm - day_bpm) * night + awake_wander + exercise;
        const double act = (1.0 - night) * (0.25 + awake_wander / 16.0) + exercise / 40.0;
        activity_[i] = static_cast<float>(std::clamp(act, 0.0, 1.0));
    }
}

void ControlSignals::make_respiration(Prng& rng) {
    resp_phase_rad_.resize(points_);
    double offset_hz = 0.0, phase = rng.uniform(0.0, kTwoPi);
    for (std::size_t i = 0; i < points_; ++i) {
        offset_hz = ou_step(offset_hz, 60.0, 0.02, rng);
        const double f_hz = 0.26 - 0.05 * night_[i] + 0.08 * activity_[i] + offset_hz;
        resp_phase_rad_[i] = phase;
        phase += kTwoPi * std::clamp(f_hz, 0.12, 0.5) * kDt;
    }
}

void ControlSignals::make_rr(Prng& rng) {
    // LF: narrow band at ~0.1 Hz (Mayer waves); HF: respiratory sinus arrhythmia.
    const auto lf = narrow_band(points_, 0.1, 0.03, rng);
    rr_s_.resize(points_);
    for (std::size_t i = 0; i < points_; ++i) {
        const double night = night_[i];
        const double lf_fraction = 0.025 + 0.01 * night;
        const double hf_fraction = (0.015 + 0.035 * night) * (1.0 - 0.7 * activity_[i]);
        const double mean_rr_s = 60.0 / std::clamp(hr_bpm_[i], 35.0, 180.0);
        rr_s_[i] =
            mean_rr_s * (1.0 + lf_fraction * lf[i] + hf_fraction * std::sin(resp_phase_rad_[i]));
    }
}

void ControlSignals::hold_sinus_rate(double start_s, double end_s, double bpm) {
    constexpr double kRampS = 5.0;
    for (std::size_t i = 0; i < points_; ++i) {
        const double t = static_cast<double>(i) / kGridRateHz;
        if (t < start_s - kRampS || t > end_s + kRampS) continue;
        const double w = std::clamp(std::min(t - (start_s - kRampS), end_s + kRampS - t) / kRampS, 0.0, 1.0);
        const double trend_bpm = std::clamp(hr_bpm_[i], 35.0, 180.0);
        const double target_bpm = trend_bpm + w * (bpm - trend_bpm);
        rr_s_[i] *= trend_bpm / target_bpm;
    }
}

void ControlSignals::make_baseline(Prng& rng) {
    const double resp_mv[2] = {rng.uniform(0.02, 0.05), rng.uniform(0.03, 0.08)};
    for (int lead = 0; lead < 2; ++lead) {
        auto& b = baseline_mv_[lead];
        b.resize(points_);
        double slow = 0.0, fast = 0.0;
        for (std::size_t i = 0; i < points_; ++i) {
            slow = ou_step(slow, 30.0, 0.08, rng);
            fast = ou_step(fast, 3.0, 0.03 + 0.05 * activity_[i], rng);
            b[i] = static_cast<float>(slow + fast +
                                      resp_mv[lead] * std::sin(resp_phase_rad_[i] + lead));
        }
    }
}

double ControlSignals::at(const std::vector<double>& grid, double t_s) const {
    const double x = std::max(0.0, t_s * kGridRateHz);
    const std::size_t i = std::min(static_cast<std::size_t>(x), points_ - 2);
    const double f = std::min(x - static_cast<double>(i), 1.0);
    return grid[i] + (grid[i + 1] - grid[i]) * f;
}

double ControlSignals::at(const std::vector<float>& grid, double t_s) const {
    const double x = std::max(0.0, t_s * kGridRateHz);
    const std::size_t i = std::min(static_cast<std::size_t>(x), points_ - 2);
    const double f = std::min(x - static_cast<double>(i), 1.0);
    return grid[i] + (grid[i + 1] - grid[i]) * f;
}

} // namespace synth
