#pragma once
// The morphology step: what the detector asks of the ECG around a detected
// beat (fiducial point, noise, polarity) and the width score that classifies
// a stored QRS form. All windows are in samples at 50 Hz.

#include <cstdint>
#include <span>

namespace engine {

inline constexpr std::uint32_t kSampleRingSize = 1024;
inline constexpr std::uint32_t kSampleRingMask = kSampleRingSize - 1;

// Read-only view of the detector's two sample rings.
struct SampleRingView {
    const std::uint8_t* ch1 = nullptr;
    const std::uint8_t* ch2 = nullptr;
    std::uint8_t at1(std::uint32_t i) const { return ch1[i & kSampleRingMask]; }
    std::uint8_t at2(std::uint32_t i) const { return ch2[i & kSampleRingMask]; }
};

struct BeatInspection {
    bool noise = false;
    bool both_rise_first = false; // both channels rise before they fall (an upright wave)
    int shift_samples = 0;        // from the detection sample to the fiducial sample
    int shift_units = 0;          // the same shift in 1/200 s, refined to a quarter sample
    // Steepest step between neighbouring samples within fiducial -2..+3,
    // summed over both channels (sample steps): how sharp the wave is. A QRS
    // has steps several times those of the T wave that follows it.
    int steepest_step = 0;
};

// Steepest step between neighbouring samples from 2 samples before to 3
// after the fiducial sample of one channel (x points at the fiducial).
int steepest_qrs_step(const std::uint8_t* x);

// Inspects the beat detected at ring index detection_index. since_previous_samples
// is the distance to the previous accepted beat for two-signal beats (0 for
// single-signal beats): the longer noise window.
BeatInspection inspect_beat(const SampleRingView& rings, std::uint32_t detection_index,
                            std::uint32_t since_previous_samples);

// Width scores of a form, from samples 2..17 of its 30-sample snippets (16
// samples, the fiducial at index 8). At 50 Hz a QRS spans only 4..8 samples,
// so its duration is taken from its steep steps: from the first to the last
// step between neighbouring samples of at least 40 % of the channel's steepest
// step (and at least kSteepStepFloor sample steps), 20 ms per step. Levels
// measured from a baseline do not work here: ST deviation, baseline wander and
// a channel with a small QRS keep the signal off the baseline long after the
// QRS and made normal forms score far above 120.
inline constexpr int kWidthSliceSamples = 16;
inline constexpr int kSteepStepPercent = 40;
inline constexpr int kSteepStepFloor = 3;
struct SteepSteps {
    int first = -1; // step k joins samples k and k+1; -1: no steep step
    int last = -1;
};
SteepSteps steep_steps(std::span<const std::uint8_t, kWidthSliceSamples> samples);
// The duration in ms on one channel.
int width_score(std::span<const std::uint8_t, kWidthSliceSamples> samples);
// The duration in ms over both channels: from the first steep step on either
// channel to the last on either (a QRS lasts from its earliest onset in any
// lead to its latest end; one channel often shows only part of it). This is
// the score of each channel of a form.
int joint_width_score(std::span<const std::uint8_t, kWidthSliceSamples> ch1,
                      std::span<const std::uint8_t, kWidthSliceSamples> ch2);

// The class rule's threshold for width scores: 120 ms.
inline constexpr int kWideQrsScore = 120;

} // namespace engine
