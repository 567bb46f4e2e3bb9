#pragma once
// The walk of the arrhythmia stage over the beat table: ventricular patterns
// from a four-beat register, pauses, supraventricular prematurity and
// tachycardia from the RR intervals of non-ventricular beats, unusable
// stretches, and the closing at form-28 class-1 marker beats.
//
// Positions in 1/200 s, event times in 0.1 s, limits in 1/200 s.
// b[-1] is the newest non-excluded beat, b[-4] the oldest of the register's
// four; the register holds 1 for a ventricular beat, newest in bit 0.
#include "engine/beat_word.h"
#include "engine/event_record.h"
#include "engine/non_ecg_signal.h"
#include "engine/running_median.h"
#include "engine/segment_source.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine {

struct ArrhythmiaLimits {
    std::uint32_t tachycardia_rr_units = 80;       // T: an interval <= T is fast
    std::uint32_t pause_units = 480;               // P: an interval >= P is a pause
    std::uint32_t prematurity_factor_percent = 80; // Q = 100 - prematurity percent
};

// From the run parameters: T = 12000 / rate (rate at least 1), P as given,
// Q = 100 - percent.
ArrhythmiaLimits arrhythmia_limits(int tachycardia_bpm, int pause_limit_5ms,
                                   int prematurity_percent);

// Class code 0x71 (form 28, class 1): top byte 0xE2 or 0xE3.
constexpr bool is_form28_marker(std::uint32_t word) {
    return beat_class_code(word) == 0x71;
}

// The last N values, newest first through at(1).
template <std::size_t N> class Ring {
  public:
    void push(std::uint32_t v) {
        head_ = (head_ + 1) % N;
        v_[head_] = v;
    }
    std::uint32_t at(std::size_t k) const { return v_[(head_ + N - (k - 1) % N) % N]; }

  private:
    std::array<std::uint32_t, N> v_{};
    std::size_t head_ = 0;
};

class ArrhythmiaWalker {
  public:
    ArrhythmiaWalker(const ArrhythmiaLimits& limits, ClockTime recording_start, EventList& events);

    // One word of the beat table, in order; `in_af` when the beat lies in an
    // atrial fibrillation episode.
    void feed(std::uint32_t beat_index, std::uint32_t word, bool in_af);
    // Ventricular flutter/fibrillation episodes (samples at 50 /s, in
    // order), given before the first feed(). The beat table shows them only
    // as beat-free stretches; each is written as a ventricular tachycardia
    // event (no kind of its own yet) instead of an artefact event.
    void set_vf_episodes(std::span<const SampleStretch> episodes);
    // Closes open bigeminy, ventricular and supraventricular tachycardia and
    // an unusable stretch that reaches the end of the table.
    void finish();

    // Sum of the unusable stretches, 1/200 s (the same for both channels).
    std::uint64_t lost_signal_units() const { return lost_signal_units_; }
    // Beats found supraventricular (premature beats, tachycardia beats).
    const std::vector<std::uint32_t>& supraventricular_beats() const { return sv_beats_; }

  private:
    // Ring access: b(k) all non-excluded beats, nv(k)/rr(k) non-ventricular
    // beats and their intervals, nv_index(k) their beat indices.
    std::uint32_t b(std::size_t k) const { return beats_.at(k); }
    std::uint32_t nv(std::size_t k) const { return nv_pos_.at(k); }
    std::uint32_t rr(std::size_t k) const { return nv_rr_.at(k); }

    void emit(std::uint8_t kind, std::uint32_t start_pos, std::uint32_t end_pos,
              bool raise_on_equal = false);
    void emit_times(std::uint8_t kind, std::uint32_t start_01s, std::uint32_t end_01s);
    void close_svt();

    void on_excluded(std::uint32_t pos);
    void close_unusable(std::uint32_t pos);
    void emit_unusable(std::uint32_t end_pos);
    void emit_vf_up_to(std::uint32_t pos);
    void on_ventricular(std::uint32_t pos);
    void on_non_ventricular(std::uint32_t index, std::uint32_t pos, bool in_af);
    void decide_patterns();
    bool bigeminy_goes_on();
    void check_pause();
    void close_before_pause();
    void supraventricular_rules();
    void on_marker(std::uint32_t pos);

    ArrhythmiaLimits lim_;
    ClockTime start_;
    EventList& events_;

    Ring<8> beats_;              // non-excluded beats
    Ring<8> nv_pos_;             // non-ventricular beats
    Ring<8> nv_rr_;              // their intervals
    Ring<8> nv_idx_;             // their beat indices
    std::uint32_t reg_ = 0;      // 8 bits, newest beat in bit 0
    int nonv_count_ = 0;         // consecutive non-ventricular beats, up to 7
    int count_before_pause_ = 0; // nonv_count_ before a pause at the newest beat reset it
    int non_excluded_count_ = 0; // consecutive non-excluded beats, up to 7
    int outside_af_count_ = 0;   // consecutive beats outside AF episodes, up to 7
    bool have_nv_ = false;
    std::uint32_t preceding_pos_ = 0; // the beat before the one being walked
    std::uint32_t current_pos_ = 0;

    bool bigeminy_ = false, vt_ = false, svt_ = false, unusable_ = false;
    bool svt_closed_now_ = false; // the newest interval ended a tachycardia
    bool across_noise_ = false;   // a noise-marked beat since the newest non-ventricular one
    bool noise_since_beat_ = false; // a noise-marked beat since the newest non-excluded one
    std::uint32_t bigeminy_start_ = 0, vt_start_ = 0, svt_start_ = 0, unusable_start_ = 0;

    std::vector<std::pair<std::uint32_t, std::uint32_t>> vf_; // [start, end), 1/200 s
    std::size_t next_vf_ = 0;                                 // the first not yet written

    std::uint64_t lost_signal_units_ = 0;
    std::vector<std::uint32_t> sv_beats_;

    // Prematurity reference: the median of the last eight intervals between
    // consecutive non-ventricular beats (none across a ventricular or
    // excluded beat) that were neither premature nor pauses. Premature
    // intervals stay out, so a run does not drag the reference along, and
    // so do pauses (a step longer than the reference and the interval
    // before, by twice the prematurity share) and dropped beats (1.8 x the
    // reference); after a streak of kMaxPrematureStreak premature or
    // dropped-beat intervals the rhythm is taken as it is and they go in
    // again, until an interval back at the rhythm before brings its
    // reference back. An interval of 2, 3 or 4 times the reference (within
    // kMultiplePercent of it) is the same atrial rhythm with beats not
    // conducted (AV block, blocked P waves): while the dropped-beat streak
    // is within its patience, the cycle it implies (the interval / k) goes
    // in, so the reference follows the atrial rhythm's drift through the
    // block and the rhythm kept to come back to is the one at its end. An
    // interval is premature against the rhythm's own trend when that speeds
    // up gradually (expected_interval).
    void update_prematurity_reference(std::uint32_t interval, bool valid);
    std::uint64_t expected_interval(std::uint64_t a, std::uint64_t b) const;
    void premature_runs(std::uint64_t q);
    void close_run(bool ended);
    void drop_run();
    void end_run_unseen(bool recording_ends = false);
    // A run of at least this many beats cut short by a ventricular beat, by
    // unusable signal or by noise has ended there.
    static constexpr std::size_t kLongRunBeats = 8;
    static constexpr int kMaxPrematureStreak = 64;
    // An interval at least this share (%) of the reference is a dropped beat
    // and stays out of it.
    static constexpr std::uint64_t kDroppedBeatPercent = 180;
    // How near (%) an interval must be to k times the reference to be
    // that rhythm with k - 1 beats not conducted.
    static constexpr std::uint64_t kMultiplePercent = 12;
    // Longest interval of a premature run at most this share (%) of its
    // shortest: the first coupling of an atrial run is often a third longer
    // than the intervals that follow it.
    static constexpr std::uint64_t kRunLikeLengthPercent = 150;
    // An isolated premature beat and a return shorter than the rhythm
    // together at least this share (%) of the reference.
    static constexpr std::uint64_t kResetPairPercent = 115;
    RunningMedian<std::uint32_t, 8> sinus_rr_;
    std::uint32_t reference_ = 0;   // before the newest interval; 0 = not known yet
    bool newest_premature_ = false; // the newest interval is premature (valid intervals only)
    int premature_streak_ = 0;
    int dropped_streak_ = 0;
    // The reference before a streak of premature or dropped-beat intervals
    // went in as the new rhythm, and the intervals it was the median of; 0
    // once the rhythm or the reference is back near it.
    std::uint32_t earlier_rhythm_ = 0;
    RunningMedian<std::uint32_t, 8> earlier_sinus_rr_;
    bool reference_left_ = false; // the reference has left the earlier rhythm since
    // Intervals within this share (%) of a rhythm are that rhythm.
    static constexpr std::uint64_t kSameRhythmPercent = 10;
    // A run of premature beats being followed: beat indices and intervals.
    std::vector<std::uint32_t> run_beats_;
    std::vector<std::uint32_t> run_rr_;
    std::uint32_t run_max_rr_ = 0; // longest interval of the run (its step back is measured from it)
    std::uint32_t run_reference_ = 0; // the prematurity reference when the run began
    bool run_after_svt_ = false;      // the run began where a tachycardia ended
    bool run_slowed_ = false;         // the run's newest interval was a slower one, kept on trial
};

} // namespace engine
