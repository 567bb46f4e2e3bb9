// Beat-by-beat timing of a synthetic recording: the sinus rhythm from the
// control signals, with the scenario's ectopic beats and rhythms laid in.
#pragma once

#include <string>
#include <vector>

#include "beat_morphology.h"
#include "control_signals.h"
#include "synth/prng.h"
#include "synth/scenario.h"
#include "synth/truth.h"

namespace synth {

struct PlannedBeat {
    double time_s; // R peak
    char label;    // N, V or S
    BeatShape shape;
};

// A stretch of atrial fibrillation (f waves replace the P waves).
struct AfStretch {
    double start_s;
    double end_s;
};

// A stretch of ventricular flutter or fibrillation: no beats, the wave of
// fibrillation_wave.h instead.
struct VfStretch {
    double start_s;
    double end_s;
    bool flutter;
    double rate_bpm;
};

class RhythmPlanner {
  public:
    RhythmPlanner(const ControlSignals& control, Prng rng);

    // Plans all beats of [0, duration_s) for the scenario's rhythm episodes.
    void plan(const Scenario& scenario, double duration_s);

    const std::vector<PlannedBeat>& beats() const { return beats_; }
    const std::vector<RhythmChange>& rhythm() const { return rhythm_; }
    const std::vector<EpisodeTruth>& episodes() const { return episodes_; }
    const std::vector<AfStretch>& af_stretches() const { return af_; }
    const std::vector<VfStretch>& vf_stretches() const { return vf_; }

  private:
    void run_episode(EpisodeTruth& et);
    void ventricular_group(const Episode& ep, int count, double interval_s);
    void supraventricular_group(const Episode& ep, int count, double interval_s);
    void tachycardia(const Episode& ep, char label, BeatShape shape, const char* aux);
    void bigeminy(const Episode& ep);
    void atrial_fibrillation(const Episode& ep);
    void pause(const Episode& ep);
    void ventricular_fibrillation(const Episode& ep);

    // Emits conducted sinus beats up to (not including) t_stop_s.
    void sinus_until(double t_stop_s, const char* aux = "(N");
    // Emits the next conducted sinus beat that comes before limit_s and
    // returns its time; returns a time past the end of the recording, and
    // emits nothing, when there is none.
    double next_sinus_beat(const char* aux = "(N", double limit_s = 1e300);
    // Time of an ectopic beat coupled to the last beat (coupling_fraction of
    // the sinus RR, at most max_coupling_s) and not before start_s: sinus
    // beats are emitted until the coupled time reaches start_s.
    double premature_time(double start_s, double coupling_fraction, double max_coupling_s);
    void emit(double t_s, char label, BeatShape shape, const char* aux);
    double last_time() const { return beats_.empty() ? 0.0 : beats_.back().time_s; }
    double sinus_rr(double t_s) {
        return control_.sinus_rr_s(t_s) * breathing(t_s) * (1.0 + 0.004 * rng_.normal());
    }
    // Factor of the sinus interval from the sinus arrhythmia overlays (1 outside them).
    double breathing(double t_s) const;
    // False for a sinus impulse that an AV block overlay keeps from the ventricles.
    bool conducted(double t_s);
    BeatShape ventricular_shape(double focus) const;

    const ControlSignals& control_;
    Prng rng_;
    double duration_s_ = 0.0;
    double t_sinus_next_s_ = 0.0; // when the sinus node fires next
    double coupling_[2];          // coupling interval of each V focus, fraction of RR
    std::vector<PlannedBeat> beats_;
    std::vector<RhythmChange> rhythm_;
    std::vector<EpisodeTruth> episodes_;
    std::vector<AfStretch> af_;
    std::vector<VfStretch> vf_;
    std::vector<AfStretch> bbb_; // stretches of bundle branch block
    struct ShareStretch {
        double start_s, end_s, share;
    };
    std::vector<ShareStretch> af_ventricular_; // ventricular beats inside AF
    std::vector<ShareStretch> av_block_;       // share = conduction ratio
    std::vector<ShareStretch> sinus_arrhythmia_; // share = depth
    long impulses_in_block_ = 0;
    double af_ventricular_share(double t_s) const;
    std::size_t episode_first_beat_ = 0;
};

} // namespace synth
