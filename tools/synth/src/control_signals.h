// Slow signals that steer the synthetic recording, on a 10-Hz grid: the sinus
// RR interval (day/night trend, activity, LF and respiratory modulation), the
// respiration phase, baseline wander of both leads and the activity level.
#pragma once

#include <cstddef>
#include <vector>

#include "synth/prng.h"

namespace synth {

class ControlSignals {
  public:
    static constexpr double kGridRateHz = 10.0;

    // start_time_of_day_s: clock time of t = 0 (for the day/night trend).
    ControlSignals(double duration_s, double start_time_of_day_s, Prng rng);

    // Sinus RR interval at time t (seconds), before beat-to-beat jitter.
    double sinus_rr_s(double t_s) const { return at(rr_s_, t_s); }
    // Respiration phase in radians (grows without bound).
    double respiration_phase_rad(double t_s) const { return at(resp_phase_rad_, t_s); }
    // Baseline wander of lead 0 or 1, in mV.
    double baseline_mv(int lead, double t_s) const { return at(baseline_mv_[lead], t_s); }
    // Physical activity, 0 (asleep) .. 1 (exercise): scales muscle noise.
    double activity(double t_s) const { return at(activity_, t_s); }

    // Holds the mean sinus rate at bpm from start_s to end_s (the LF and
    // respiratory modulation stay), with 5-s ramps from and back to the trend.
    void hold_sinus_rate(double start_s, double end_s, double bpm);

    // Grid values (sample k at k / kGridRateHz), for per-sample interpolation.
    const std::vector<float>& baseline_grid(int lead) const { return baseline_mv_[lead]; }
    const std::vector<float>& activity_grid() const { return activity_; }

  private:
    double at(const std::vector<float>& grid, double t_s) const;
    double at(const std::vector<double>& grid, double t_s) const;
    void make_heart_rate(double start_time_of_day_s, Prng& rng);
    void make_respiration(Prng& rng);
    void make_rr(Prng& rng);
    void make_baseline(Prng& rng);

    std::size_t points_;
    std::vector<double> night_;  // 0 awake .. 1 asleep
    std::vector<double> hr_bpm_; // mean sinus rate (trend + activity)
    std::vector<double> resp_phase_rad_;
    std::vector<double> rr_s_;
    std::vector<float> activity_;
    std::vector<float> baseline_mv_[2];
};

} // namespace synth
