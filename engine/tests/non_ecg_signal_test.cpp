#include "engine/non_ecg_signal.h"

#include "engine/arrhythmia_stage.h"
#include "engine/arrhythmia_walker.h"
#include "engine/beat_word.h"
#include "engine/event_record.h"
#include "engine/non_ecg_marks.h"
#include "engine/qrs_analysis.h"
#include "engine/rate_beat.h"
#include "synthetic_ecg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace engine {
namespace {

using test::Shape;
using test::SyntheticEcg;
using test::VectorSource;

// The recorder's calibration: 2 Hz, +-0.5 mV, written from sample `from` to
// `to` at the given step (uV per sample step). Where an edge falls between two
// samples the sample takes the mean (as the recorder's filter gives).
void write_square(std::vector<std::uint8_t>& x, std::size_t from, std::size_t to, double step_uv,
                  double hz = 2.0, double mv = 0.5) {
    const double half = 50.0 / hz / 2.0; // samples per half period
    const double a = mv * 1000.0 / step_uv;
    for (std::size_t n = from; n < to; ++n) {
        const double t = double(n - from);
        const double phase = std::fmod(t, 2 * half);
        double v = phase < half ? a : -a;
        if (phase > half - 1 && phase < half) v = 0; // the edge within this sample
        x[n] = static_cast<std::uint8_t>(std::clamp(std::lround(128 + v), 0L, 255L));
    }
}

std::vector<std::uint8_t> ecg_channel(std::size_t segments, int which, Shape shape = Shape::kNormal,
                                      double rr_ms = 850, double noise = 0) {
    SyntheticEcg ecg(segments);
    ecg.add_rhythm(600, rr_ms, segments * 10000.0 - 500, shape);
    if (noise > 0) ecg.add_noise(0, ecg.ch1.size(), noise, 7);
    std::vector<std::uint8_t> x;
    for (double v : which == 1 ? ecg.ch1 : ecg.ch2) x.push_back(test::to_sample(v));
    return x;
}

std::size_t labelled(const std::vector<std::uint8_t>& x, int scale_code) {
    std::vector<std::uint8_t> label(x.size(), 0);
    label_non_ecg(x, 0, x.size(), analysis_scale(scale_code), label);
    return static_cast<std::size_t>(std::count(label.begin(), label.end(), 1));
}

// Square waves, flat lines and rails are no ECG at every scale; ECG of many
// kinds (tall, small, wide, fast, noisy) has no sample taken for them.
TEST(NonEcgSignal, ChannelLabelsByKindOfSignal) {
    constexpr std::size_t n = 3000; // 60 s
    struct Case {
        std::string name;
        std::vector<std::uint8_t> x;
        int scale_code;
        bool non_ecg;
    };
    std::vector<Case> cases;
    for (int code = 0; code <= 3; ++code) {
        std::vector<std::uint8_t> x(n, 128);
        write_square(x, 0, n, analysis_scale(code).step_uv);
        cases.push_back({"calibration 2 Hz at scale " + std::to_string(code), x, code, true});
    }
    {
        std::vector<std::uint8_t> x(n, 128);
        write_square(x, 0, n, 19.6, 1.0, 0.5);
        cases.push_back({"square 1 Hz", x, 1, true});
    }
    cases.push_back({"flat", std::vector<std::uint8_t>(n, 131), 1, true});
    {
        std::vector<std::uint8_t> x(n, 255);
        for (std::size_t k = 400; k < 500; ++k) x[k] = 0;
        for (std::size_t k = 1500; k < 1540; ++k) x[k] = 120; // a swing between the rails
        cases.push_back({"clipped", x, 1, true});
    }
    const std::size_t segments = n / kSamplesPerSegment;
    cases.push_back({"sinus rhythm ch1", ecg_channel(segments, 1), 1, false});
    cases.push_back({"sinus rhythm ch2", ecg_channel(segments, 2), 3, false});
    cases.push_back({"sinus rhythm coarse scale", ecg_channel(segments, 1), 0, false});
    cases.push_back({"ventricular rhythm", ecg_channel(segments, 1, Shape::kVentricular, 1200), 1, false});
    cases.push_back({"inverted beats at 150 /min", ecg_channel(segments, 2, Shape::kInverted, 400), 1, false});
    cases.push_back({"noisy rhythm", ecg_channel(segments, 1, Shape::kNormal, 850, 6), 2, false});
    {
        // Asystole of 6 s: a quiet line that still moves by a step now and then.
        std::vector<std::uint8_t> x(n, 128);
        for (std::size_t k = 0; k < n; k += 37) x[k] = 129;
        cases.push_back({"quiet line", x, 0, false});
    }
    for (const Case& c : cases) {
        const std::size_t count = labelled(c.x, c.scale_code);
        if (c.non_ecg)
            EXPECT_GE(count, n - 30) << c.name;
        else
            EXPECT_EQ(count, 0u) << c.name;
    }
}

// Both channels must carry such signal; segment by segment the scan finds
// what it finds on the whole recording at once, and the stretches are exact
// to a sample or so.
TEST(NonEcgSignal, StretchesNeedBothChannelsAndDoNotDependOnTheSegments) {
    constexpr std::size_t segments = 30;
    std::vector<std::uint8_t> ch1 = ecg_channel(segments, 1), ch2 = ecg_channel(segments, 2);
    write_square(ch1, 0, 4900, 19.6);
    write_square(ch2, 0, 4900, 19.6);
    std::fill(ch1.begin() + 8000, ch1.begin() + 8600, 128); // flat on both: a stretch
    std::fill(ch2.begin() + 8000, ch2.begin() + 8600, 128);
    std::fill(ch1.begin() + 11000, ch1.begin() + 12000, 128); // one channel: no stretch
    write_square(ch1, 13000, 14000, 19.6);                    // one channel: no stretch
    const auto whole = find_non_ecg_stretches(ch1, ch2, analysis_scale(1));
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_LE(whole[0].first, 1u);
    EXPECT_NEAR(double(whole[0].end), 4900.0, 13.0);
    // The synthetic baseline between beats is exactly mid-scale: the flat run
    // may begin a little before the samples written flat.
    EXPECT_GE(whole[1].first, 7950u);
    EXPECT_LE(whole[1].first, 8000u);
    EXPECT_GE(whole[1].end, 8600u);
    EXPECT_LE(whole[1].end, 8650u);

    NonEcgScanner scanner(analysis_scale(1));
    for (std::size_t k = 0; k < segments; ++k) {
        scanner.add(std::span(ch1).subspan(k * kSamplesPerSegment, kSamplesPerSegment),
                    std::span(ch2).subspan(k * kSamplesPerSegment, kSamplesPerSegment));
        EXPECT_LE(scanner.decided(), (k + 1) * kSamplesPerSegment);
    }
    scanner.finish();
    EXPECT_EQ(scanner.decided(), segments * kSamplesPerSegment);
    EXPECT_EQ(scanner.stretches(), whole);
    EXPECT_TRUE(scanner.inside(100));
    EXPECT_FALSE(scanner.inside(6000));
    EXPECT_TRUE(scanner.inside(8000));
    EXPECT_TRUE(scanner.inside(8599));
    EXPECT_FALSE(scanner.inside(8700));
}

// Markers at the first and last sample of a stretch take the place of the
// beats inside it; the flat filling of the last segment gets none (every
// imported record ends with one).
TEST(NonEcgSignal, MarkersReplaceBeatsInsideAndTheEndFillingGetsNone) {
    QrsStageResult r;
    for (std::uint32_t sample : {100u, 300u, 700u, 1200u}) {
        r.beat_words.push_back(make_beat_word(sample * kUnitsPerSample, 0));
        r.class_values.push_back(2);
        r.ring_indexes.push_back(7);
        r.class_bytes.push_back(2);
    }
    QrsStageResult tail = r;
    const std::vector<SampleStretch> stretches{{250, 800}, {1450, 1500}};
    mark_non_ecg_stretches(r, stretches, 1500);
    const std::vector<std::uint32_t> expected{make_beat_word(100 * 4, 0),
                                              make_beat_word(250 * 4, kNonEcgClassCode),
                                              make_beat_word(1200 * 4, 0)};
    EXPECT_EQ(r.beat_words, expected);
    EXPECT_EQ(r.class_values.size(), 3u);
    EXPECT_EQ(r.ring_indexes.size(), 3u);
    EXPECT_EQ(r.class_bytes.size(), 3u);
    EXPECT_EQ(r.class_values[1], 0x3FFu);
    EXPECT_EQ(r.class_bytes[2], 2u);

    // A long stretch that no beat follows gets a marker at both ends, so that
    // the artefact event has a length.
    mark_non_ecg_stretches(tail, std::vector<SampleStretch>{{1250, 2000}}, 2000);
    const std::vector<std::uint32_t> expected_tail{
        make_beat_word(100 * 4, 0), make_beat_word(300 * 4, 0), make_beat_word(700 * 4, 0),
        make_beat_word(1200 * 4, 0), make_beat_word(1250 * 4, kNonEcgClassCode),
        make_beat_word(1999 * 4, kNonEcgClassCode)};
    EXPECT_EQ(tail.beat_words, expected_tail);
}

// The scanner, which looks at each sample once as it comes, labels as the
// whole-signal rules do: a mix of every kind, fed segment by segment, gives
// the stretches of the per-sample labels of label_non_ecg.
TEST(NonEcgSignal, ScannerAgreesWithTheLabelsSampleBySample) {
    constexpr std::size_t segments = 24;
    std::vector<std::uint8_t> ch1 = ecg_channel(segments, 1, Shape::kNormal, 850, 3);
    std::vector<std::uint8_t> ch2 = ecg_channel(segments, 2, Shape::kNormal, 850, 3);
    write_square(ch1, 700, 1900, 9.8);
    write_square(ch2, 650, 2100, 9.8, 1.0);
    std::fill(ch1.begin() + 2990, ch1.begin() + 3300, 40);
    std::fill(ch2.begin() + 3000, ch2.begin() + 3500, 200);
    for (std::size_t k = 5000; k < 6000; ++k) ch1[k] = ch2[k] = (k / 130) % 2 ? 255 : 0;
    for (std::size_t k = 6000; k < 6300; ++k) ch1[k] = ch2[k] = (k / 40) % 2 ? 255 : 128;
    write_square(ch1, 8000, 9000, 9.8);
    std::fill(ch2.begin() + 8100, ch2.begin() + 8300, 128);
    std::fill(ch1.begin() + 11500, ch1.end(), 128);
    std::fill(ch2.begin() + 11600, ch2.end(), 128);
    const AnalysisScale scale = analysis_scale(2);
    std::vector<std::uint8_t> l1(ch1.size(), 0), l2(ch2.size(), 0);
    label_non_ecg(ch1, 0, ch1.size(), scale, l1);
    label_non_ecg(ch2, 0, ch2.size(), scale, l2);
    // Stretches of the labels: both channels, gaps under 1 s joined, 2 s or more.
    std::vector<SampleStretch> expected;
    std::size_t first = 0, end = 0;
    bool open = false;
    for (std::size_t n = 0; n < ch1.size(); ++n) {
        if (!(l1[n] && l2[n])) continue;
        if (open && n - end < kJoinGapSamples) {
            end = n + 1;
            continue;
        }
        if (open && end - first >= kMinStretchSamples) expected.push_back({first, end});
        open = true, first = n, end = n + 1;
    }
    if (open && end - first >= kMinStretchSamples) expected.push_back({first, end});
    ASSERT_GE(expected.size(), 4u);

    NonEcgScanner scanner(scale);
    for (std::size_t k = 0; k < segments; ++k)
        scanner.add(std::span(ch1).subspan(k * kSamplesPerSegment, kSamplesPerSegment),
                    std::span(ch2).subspan(k * kSamplesPerSegment, kSamplesPerSegment));
    scanner.finish();
    EXPECT_EQ(scanner.stretches(), expected);
}

// A recording that starts with 98 s of the calibration square wave: no beat,
// no rate and no rhythm event in it, but an artefact (unusable signal) event
// over it; the sinus beats after it are found as before.
TEST(NonEcgSignal, CalibrationAtTheStartGivesNoBeatsAndAnArtefactEvent) {
    constexpr std::size_t segments = 40;
    SyntheticEcg ecg(segments);
    ecg.add_rhythm(98600, 850, segments * 10000.0 - 500);
    VectorSource source(ecg);
    write_square(source.ch1(), 0, 4900, 19.6);
    write_square(source.ch2(), 0, 4900, 19.6);
    const QrsStageResult r = run_qrs_stage(source, QrsStageInput{1, false, {}, {}});
    ASSERT_EQ(r.beat_words.size(), r.class_bytes.size());
    ASSERT_EQ(r.beat_words.size(), r.class_values.size());
    ASSERT_EQ(r.beat_words.size(), r.ring_indexes.size());
    std::vector<std::uint32_t> markers;
    std::size_t beats = 0;
    for (std::uint32_t w : r.beat_words) {
        const double t_ms = beat_position_units(w) * 5.0;
        if (beat_class_code(w) == kNonEcgClassCode) {
            markers.push_back(beat_position_units(w));
            continue;
        }
        EXPECT_GE(t_ms, 98000.0) << "a beat in the calibration";
        beats += is_counted_apart(w) ? 0 : 1;
    }
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_LE(markers[0], 4u);
    EXPECT_GE(beats, ecg.r_samples.size() - 2);
    EXPECT_TRUE(std::is_sorted(r.beat_words.begin(), r.beat_words.end(), [](std::uint32_t a, std::uint32_t b) {
        return beat_position_units(a) < beat_position_units(b);
    }));

    std::vector<std::uint32_t> words = r.beat_words;
    const ArrhythmiaOutcome out = analyse_arrhythmias(words, arrhythmia_limits(150, 480, 20), {});
    const std::vector<Event> events = decode_event_list(out.events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].kind & kEventKindMask, event_kind::kArtefact);
    EXPECT_LE(events[0].start_01s, 1u);
    EXPECT_GE(events[0].end_01s, 980u);
    EXPECT_LE(events[0].end_01s, 995u);
    for (std::size_t k = 1; k < events.size(); ++k) EXPECT_GE(events[k].start_01s, 980u);
    EXPECT_TRUE(out.af_episodes.empty());
}

// A flat line on both channels in the middle of sinus rhythm: an artefact
// event over it, not a pause.
TEST(NonEcgSignal, FlatLineIsArtefactNotAPause) {
    constexpr std::size_t segments = 30;
    SyntheticEcg ecg(segments);
    ecg.add_rhythm(600, 850, 121900);
    ecg.add_rhythm(140400, 850, segments * 10000.0 - 500);
    VectorSource source(ecg);
    std::fill(source.ch1().begin() + 6100, source.ch1().begin() + 7000, 128);
    std::fill(source.ch2().begin() + 6100, source.ch2().begin() + 7000, 128);
    const QrsStageResult r = run_qrs_stage(source, QrsStageInput{1, false, {}, {}});
    std::vector<std::uint32_t> words = r.beat_words;
    const ArrhythmiaOutcome out = analyse_arrhythmias(words, arrhythmia_limits(150, 480, 20), {});
    int artefacts = 0;
    for (const Event& e : decode_event_list(out.events)) {
        EXPECT_NE(e.kind & kEventKindMask, event_kind::kPause) << e.start_01s;
        if ((e.kind & kEventKindMask) == event_kind::kArtefact) {
            ++artefacts;
            EXPECT_NEAR(e.start_01s, 1220.0, 5.0);
            EXPECT_NEAR(e.end_01s, 1404.0, 5.0);
        }
    }
    EXPECT_EQ(artefacts, 1);
}

} // namespace
} // namespace engine
