#include "engine/vf_detector.h"

#include "engine/arrhythmia_stage.h"
#include "engine/beat_word.h"
#include "engine/non_ecg_marks.h"
#include "engine/qrs_analysis.h"
#include "synthetic_ecg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>

namespace engine {
namespace {

using test::Shape;
using test::SyntheticEcg;
using test::VectorSource;

constexpr double kStepUv = 19.6; // scale code 1
constexpr double kTwoPi = 2 * std::numbers::pi;

enum class Wave { kFlutter, kFibrillation, kNoise };

// Writes a wave over samples [from, to) of both channels (in sample steps):
// flutter, a sine of `rate` per minute; fibrillation, a wave whose rate
// wanders around `rate` by +-40 % and whose size swells and fades; noise,
// uniform broad-band noise of that size.
void add_wave(SyntheticEcg& ecg, std::size_t from, std::size_t to, Wave kind, double rate, double mv,
              bool on_channel2 = true, unsigned seed = 3) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    const double a = mv * 1000.0 / kStepUv;
    double phase = 0, dev = 0, size = 1;
    for (std::size_t n = from; n < to; ++n) {
        double v;
        if (kind == Wave::kNoise) {
            v = a * u(rng);
        } else {
            double hz = rate / 60.0;
            if (kind == Wave::kFibrillation) {
                dev = std::clamp(0.95 * dev + 0.12 * u(rng), -0.4, 0.4);
                size = std::clamp(size + 0.04 * u(rng), 0.4, 1.0);
                hz *= 1 + dev;
            }
            phase += kTwoPi * hz / 50.0;
            v = a * size * std::sin(phase);
        }
        // the QRS complexes of the rhythm underneath are gone in the wave
        ecg.ch1[n] = v;
        if (on_channel2) ecg.ch2[n] = 0.8 * v;
    }
}

struct Counted {
    std::size_t in = 0, out = 0; // VF seconds inside / outside [from, to)
};

// Channel 2: the wave as on channel 1 (0.8 of it), flat, or its own ECG at
// half its size (R about 0.4 mV) with no wave.
enum class Channel2 { kWave, kFlat, kSmallEcg };

Counted vf_seconds(const SyntheticEcg& ecg, std::size_t from, std::size_t to, Channel2 ch2) {
    std::vector<std::uint8_t> a, b;
    for (double v : ecg.ch1) a.push_back(test::to_sample(v));
    for (double v : ecg.ch2)
        b.push_back(test::to_sample(ch2 == Channel2::kFlat ? 0.0 : ch2 == Channel2::kSmallEcg ? 0.5 * v : v));
    Counted c;
    for (const SampleStretch& s : find_vf_stretches(a, b, analysis_scale(1)))
        for (std::size_t n = s.first + 25; n < s.end; n += 50)
            (n >= from && n < to ? c.in : c.out) += 1;
    return c;
}

// Each case: 2 minutes of sinus rhythm (or a tachycardia) with a wave from
// 40 s to 40 s + length; how many of its seconds must be found, and none
// outside it.
TEST(VfDetector, FindsFlutterAndFibrillationAndNothingElse) {
    struct Case {
        const char* what;
        Shape shape;
        double rr_ms;
        Wave wave;
        double rate, mv, seconds;
        double min_share; // of the wave's seconds found; 0: none may be found
        Channel2 ch2 = Channel2::kWave;
    };
    const Case cases[] = {
        {"flutter 270 /min, 20 s", Shape::kNormal, 850, Wave::kFlutter, 270, 1.5, 20, 0.9},
        {"flutter 250 /min, 60 s", Shape::kNormal, 850, Wave::kFlutter, 250, 1.0, 60, 0.95},
        {"fibrillation 330 /min, 30 s", Shape::kNormal, 700, Wave::kFibrillation, 330, 0.8, 30, 0.9},
        {"fibrillation 200 /min, 30 s", Shape::kNormal, 700, Wave::kFibrillation, 200, 0.8, 30, 0.8},
        {"flutter on channel 1, channel 2 flat", Shape::kNormal, 850, Wave::kFlutter, 280, 1.2, 20, 0.9,
         Channel2::kFlat},
        // a lead with QRS complexes, however small, says it is no VF
        {"small fast wave on channel 1, small ECG on channel 2", Shape::kNormal, 850, Wave::kFlutter, 360,
         0.35, 20, 0, Channel2::kSmallEcg},
        {"flutter of 5 s", Shape::kNormal, 850, Wave::kFlutter, 280, 1.2, 5, 0.6},
        {"2 s of flutter: too short", Shape::kNormal, 850, Wave::kFlutter, 280, 1.2, 2, 0},
        {"tiny wave (0.1 mV)", Shape::kNormal, 850, Wave::kFlutter, 280, 0.1, 20, 0},
        {"broad-band noise 0.5 mV", Shape::kNormal, 850, Wave::kNoise, 0, 0.5, 20, 0},
        {"sinus rhythm 120 /min", Shape::kNormal, 500, Wave::kNoise, 0, 0, 0, 0},
        {"ventricular tachycardia 180 /min", Shape::kVentricular, 333, Wave::kNoise, 0, 0, 0, 0},
        {"ventricular tachycardia 220 /min", Shape::kVentricular, 273, Wave::kNoise, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SyntheticEcg ecg(12);
        ecg.add_rhythm(600, c.rr_ms, 12 * 10000.0 - 500, c.shape);
        const std::size_t from = 2000, to = from + static_cast<std::size_t>(c.seconds * 50);
        if (c.seconds > 0) add_wave(ecg, from, to, c.wave, c.rate, c.mv, c.ch2 == Channel2::kWave);
        const Counted got = vf_seconds(ecg, from, to, c.ch2);
        EXPECT_EQ(got.out, 0u);
        if (c.min_share > 0)
            EXPECT_GE(double(got.in), c.min_share * c.seconds);
        else
            EXPECT_EQ(got.in, 0u);
    }
}

// The scanner fed segment by segment gives what the whole-recording call
// gives, and decided() never runs ahead of a stretch still to come.
TEST(VfDetector, ScannerBySegmentsAgreesAndDecidesInOrder) {
    SyntheticEcg ecg(12);
    ecg.add_rhythm(600, 850, 12 * 10000.0 - 500);
    add_wave(ecg, 2000, 3500, Wave::kFlutter, 270, 1.2);
    add_wave(ecg, 4600, 5000, Wave::kFibrillation, 300, 1.0);
    std::vector<std::uint8_t> a, b;
    for (double v : ecg.ch1) a.push_back(test::to_sample(v));
    for (double v : ecg.ch2) b.push_back(test::to_sample(v));
    const auto whole = find_vf_stretches(a, b, analysis_scale(1));
    ASSERT_EQ(whole.size(), 2u);
    VfScanner scanner(analysis_scale(1));
    for (std::size_t at = 0; at < a.size(); at += 500) {
        scanner.add(std::span(a).subspan(at, 500), std::span(b).subspan(at, 500));
        for (const SampleStretch& s : whole)
            if (scanner.decided() > s.first) {
                ASSERT_FALSE(scanner.stretches().empty());
                EXPECT_LE(scanner.stretches().front().first, s.first);
            }
    }
    scanner.finish();
    EXPECT_EQ(scanner.stretches(), whole);
}

// In the QRS stage: no beat inside the episode, one excluded marker at its
// start, and the beats around it are kept.
TEST(VfDetector, QrsStageKeepsTheEpisodeFreeOfBeats) {
    SyntheticEcg ecg(12);
    ecg.add_rhythm(600, 850, 12 * 10000.0 - 500);
    add_wave(ecg, 2000, 3500, Wave::kFlutter, 270, 1.2);
    VectorSource source(ecg);
    const QrsStageResult r = run_qrs_stage(source, QrsStageInput{1, false, {}, {}});
    std::size_t markers = 0, beats_before = 0, beats_after = 0;
    for (std::uint32_t w : r.beat_words) {
        const std::size_t sample = beat_position_units(w) / kUnitsPerSample;
        if (beat_class_code(w) == kNonEcgClassCode) {
            ++markers;
            EXPECT_GE(sample, 1900u);
            EXPECT_LE(sample, 2100u);
            continue;
        }
        EXPECT_TRUE(sample < 2000 || sample >= 3500) << "a beat in the flutter at " << sample;
        (sample < 2000 ? beats_before : beats_after) += 1;
    }
    EXPECT_EQ(markers, 1u);
    EXPECT_GE(beats_before, 45u);
    EXPECT_GE(beats_after, 55u);
}

// Through the arrhythmia walk: a flutter or fibrillation episode is written
// as a ventricular tachycardia event over the episode (not as artefact),
// found again from the signal; a calibration square wave in the same place
// stays an artefact event; without the episodes given, VF reads as artefact.
TEST(VfDetector, WalkWritesEpisodesAsVentricularTachycardiaAndSquareWaveAsArtefact) {
    struct Case {
        const char* name;
        Wave wave;
        bool square, give_episodes;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {"flutter", Wave::kFlutter, false, true, event_kind::kVentricularTachycardia},
        {"fibrillation", Wave::kFibrillation, false, true, event_kind::kVentricularTachycardia},
        {"square wave", Wave::kNoise, true, true, event_kind::kArtefact},
        {"flutter, episodes not given", Wave::kFlutter, false, false, event_kind::kArtefact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SyntheticEcg ecg(12);
        ecg.add_rhythm(600, 850, 12 * 10000.0 - 500);
        if (!c.square) add_wave(ecg, 2000, 3500, c.wave, c.wave == Wave::kFlutter ? 270 : 330, 1.2);
        VectorSource source(ecg);
        if (c.square) {
            const double a = 0.5 * 1000.0 / kStepUv;
            for (std::size_t n = 2000; n < 3500; ++n) {
                const auto v = static_cast<std::uint8_t>(std::lround(128 + ((n / 12) % 2 ? a : -a)));
                source.ch1()[n] = source.ch2()[n] = v;
            }
        }
        const QrsStageResult r = run_qrs_stage(source, QrsStageInput{1, false, {}, {}});
        std::vector<std::uint32_t> words = r.beat_words;
        ArrhythmiaOptions options;
        const std::vector<SampleStretch> beat_free = beat_free_stretches(words);
        ASSERT_EQ(beat_free.size(), 1u);
        EXPECT_NEAR(double(beat_free[0].first), 2000.0, 100.0);
        EXPECT_NEAR(double(beat_free[0].end), 3500.0, 100.0);
        if (c.give_episodes) {
            options.vf_episodes = find_vf_episodes(source, 1, beat_free);
            // The same episodes as a scan of the whole recording.
            VfScanner whole(analysis_scale(1));
            for (std::size_t k = 0; k < source.segment_count(); ++k)
                whole.add(std::span(source.ch1()).subspan(k * 500, 500),
                          std::span(source.ch2()).subspan(k * 500, 500));
            whole.finish();
            EXPECT_EQ(options.vf_episodes, whole.stretches());
        }
        EXPECT_EQ(options.vf_episodes.empty(), c.square || !c.give_episodes);
        const ArrhythmiaOutcome out = analyse_arrhythmias(words, arrhythmia_limits(150, 480, 20), options);
        int in_place = 0, others = 0;
        for (const Event& e : decode_event_list(out.events)) {
            const std::uint8_t kind = e.kind & kEventKindMask;
            if (e.end_01s <= 350 || e.start_01s >= 750) continue; // 40-70 s: samples 2000-3500
            if (kind == c.expected) {
                ++in_place;
                EXPECT_NEAR(e.start_01s, 400.0, 20.0);
                EXPECT_NEAR(e.end_01s, 700.0, 20.0);
            } else {
                ++others;
                ADD_FAILURE() << "event kind " << int(kind) << " at " << e.start_01s;
            }
        }
        EXPECT_EQ(in_place, 1);
        EXPECT_EQ(others, 0);
    }
}

} // namespace
} // namespace engine
