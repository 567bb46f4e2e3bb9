#pragma once
// Two-signal adaptive-threshold QRS detector working at 50 samples per
// second on a combination of the two ECG channels (the lead setting).
//
//   QrsDetector det{{.scale_code = 1, .lead_setting = 0, .main_pass = true}};
//   det.process(ch1, ch2);            // once per 10 s segment
//   det.take_settled_beats(beats);    // all accepted beats but the newest

#include "engine/beat_morphology.h"
#include "engine/segment_source.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr int kLeadSettings = 4;
inline constexpr int kSnippetSamples = 30;      // snippet of a beat, 600 ms
inline constexpr int kSnippetSamplesBefore = 10; // of which before the fiducial sample
using Snippet = std::array<std::uint8_t, kSnippetSamples>;

// Which detection signals saw the beat.
enum class BeatSignals : std::uint8_t { kAOnly = 0, kBOnly = 1, kBoth = 2 };

// Class value of a beat from detection (stored per beat in qforms.tmp): the
// signals flag 0..2, or this value for a beat in noise or in an excluded point.
inline constexpr std::uint32_t kNoiseClassValue = 0x3FF;

struct DetectedBeat {
    std::uint32_t word = 0;       // beat word: position in 1/200 s, 0x7D marking
    std::uint32_t ring_index = 0; // fiducial index in the detector's sample ring
    std::uint32_t class_value = 0;
    BeatSignals signals = BeatSignals::kBoth;
    Snippet ch1{}, ch2{}; // from 10 samples before the fiducial (main pass only)
};

struct DetectorOptions {
    int scale_code = 0;   // analysis scale code 0..3 (threshold floor)
    int lead_setting = 0; // 0..3
    // The main pass runs 50 samples behind the newest sample (its first call
    // processes 450), inspects every beat (fiducial, noise, polarity) and
    // keeps the snippets; the learning passes do none of this.
    bool main_pass = true;
    // Trend-point flag bytes (block 9); bit 7 marks an excluded 10 s point.
    std::span<const std::uint8_t> trend_flags{};
};

// The shortest interval a beat may follow the one before it, for a mean
// interval (both in 1/200 s): 4.95 sqrt(mean), at least 52 (260 ms).
std::uint32_t minimum_rr_units(std::uint32_t mean_rr_units);

class QrsDetector {
public:
    explicit QrsDetector(const DetectorOptions& options);

    // Back to the state of a new pass (thresholds, counters, RR history,
    // pending beats, rings and positions).
    void reset();
    // Appends one 10 s segment of both channels and runs the detector over
    // the samples that are now ready.
    void process(ConstSegmentSpan ch1, ConstSegmentSpan ch2);

    // Moves the accepted beats that can no longer change into out: all but
    // the newest, which a two-signal detection within 30 units may still replace.
    void take_settled_beats(std::vector<DetectedBeat>& out);
    // Moves every accepted beat into out (end of the pass).
    void take_all_beats(std::vector<DetectedBeat>& out);

    int single_signal_beats() const { return single_signal_beats_; }
    std::uint32_t accepted_beats() const { return accepted_beats_; }
    std::uint32_t min_rr_units() const { return min_rr_units_; }
    int threshold_a() const { return a_state_.threshold; }
    int threshold_b() const { return b_state_.threshold; }

private:
    // State of one detection signal (A or B).
    struct SignalState {
        int threshold = 255;
        int working = 0;
        int divisor = 10;
        int increment = 10;
        bool triggered = false;
        int countdown = 0;
        int peak = 0; // running peak of the energy (main pass: since the pass began)
        // floor(2^40 / divisor) + 1: x / divisor as a multiply and a shift,
        // exact while x * divisor < 2^40. The divisor is at most
        // floor(6 sqrt(2^31)) / 10 < 2^15 (the peak is an int), so x < 2^23
        // suffices.
        std::uint64_t reciprocal = (std::uint64_t{1} << 40) / 10 + 1;

        void set_divisor(int d) {
            divisor = d;
            reciprocal = (std::uint64_t{1} << 40) / static_cast<std::uint64_t>(d) + 1;
        }
        // Step divisor and increment from the running peak: about 0.6 and 0.5
        // times its square root (a table for the peaks that occur).
        void follow_peak();
        // x / divisor for x >= 0 (the divisor changes every ten samples at most,
        // the division runs on every sample).
        int divide(int x) const {
            if (static_cast<unsigned>(x) < (1u << 23))
                return static_cast<int>((static_cast<std::uint64_t>(x) * reciprocal) >> 40);
            return x / divisor;
        }
    };

    void compute_signals(std::uint32_t first, std::uint32_t count);
    void one_signal_sample(std::uint32_t i);
    void run_samples(std::uint32_t count);
    void accept_beat(BeatSignals signals, std::uint64_t sample, std::uint32_t ring_index);
    bool point_excluded(std::uint32_t position_units) const;
    void push_accepted(const DetectedBeat& beat, std::uint32_t rr_units, BeatSignals signals);
    void replace_newest(const DetectedBeat& beat, std::uint32_t rr_units);
    void update_min_rr(BeatSignals signals);
    bool looks_like_t_wave(std::uint32_t rr_units, const BeatInspection& look) const;
    void fill_snippets(DetectedBeat& beat) const;

    DetectorOptions options_;
    int floor_ = 3;

    std::array<std::uint8_t, kSampleRingSize> x1_{}, x2_{};
    std::array<std::int32_t, kSampleRingSize> a_{}, b_{};
    unsigned energy_a_ = 0, energy_b_ = 0; // energies of the last processed sample
    std::uint64_t written_samples_ = 0;   // samples appended since reset
    std::uint64_t processed_samples_ = 0; // samples run through the detector since reset
    bool first_call_ = true;

    SignalState a_state_, b_state_;
    int both_countdown_ = 0;
    int refractory_ = 0;
    bool blanking_ = false;
    std::uint64_t beat_sample_ = 0; // sample of the first trigger of the current beat
    std::uint32_t beat_ring_index_ = 0;
    std::uint64_t both_sample_ = 0; // the same, kept for the both-signals countdown
    std::uint32_t both_ring_index_ = 0;

    std::uint32_t last_position_units_ = 0;
    std::array<std::uint32_t, 4> rr_units_{};
    std::size_t rr_next_ = 0;
    std::uint32_t min_rr_units_ = 100;
    // Steepest step of the newest accepted beat when it was not marked as
    // noise (0 otherwise): the reference of the T-wave check.
    int last_qrs_step_ = 0;
    std::vector<DetectedBeat> pending_;
    std::uint32_t accepted_beats_ = 0;
    int single_signal_beats_ = 0;
};

} // namespace engine
