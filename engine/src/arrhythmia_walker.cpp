#include "engine/arrhythmia_walker.h"

#include "engine/beat_word.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kCountCap = 7;
constexpr std::uint32_t kSvIsolatedLength01s = 4; // 0.4 s from the premature beat
constexpr std::uint32_t kSvTrailing01s = 6;       // 0.6 s after the last premature beat
int bump(int count) {
    return std::min(count + 1, kCountCap);
}
} // namespace

ArrhythmiaLimits arrhythmia_limits(int tachycardia_bpm, int pause_limit_5ms,
                                   int prematurity_percent) {
    ArrhythmiaLimits l;
    l.tachycardia_rr_units = static_cast<std::uint32_t>(12000 / std::max(tachycardia_bpm, 1));
    l.pause_units = static_cast<std::uint32_t>(std::max(pause_limit_5ms, 0));
    l.prematurity_factor_percent =
        static_cast<std::uint32_t>(std::clamp(100 - prematurity_percent, 0, 100));
    return l;
}

ArrhythmiaWalker::ArrhythmiaWalker(const ArrhythmiaLimits& limits, ClockTime recording_start,
                                   EventList& events)
    : lim_(limits), start_(recording_start), events_(events) {}

void ArrhythmiaWalker::emit(std::uint8_t kind, std::uint32_t start_pos, std::uint32_t end_pos,
                            bool raise_on_equal) {
    const std::uint32_t end =
        raised_end_01s(event_time_01s(end_pos), preceding_pos_, raise_on_equal);
    emit_times(kind, event_time_01s(start_pos), end);
}

void ArrhythmiaWalker::emit_times(std::uint8_t kind, std::uint32_t start_01s,
                                  std::uint32_t end_01s) {
    if (const auto e = make_event(kind, start_01s, end_01s, start_)) events_.add(*e);
}

// The tachycardia ends with the beat before the one that ends it.
void ArrhythmiaWalker::close_svt() {
    emit(event_kind::kSupraventricularTachycardia, svt_start_, preceding_pos_);
    svt_ = false;
}

void ArrhythmiaWalker::set_vf_episodes(std::span<const SampleStretch> episodes) {
    vf_.clear();
    for (const SampleStretch& e : episodes)
        vf_.emplace_back(static_cast<std::uint32_t>(e.first * kUnitsPerSample),
                         static_cast<std::uint32_t>(e.end * kUnitsPerSample));
    next_vf_ = 0;
}

void ArrhythmiaWalker::emit_vf_up_to(std::uint32_t pos) {
    for (; next_vf_ < vf_.size() && vf_[next_vf_].first <= pos; ++next_vf_)
        emit_times(event_kind::kVentricularTachycardia, event_time_01s(vf_[next_vf_].first),
                   event_time_01s(vf_[next_vf_].second));
}

// The unusable stretch from unusable_start_ to end_pos as artefact, less the
// flutter/fibrillation in it (written as its own event). What is left beside
// an episode is the time the detector takes to find the next beat after it,
// or a stretch of other non-ECG signal joined to it: only pieces of 2 s or
// more are artefact.
void ArrhythmiaWalker::emit_unusable(std::uint32_t end_pos) {
    constexpr std::uint32_t kMinPieceUnits = 2 * 200;
    bool overlaps = false;
    std::uint32_t from = unusable_start_;
    for (const auto& [first, end] : vf_) {
        if (end <= unusable_start_ || first >= end_pos) continue;
        overlaps = true;
        if (first > from && first - from >= kMinPieceUnits) emit(event_kind::kArtefact, from, first);
        from = std::max(from, end);
    }
    if (!overlaps)
        emit(event_kind::kArtefact, unusable_start_, end_pos);
    else if (end_pos > from && end_pos - from >= kMinPieceUnits)
        emit(event_kind::kArtefact, from, end_pos);
}

void ArrhythmiaWalker::feed(std::uint32_t index, std::uint32_t word, bool in_af) {
    emit_vf_up_to(beat_position_units(word));
    if (is_noise_marked(word)) {
        // A short run of premature beats with noise among them is noise,
        // not a run; a long one has ended where the noise begins.
        end_run_unseen();
        // The interval across a beat marked as noise may be two intervals
        // (the marked beat was real): it is no measure of the rhythm.
        across_noise_ = true;
        noise_since_beat_ = true;
        return;
    }
    const std::uint32_t pos = beat_position_units(word);
    current_pos_ = pos;
    const int cls = static_cast<int>(beat_class_code(word) & 3);
    if (is_form28_marker(word)) {
        on_marker(pos);
    } else if (cls == kExcluded) {
        on_excluded(pos);
    } else {
        if (unusable_) close_unusable(pos);
        beats_.push(pos);
        non_excluded_count_ = bump(non_excluded_count_);
        outside_af_count_ = in_af ? 0 : bump(outside_af_count_);
        if (cls == kVentricular)
            on_ventricular(pos);
        else
            on_non_ventricular(index, pos, in_af);
        decide_patterns();
        check_pause();
        noise_since_beat_ = false;
        if (in_af) drop_run();
        if (cls != kVentricular && !in_af) supraventricular_rules();
        count_before_pause_ = 0;
    }
    preceding_pos_ = pos;
}

void ArrhythmiaWalker::on_excluded(std::uint32_t pos) {
    // A long premature run that unusable signal cuts short has ended there
    // as far as can be told; a short one may be false beats in noise.
    end_run_unseen();
    if (svt_) close_svt();
    non_excluded_count_ = 0;
    // RR intervals across unusable signal are not intervals.
    nonv_count_ = 0;
    const bool ventricular_open = (reg_ & 0xF) != 0 || bigeminy_ || vt_;
    if (!unusable_ && !ventricular_open) {
        unusable_ = true;
        unusable_start_ = pos;
    }
}

void ArrhythmiaWalker::close_unusable(std::uint32_t pos) {
    emit_unusable(pos);
    lost_signal_units_ += pos - std::min(pos, unusable_start_);
    unusable_ = false;
}

void ArrhythmiaWalker::on_ventricular(std::uint32_t) {
    end_run_unseen();
    reg_ = ((reg_ << 1) | 1) & 0xFF;
    nonv_count_ = 0;
    if (svt_) close_svt();
}

void ArrhythmiaWalker::on_non_ventricular(std::uint32_t index, std::uint32_t pos, bool in_af) {
    const std::uint32_t interval = have_nv_ && pos >= nv(1) ? pos - nv(1) : 0;
    nv_pos_.push(pos);
    nv_rr_.push(interval);
    nv_idx_.push(index);
    have_nv_ = true;
    // Fibrillation is no rhythm to measure prematurity against, and inside
    // it the reference would only creep upwards (the short intervals count
    // as premature and stay out, the long ones go in): it starts afresh
    // from the intervals after the episode.
    if (in_af) {
        sinus_rr_ = {};
        premature_streak_ = dropped_streak_ = 0;
        earlier_rhythm_ = 0;
    }
    // The beat before was non-ventricular, with no break between.
    update_prematurity_reference(interval, nonv_count_ > 0 && !across_noise_ && !in_af);
    across_noise_ = false;
    reg_ = (reg_ << 1) & 0xFF;
    nonv_count_ = bump(nonv_count_);
    if (svt_) {
        if (interval > lim_.tachycardia_rr_units) {
            close_svt();
            svt_closed_now_ = true; // a premature run may start here
        } else {
            sv_beats_.push_back(index);
        }
    }
}

// Step 5: the four newest beats (1 = ventricular, newest in bit 0).
void ArrhythmiaWalker::decide_patterns() {
    using namespace event_kind;
    if (vt_) {
        if ((reg_ & 0xF) != 0xF) {
            emit(kVentricularTachycardia, vt_start_, b(1));
            vt_ = false;
            reg_ = 0;
        }
        return;
    }
    if (bigeminy_) {
        bigeminy_goes_on();
        return;
    }
    switch (reg_ & 0xF) {
    case 0b0100:
        emit(kVentricularIsolated, b(3), b(2));
        reg_ = 0;
        break;
    case 0b1011:
        emit(kVentricularIsolated, b(4), b(3));
        reg_ &= ~0x8u;
        break;
    case 0b1100:
        emit(kVentricularCouplet, b(4), b(2));
        reg_ = 0;
        break;
    case 0b1101:
        emit(kVentricularCouplet, b(4), b(2));
        reg_ &= ~0xCu;
        break;
    case 0b1110:
        emit(kVentricularRun, b(4), b(1));
        reg_ = 0;
        break;
    case 0b1111:
        vt_ = true;
        vt_start_ = b(4);
        break;
    case 0b1010:
        bigeminy_ = true;
        bigeminy_start_ = b(4);
        break;
    default:
        break;
    }
}

// A bigeminy goes on while the two newest beats differ. It ends with the beat
// that follows its last alternating ventricular beat: two normal beats
// (..V N N) end it at b[-2]; two ventricular beats (..V N V V) at b[-3], and
// the pair stays in the register as a possible couplet.
bool ArrhythmiaWalker::bigeminy_goes_on() {
    const std::uint32_t last_two = reg_ & 0x3;
    if (last_two == 0b01 || last_two == 0b10) return true;
    if (last_two == 0) {
        emit(event_kind::kVentricularBigeminy, bigeminy_start_, b(2));
        reg_ = 0;
    } else {
        emit(event_kind::kVentricularBigeminy, bigeminy_start_, b(3));
        reg_ &= 0x3;
    }
    bigeminy_ = false;
    return false;
}

void ArrhythmiaWalker::check_pause() {
    if (non_excluded_count_ < 2 || svt_) return;
    if (b(1) < b(2) || b(1) - b(2) < lim_.pause_units) return;
    if (noise_since_beat_) {
        // Beats marked as noise lie between the two newest beats: what the
        // heart did there is unknown (lead-off, artefact), so there is no
        // pause to report; the rhythm rules start after it as after one.
        nonv_count_ = 2;
        return;
    }
    close_before_pause();
    // From b[-2] to 0.1 s before b[-1].
    const std::uint32_t end_before = event_time_01s(b(1));
    const std::uint32_t end = raised_end_01s(end_before > 0 ? end_before - 1 : 0, preceding_pos_);
    emit_times(event_kind::kPause, event_time_01s(b(2)), end);
    count_before_pause_ = nonv_count_;
    nonv_count_ = 2;
}

void ArrhythmiaWalker::close_before_pause() {
    using namespace event_kind;
    reg_ &= ~0x2u;
    if (vt_) {
        if (((reg_ >> 2) & 0xF) == 0xF)
            emit(kVentricularTachycardia, vt_start_, b(2));
        else
            emit(kVentricularRun, b(5), b(2));
        reg_ &= 0xC1;
        vt_ = false;
    }
    if (bigeminy_) {
        emit(kVentricularBigeminy, bigeminy_start_, (reg_ & 0x4) ? b(2) : b(3));
        reg_ &= 0x1;
        bigeminy_ = false;
    }
    if ((reg_ & 0xC) == 0xC)
        emit(kVentricularCouplet, b(4), b(2));
    else if (reg_ & 0x8)
        emit(kVentricularIsolated, b(4), b(3), true);
    else if (reg_ & 0x4)
        emit(kVentricularIsolated, b(3), b(2), true);
    reg_ &= ~0xCu;
}

// Step 7, on a non-ventricular beat outside AF. rr(1) is the newest interval;
// nv(k) the beat that ends rr(k). Limits compare in integer arithmetic.
void ArrhythmiaWalker::supraventricular_rules() {
    using namespace event_kind;
    if (svt_) {
        drop_run();
        return;
    }
    const int n = std::min(nonv_count_, outside_af_count_);
    // A premature beat followed by a pause (sinus node suppression, common
    // in sinus bradycardia) is judged on the beats before it: the pause
    // restarts the count for the beats after it, but it is this beat's
    // return, not a break before it.
    const int n_isolated = std::min(std::max(nonv_count_, count_before_pause_), outside_af_count_);
    const std::uint64_t t = lim_.tachycardia_rr_units, slow = 4 * t / 3,
                        q = lim_.prematurity_factor_percent;
    const std::uint64_t r1 = rr(1), r2 = rr(2), r3 = rr(3), r4 = rr(4), r5 = rr(5);
    const auto mark = [&](std::size_t k) { sv_beats_.push_back(nv_idx_.at(k)); };
    // The isolated premature beat is judged against the rhythm before it
    // (the prematurity reference, not rr(2) itself). The single interval
    // rr(3) misjudges a premature beat after sinus arrhythmia, after an
    // earlier premature beat or after a missed or false beat. The interval
    // before the premature one must not be premature itself: a short
    // interval after a false beat (a T wave taken for a beat) is the rest
    // of an ordinary interval, not a premature beat.
    const std::uint64_t ref = reference_;
    premature_runs(q);
    svt_closed_now_ = false;
    // The rhythm returns after it: a full interval, or, when the premature
    // beat reset the rhythm, a return at least 1.5 times the premature
    // interval that together with it is longer than an ordinary interval (a
    // false beat splitting one is not).
    const bool returns = r1 >= ref * 95 / 100 ||
                         (r1 * 2 >= r2 * 3 && (r1 + r2) * 100 >= ref * kResetPairPercent);
    // Premature by the limit against the rhythm; or, with a pause after it,
    // by half the limit against the rhythm and against the interval before
    // it (a step, not sinus rhythm speeding up) and by the full limit
    // against the interval after it. A mildly premature atrial beat shows
    // in the pause that follows it.
    const std::uint64_t half = 100 - (100 - q) / 2;
    const bool premature = r2 <= ref * q / 100 ||
                           (r2 * 100 <= ref * half && r2 * 100 <= r3 * half && r2 * 100 <= r1 * q);
    if (n_isolated >= 4 && ref > 0 && premature && r3 > ref * q / 100 && returns) {
        emit_times(kSupraventricularIsolated, event_time_01s(nv(2)),
                   event_time_01s(nv(2)) + kSvIsolatedLength01s);
        mark(2);
    }
    if (n >= 5) {
        const std::uint64_t tol = r4 * 3 / 10;
        const auto near = [&](std::uint64_t x) { return x + tol >= r4 && x <= r4 + tol; };
        if (near(r1) && near(r2 + r3)) {
            emit_times(kSupraventricularIsolated, event_time_01s(nv(3)),
                       event_time_01s(nv(3)) + kSvIsolatedLength01s);
            mark(3);
        }
    }
    if (n >= 5 && r4 > slow && r3 <= t && r2 <= t && r1 > slow) {
        emit_times(kSupraventricularCouplet, event_time_01s(nv(3)),
                   event_time_01s(nv(2)) + kSvTrailing01s);
        mark(3), mark(2);
    }
    if (n > 5 && r5 > slow && r4 <= t && r3 <= t && r2 <= t && r1 > slow) {
        emit_times(kSupraventricularRun, event_time_01s(nv(4)),
                   event_time_01s(nv(2)) + kSvTrailing01s);
        mark(4), mark(3), mark(2);
    }
    if (n >= 5 && r1 <= t && r2 <= t && r3 <= t && r4 <= t) {
        svt_ = true;
        svt_start_ = nv(5);
        mark(4), mark(3), mark(2), mark(1);
        // A premature run that sped up into the tachycardia: its first,
        // slower beats belong to it too (the run began with a step).
        sv_beats_.insert(sv_beats_.end(), run_beats_.begin(), run_beats_.end());
    }
}

// The interval the rhythm leads one to expect after two intervals (a, the
// newer, and b): the reference, unless the rhythm is speeding up gradually
// (a < b, but no step: a not premature against b), as sinus arrhythmia does
// over a few beats with each breath; then the straight line through the two,
// held between the prematurity limit and the reference. A premature beat is
// a step from the rhythm it interrupts: an atrial beat out of a steady
// rhythm is judged against the reference as before, while the shortest
// intervals of a breath, reached by steps of 10-20 %, no longer read as
// premature.
std::uint64_t ArrhythmiaWalker::expected_interval(std::uint64_t a, std::uint64_t b) const {
    const std::uint64_t ref = reference_, q = lim_.prematurity_factor_percent;
    if (ref == 0 || a >= b || a * 100 <= b * q) return ref;
    const std::uint64_t trend = 2 * a > b ? 2 * a - b : 0;
    return std::min(ref, std::max(trend, ref * q / 100));
}

void ArrhythmiaWalker::update_prematurity_reference(std::uint32_t interval, bool valid) {
    newest_premature_ = false;
    if (!valid) return;
    reference_ = sinus_rr_.size() >= 4 ? sinus_rr_.median() : 0;
    const std::uint64_t q = lim_.prematurity_factor_percent;
    // The rhythm held before a streak became the reference (see below): an
    // interval back at it is that rhythm again, neither premature nor a
    // dropped beat, and the reference it had returns at once (conduction
    // back to 1:1 after a long stretch of 2:1 block; sinus rhythm after a
    // long atrial run, often for a few beats only before the next run).
    const auto near_rhythm = [](std::uint64_t a, std::uint64_t rhythm) {
        return a * 100 >= rhythm * (100 - kSameRhythmPercent) &&
               a * 100 <= rhythm * (100 + kSameRhythmPercent);
    };
    if (earlier_rhythm_ > 0) {
        const bool near = near_rhythm(reference_, earlier_rhythm_);
        if (near && reference_left_) earlier_rhythm_ = 0;
        reference_left_ = reference_left_ || !near;
    }
    const bool rhythm_back = earlier_rhythm_ > 0 && near_rhythm(interval, earlier_rhythm_);
    if (rhythm_back) {
        sinus_rr_ = earlier_sinus_rr_;
        earlier_rhythm_ = 0;
    }
    const std::uint64_t expected =
        nonv_count_ >= 3 ? expected_interval(rr(2), rr(3)) : std::uint64_t{reference_};
    newest_premature_ = !rhythm_back && reference_ > 0 &&
                        std::uint64_t{interval} * 100 <= expected * q;
    premature_streak_ = newest_premature_ ? premature_streak_ + 1 : 0;
    // A pause stays out as well: an interval longer than the reference and
    // than the interval before it by twice the prematurity share (a step;
    // sinus rhythm slows down gradually). In sinus bradycardia with frequent
    // atrial runs, each run followed by a pause, the pauses would otherwise
    // fill the reference, and the sinus intervals and the runs, premature
    // against it, would no longer count.
    const std::uint64_t pause_percent = 100 + 2 * (100 - q);
    const bool pause = reference_ > 0 &&
                       std::uint64_t{interval} * 100 >= std::uint64_t{reference_} * pause_percent &&
                       std::uint64_t{interval} * 100 >= std::uint64_t{rr(2)} * pause_percent;
    // So does an interval of nearly twice the reference or more: a beat
    // that did not come (2:1 block, or a beat the detector missed). Were a
    // stretch of 2:1 block to become the reference, the conducted rhythm
    // after it would read as a premature run. After as many in a row as the
    // premature intervals' patience they go in (the rhythm has halved).
    const bool dropped_beat = !rhythm_back && reference_ > 0 &&
                              std::uint64_t{interval} * 100 >=
                                  std::uint64_t{reference_} * kDroppedBeatPercent;
    dropped_streak_ = dropped_beat ? dropped_streak_ + 1 : 0;
    // A whole multiple of the rhythm: the atrial rhythm goes on, k - 1 of
    // its beats not conducted; the cycle it implies goes in, so the
    // reference follows the atrial rhythm through the block (and the rhythm
    // after the block is judged against what the atria did, not against
    // the rhythm before it, minutes old). After the same patience as other
    // dropped beats, the long intervals are the rhythm.
    if (dropped_beat && dropped_streak_ <= kMaxPrematureStreak) {
        const std::uint64_t ref = reference_;
        const std::uint64_t k = (std::uint64_t{interval} + ref / 2) / ref;
        if (k >= 2 && k <= 4 && std::uint64_t{interval} * 100 >= k * ref * (100 - kMultiplePercent) &&
            std::uint64_t{interval} * 100 <= k * ref * (100 + kMultiplePercent)) {
            sinus_rr_.push(static_cast<std::uint32_t>(interval / k));
            return;
        }
    }
    if (!rhythm_back && (pause || (dropped_beat && dropped_streak_ <= kMaxPrematureStreak)))
        return;
    // The first interval of a streak taken in as the new rhythm: the rhythm
    // before it is kept.
    if (earlier_rhythm_ == 0 && (premature_streak_ == kMaxPrematureStreak + 1 ||
                                 dropped_streak_ == kMaxPrematureStreak + 1)) {
        earlier_rhythm_ = reference_;
        earlier_sinus_rr_ = sinus_rr_;
        reference_left_ = false;
    }
    if (!newest_premature_ || premature_streak_ > kMaxPrematureStreak)
        sinus_rr_.push(interval);
}

// Couplets and runs of premature beats at any rate: two or more premature
// intervals in a row after one that was not, of like length (a regular run,
// not false beats in noise); the run begins with a step (or with the
// interval that ends a tachycardia) and ends with one, or leads into a
// tachycardia. Their beats are marked supraventricular; the events stay
// those of the rules above.
void ArrhythmiaWalker::premature_runs(std::uint64_t q) {
    const std::uint32_t r1 = rr(1);
    // It ends with a step as well: an interval longer than the longest of
    // the run by the prematurity share, whether or not it is still premature
    // against the reference (the rhythm often returns through a slower beat).
    const bool steps_back = std::uint64_t{r1} * q >= std::uint64_t{run_max_rr_} * 100;
    // Once begun, a run is measured against the reference it began with: a
    // run longer than the reference's patience (kMaxPrematureStreak) would
    // otherwise become the reference itself and end without its step back
    // (a tachycardia a little slower than the limit, lasting minutes).
    const bool premature =
        run_beats_.empty()
            ? newest_premature_
            : nonv_count_ >= 2 && std::uint64_t{r1} * 100 <= std::uint64_t{run_reference_} * q;
    if (premature && (run_beats_.empty() || !steps_back)) {
        if (run_beats_.empty()) {
            // The interval before the run must be a valid one that was not
            // premature, and the run starts with a step: its first interval
            // is premature against that one too (sinus rhythm speeds up
            // gradually).
            // An interval that ends a tachycardia but is still premature
            // starts a run at once: the tachycardia was its step.
            if (!svt_closed_now_ &&
                (nonv_count_ < 3 || std::uint64_t{rr(2)} * 100 <= std::uint64_t{reference_} * q ||
                 std::uint64_t{r1} * 100 > std::uint64_t{rr(2)} * q))
                return;
            run_max_rr_ = r1;
            run_reference_ = reference_;
            run_after_svt_ = svt_closed_now_;
            run_rr_.clear();
        }
        run_beats_.push_back(nv_idx_.at(1));
        run_rr_.push_back(r1);
        run_max_rr_ = std::max(run_max_rr_, r1);
        run_slowed_ = false;
        return;
    }
    // A run may slow for one interval, no longer premature but no step back
    // either, and go on (irregular atrial tachycardia): the beat stays in
    // the run when the next interval is premature again, and leaves it when
    // the run ends there.
    if (!run_beats_.empty() && !steps_back && !run_slowed_ && nonv_count_ >= 2) {
        run_slowed_ = true;
        run_beats_.push_back(nv_idx_.at(1));
        return;
    }
    if (run_slowed_) {
        // The slowed beat ends the run when it is still premature by half
        // the limit against the run's reference and the rhythm steps back
        // after it by the full limit (an atrial couplet whose second beat
        // is barely premature, with a pause after it); otherwise it leaves.
        const std::uint64_t slowed = rr(2), half = 100 - (100 - q) / 2;
        if (steps_back && slowed * 100 <= std::uint64_t{run_reference_} * half &&
            std::uint64_t{r1} * q >= slowed * 100) {
            run_max_rr_ = std::max<std::uint32_t>(run_max_rr_, rr(2));
            run_rr_.push_back(rr(2));
        } else {
            run_beats_.pop_back();
        }
    }
    run_slowed_ = false;
    close_run(steps_back && nonv_count_ >= 2);
}

// The run's beats are marked when it ended (stepped back, or the recording
// ended while it went on) and it was regular: its intervals of like length,
// all of them in a short run; in a longer one the longest eighth may be
// longer (an atrial tachycardia warms up over its first beats and slows
// now and then for a beat).
void ArrhythmiaWalker::close_run(bool ended) {
    if (ended && run_beats_.size() >= 2 && !run_rr_.empty()) {
        std::vector<std::uint32_t> sorted = run_rr_;
        std::sort(sorted.begin(), sorted.end());
        const std::uint64_t longest = sorted[sorted.size() - 1 - sorted.size() / 8];
        if (longest * 100 <= std::uint64_t{sorted.front()} * kRunLikeLengthPercent)
            sv_beats_.insert(sv_beats_.end(), run_beats_.begin(), run_beats_.end());
    }
    drop_run();
}

void ArrhythmiaWalker::drop_run() {
    run_beats_.clear();
    run_rr_.clear();
    run_slowed_ = false;
}

// The run stops without its step back being seen: a long one (or one the
// end of the recording stops) is taken when it is plainly premature, its
// median interval by twice the prematurity share against the reference it
// began with, or when it began where a tachycardia ended. Without the step
// back a run within the limit may be the rhythm itself, after a reference
// that a bigeminy's long intervals made.
// A slowed beat at its end has no pause after it to show and leaves.
void ArrhythmiaWalker::end_run_unseen(bool recording_ends) {
    if (run_slowed_ && !run_beats_.empty()) run_beats_.pop_back();
    run_slowed_ = false;
    bool plain = false;
    if (!run_rr_.empty() && (recording_ends || run_beats_.size() >= kLongRunBeats)) {
        std::vector<std::uint32_t> sorted = run_rr_;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const std::uint64_t q = lim_.prematurity_factor_percent;
        plain = run_after_svt_ ||
                std::uint64_t{sorted[sorted.size() / 2]} * 100 <=
                    std::uint64_t{run_reference_} * (2 * q > 100 ? 2 * q - 100 : 0);
    }
    close_run(plain);
}

// A form-28 class-1 beat closes what the register holds at this beat and
// drops every open state. It enters neither the rings nor the register.
void ArrhythmiaWalker::on_marker(std::uint32_t pos) {
    using namespace event_kind;
    switch (reg_ & 0xF) {
    case 0b0001:
        emit(kVentricularIsolated, b(1), pos);
        reg_ &= ~0x1u;
        break;
    case 0b0010:
        emit(kVentricularIsolated, b(2), b(1));
        reg_ &= ~0x3u;
        break;
    case 0b0011:
        emit(kVentricularCouplet, b(2), pos);
        reg_ &= ~0x3u;
        break;
    case 0b0100:
        if (bigeminy_)
            emit(kVentricularBigeminy, bigeminy_start_, b(2));
        else
            emit(kVentricularBigeminy, b(4), pos);
        reg_ &= ~0x7u;
        break;
    case 0b0101:
        emit(kVentricularBigeminy, bigeminy_ ? bigeminy_start_ : b(3), pos);
        reg_ &= ~0x7u;
        break;
    case 0b0110:
        emit(kVentricularCouplet, b(3), b(1));
        reg_ &= ~0x7u;
        break;
    case 0b0111:
        emit(kVentricularRun, b(3), pos);
        reg_ &= ~0x7u;
        break;
    case 0b1010:
        emit(kVentricularBigeminy, bigeminy_ ? bigeminy_start_ : b(4), pos);
        reg_ &= ~0x7u;
        break;
    default:
        break;
    }
    bigeminy_ = vt_ = svt_ = unusable_ = false;
    nonv_count_ = 0;
    non_excluded_count_ = 0;
}

void ArrhythmiaWalker::finish() {
    using namespace event_kind;
    // The closing beat lies after the last one: its preceding beat is the last.
    preceding_pos_ = current_pos_;
    if (bigeminy_) emit(kVentricularBigeminy, bigeminy_start_, b(1));
    if (vt_) emit(kVentricularTachycardia, vt_start_, b(1));
    if (svt_) close_svt();
    // A premature run still going on when the recording ends has ended
    // there; a slowed beat at its end has no pause after it to show.
    end_run_unseen(true);
    emit_vf_up_to(UINT32_MAX);
    if (unusable_) {
        emit_unusable(current_pos_);
        lost_signal_units_ += current_pos_ - std::min(current_pos_, unusable_start_);
    }
    bigeminy_ = vt_ = svt_ = unusable_ = false;
}

} // namespace engine
