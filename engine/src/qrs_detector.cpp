#include "engine/qrs_detector.h"

#include "engine/analysis_scale.h"
#include "engine/beat_word.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr std::uint32_t kMask = kSampleRingMask;
constexpr std::uint32_t kMainPassLagSamples = 50; // the first main-pass call processes 450
constexpr int kSingleCountdownSamples = 4;
constexpr int kBothCountdownSamples = 10;
constexpr int kRefractorySamples = 4;
constexpr int kUpdateEverySamples = 10;
constexpr int kSignalLimit = 255;
constexpr int kStartThreshold = 255;
constexpr int kStartStep = 10;
// RR rules, in 1/200 s.
constexpr std::uint32_t kReplaceBelowUnits = 30;  // two-signal beat replaces the newest one
constexpr std::uint32_t kSingleAboveUnits = 39;   // single-signal beats need a longer RR
constexpr std::uint32_t kMinRrStartUnits = 100;
constexpr std::uint32_t kMinRrLowestUnits = 52;
constexpr std::uint32_t kMinRrHighestBothUnits = 100;
// T-wave check: a detection less than 360 ms after a clean QRS whose steepest
// step is below 40 % of that QRS's is its T wave (or a smaller artefact), not
// a beat. Real beats that early (fast runs, early ventricular beats) are as
// steep as the beat before them. On the mitdb records at 50 Hz this takes out
// about 490 false beats and 11 real ones of some 43 000.
constexpr std::uint32_t kTWaveWithinUnits = 72;
constexpr int kTWaveStepPercent = 40;

int clamp_signal(int v) { return std::clamp(v, -kSignalLimit, kSignalLimit); }

// Step divisor and increment of a running peak P: max(1, floor(6 sqrt P) / 10)
// and floor(5 sqrt P) / 10.
struct Steps {
    std::uint64_t reciprocal;
    int divisor, increment;
};
Steps steps_of(int peak) {
    const double root = std::sqrt(static_cast<double>(peak));
    const int divisor = std::max(1, static_cast<int>(std::floor(6 * root)) / 10);
    return {(std::uint64_t{1} << 40) / static_cast<std::uint64_t>(divisor) + 1, divisor,
            static_cast<int>(std::floor(5 * root)) / 10};
}

// The energies are at most 510 (|S[n] - S[n-2]| <= 510 and the halving
// keeps e below that), and so are the peaks: a table of their steps.
constexpr int kTabledPeaks = 1024;
const std::array<Steps, kTabledPeaks> kStepTable = [] {
    std::array<Steps, kTabledPeaks> t{};
    for (int p = 0; p < kTabledPeaks; ++p) t[static_cast<std::size_t>(p)] = steps_of(p);
    return t;
}();

} // namespace

void QrsDetector::SignalState::follow_peak() {
    const Steps s = peak >= 0 && peak < kTabledPeaks ? kStepTable[static_cast<std::size_t>(peak)]
                                                     : steps_of(peak);
    divisor = s.divisor;
    reciprocal = s.reciprocal;
    increment = s.increment;
}

QrsDetector::QrsDetector(const DetectorOptions& options)
    : options_(options), floor_(analysis_scale(options.scale_code).threshold_floor) {
    options_.lead_setting = std::clamp(options_.lead_setting, 0, kLeadSettings - 1);
    reset();
}

void QrsDetector::reset() {
    x1_.fill(0);
    x2_.fill(0);
    for (auto* ring : {&a_, &b_}) ring->fill(0);
    energy_a_ = energy_b_ = 0;
    written_samples_ = processed_samples_ = 0;
    first_call_ = true;
    a_state_ = SignalState{};
    b_state_ = SignalState{};
    a_state_.threshold = b_state_.threshold = kStartThreshold;
    a_state_.set_divisor(kStartStep);
    b_state_.set_divisor(kStartStep);
    a_state_.increment = b_state_.increment = kStartStep;
    both_countdown_ = refractory_ = 0;
    blanking_ = false;
    beat_sample_ = both_sample_ = 0;
    beat_ring_index_ = both_ring_index_ = 0;
    last_position_units_ = 0;
    rr_units_.fill(0);
    rr_next_ = 0;
    min_rr_units_ = kMinRrStartUnits;
    last_qrs_step_ = 0;
    pending_.clear();
    accepted_beats_ = 0;
    single_signal_beats_ = 0;
}

void QrsDetector::process(ConstSegmentSpan ch1, ConstSegmentSpan ch2) {
    if (written_samples_ == 0) {
        // The two samples before the first one repeat it, so that the first
        // derivative is 0 instead of a step from an empty ring.
        x1_[kMask] = x1_[kMask - 1] = ch1[0];
        x2_[kMask] = x2_[kMask - 1] = ch2[0];
    }
    for (std::size_t k = 0; k < kSamplesPerSegment; ++k) {
        const std::uint32_t i = static_cast<std::uint32_t>(written_samples_ + k) & kMask;
        x1_[i] = ch1[k];
        x2_[i] = ch2[k];
    }
    written_samples_ += kSamplesPerSegment;
    std::uint32_t count = kSamplesPerSegment;
    if (options_.main_pass && first_call_) count -= kMainPassLagSamples;
    first_call_ = false;
    compute_signals(static_cast<std::uint32_t>(processed_samples_) & kMask, count);
    run_samples(count);
}

namespace {

// Detection signals A and B of n samples for lead setting `setting`; x1 and
// x2 point at the first sample, which has two samples before it. Plain
// non-aliasing arrays, so the loop vectorises.
template <int setting>
void signals_run(const std::uint8_t* __restrict x1, const std::uint8_t* __restrict x2,
                 std::int32_t* __restrict a, std::int32_t* __restrict b, std::size_t n) {
    const std::uint8_t* __restrict x1_before = x1 - 2;
    const std::uint8_t* __restrict x2_before = x2 - 2;
    for (std::size_t k = 0; k < n; ++k) {
        const int d1 = x1[k] - x1_before[k];
        const int d2 = x2[k] - x2_before[k];
        int va = d1, vb = d2;
        if constexpr (setting == 1) va = clamp_signal(d1 + d2);
        if constexpr (setting == 2) va = clamp_signal(d1 - d2);
        if constexpr (setting == 3) vb = clamp_signal(d1 + d2);
        a[k] = va;
        b[k] = vb;
    }
}

} // namespace

// A and B of the `count` samples from ring index `first` on (their energies,
// a recursion, follow sample by sample in run_samples).
void QrsDetector::compute_signals(std::uint32_t first, std::uint32_t count) {
    const auto run = [&](std::uint32_t from, std::uint32_t n) {
        const std::uint8_t* x1 = x1_.data() + from;
        const std::uint8_t* x2 = x2_.data() + from;
        std::int32_t* a = a_.data() + from;
        std::int32_t* b = b_.data() + from;
        switch (options_.lead_setting) {
        case 1: signals_run<1>(x1, x2, a, b, n); break;
        case 2: signals_run<2>(x1, x2, a, b, n); break;
        case 3: signals_run<3>(x1, x2, a, b, n); break;
        default: signals_run<0>(x1, x2, a, b, n); break;
        }
    };
    for (std::uint32_t done = 0; done < count;) {
        const std::uint32_t i = (first + done) & kMask;
        if (i < 2) { // the two samples whose predecessors wrap around the ring
            one_signal_sample(i);
            ++done;
            continue;
        }
        const std::uint32_t n = std::min(count - done, kSampleRingSize - i);
        run(i, n);
        done += n;
    }
}

void QrsDetector::one_signal_sample(std::uint32_t i) {
    const std::uint32_t i2 = (i - 2) & kMask;
    const int d1 = x1_[i] - x1_[i2];
    const int d2 = x2_[i] - x2_[i2];
    int a = d1, b = d2;
    switch (options_.lead_setting) {
    case 1: a = clamp_signal(d1 + d2); break;
    case 2: a = clamp_signal(d1 - d2); break;
    case 3: b = clamp_signal(d1 + d2); break;
    default: break;
    }
    a_[i] = a;
    b_[i] = b;
}

// The detector over `count` samples whose signals are computed. The state
// lives in locals for the loop (registers: beat acceptance, called between
// samples, touches none of it) and goes back to the members at the end.
//
// Per sample: the running peaks (decay on the 1st, 11th ... sample of the
// call), then outside the refractory time the trigger logic of A and B.
// B's working threshold steps from its own previous value, A's from TA:
// right after a reset (working value 0) B falls to the floor at once while A
// decays from 255. Then the refractory count, the countdowns (a beat seen on
// one signal only, or on both), and outside the refractory time the
// thresholds: on the tenth, twentieth ... sample of the call the step divisor
// and increment follow the running peak (about 0.6 and 0.5 times its square
// root, so that a steady threshold sits DK = 0.3 P above the energy); on every
// sample the threshold takes the working value.
void QrsDetector::run_samples(std::uint32_t count) {
    SignalState a = a_state_, b = b_state_;
    a.peak = b.peak = 0;
    int refractory = refractory_, both_countdown = both_countdown_;
    bool blanking = blanking_;
    std::uint64_t processed = processed_samples_;
    std::uint64_t beat_sample = beat_sample_, both_sample = both_sample_;
    std::uint32_t beat_ring_index = beat_ring_index_, both_ring_index = both_ring_index_;
    unsigned energy_a = energy_a_, energy_b = energy_b_;
    const int floor = floor_;
    int phase = 0; // sample of the call modulo 10
    for (std::uint32_t c = 0; c < count; ++c, ++processed) {
        const std::uint32_t i = static_cast<std::uint32_t>(processed) & kMask;
        const std::uint32_t i2 = (i - 2) & kMask;
        // e[n] = (|S[n] - S[n-2]| + e[n-1]) / 2; all terms are >= 0, so the
        // halving is a shift.
        energy_a = (static_cast<unsigned>(std::abs(a_[i] - a_[i2])) + energy_a) >> 1;
        energy_b = (static_cast<unsigned>(std::abs(b_[i] - b_[i2])) + energy_b) >> 1;
        const int ea = static_cast<int>(energy_a), eb = static_cast<int>(energy_b);
        a.peak = std::max(a.peak, ea);
        b.peak = std::max(b.peak, eb);
        if (phase == 0) {
            a.peak -= a.peak / 12;
            b.peak -= b.peak / 12;
        }
        if (refractory == 0) {
            if (!a.triggered) {
                if (ea <= a.threshold) {
                    a.working =
                        std::max(floor, a.threshold + a.increment - a.divide(a.threshold - ea));
                } else if (!blanking) {
                    a.triggered = true;
                    a.countdown = kSingleCountdownSamples;
                    if (!b.triggered) beat_sample = processed, beat_ring_index = i;
                }
            }
            if (!b.triggered) {
                if (eb <= b.threshold) {
                    b.working = std::max(floor, b.working + b.increment - b.divide(b.threshold - eb));
                } else if (!blanking) {
                    b.triggered = true;
                    b.countdown = kSingleCountdownSamples;
                    if (!a.triggered) beat_sample = processed, beat_ring_index = i;
                }
            }
            if (a.triggered && b.triggered) {
                blanking = true;
                both_countdown = kBothCountdownSamples;
                refractory = kRefractorySamples;
                both_sample = beat_sample;
                both_ring_index = beat_ring_index;
                a.triggered = b.triggered = false;
                a.countdown = b.countdown = 0;
            }
        }
        if (refractory > 0) --refractory;
        if (a.triggered && --a.countdown == 0) {
            a.triggered = false;
            if (!b.triggered) accept_beat(BeatSignals::kAOnly, beat_sample, beat_ring_index);
        }
        if (b.triggered && --b.countdown == 0) {
            b.triggered = false;
            if (!a.triggered) accept_beat(BeatSignals::kBOnly, beat_sample, beat_ring_index);
        }
        if (both_countdown > 0 && --both_countdown == 0) {
            blanking = false;
            accept_beat(BeatSignals::kBoth, both_sample, both_ring_index);
        }
        if (refractory == 0) {
            if (phase == kUpdateEverySamples - 1) {
                a.follow_peak();
                b.follow_peak();
            }
            a.threshold = std::max(a.working, floor);
            b.threshold = std::max(b.working, floor);
        }
        if (++phase == kUpdateEverySamples) phase = 0;
    }
    a_state_ = a;
    b_state_ = b;
    energy_a_ = energy_a;
    energy_b_ = energy_b;
    refractory_ = refractory;
    both_countdown_ = both_countdown;
    blanking_ = blanking;
    processed_samples_ = processed;
    beat_sample_ = beat_sample;
    both_sample_ = both_sample;
    beat_ring_index_ = beat_ring_index;
    both_ring_index_ = both_ring_index;
}

bool QrsDetector::point_excluded(std::uint32_t position_units) const {
    const std::size_t point = position_units / kUnitsPerTrendPoint;
    return point < options_.trend_flags.size() && (options_.trend_flags[point] & 0x80) != 0;
}

void QrsDetector::accept_beat(BeatSignals signals, std::uint64_t sample, std::uint32_t ring_index) {
    std::int64_t position = static_cast<std::int64_t>(sample * kUnitsPerSample);
    BeatInspection look;
    if (options_.main_pass) {
        std::uint32_t since_previous = 0;
        if (signals == BeatSignals::kBoth && accepted_beats_ > 0 && position > last_position_units_)
            since_previous = static_cast<std::uint32_t>(position - last_position_units_) / 4;
        look = inspect_beat(SampleRingView{x1_.data(), x2_.data()}, ring_index, since_previous);
        position = std::max<std::int64_t>(0, position + look.shift_units);
        ring_index = (ring_index + look.shift_samples) & kMask;
    }
    const auto position_units = static_cast<std::uint32_t>(position);
    const bool marked = look.noise || point_excluded(position_units);
    DetectedBeat beat;
    beat.word = make_beat_word(position_units, marked ? kNoiseClassCode : 0);
    beat.ring_index = ring_index;
    beat.signals = signals;
    beat.class_value = marked ? kNoiseClassValue : static_cast<std::uint32_t>(signals);
    const std::uint32_t rr =
        position_units > last_position_units_ ? position_units - last_position_units_ : 0;
    const bool late_enough = !look.both_rise_first || rr >= min_rr_units_;
    if (looks_like_t_wave(rr, look)) return;
    bool taken = false;
    if (signals == BeatSignals::kBoth) {
        if (rr < kReplaceBelowUnits && !pending_.empty())
            replace_newest(beat, rr), taken = true;
        else if (late_enough || ((beat.word >> kClassCodeShift) & 3) == kExcluded)
            push_accepted(beat, rr, signals), taken = true;
    } else if (rr > kSingleAboveUnits && late_enough) {
        push_accepted(beat, rr, signals);
        ++single_signal_beats_;
        taken = true;
    }
    if (taken) last_qrs_step_ = marked ? 0 : look.steepest_step;
}

bool QrsDetector::looks_like_t_wave(std::uint32_t rr, const BeatInspection& look) const {
    if (!options_.main_pass || last_qrs_step_ == 0 || accepted_beats_ == 0) return false;
    if (rr < kReplaceBelowUnits || rr >= kTWaveWithinUnits) return false;
    return look.steepest_step * 100 < kTWaveStepPercent * last_qrs_step_;
}

void QrsDetector::fill_snippets(DetectedBeat& beat) const {
    if (!options_.main_pass) return;
    const std::uint32_t first = (beat.ring_index - kSnippetSamplesBefore) & kMask;
    if (first + kSnippetSamples <= kSampleRingSize) { // no wrap: two fixed-size copies
        std::memcpy(beat.ch1.data(), x1_.data() + first, kSnippetSamples);
        std::memcpy(beat.ch2.data(), x2_.data() + first, kSnippetSamples);
        return;
    }
    for (int k = 0; k < kSnippetSamples; ++k) {
        beat.ch1[k] = x1_[(first + k) & kMask];
        beat.ch2[k] = x2_[(first + k) & kMask];
    }
}

void QrsDetector::push_accepted(const DetectedBeat& beat, std::uint32_t rr_units,
                                BeatSignals signals) {
    pending_.push_back(beat);
    fill_snippets(pending_.back());
    ++accepted_beats_;
    rr_units_[rr_next_] = rr_units;
    rr_next_ = (rr_next_ + 1) % rr_units_.size();
    last_position_units_ = beat_position_units(beat.word);
    update_min_rr(signals);
}

// Two detections closer than 30 units are one beat: the later one stands,
// and the RR interval that led to the replaced one now leads to it.
void QrsDetector::replace_newest(const DetectedBeat& beat, std::uint32_t rr_units) {
    pending_.back() = beat;
    fill_snippets(pending_.back());
    rr_units_[(rr_next_ + rr_units_.size() - 1) % rr_units_.size()] += rr_units;
    last_position_units_ = beat_position_units(beat.word);
    update_min_rr(BeatSignals::kBoth);
}

// Minimum RR = 4.95 sqrt(mean RR) in 1/200 s (about 350 ms at 60/min),
// at least 52 and, after a two-signal beat, at most 100.
void QrsDetector::update_min_rr(BeatSignals signals) {
    std::uint32_t sum = 0;
    for (std::uint32_t rr : rr_units_) sum += rr;
    const double mean = sum / 4;
    auto min_rr = static_cast<std::uint32_t>(std::floor(495 * std::sqrt(mean))) / 100;
    min_rr = std::max(min_rr, kMinRrLowestUnits);
    if (signals == BeatSignals::kBoth) min_rr = std::min(min_rr, kMinRrHighestBothUnits);
    min_rr_units_ = min_rr;
}

void QrsDetector::take_settled_beats(std::vector<DetectedBeat>& out) {
    if (pending_.size() < 2) return;
    out.insert(out.end(), std::make_move_iterator(pending_.begin()),
               std::make_move_iterator(pending_.end() - 1));
    pending_.erase(pending_.begin(), pending_.end() - 1);
}

void QrsDetector::take_all_beats(std::vector<DetectedBeat>& out) {
    out.insert(out.end(), std::make_move_iterator(pending_.begin()),
               std::make_move_iterator(pending_.end()));
    pending_.clear();
}

} // namespace engine
