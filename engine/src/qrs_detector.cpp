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

Steps steps_for(int peak) {
    return peak >= 0 && peak < kTabledPeaks ? kStepTable[static_cast<std::size_t>(peak)]
                                            : steps_of(peak);
}

// The energies e[n] = (|S[n] - S[n-2]| + e[n-1]) / 2 of `count` samples in
// place (d holds |S[n] - S[n-2]|; all terms are >= 0, so the halving is a
// shift), from the energy e before the first; returns the last one. The
// running peak starts from `peak` and decays by a twelfth on the 1st, 11th ...
// sample; steps[b] follow the peak at the end of the b-th ten samples.
int energies_and_steps(int* d, std::uint32_t count, int e, int& peak, Steps* steps) {
    int p = peak;
    const auto block_of = [&](std::uint32_t c0, std::uint32_t n) {
        e = (d[c0] + e) >> 1;
        d[c0] = e;
        p = std::max(p, e);
        p -= p / 12;
        for (std::uint32_t c = c0 + 1; c < c0 + n; ++c) {
            e = (d[c] + e) >> 1;
            d[c] = e;
            p = std::max(p, e);
        }
    };
    std::uint32_t block = 0, c0 = 0;
    for (; c0 + kUpdateEverySamples <= count; c0 += kUpdateEverySamples, ++block) {
        block_of(c0, kUpdateEverySamples); // a fixed count: unrolled, no loop exit to mispredict
        steps[block] = steps_for(p);
    }
    if (c0 < count) {
        block_of(c0, count - c0);
        steps[block] = steps_for(p);
    }
    peak = p;
    return e;
}

// A signal's state takes new steps.
template <typename State> void take_steps(State& state, const Steps& s) {
    state.divisor = s.divisor;
    state.reciprocal = s.reciprocal;
    state.increment = s.increment;
}

} // namespace

void QrsDetector::SignalState::follow_peak() {
    take_steps(*this, steps_for(peak));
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
    // Into the rings as at most two block copies each (the ring holds two segments).
    const std::uint32_t at = static_cast<std::uint32_t>(written_samples_) & kMask;
    const std::size_t head = std::min<std::size_t>(kSamplesPerSegment, kSampleRingSize - at);
    std::memcpy(x1_.data() + at, ch1.data(), head);
    std::memcpy(x2_.data() + at, ch2.data(), head);
    std::memcpy(x1_.data(), ch1.data() + head, kSamplesPerSegment - head);
    std::memcpy(x2_.data(), ch2.data() + head, kSamplesPerSegment - head);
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

// The detector over `count` samples whose signals are computed.
//
// Per sample: the energies and running peaks (decay on the 1st, 11th ...
// sample of the call), then outside the refractory time the trigger logic of
// A and B. B's working threshold steps from its own previous value, A's from
// TA: right after a reset (working value 0) B falls to the floor at once while
// A decays from 255. Then the refractory count, the countdowns (a beat seen on
// one signal only, or on both), and outside the refractory time the
// thresholds: on the tenth, twentieth ... sample of the call the step divisor
// and increment follow the running peak (about 0.6 and 0.5 times its square
// root, so that a steady threshold sits DK = 0.3 P above the energy); on every
// sample the threshold takes the working value.
//
// The energies and peaks depend on the signals alone, so they are computed
// for the whole call first, with the steps that follow the peaks on the 10th,
// 20th ... sample. The detector's state then lives in locals (registers: beat
// acceptance, called between samples, touches none of it) and goes back to
// the members at the end.
void QrsDetector::run_samples(std::uint32_t count) {
    constexpr std::uint32_t kMaxCount = kSamplesPerSegment;
    count = std::min(count, kMaxCount);
    const std::uint64_t first = processed_samples_;
    std::array<int, kMaxCount> energies_a, energies_b;
    std::array<Steps, kMaxCount / kUpdateEverySamples> steps_a, steps_b;
    {
        // The signals from two samples before the first, out of the ring.
        std::array<int, kMaxCount + 2> sa, sb;
        const std::uint32_t from = static_cast<std::uint32_t>(first - 2) & kMask;
        const std::uint32_t head = std::min(count + 2, kSampleRingSize - from);
        std::memcpy(sa.data(), a_.data() + from, head * sizeof(int));
        std::memcpy(sb.data(), b_.data() + from, head * sizeof(int));
        std::memcpy(sa.data() + head, a_.data(), (count + 2 - head) * sizeof(int));
        std::memcpy(sb.data() + head, b_.data(), (count + 2 - head) * sizeof(int));
        // |S[n] - S[n-2]|
        for (std::uint32_t c = 0; c < count; ++c) {
            energies_a[c] = std::abs(sa[c + 2] - sa[c]);
            energies_b[c] = std::abs(sb[c + 2] - sb[c]);
        }
        int energy_a = static_cast<int>(energy_a_), energy_b = static_cast<int>(energy_b_);
        // The main pass carries the running peaks from call to call: started
        // at 0 on every 10-s call, a call whose first ten samples hold no QRS
        // took steps from the baseline's energy alone, the thresholds fell
        // onto it, and T and P waves became beats in the call's first second.
        // The learning stretches keep the start at 0 (they only compare the
        // settings; carried, the choice moved in 5 of 22 mitdb records and
        // lost beats).
        int peak_a = options_.main_pass ? a_state_.peak : 0;
        int peak_b = options_.main_pass ? b_state_.peak : 0;
        energy_a = energies_and_steps(energies_a.data(), count, energy_a, peak_a, steps_a.data());
        energy_b = energies_and_steps(energies_b.data(), count, energy_b, peak_b, steps_b.data());
        energy_a_ = static_cast<unsigned>(energy_a);
        energy_b_ = static_cast<unsigned>(energy_b);
        a_state_.peak = peak_a;
        b_state_.peak = peak_b;
    }

    SignalState a = a_state_, b = b_state_;
    int refractory = refractory_, both_countdown = both_countdown_;
    bool blanking = blanking_;
    std::uint64_t beat_sample = beat_sample_, both_sample = both_sample_;
    std::uint32_t beat_ring_index = beat_ring_index_, both_ring_index = both_ring_index_;
    const int floor = floor_;
    // follow_peak on the 10th, 20th ... sample, with the steps taken above.
    const auto follow_peaks = [&](std::uint32_t at) {
        if (at % kUpdateEverySamples != kUpdateEverySamples - 1) return;
        take_steps(a, steps_a[at / kUpdateEverySamples]);
        take_steps(b, steps_b[at / kUpdateEverySamples]);
    };
    std::uint32_t c = 0;
    while (c < count) {
        if (!a.triggered && !b.triggered && refractory == 0 && both_countdown == 0) {
            // Neither signal triggered, no countdown of a beat on both, not
            // refractory: most samples then pass with both thresholds stepping
            // towards the energies, the general step below without its branches
            // (the threshold then equals the working value, which is >= floor).
            int ta = a.threshold, tb = b.threshold, wb = b.working;
            const std::uint32_t start = c;
            while (c < count) {
                // To the end of the ten samples whose last one takes new steps.
                const std::uint32_t block = c / kUpdateEverySamples;
                const std::uint32_t end = std::min((block + 1) * kUpdateEverySamples, count);
                for (; c < end; ++c) {
                    const int ea = energies_a[c], eb = energies_b[c];
                    if (ea > ta || eb > tb) break;
                    ta = std::max(floor, ta + a.increment - a.divide(ta - ea));
                    wb = std::max(floor, wb + b.increment - b.divide(tb - eb));
                    tb = wb;
                }
                if (c < end) break;
                if (c % kUpdateEverySamples == 0) {
                    const Steps& sa = steps_a[block];
                    const Steps& sb = steps_b[block];
                    take_steps(a, sa);
                    take_steps(b, sb);
                }
            }
            if (c > start) {
                a.threshold = a.working = ta;
                b.threshold = tb;
                b.working = wb;
            }
        } else if (!a.triggered && !b.triggered && both_countdown > 1) {
            // Blanking after a beat on both signals, up to the sample before
            // its acceptance: nothing triggers; outside the refractory time
            // the working values step towards the energies below the
            // thresholds, and the thresholds take them.
            int ta = a.threshold, wa = a.working, tb = b.threshold, wb = b.working;
            for (; c < count && both_countdown > 1; ++c) {
                const int ea = energies_a[c], eb = energies_b[c];
                if (refractory == 0) {
                    if (ea <= ta) wa = std::max(floor, ta + a.increment - a.divide(ta - ea));
                    if (eb <= tb) wb = std::max(floor, wb + b.increment - b.divide(tb - eb));
                } else {
                    --refractory;
                }
                --both_countdown;
                if (refractory == 0) {
                    follow_peaks(c);
                    ta = std::max(wa, floor);
                    tb = std::max(wb, floor);
                }
            }
            a.threshold = ta, a.working = wa;
            b.threshold = tb, b.working = wb;
        }
        if (c == count) break;
        const int ea = energies_a[c], eb = energies_b[c];
        const std::uint64_t sample = first + c;
        const std::uint32_t i = static_cast<std::uint32_t>(sample) & kMask;
        if (refractory == 0) {
            if (!a.triggered) {
                if (ea <= a.threshold) {
                    a.working =
                        std::max(floor, a.threshold + a.increment - a.divide(a.threshold - ea));
                } else if (!blanking) {
                    a.triggered = true;
                    a.countdown = kSingleCountdownSamples;
                    if (!b.triggered) beat_sample = sample, beat_ring_index = i;
                }
            }
            if (!b.triggered) {
                if (eb <= b.threshold) {
                    b.working = std::max(floor, b.working + b.increment - b.divide(b.threshold - eb));
                } else if (!blanking) {
                    b.triggered = true;
                    b.countdown = kSingleCountdownSamples;
                    if (!a.triggered) beat_sample = sample, beat_ring_index = i;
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
            follow_peaks(c);
            a.threshold = std::max(a.working, floor);
            b.threshold = std::max(b.working, floor);
        }
        ++c;
    }
    a_state_ = a;
    b_state_ = b;
    refractory_ = refractory;
    both_countdown_ = both_countdown;
    blanking_ = blanking;
    processed_samples_ = first + count;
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
        else if (late_enough || (beat_class_code(beat.word) & 3) == kExcluded)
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

namespace {

std::uint32_t min_rr_of_mean(std::uint32_t mean) {
    return static_cast<std::uint32_t>(std::floor(495 * std::sqrt(static_cast<double>(mean)))) / 100;
}

// The same for the means that occur (up to 20 s), taken once: a square root
// on every beat is slow.
constexpr std::uint32_t kTabledMeans = 4000;
const std::array<std::uint16_t, kTabledMeans> kMinRrTable = [] {
    std::array<std::uint16_t, kTabledMeans> t{};
    for (std::uint32_t m = 0; m < kTabledMeans; ++m)
        t[m] = static_cast<std::uint16_t>(min_rr_of_mean(m));
    return t;
}();

} // namespace

std::uint32_t minimum_rr_units(std::uint32_t mean_rr_units) {
    const std::uint32_t min_rr = mean_rr_units < kTabledMeans ? std::uint32_t{kMinRrTable[mean_rr_units]}
                                                               : min_rr_of_mean(mean_rr_units);
    return std::max(min_rr, kMinRrLowestUnits);
}

// Minimum RR = 4.95 sqrt(mean RR) in 1/200 s (about 350 ms at 60/min),
// at least 52 and, after a two-signal beat, at most 100.
void QrsDetector::update_min_rr(BeatSignals signals) {
    std::uint32_t sum = 0;
    for (std::uint32_t rr : rr_units_) sum += rr;
    std::uint32_t min_rr = minimum_rr_units(sum / 4);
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
