#include "engine/beat_morphology.h"
#include "synthetic_ecg.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace engine {
namespace {

using test::Shape;
using test::SyntheticEcg;

// 1024-sample rings holding one beat at sample 500 + phase (R amplitude
// r_steps on channel 1, two thirds of it on channel 2; 0: no beat) and
// Gaussian noise of noise_rms sample steps on channel 1, as in a burst of
// muscle noise on one lead.
struct BeatRings {
    std::array<std::uint8_t, kSampleRingSize> ch1{}, ch2{};
    BeatRings(Shape shape, double r_steps, double phase, double noise_rms, unsigned seed) {
        SyntheticEcg ecg(kSampleRingSize / kSamplesPerSegment + 1);
        if (r_steps > 0) ecg.add_beat(500 + phase, shape, r_steps, r_steps * 2 / 3);
        std::mt19937 rng(seed);
        std::normal_distribution<double> noise(0.0, 1.0);
        for (std::uint32_t i = 0; i < kSampleRingSize; ++i) {
            ch1[i] = test::to_sample(ecg.ch1[i] + noise_rms * noise(rng));
            ch2[i] = test::to_sample(ecg.ch2[i]);
        }
    }
    bool noise() const { return inspect_beat(SampleRingView{ch1.data(), ch2.data()}, 500, 0).noise; }
};

struct Case {
    Shape shape;
    double r_steps;
    double noise_rms;
};

// How many of 80 variants (4 sub-sample phases x 20 noise seeds) are marked.
int marked_of_80(const Case& c) {
    int marked = 0;
    for (double phase : {0.0, 0.25, 0.5, 0.75})
        for (unsigned seed = 1; seed <= 20; ++seed)
            marked += BeatRings(c.shape, c.r_steps, phase, c.noise_rms, seed).noise();
    return marked;
}

// The two leads of one beat peak a sample apart (channel 2 lags by 20 ms, as
// a lead whose vector points later), each an R wave of 50 ms: the position
// follows the R peak of the channel with the larger deflection to about a
// quarter sample, whatever the sub-sample phase, instead of landing between
// the two peaks.
TEST(BeatMorphology, PositionOnTheRPeakOfTheLargerDeflection) {
    for (const bool first_larger : {true, false}) {
        for (double phase : {0.0, 0.25, 0.5, 0.75}) {
            std::array<std::uint8_t, kSampleRingSize> ch1{}, ch2{};
            const double a1 = first_larger ? 70 : 35, a2 = first_larger ? 35 : 70;
            for (std::uint32_t i = 0; i < kSampleRingSize; ++i) {
                const double t1 = (double(i) - 500 - phase) * 20, t2 = t1 - 20; // ms from each R peak
                ch1[i] = test::to_sample(a1 * std::exp(-0.5 * t1 * t1 / (25.0 * 25.0)));
                ch2[i] = test::to_sample(a2 * std::exp(-0.5 * t2 * t2 / (25.0 * 25.0)));
            }
            const BeatInspection look = inspect_beat(SampleRingView{ch1.data(), ch2.data()}, 499, 0);
            const double at = 499 + look.shift_units / 4.0;
            const double expected = (first_larger ? 500 : 501) + phase;
            EXPECT_NEAR(at, expected, 0.3) << first_larger << " " << phase;
        }
    }
}

TEST(BeatMorphology, CleanNarrowAndWideBeatsAreNotNoise) {
    // Amplitudes and slight noise as in real ECG at 19.6 uV per step; the
    // wide ventricular beat turns inside its 170 ms QRS, which is left out.
    const Case cases[] = {
        {Shape::kNormal, 60, 0},       {Shape::kVentricular, 60, 0},  {Shape::kInverted, 60, 0},
        {Shape::kNormal, 20, 1},       {Shape::kVentricular, 20, 1},  {Shape::kNormal, 60, 3},
        {Shape::kVentricular, 100, 3}, {Shape::kInverted, 40, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(marked_of_80(c), 0) << int(c.shape) << " R " << c.r_steps << " rms " << c.noise_rms;
}

TEST(BeatMorphology, MostDetectionsInMuscleNoiseAreNoise) {
    // The turn count looks at 600 ms around one beat, so a single beat in
    // noise is marked often rather than always (44..56 of 80 here; none
    // without the turn count, as nothing clips).
    const Case cases[] = {
        {Shape::kNormal, 0, 25},       // a detection on the noise alone
        {Shape::kNormal, 60, 30},      // a beat in noise half its size
        {Shape::kVentricular, 60, 30},
    };
    for (const Case& c : cases)
        EXPECT_GE(marked_of_80(c), 40) << int(c.shape) << " R " << c.r_steps << " rms " << c.noise_rms;
}

TEST(BeatMorphology, TallBeatsAreNotClippingNoise) {
    // Two tall ventricular beats 400 ms apart whose peaks pass the 8-bit
    // clipping level: the long window since the previous beat leaves both
    // QRS cores out, so their own peaks do not make the second one noise;
    // clipped samples between them still do.
    for (double phase : {0.0, 0.25, 0.5, 0.75}) {
        SyntheticEcg ecg(kSampleRingSize / kSamplesPerSegment + 1);
        ecg.add_beat(480 + phase, Shape::kVentricular, 200, 140);
        ecg.add_beat(500 + phase, Shape::kVentricular, 200, 140);
        std::array<std::uint8_t, kSampleRingSize> ch1{}, ch2{};
        for (std::uint32_t i = 0; i < kSampleRingSize; ++i) {
            ch1[i] = test::to_sample(ecg.ch1[i]);
            ch2[i] = test::to_sample(ecg.ch2[i]);
        }
        const SampleRingView rings{ch1.data(), ch2.data()};
        int clipped = 0;
        for (std::uint32_t i = 475; i < 510; ++i) clipped += ch1[i] > 210 || ch1[i] < 50;
        ASSERT_GE(clipped, 4) << phase; // the peaks alone would make 15 % of the window
        EXPECT_FALSE(inspect_beat(rings, 500, 20).noise) << phase;
        for (std::uint32_t i = 488; i < 492; ++i) ch1[i] = 255; // a burst that clips
        EXPECT_TRUE(inspect_beat(rings, 500, 20).noise) << phase;
    }
}

} // namespace
} // namespace engine
