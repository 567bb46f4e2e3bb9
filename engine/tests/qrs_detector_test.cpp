#include "engine/beat_word.h"
#include "engine/qrs_analysis.h"
#include "engine/qrs_detector.h"
#include "synthetic_ecg.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

using test::Shape;
using test::SyntheticEcg;
using test::VectorSource;

constexpr int kScale = 1;

std::vector<DetectedBeat> detect(SegmentSource& source, std::span<const std::uint8_t> flags = {},
                                 int scale = kScale) {
    QrsDetector det{{scale, 0, true, flags}};
    std::array<std::uint8_t, kSamplesPerSegment> ch1{}, ch2{};
    std::vector<DetectedBeat> beats;
    for (std::size_t k = 0; k < source.segment_count(); ++k) {
        source.read(k, ch1, ch2);
        det.process(ch1, ch2);
        det.take_settled_beats(beats);
    }
    det.take_all_beats(beats);
    return beats;
}

// Truth beats the main pass can see: not in the unprocessed last 50 samples.
std::vector<double> visible(const SyntheticEcg& ecg) {
    std::vector<double> out;
    const double end = double(ecg.ch1.size()) - 50 - 10;
    for (double r : ecg.r_samples)
        if (r < end) out.push_back(r);
    return out;
}

// Every truth beat found within 2 samples and nothing else.
void expect_matches(const std::vector<DetectedBeat>& beats, const std::vector<double>& truth) {
    std::string missed, extra;
    for (double t : truth) {
        bool hit = false;
        for (const DetectedBeat& b : beats) hit |= std::abs(beat_position_units(b.word) / 4.0 - t) <= 2;
        if (!hit) missed += std::to_string(t) + " ";
    }
    for (const DetectedBeat& b : beats) {
        const double s = beat_position_units(b.word) / 4.0;
        bool hit = false;
        for (double t : truth) hit |= std::abs(s - t) <= 2;
        if (!hit) extra += std::to_string(s) + "/" + std::to_string(int(b.signals)) + " ";
    }
    EXPECT_EQ(missed, "");
    EXPECT_EQ(extra, "");
    EXPECT_EQ(beats.size(), truth.size());
}

TEST(QrsDetector, FindsEveryBeatOfASinusRhythmOnItsRPeak) {
    for (double rr_ms : {600.0, 857.0, 1200.0}) {
        SyntheticEcg ecg(30);
        ecg.add_rhythm(1000, rr_ms, 300000);
        VectorSource source(ecg);
        const auto beats = detect(source);
        SCOPED_TRACE(rr_ms);
        expect_matches(beats, visible(ecg));
        for (const DetectedBeat& b : beats) {
            EXPECT_FALSE(is_noise_marked(b.word));
            EXPECT_EQ(b.signals, BeatSignals::kBoth);
            EXPECT_EQ(b.class_value, 2u);
        }
    }
}

TEST(QrsDetector, FindsWideVentricularBeatsOnce) {
    SyntheticEcg ecg(12);
    // A few sinus beats first: while the thresholds still sit at their floor
    // after the start, the large T wave of a wide beat would be detected too.
    for (double t = 1000; t < 118000; t += 1000)
        ecg.add_beat(t / 20, t < 4000 ? Shape::kNormal : Shape::kVentricular);
    VectorSource source(ecg);
    expect_matches(detect(source), visible(ecg));
}

TEST(QrsDetector, MarksBeatsInNoiseAndKeepsTheOthersExact) {
    SyntheticEcg ecg(18);
    ecg.add_rhythm(1000, 800, 180000);
    const std::size_t from = 6 * kSamplesPerSegment, to = 8 * kSamplesPerSegment;
    ecg.add_noise(from, to, 140, 7);
    VectorSource source(ecg);
    const auto beats = detect(source);
    std::vector<DetectedBeat> clean;
    for (const DetectedBeat& b : beats) {
        const double s = beat_position_units(b.word) / 4.0;
        if (s >= from - 10 && s < to + 10) {
            EXPECT_TRUE(is_noise_marked(b.word)) << s;
            EXPECT_EQ(b.class_value, kNoiseClassValue);
        } else {
            clean.push_back(b);
        }
    }
    // The thresholds come down from the noise within a second: a beat there may be lost.
    std::vector<double> truth;
    for (double r : visible(ecg))
        if (r < from - 10 || r >= to + 50) truth.push_back(r);
    std::erase_if(clean, [&](const DetectedBeat& b) {
        const double s = beat_position_units(b.word) / 4.0;
        return s >= to && s < to + 50;
    });
    expect_matches(clean, truth);
}

TEST(QrsDetector, FlatLineGivesNoBeatsAndThresholdsSettleAtTheFloor) {
    VectorSource source(std::vector<std::uint8_t>(5000, 128), std::vector<std::uint8_t>(5000, 128));
    QrsDetector det{{kScale, 0, false, {}}};
    std::array<std::uint8_t, kSamplesPerSegment> ch1{}, ch2{};
    for (std::size_t k = 0; k < source.segment_count(); ++k) {
        source.read(k, ch1, ch2);
        det.process(ch1, ch2);
    }
    EXPECT_EQ(det.accepted_beats(), 0u);
    EXPECT_EQ(det.threshold_a(), 6);
    EXPECT_EQ(det.threshold_b(), 6);
}

// A premature upright beat closer than the minimum RR (4.95 sqrt(mean RR),
// here 70 units = 350 ms after RR 1000 ms) is taken for a T wave and dropped;
// an inverted one, or one past the minimum RR, is kept.
TEST(QrsDetector, MinimumRrRejectsOnlyEarlyUprightBeats) {
    struct Case {
        Shape shape;
        double coupling_ms;
        bool kept;
    };
    for (const Case& c : {Case{Shape::kNormal, 300, false}, Case{Shape::kInverted, 300, true},
                          Case{Shape::kNormal, 400, true}}) {
        SyntheticEcg ecg(12);
        for (double t = 1000; t < 118000; t += 1000) {
            ecg.add_beat(t / 20, Shape::kNormal);
            if (std::lround(t) == 60000) ecg.add_beat((t + c.coupling_ms) / 20, c.shape);
        }
        VectorSource source(ecg);
        const auto beats = detect(source);
        bool found = false;
        for (const DetectedBeat& b : beats)
            found |= std::abs(beat_position_units(b.word) / 4.0 - (60000 + c.coupling_ms) / 20) <= 2;
        EXPECT_EQ(found, c.kept) << c.coupling_ms;
    }
}

// A wave 200-360 ms after a QRS with a fraction of its steepness is its T
// wave (here a deep inverted one, which the minimum-RR rule for upright
// waves lets through and the energy signal triggers on): not a beat. A real
// beat that early is as steep as the one before it and stays.
TEST(QrsDetector, EarlyWaveFarLessSteepThanTheQrsBeforeItIsNoBeat) {
    struct Case {
        const char* name;
        double after_ms, sigma_ms, amplitude; // the early wave, amplitude relative to the R wave
        bool kept;
    };
    const Case cases[] = {
        {"inverted T wave at 300 ms", 300, 40, -1.2, false},
        {"inverted T wave at 240 ms", 240, 35, -1.0, false},
        {"early narrow beat at 300 ms", 300, 13, -1.0, true},
        {"early wide beat at 340 ms", 340, 35, -1.3, true},
    };
    for (const Case& c : cases) {
        SyntheticEcg ecg(12);
        std::vector<double> truth;
        for (double t = 1000; t < 118000; t += 1000) {
            ecg.add_beat(t / 20, Shape::kNormal);
            if (t >= 5000 && std::lround(t) % 3000 == 0) {
                // one Gaussian wave on both channels, R amplitudes 60 and 40
                const double centre = (t + c.after_ms) / 20, sigma = c.sigma_ms / 20;
                for (std::size_t n = 0; n < ecg.ch1.size(); ++n) {
                    const double g = c.amplitude * std::exp(-0.5 * std::pow((double(n) - centre) / sigma, 2));
                    ecg.ch1[n] += 60 * g;
                    ecg.ch2[n] += 40 * g;
                }
                if (c.kept) truth.push_back(centre);
            }
        }
        VectorSource source(ecg);
        const auto beats = detect(source);
        int early = 0;
        for (const DetectedBeat& b : beats) {
            const double s = beat_position_units(b.word) / 4.0;
            const double since = std::fmod(s * 20, 1000.0); // ms after the sinus beat before it
            early += since > 150 && since < 450;
        }
        int expected = 0;
        for (double r : truth) expected += r < double(ecg.ch1.size()) - 60;
        EXPECT_EQ(early, expected) << c.name;
    }
}

// The detector works on 10-s calls. Beats placed so that the first ten
// samples of every call are baseline (the next QRS comes 300-500 ms into the
// call), with tall T waves (0.6 of the R wave) over the lowest threshold
// floor: the thresholds must not fall onto the baseline at the call's start
// and take the T wave after the call's first beat for a beat.
TEST(QrsDetector, NoFalseBeatsWhereACallStartsBetweenBeats) {
    for (double into_call_ms : {300.0, 380.0, 500.0}) {
        SyntheticEcg ecg(60);
        for (std::size_t call = 1; call < 60; ++call) {
            const double start_ms = (450.0 + 500.0 * double(call - 1)) * 20;
            for (int k = 0; k < 13; ++k) {
                const double t = start_ms + into_call_ms + 760.0 * k;
                if (t >= start_ms + 10000) break;
                ecg.add_beat(t / 20, Shape::kNormal, 30, 20);
                // a T wave taller than the QRS, as in a low-voltage lead
                const double centre = (t + 300) / 20, sigma = 60.0 / 20;
                const auto from = std::size_t(centre - 5 * sigma), to = std::size_t(centre + 5 * sigma);
                for (std::size_t n = from; n < to; ++n) {
                    const double g = std::exp(-0.5 * std::pow((double(n) - centre) / sigma, 2));
                    ecg.ch1[n] += 18 * g, ecg.ch2[n] += 12 * g;
                }
            }
        }
        ecg.add_noise(0, ecg.ch1.size(), 0.5, 7);
        VectorSource source(ecg);
        SCOPED_TRACE(into_call_ms);
        expect_matches(detect(source, {}, 0), visible(ecg));
    }
}

// Channel 2 lags channel 1 by 100 ms: A alone first (a single-signal beat),
// then both signals less than 30 units later: one beat, the two-signal one.
TEST(QrsDetector, TwoSignalDetectionReplacesTheSingleSignalBeatJustBeforeIt) {
    SyntheticEcg lead1(12), lead2(12);
    for (double t = 1000; t < 118000; t += 1000) {
        lead1.add_beat(t / 20, Shape::kNormal, 60, 0);
        lead2.add_beat(t / 20 + 5, Shape::kNormal, 0, 50);
    }
    for (std::size_t n = 0; n < lead1.ch2.size(); ++n) lead1.ch2[n] = lead2.ch2[n];
    VectorSource source(lead1);
    const auto beats = detect(source);
    EXPECT_EQ(beats.size(), visible(lead1).size());
    for (const DetectedBeat& b : beats) EXPECT_EQ(b.signals, BeatSignals::kBoth);
}

TEST(QrsDetector, BeatsInExcludedTrendPointsAreMarked) {
    SyntheticEcg ecg(12);
    ecg.add_rhythm(1000, 800, 120000);
    std::vector<std::uint8_t> flags(12, 0);
    flags[4] = 0x80;
    VectorSource source(ecg);
    for (const DetectedBeat& b : detect(source, flags)) {
        const bool in_point = beat_position_units(b.word) / kUnitsPerTrendPoint == 4;
        EXPECT_EQ(is_noise_marked(b.word), in_point);
        EXPECT_EQ(b.class_value == kNoiseClassValue, in_point);
    }
}

TEST(LeadLearning, ShortOrExtendedRecordingsUseSettingZero) {
    SyntheticEcg ecg(8);
    ecg.add_rhythm(1000, 800, 80000);
    VectorSource source(ecg);
    EXPECT_EQ(choose_lead_setting(source, kScale, false), 0);
    SyntheticEcg longer(100);
    VectorSource long_source(longer);
    EXPECT_EQ(choose_lead_setting(long_source, kScale, true), 0);
}

// Channel 2 is noise-free but tiny: a setting that leans on channel 1 for
// both signals (3: A = d1, B = d1 + d2) sees no single-signal beats.
TEST(LeadLearning, PrefersTheSettingWithFewestSingleSignalBeats) {
    SyntheticEcg ecg(200);
    for (double t = 1000; t < 1990000; t += 800) ecg.add_beat(t / 20, Shape::kNormal, 60, 2);
    VectorSource source(ecg);
    int scores[kLeadSettings];
    for (int k = 0; k < kLeadSettings; ++k) scores[k] = lead_setting_score(source, kScale, k);
    const int chosen = choose_lead_setting(source, kScale, false);
    for (int k = 0; k < kLeadSettings; ++k) EXPECT_LE(scores[chosen], scores[k]);
    EXPECT_GT(scores[0], scores[chosen]);
}

} // namespace
} // namespace engine
