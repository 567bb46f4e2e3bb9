#include "rhythm_planner.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// A sinus impulse that reaches the ventricles sooner than this fraction of the
// RR interval after the last beat finds them refractory and is hidden (this
// is what makes the pause after a ventricular beat compensatory).
constexpr double kRefractoryFraction = 0.6;
// Keep beats away from the very ends so that every beat is whole.
constexpr double kEdgeMargin_s = 0.5;

} // namespace

RhythmPlanner::RhythmPlanner(const ControlSignals& control, Prng rng)
    : control_(control), rng_(rng) {
    coupling_[0] = rng_.uniform(0.56, 0.64);
    coupling_[1] = rng_.uniform(0.62, 0.70);
}

void RhythmPlanner::plan(const Scenario& scenario, double duration_s) {
    duration_s_ = duration_s;
    beats_.clear();
    rhythm_.clear();
    episodes_.clear();
    af_.clear();
    vf_.clear();
    bbb_.clear();
    for (const Episode& ep : scenario.episodes)
        if (ep.kind == EpisodeKind::BundleBranchBlock) bbb_.push_back({ep.start_s, ep.end_s});
    af_ventricular_.clear();
    for (const Episode& ep : scenario.episodes)
        if (ep.kind == EpisodeKind::AfVentricularBeats)
            af_ventricular_.push_back({ep.start_s, ep.end_s, ep.value});
    av_block_.clear();
    sinus_arrhythmia_.clear();
    for (const Episode& ep : scenario.episodes) {
        if (ep.kind == EpisodeKind::AvBlock) av_block_.push_back({ep.start_s, ep.end_s, ep.value});
        if (ep.kind == EpisodeKind::SinusArrhythmia)
            sinus_arrhythmia_.push_back({ep.start_s, ep.end_s, ep.value});
    }
    beats_.reserve(static_cast<std::size_t>(duration_s * 1.4) + 16);
    t_sinus_next_s_ = kEdgeMargin_s + rng_.uniform(0.0, 0.5);
    double busy_until_s = -1.0;
    for (const Episode& ep : scenario.episodes) {
        EpisodeTruth et;
        et.episode = ep;
        et.first_beat_s = ep.start_s;
        et.last_beat_s = ep.end_s;
        if (!is_rhythm_episode(ep.kind)) {
            et.produced = ep.start_s < duration_s;
        } else if (ep.start_s > busy_until_s && ep.end_s < duration_s - 5.0) {
            run_episode(et);
            busy_until_s = std::max(ep.end_s, last_time());
        }
        episodes_.push_back(et);
    }
    sinus_until(duration_s - kEdgeMargin_s);
}

void RhythmPlanner::run_episode(EpisodeTruth& et) {
    const Episode& ep = et.episode;
    sinus_until(ep.start_s);
    episode_first_beat_ = beats_.size();
    switch (ep.kind) {
    case EpisodeKind::VentricularBeat:
        ventricular_group(ep, 1, 0.0);
        break;
    case EpisodeKind::VentricularCouplet:
        ventricular_group(ep, 2, rng_.uniform(0.40, 0.48));
        break;
    case EpisodeKind::VentricularRun:
        ventricular_group(ep, static_cast<int>(ep.value), rng_.uniform(0.38, 0.46));
        break;
    case EpisodeKind::VentricularTachycardia:
        tachycardia(ep, kVentricularBeat, ventricular_shape(0.0), "(VT");
        break;
    case EpisodeKind::Bigeminy:
        bigeminy(ep);
        break;
    case EpisodeKind::SupraventricularBeat:
        supraventricular_group(ep, 1, 0.0);
        break;
    case EpisodeKind::SupraventricularCouplet:
        supraventricular_group(ep, 2, rng_.uniform(0.38, 0.44));
        break;
    case EpisodeKind::SupraventricularRun:
        supraventricular_group(ep, static_cast<int>(ep.value), rng_.uniform(0.36, 0.42));
        break;
    case EpisodeKind::SupraventricularTachycardia:
        tachycardia(ep, kSupraventricularBeat, BeatShape::SvTachycardia, "(SVTA");
        break;
    case EpisodeKind::AtrialFibrillation:
        atrial_fibrillation(ep);
        break;
    case EpisodeKind::Pause:
        pause(ep);
        break;
    case EpisodeKind::VentricularFlutter:
    case EpisodeKind::VentricularFibrillation:
        ventricular_fibrillation(ep);
        et.produced = true; // it has no beats of its own: its times are the scripted ones
        return;
    default:
        return;
    }
    if (beats_.size() > episode_first_beat_) {
        et.produced = true;
        et.first_beat_s = beats_[episode_first_beat_].time_s;
        et.last_beat_s = beats_.back().time_s;
    }
}

double RhythmPlanner::premature_time(double start_s, double coupling_fraction,
                                     double max_coupling_s) {
    while (true) {
        const double rr = control_.sinus_rr_s(last_time());
        const double t = last_time() + std::min(coupling_fraction * rr, max_coupling_s);
        if (t >= start_s) return t;
        if (next_sinus_beat() > duration_s_) return duration_s_;
        episode_first_beat_ = beats_.size(); // that sinus beat is not part of the episode
    }
}

BeatShape RhythmPlanner::ventricular_shape(double focus) const {
    return focus >= 0.5 ? BeatShape::Ventricular1 : BeatShape::Ventricular0;
}

void RhythmPlanner::ventricular_group(const Episode& ep, int count, double interval_s) {
    const bool run = ep.kind == EpisodeKind::VentricularRun;
    const double focus = run ? 0.0 : ep.value;
    const int f = focus >= 0.5 ? 1 : 0;
    double t = premature_time(ep.start_s, coupling_[f] * (1.0 + 0.02 * rng_.normal()), 10.0);
    for (int i = 0; i < count; ++i) {
        emit(t, kVentricularBeat, ventricular_shape(focus), nullptr);
        t += interval_s * (1.0 + 0.03 * rng_.normal());
    }
    // The sinus node goes on undisturbed; impulses during refractoriness are hidden.
}

void RhythmPlanner::supraventricular_group(const Episode& ep, int count, double interval_s) {
    // Paired and running beats must come fast enough to read as a salvo.
    const double max_coupling_s = count > 1 ? interval_s + 0.04 : 10.0;
    double t = premature_time(ep.start_s, rng_.uniform(0.62, 0.72), max_coupling_s);
    for (int i = 0; i < count; ++i) {
        emit(t, kSupraventricularBeat, BeatShape::SvPremature, nullptr);
        t += interval_s * (1.0 + 0.02 * rng_.normal());
    }
    // The ectopic impulse resets the sinus node: the next beat follows after
    // about one cycle (no compensatory pause); or, in a sick sinus node, it
    // suppresses it for the scripted pause.
    t_sinus_next_s_ = last_time() + (ep.kind == EpisodeKind::SupraventricularBeat && ep.value > 0.0
                                         ? ep.value
                                         : 1.05 * control_.sinus_rr_s(last_time()));
}

void RhythmPlanner::tachycardia(const Episode& ep, char label, BeatShape shape, const char* aux) {
    const double interval_s = 60.0 / ep.value;
    double t = premature_time(ep.start_s, 0.6, std::max(interval_s, 0.3));
    do {
        emit(t, label, shape, aux);
        t += interval_s * (1.0 + 0.015 * rng_.normal());
    } while (t <= ep.end_s);
    // Overdrive suppression: the sinus node takes a little longer to resume.
    t_sinus_next_s_ = last_time() + 1.25 * control_.sinus_rr_s(last_time());
}

void RhythmPlanner::bigeminy(const Episode& ep) {
    const int f = ep.value >= 0.5 ? 1 : 0;
    while (true) {
        const double t_n = next_sinus_beat("(B", ep.end_s);
        if (t_n > ep.end_s) break;
        const double t_v =
            t_n + coupling_[f] * control_.sinus_rr_s(t_n) * (1.0 + 0.02 * rng_.normal());
        if (t_v > ep.end_s) break;
        emit(t_v, kVentricularBeat, ventricular_shape(ep.value), "(B");
    }
}

void RhythmPlanner::atrial_fibrillation(const Episode& ep) {
    // Fibrillation starts at the scripted time; the first conducted beat
    // follows shortly, once the ventricles are no longer refractory.
    const double f_start_s = std::max(ep.start_s, last_time() + 0.05);
    double t = std::max(ep.start_s + rng_.uniform(0.05, 0.4), last_time() + 0.35);
    while (t <= ep.end_s) {
        // The ventricular response follows the sinus trend (slower at night).
        const double trend = control_.sinus_rr_s(t) * 75.0 / 60.0;
        const double mean_rr_s = 60.0 / ep.value * std::clamp(trend, 0.8, 1.3);
        const double share = af_ventricular_share(t);
        if (share > 0.0 && rng_.uniform(0.0, 1.0) < share) {
            // A ventricular beat early in the cycle; the next conducted beat
            // comes late (the AV node is refractory after it).
            const double tv = last_time() + std::max(0.3, mean_rr_s * rng_.uniform(0.5, 0.75));
            if (tv > ep.end_s) break;
            const double focus = rng_.uniform(0.0, 1.0) < 0.5 ? 0.0 : 1.0;
            emit(tv, kVentricularBeat, ventricular_shape(focus), "(AFIB");
            t = std::max(t, tv + mean_rr_s * rng_.uniform(1.0, 1.4));
            continue;
        }
        emit(t, kNormalBeat, BeatShape::AfConducted, "(AFIB");
        t += std::clamp(mean_rr_s * (1.0 + 0.24 * rng_.normal()), 0.32, 2.0);
    }
    af_.push_back({f_start_s, last_time() + 0.05});
    t_sinus_next_s_ = last_time() + 1.1 * control_.sinus_rr_s(last_time());
}

double RhythmPlanner::af_ventricular_share(double t_s) const {
    for (const ShareStretch& s : af_ventricular_)
        if (t_s >= s.start_s && t_s <= s.end_s) return s.share;
    return 0.0;
}

double RhythmPlanner::breathing(double t_s) const {
    constexpr double kTwoPi = 6.283185307179586;
    for (const ShareStretch& s : sinus_arrhythmia_)
        if (t_s >= s.start_s && t_s <= s.end_s)
            return 1.0 + s.share * std::sin(kTwoPi * t_s / 4.5);
    return 1.0;
}

bool RhythmPlanner::conducted(double t_s) {
    for (const ShareStretch& s : av_block_) {
        if (t_s < s.start_s || t_s > s.end_s) continue;
        const long ratio = std::lround(s.share);
        return impulses_in_block_++ % ratio == 0;
    }
    impulses_in_block_ = 0;
    return true;
}

void RhythmPlanner::pause(const Episode& ep) {
    const double before_s = next_sinus_beat();
    if (before_s > duration_s_) return;
    episode_first_beat_ = beats_.size() - 1;
    emit(before_s + (ep.end_s - ep.start_s), kNormalBeat, BeatShape::Sinus, "(N");
    t_sinus_next_s_ = last_time() + control_.sinus_rr_s(last_time());
}

void RhythmPlanner::ventricular_fibrillation(const Episode& ep) {
    // The beats before it were emitted up to start_s; one closer than 0.3 s
    // would merge into the first wave, so it is dropped.
    while (!beats_.empty() && beats_.back().time_s > ep.start_s - 0.3)
        beats_.pop_back();
    const bool flutter = ep.kind == EpisodeKind::VentricularFlutter;
    vf_.push_back({ep.start_s, ep.end_s, flutter, ep.value});
    rhythm_.push_back({ep.start_s, flutter ? "(VFL" : "(VF"});
    // Sinus rhythm (after the shock, or on its own) resumes about a second later.
    t_sinus_next_s_ = ep.end_s + rng_.uniform(0.8, 1.4);
}

void RhythmPlanner::sinus_until(double t_stop_s, const char* aux) {
    t_stop_s = std::min(t_stop_s, duration_s_ - kEdgeMargin_s);
    while (t_sinus_next_s_ < t_stop_s) {
        const double t = t_sinus_next_s_;
        const double rr = sinus_rr(t);
        t_sinus_next_s_ += rr;
        if (!conducted(t)) continue;
        if (beats_.empty() || t - last_time() >= kRefractoryFraction * rr)
            emit(t, kNormalBeat, BeatShape::Sinus, aux);
    }
}

double RhythmPlanner::next_sinus_beat(const char* aux, double limit_s) {
    const std::size_t before = beats_.size();
    limit_s = std::min(limit_s, duration_s_ - kEdgeMargin_s);
    while (beats_.size() == before && t_sinus_next_s_ < limit_s)
        sinus_until(t_sinus_next_s_ + 1e-6, aux);
    return beats_.size() > before ? last_time() : duration_s_ + 1.0;
}

void RhythmPlanner::emit(double t_s, char label, BeatShape shape, const char* aux) {
    if (t_s >= duration_s_ - kEdgeMargin_s) return;
    for (const AfStretch& b : bbb_)
        if (t_s >= b.start_s && t_s <= b.end_s) shape = with_bundle_branch_block(shape);
    beats_.push_back({t_s, label, shape});
    if (aux == nullptr && rhythm_.empty()) aux = "(N";
    if (aux != nullptr && (rhythm_.empty() || rhythm_.back().aux != aux))
        rhythm_.push_back({t_s, aux});
}

} // namespace synth
