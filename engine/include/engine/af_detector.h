#pragma once
// Atrial fibrillation detector: irregularity of consecutive RR intervals.
//
// Per RR interval (ms): d = difference filter(RR); n = level filter(the
// interval one queue place behind the newest); s = smoothing filter(|d / n|);
// c = hysteresis comparator(s). A decider over a sliding window (60 s) keeps
// the intervals with their comparator state and running totals and reports AF
// when the window covers at least 80 % of its width and more than 75 % of the
// covered time is irregular. Episodes open at the oldest beat of the first AF
// window and close at the first non-AF beat once it is older than one window
// without AF coming back; when that first non-AF interval follows a break in
// the chain (unusable beats), the episode ends at the last interval before
// the break instead. Everything in double precision with the constants
// of cfg::AfParameters.
//
// Ectopic-beat filter (on unless the limit is 0): before an interval enters
// the filters, its beat is judged against the recent rhythm, the median of
// the eight intervals before it (all of the chain, left out or not). A beat
// whose interval lies more than the limit below (premature) or above
// (compensatory, missed beat, pause) that median is ectopic: its own interval
// and the interval after it are left out, so the filters and the decider see
// the underlying rhythm. Atrial and ventricular premature beats, bigeminy,
// false beats that split an interval and missed beats no longer read as
// irregular; in fibrillation enough intervals stay in, and they stay
// irregular. A left-out interval is not a break in the chain.
//
// With the filter the episodes also follow the newest intervals themselves:
// the short-term irregularity is the median of |a - b| / (a + b) over the
// last eight pairs of measured intervals that follow each other in the chain
// (no break and no left-out interval between them; in trigeminy there are
// none). The smoothing filter keeps the comparator on for about twenty
// intervals after the rhythm turns regular, and the decider reaches a window
// back: an episode therefore opens eight records before the first record of
// its window whose short-term irregularity reached the comparator's switch-on
// level, ends at the last such record, and AF is not reported once eight
// pairs in a row stayed below that level.
#include "common/af_defaults.h"
#include "common/recording_file.h"
#include "common/recording_records.h"
#include "engine/result_files.h"
#include "engine/running_median.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Difference filter: w = (x - (1 - C) v) / (C + 1); y = (w - v) C; v = w.
// With C = 1, half the difference of successive inputs.
class DifferenceFilter {
  public:
    DifferenceFilter(double c, double start) : c_(c), v_(start / 2) {}
    double step(double x);

  private:
    double c_, v_;
};

// First-order filter: w = (x - a2 v) / a1; y = w + v; v = w. With a1 = 41,
// a2 = -39 a low-pass of gain 1 whose output starts at the start value.
class FirstOrderFilter {
  public:
    FirstOrderFilter(double a1, double a2, double start) : a1_(a1), a2_(a2), v_(start / 2) {}
    double step(double x);

  private:
    double a1_, a2_, v_;
};

// Switches on at y >= high, off at y <= low.
class HysteresisComparator {
  public:
    HysteresisComparator(double high, double low) : high_(high), low_(low) {}
    bool step(double y);
    bool on() const { return on_; }

  private:
    double high_, low_;
    bool on_ = false;
};

struct RrRecord {
    std::int64_t rr_ms = 0;
    bool irregular = false;       // comparator on
    std::uint32_t beat_index = 0; // beat that ends the interval
    std::int64_t time_ms = 0;     // its time
    bool short_term_irregular = false; // with the filter: the newest pairs themselves irregular
};

// Sliding window of RR records with running totals (integer ms).
class AfDecider {
  public:
    AfDecider(int width_ms, double filling_coefficient)
        : width_ms_(width_ms), filling_(filling_coefficient) {}
    // Appends the record, drops what fell out of the window; true for AF.
    bool add(const RrRecord& record);
    const RrRecord& oldest() const { return window_.front(); }
    const std::deque<RrRecord>& records() const { return window_; }
    std::int64_t covered_ms() const { return covered_ms_; }
    std::int64_t irregular_ms() const { return irregular_ms_; }
    // Time of the window's records whose short-term irregularity was on.
    std::int64_t short_term_irregular_ms() const { return short_term_irregular_ms_; }

  private:
    int width_ms_;
    double filling_;
    std::deque<RrRecord> window_;
    std::int64_t covered_ms_ = 0;
    std::int64_t irregular_ms_ = 0;
    std::int64_t short_term_irregular_ms_ = 0;
};

// First and last beat index (block 21 order) of an episode.
// An episode as block 24 stores it: the indices of its first and last beats.
using AfEpisode = rec::AfBeatPair;

// A beat takes part in the RR chain when its class bits are 0 or 1 and its
// class code is not one of those counted apart (124..127: the noise mark 0x7D,
// lead-off).
bool is_af_usable(std::uint32_t beat_word);

class AfDetector {
  public:
    explicit AfDetector(const cfg::AfParameters& parameters = cfg::kAfDefaults);
    void start(std::size_t beat_count);
    void feed_beat(std::int64_t time_ms, bool usable);
    // Closes an episode still open (at its end candidate, else at the last
    // beat with an interval) and returns the episodes in time order.
    std::vector<AfEpisode> finish();

    // Observation for tests and measurements.
    bool comparator_on() const { return comparator_.on(); }
    double last_smoothed() const { return last_smoothed_; }
    std::size_t intervals() const { return intervals_; } // formed in the chain
    std::size_t irregular_intervals() const { return irregular_intervals_; }

    std::size_t left_out_intervals() const { return left_out_intervals_; }

  private:
    void on_interval(std::int64_t rr_ms, std::int64_t time_ms);
    // Ectopic filter: decides about the waiting interval, given the interval
    // after it (none after a break or at the end); measures it unless left out.
    void judge_pending(std::optional<std::int64_t> next_rr_ms);
    // The filters, the comparator, the decider and the episodes for one interval.
    void measure(const RrRecord& interval);
    void bookkeep(bool af, const RrRecord& record, bool after_break);

    cfg::AfParameters p_;
    DifferenceFilter difference_;
    FirstOrderFilter level_;
    FirstOrderFilter smoothing_;
    HysteresisComparator comparator_;
    AfDecider decider_;
    std::optional<std::int64_t> queued_rr_ms_[2]; // [0] newest, [1] one place behind
    std::uint32_t beats_ = 0;                     // beats fed
    bool previous_usable_ = false;
    std::int64_t previous_time_ms_ = 0;
    double last_smoothed_ = 0;
    std::size_t intervals_ = 0, irregular_intervals_ = 0;
    std::vector<AfEpisode> episodes_;
    bool open_ = false;
    std::uint32_t open_first_ = 0;
    std::uint32_t last_interval_beat_ = 0;
    std::optional<RrRecord> end_candidate_;
    std::optional<RrRecord> last_record_; // the interval fed before the current one
    bool unusable_since_record_ = false;  // a chain break since the last record
    // Ectopic-beat filter: the last eight intervals of the chain (ring) and
    // whether the beat that starts the next interval was ectopic.
    RunningMedian<std::int64_t, 8> recent_rr_ms_;
    bool previous_beat_ectopic_ = false;
    std::optional<RrRecord> pending_; // the interval waiting for the next one
    std::size_t left_out_intervals_ = 0;
    bool left_out_since_record_ = false;
    // Short-term irregularity (with the filter only).
    bool short_term_step(RrRecord& record, bool follows_in_chain);
    std::uint32_t episode_first_beat() const;
    std::uint32_t episode_last_beat(std::uint32_t candidate_beat) const;
    RunningMedian<double, 8> pair_ratios_;
    // Sinus arrhythmia: the intervals swing up and down with breathing, an
    // oscillation the two intervals before each one predict (a sinusoid
    // obeys x[k] = 2 cos(w) x[k-1] - x[k-2]); in fibrillation each interval
    // is new. The newest kPredictionTriples runs of three neighbouring
    // intervals of the chain (ms) and the time of their newest beat; those
    // of the last kPredictionSpanMs count (the ectopic filter breaks the
    // chain often in fibrillation, and triples from the rhythm before its
    // onset would be predictable).
    bool predictable_variation(std::int64_t now_ms) const;
    static constexpr std::size_t kPredictionTriples = 32;
    static constexpr std::int64_t kPredictionSpanMs = 30000;
    std::array<std::array<double, 3>, kPredictionTriples> triples_{};
    std::array<std::int64_t, kPredictionTriples> triple_times_ms_{};
    std::size_t triples_count_ = 0;
    std::optional<double> chain_rr_[2]; // the two intervals before, in the chain
    std::optional<std::uint32_t> last_short_term_irregular_beat_;
    int short_term_regular_pairs_ = 0; // pairs in a row below the switch-on level
};

// Runs the detector over a beat table (time = position x 5 ms). `progress`
// gets 0..50 after each chunk of 512 words.
std::vector<AfEpisode> detect_af_episodes(std::span<const std::uint32_t> beat_words,
                                          const cfg::AfParameters& parameters = cfg::kAfDefaults,
                                          const std::function<void(int)>& progress = {});

// Block 24: the episodes as consecutive u32 pairs (first, last).
std::vector<std::uint8_t> encode_af_block(std::span<const AfEpisode> episodes);
std::vector<AfEpisode> decode_af_block(std::span<const std::uint8_t> bytes);

// Room of a newly made block 24: 1440 episodes plus one byte.
inline constexpr std::uint32_t kAfBlockRoomBytes = 11520 + 1;

// Creates block 24 when the directory has none: the file is extended by
// 11521 zero bytes, an entry (id 24, size 0, offset = the old file length)
// is appended to the directory and the entry count raised. Refused (nothing
// written) when the directory is full, when the new count would stay below
// 24 (an id above the count makes the file unreadable) or when the offset
// would not fit 24 bits. `created` tells whether a block was made.
FileStatus ensure_af_block(rec::RecordingFile& file, bool* created = nullptr);

// Writes the episodes into block 24 (made first when missing) and sets its
// size; episodes beyond the block's room are left out.
FileStatus write_af_episodes(rec::RecordingFile& file, std::span<const AfEpisode> episodes);

} // namespace engine
