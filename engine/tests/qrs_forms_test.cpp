#include "engine/beat_word.h"
#include "engine/form_classification.h"
#include "engine/form_collector.h"
#include "engine/form_store.h"
#include "engine/qrs_analysis.h"
#include "synthetic_ecg.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace engine {
namespace {

using test::Shape;
using test::SyntheticEcg;
using test::VectorSource;

// Snippet of one shape, its fiducial at sample 10, R at a sub-sample phase.
Snippet snippet_of(Shape shape, double phase, double amplitude, unsigned seed = 0) {
    SyntheticEcg ecg(1);
    ecg.add_beat(100 + phase, shape, amplitude, amplitude);
    if (seed != 0) ecg.add_noise(0, 500, 1.0, seed);
    Snippet s{};
    for (int k = 0; k < kSnippetSamples; ++k) s[k] = test::to_sample(ecg.ch1[90 + k]);
    return s;
}

TEST(WidthScore, WideBeatsReachTheVentricularScoreAndNormalBeatsDoNot) {
    for (double phase : {-0.5, -0.25, 0.0, 0.25, 0.5})
        for (double amplitude : {20.0, 60.0, 100.0}) {
            const Snippet n = snippet_of(Shape::kNormal, phase, amplitude);
            const Snippet v = snippet_of(Shape::kVentricular, phase, amplitude);
            const auto slice = [](const Snippet& s) {
                return std::span<const std::uint8_t, kWidthSliceSamples>(s.data() + 2, kWidthSliceSamples);
            };
            EXPECT_LT(width_score(slice(n)), kWideQrsScore) << phase << " " << amplitude;
            EXPECT_GE(width_score(slice(v)), kWideQrsScore) << phase << " " << amplitude;
        }
}

// Form records of two channels (samples 2..17 matter): a narrow QRS followed
// by ST depression with a small second channel must not score wide (a span
// above a fraction of the peak from the PR baseline ran to the end of the
// slice on both); a slow complex on both channels must.
TEST(WidthScore, FormScoresFollowTheSteepPartOfTheQrs) {
    struct Case {
        std::array<std::uint8_t, 16> ch1, ch2;
        int form_class;
    };
    const Case cases[] = {
        {{130, 130, 130, 130, 130, 130, 150, 160, 140, 112, 108, 110, 110, 110, 110, 110},
         {128, 129, 128, 127, 129, 128, 131, 133, 130, 128, 129, 127, 128, 129, 128, 128},
         kFormNormal},
        {{130, 130, 130, 130, 128, 135, 150, 170, 180, 165, 140, 120, 110, 115, 125, 130},
         {128, 128, 128, 128, 126, 120, 110, 100, 96, 100, 110, 120, 126, 128, 128, 128},
         kFormVentricular},
    };
    for (const Case& c : cases) {
        FormRecord r{};
        r.fill(128);
        std::copy(c.ch1.begin(), c.ch1.end(), r.begin() + 2);
        std::copy(c.ch2.begin(), c.ch2.end(), r.begin() + kSnippetSamples + 2);
        EXPECT_EQ(width_class(form_width(r)), c.form_class);
    }
}

struct Collected {
    FormIdMap ids;
    FormStore store{ids};
    FuzzyClassifier classifier{1};
    FormCollector second{classifier, ids, [this](QrsForm&& f, std::int64_t l) { store.add(std::move(f), l); }};
    FormCollector first{classifier, ids, [this](QrsForm&& f, std::int64_t l) { store.add(std::move(f), l); },
                        &second};
};

// A full store keeps its largest forms: a frequent shape that first reaches
// the store after thirty rare ones (artefacts) takes the place of the
// smallest instead of going to the noise form with all its beats.
TEST(FormStore, FullStoreKeepsTheLargestForms) {
    FormIdMap ids;
    FormStore store{ids};
    const auto spike = [](int at, int height) {
        Snippet s;
        s.fill(128);
        s[at] = static_cast<std::uint8_t>(128 + height);
        return s;
    };
    Snippet flat;
    flat.fill(128);
    std::uint32_t id = 0;
    // One-beat forms of one spike each until the store is full (shapes close
    // enough to merge simply join a stored form).
    for (int k = 0; store.size() < static_cast<std::size_t>(kMaxForms) && k < 60 * 60; ++k) {
        ids.add_beat(id);
        const int height = k % 2 ? 90 : -90;
        store.add(QrsForm::from_beat(spike(k / 2 % 30, height), spike(k / 60, height), kFormBoth, id, id),
                  0);
        ++id;
    }
    ASSERT_EQ(store.size(), static_cast<std::size_t>(kMaxForms));
    ASSERT_EQ(store.noise_members(), 0u);

    ids.add_beat(id);
    // A form of another kind never merges with them.
    QrsForm frequent = QrsForm::from_beat(flat, spike(15, 100), kFormChannel2, id, id);
    frequent.members = 50;
    store.add(std::move(frequent), 0);
    EXPECT_EQ(store.size(), static_cast<std::size_t>(kMaxForms));
    EXPECT_EQ(store.noise_members(), 1u);
    EXPECT_EQ(store.numbered_forms().front().members, 50u);
}

// The energy rule: an incoming form within the smaller form energy of a
// stored one joins it, unless it is an average of several beats with more
// than twice the stored form's energy (another morphology: in bundle branch
// block a large ventricular form lies within the wide dominant form's energy
// of it). A single beat of that amplitude still joins.
TEST(FormStore, SettledFormOfFarLargerEnergyStaysApart) {
    const struct {
        double amplitude;
        std::uint32_t members;
        std::size_t forms;
    } cases[] = {{76, 10, 2}, {76, 1, 1}, {52, 10, 1}};
    for (const auto& c : cases) {
        FormIdMap ids;
        FormStore store{ids};
        ids.add_beat(0);
        QrsForm dominant = QrsForm::from_beat(snippet_of(Shape::kVentricular, 0, 40),
                                              snippet_of(Shape::kVentricular, 0, 40), kFormBoth, 0, 0);
        dominant.members = 500;
        store.add(std::move(dominant), 0);
        ids.add_beat(1);
        QrsForm other = QrsForm::from_beat(snippet_of(Shape::kVentricular, 0, c.amplitude),
                                           snippet_of(Shape::kVentricular, 0, c.amplitude), kFormBoth, 1, 1);
        other.members = c.members;
        ASSERT_LE(form_distance(store.numbered_forms()[0], other), form_energy(store.numbered_forms()[0]));
        store.add(std::move(other), 0);
        EXPECT_EQ(store.size(), c.forms) << c.amplitude << " " << c.members;
    }
}

// The distance as defined: baselines are the rounded snippet means; snippet
// samples 4..17 of a against b shifted by -1, 0, 1, each term
// e1^2 + e1 e2 + e2^2 with e2 two samples later; the best alignment; both
// channels as (smaller + 2 larger) / 3. The forms keep terms of it for speed.
std::int64_t defined_channel_distance(const Snippet& a, const Snippet& b) {
    const auto mean = [](const Snippet& s) {
        int sum = 0;
        for (std::uint8_t x : s)
            sum += x;
        return (sum + 15) / 30;
    };
    std::int64_t best = -1;
    for (int shift = -1; shift <= 1; ++shift) {
        std::int64_t d = 0;
        for (int k = 4; k < 18; ++k) {
            const auto e = [&](int j) { return (a[j] - mean(a)) - (b[j + shift] - mean(b)); };
            d += e(k) * e(k) + e(k) * e(k + 2) + e(k + 2) * e(k + 2);
        }
        if (best < 0 || d < best) best = d;
    }
    return best;
}

TEST(QrsForm, DistanceIsTheDefinedSumOnRandomAndExtremeSnippets) {
    std::mt19937 rng(26);
    for (int spread : {0, 6, 60, 255}) {
        std::uniform_int_distribution<int> sample(std::max(0, 128 - spread),
                                                  std::min(255, 128 + spread));
        for (int n = 0; n < 500; ++n) {
            Snippet a1, a2, b1, b2;
            for (Snippet* s : {&a1, &a2, &b1, &b2})
                for (std::uint8_t& x : *s)
                    x = static_cast<std::uint8_t>(sample(rng));
            if (n % 50 == 0) a1.fill(0), b1.fill(255); // the largest differences
            const std::int64_t d1 = defined_channel_distance(a1, b1),
                               d2 = defined_channel_distance(a2, b2);
            const auto form = [](const Snippet& c1, const Snippet& c2, FormType type) {
                return QrsForm::from_beat(c1, c2, type, 0, 0);
            };
            EXPECT_EQ(form_distance(form(a1, a2, kFormChannel1), form(b1, b2, kFormChannel1)), d1);
            EXPECT_EQ(form_distance(form(a1, a2, kFormChannel2), form(b1, b2, kFormChannel2)), d2);
            EXPECT_EQ(form_distance(form(a1, a2, kFormBoth), form(b1, b2, kFormBoth)),
                      (std::min(d1, d2) + 2 * std::max(d1, d2)) / 3);
            EXPECT_EQ(form_energy(form(a1, a2, kFormChannel1)), defined_channel_distance(a1, [&] {
                          Snippet flat = a1;
                          int sum = 0;
                          for (std::uint8_t x : a1)
                              sum += x;
                          flat.fill(static_cast<std::uint8_t>((sum + 15) / 30));
                          return flat;
                      }()));
        }
    }
}

TEST(FormCollector, IdenticalBeatsMakeOneFormAndAWideBeatStaysApart) {
    Collected c;
    std::uint32_t index = 0;
    for (int k = 0; k < 400; ++k) {
        const double phase = (k % 4) * 0.25 - 0.375;
        const Snippet s = snippet_of(Shape::kNormal, phase, 60, 1 + k);
        c.first.add_beat(s, s, BeatSignals::kBoth, index++);
        if (k % 50 == 25) {
            const Snippet v = snippet_of(Shape::kVentricular, phase, 60, 1000 + k);
            c.first.add_beat(v, v, BeatSignals::kBoth, index++);
        }
    }
    c.first.finish();
    c.second.finish();
    const std::vector<QrsForm> forms = c.store.numbered_forms();
    ASSERT_GE(forms.size(), 2u);
    EXPECT_EQ(forms[0].members, 400u);
    EXPECT_EQ(forms[1].members, 8u);
    const auto numbers = c.store.beat_form_numbers(index);
    for (std::uint32_t b = 0; b < index; ++b) EXPECT_LT(numbers[b], 2) << b;
}

// Beats that match nothing (artefacts) raise the merge limit by 20 % each; a
// judging pass brings it back. Rare forms must not leave the collector so
// early that it never fills: the limit would then grow until a ventricular
// form merges into the dominant one.
TEST(FormCollector, UnmatchedBeatsDoNotLetTheMergeLimitRunAway) {
    Collected c;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> sample(40, 215);
    std::uint32_t index = 0;
    std::int64_t highest = 0;
    for (int k = 0; k < 2000; ++k) {
        Snippet s = snippet_of(Shape::kNormal, 0, 60, 1 + k);
        if (k % 3 == 0)
            for (std::uint8_t& x : s) x = static_cast<std::uint8_t>(sample(rng));
        c.first.add_beat(s, s, BeatSignals::kBoth, index++);
        highest = std::max(highest, c.first.merge_limit());
    }
    // At most 9 unmatched beats between two judging passes: 1.2^9 = 5.2.
    const std::int64_t reset_limit = std::max<std::int64_t>(214, 214 * c.first.running_level() / 100);
    EXPECT_LE(highest, 6 * reset_limit);
}

// Over a day, sparse artefacts leave the first collector as rare forms one by
// one, so it can go tens of thousands of beats without a judging pass while
// every artefact raises the merge limit by 20 %. Unbounded, the limit passed
// the distance of a wide form from the dominant one, and the ventricular
// beats ended in the normal form (synthetic 24 h recordings: VEB Se 10-19 %).
TEST(FormCollector, SparseArtefactsOverADayDoNotMergeWideBeatsIntoTheNormalForm) {
    Collected c;
    std::vector<Snippet> normal, wide;
    for (unsigned k = 0; k < 16; ++k) normal.push_back(snippet_of(Shape::kNormal, (k % 4) * 0.25 - 0.375, 60, 1 + k));
    for (unsigned k = 0; k < 4; ++k) wide.push_back(snippet_of(Shape::kVentricular, k * 0.25 - 0.375, 60, 100 + k));
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> sample(40, 215);
    std::vector<bool> is_wide;
    std::int64_t highest = 0;
    for (std::uint32_t index = 0; index < 60000; ++index) {
        Snippet s = normal[index % normal.size()];
        if (index % 97 == 50) s = wide[index % wide.size()];
        if (index % 151 == 0)
            for (std::uint8_t& x : s) x = static_cast<std::uint8_t>(sample(rng));
        is_wide.push_back(index % 97 == 50 && index % 151 != 0);
        c.first.add_beat(s, s, BeatSignals::kBoth, index);
        highest = std::max(highest, c.first.merge_limit());
    }
    c.first.finish();
    c.second.finish();
    const std::int64_t level_limit = 214 * c.first.running_level() / 100;
    EXPECT_LE(highest, FormCollector::kMaxLimitFactor * level_limit * 12 / 10);
    const auto numbers = c.store.beat_form_numbers(is_wide.size());
    std::size_t wide_in_normal = 0;
    for (std::size_t b = 0; b < is_wide.size(); ++b) wide_in_normal += is_wide[b] && numbers[b] == numbers[1];
    EXPECT_EQ(wide_in_normal, 0u);
}

TEST(FormCollector, FormsOfDifferentTypesAreNeverMerged) {
    Collected c;
    const Snippet s = snippet_of(Shape::kNormal, 0, 60);
    for (std::uint32_t k = 0; k < 40; ++k)
        c.first.add_beat(s, s, k % 2 ? BeatSignals::kAOnly : BeatSignals::kBoth, k);
    c.first.finish();
    const std::vector<QrsForm> forms = c.store.numbered_forms();
    ASSERT_EQ(forms.size(), 2u);
    EXPECT_NE(forms[0].type, forms[1].type);
}

TEST(FormClassification, CandidateRuleOnTheThreeIntervals) {
    struct Case {
        FormIntervals rr;
        bool ventricular;
    };
    const Case cases[] = {
        {{200, 120, 280, 1}, true},  // full compensatory pause: b + c = 2a
        {{200, 100, 100, 1}, true},  // interpolated: b + c = a
        {{200, 150, 200, 1}, false}, // neither
        {{0, 100, 100, 0}, false},   // no intervals
    };
    for (const Case& k : cases) EXPECT_EQ(candidate_is_ventricular(k.rr), k.ventricular) << k.rr.b;
}

// A strip at 160 units (75 /min) of form-0 beats with, every fifth beat,
// one beat of form 1 at `early` x 160 after the beat before and `late` x 160
// before the beat after.
struct TimedStrip {
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> class_bytes;
};
TimedStrip strip_with(double early, double late) {
    TimedStrip t;
    double pos = 400;
    for (int i = 0; i < 200; ++i) {
        const bool other = i % 5 == 4;
        pos += other ? 160 * early : (i % 5 == 0 && i > 0 ? 160 * late : 160);
        t.words.push_back(make_beat_word(static_cast<std::uint32_t>(pos), 0));
        t.class_bytes.push_back(other ? 4 * 1 + 2 : 2);
    }
    return t;
}

TEST(FormClassification, FormsJudgedByTheirTimingAgainstTheDominantRhythm) {
    const struct {
        const char* name;
        double early, late;
        int width_class, width_ms, expected;
    } cases[] = {
        // Premature with a full compensatory pause: ventricular even when the
        // complex is narrow on the 50-Hz grid.
        {"narrow premature beat, full pause", 0.6, 1.4, kFormNormal, 80, kFormVentricular},
        {"wide premature beat, full pause", 0.6, 1.4, kFormVentricular, 160, kFormVentricular},
        // On time and followed by an ordinary interval: a conducted wide
        // beat (intermittent bundle branch block, pre-excitation).
        {"wide beat on time", 1.0, 1.0, kFormVentricular, 120, kFormNormal},
        // Very wide but single beats among the dominant ones: a normal beat
        // that noise made look wide, not a ventricular rhythm.
        {"very wide single beats on time", 1.0, 1.0, kFormVentricular, 220, kFormNormal},
        // Coupled late (a tenth early) but followed by a full compensatory
        // pause: a late ventricular beat, not a conducted one.
        {"wide late-coupled beat, full pause", 0.91, 1.12, kFormVentricular, 180, kFormVentricular},
        // Premature without a full pause (an atrial beat with aberration
        // would be this): the width class stands.
        {"wide premature beat, sinus reset", 0.7, 1.0, kFormVentricular, 160, kFormVentricular},
        {"narrow premature beat, sinus reset", 0.7, 1.0, kFormNormal, 80, kFormNormal},
        // Late beats (escape) keep their width class.
        {"wide late beat", 1.5, 1.0, kFormVentricular, 160, kFormVentricular},
        // A T wave or an artefact taken for a beat splits an ordinary interval.
        {"wide false beat", 0.35, 0.65, kFormVentricular, 160, kFormFalseBeats},
        {"narrow false beat", 0.35, 0.65, kFormNormal, 80, kFormFalseBeats},
        // The T wave of a premature beat: the compensatory pause is split.
        {"false beat after a premature beat", 0.35, 1.05, kFormVentricular, 160, kFormFalseBeats},
    };
    for (const auto& c : cases) {
        const TimedStrip t = strip_with(c.early, c.late);
        const std::vector<FormRhythm> r = form_rhythm(t.words, t.class_bytes, 2);
        ASSERT_GE(r[1].beats, 30u) << c.name;
        EXPECT_NEAR(r[1].prematurity, c.early, 0.01) << c.name;
        EXPECT_NEAR(r[1].span, c.early + c.late, 0.01) << c.name;
        EXPECT_EQ(r[1].in_runs, 0.0) << c.name;
        EXPECT_EQ(timed_form_class(c.width_class, r[1], FormShape{c.width_ms, 80, 1.0}), c.expected) << c.name;
    }
    // The beats of a false-beat form are marked as noise.
    TimedStrip t = strip_with(0.35, 0.65);
    const std::vector<int> classes = {kFormNormal, kFormFalseBeats};
    apply_beat_classes(t.words, t.class_bytes, classes);
    EXPECT_EQ(beat_class_code(t.words[4]), kNoiseClassCode);
    EXPECT_EQ(beat_class_code(t.words[5]), 0u);
    // Too few timed beats: the width class stands.
    FormRhythm few;
    few.beats = 2;
    few.prematurity = 1.0;
    few.span = 2.0;
    EXPECT_EQ(timed_form_class(kFormVentricular, few, FormShape{120, 80, 1.0}), kFormVentricular);
}

// A form much less steep than form 0 whose beats come early and split the
// interval they fall in is false beats (T waves and artefacts later in the
// interval than the early-beat rule reaches); as steep as form 0, or with a
// full compensatory pause, it keeps its class.
TEST(FormClassification, FlatEarlyFormsThatSplitTheIntervalAreFalseBeats) {
    const struct {
        double early, late, steepness;
        int expected;
    } cases[] = {
        {0.6, 0.5, 0.1, kFormFalseBeats},
        {0.7, 0.7, 0.15, kFormFalseBeats},
        {0.6, 0.5, 1.0, kFormVentricular},
        {0.6, 1.4, 0.1, kFormVentricular},
        {0.95, 1.05, 0.1, kFormNormal}, // on time: a conducted complex
    };
    for (const auto& c : cases) {
        const TimedStrip t = strip_with(c.early, c.late);
        const FormRhythm r = form_rhythm(t.words, t.class_bytes, 2)[1];
        EXPECT_EQ(timed_form_class(kFormVentricular, r, FormShape{120, 80, c.steepness}), c.expected)
            << c.early << " " << c.late << " " << c.steepness;
    }
}

// Ventricular couplets whose first beat is narrow on the 50-Hz grid: form 1
// (premature, normal by width and timing) is followed by a beat of the
// ventricular form 2 in a quarter or more of its beats (multiform ventricular
// beats: the narrow one also comes alone). Form 1 is ventricular then;
// premature beats followed by the dominant rhythm (atrial premature beats),
// or only now and then by a ventricular beat, stay normal.
TEST(FormClassification, PrematureFormLeadingIntoVentricularBeatsIsVentricular) {
    const struct {
        int couplets_of_20; // groups of 20 whose premature beat leads into a ventricular one
        int expected;
    } cases[] = {{20, kFormVentricular}, {6, kFormVentricular}, {3, kFormNormal}, {0, kFormNormal}};
    for (const auto& c : cases) {
        TimedStrip t;
        double pos = 400;
        for (int i = 0; i < 600; ++i) {
            const int phase = i % 6; // N N N N X Y: X premature, Y a ventricular beat or a sinus one
            const bool couplet = (i / 6) % 20 < c.couplets_of_20;
            pos += phase == 4 ? 100 : phase == 5 ? (couplet ? 90 : 160) : phase == 0 && i > 0 ? 180 : 160;
            t.words.push_back(make_beat_word(static_cast<std::uint32_t>(pos), 0));
            const int form = phase == 4 ? 1 : phase == 5 && couplet ? 2 : 0;
            t.class_bytes.push_back(static_cast<std::uint8_t>(4 * form + 2));
        }
        std::vector<int> classes = {kFormNormal, kFormNormal, kFormVentricular};
        const std::vector<FormRhythm> timing = form_rhythm(t.words, t.class_bytes, 3);
        ASSERT_LE(timing[1].prematurity, 0.8);
        lead_into_ventricular_beats(classes, timing, t.words, t.class_bytes);
        EXPECT_EQ(classes[1], c.expected) << c.couplets_of_20;
        EXPECT_EQ(classes[0], kFormNormal);
    }
}

// Noise bursts: beats marked as noise in detection with, among them, a few
// unmarked complexes the noise widened (form 1). Form 2 is a ventricular
// form in clean sinus rhythm, with one of its beats in a burst.
TEST(FormClassification, WideFormMetMostlyBesideNoiseIsExcluded) {
    TimedStrip t;
    std::uint32_t pos = 400;
    const auto add = [&](int form, bool marked) {
        pos += 160;
        t.words.push_back(make_beat_word(pos, marked ? kNoiseClassCode : 0));
        t.class_bytes.push_back(static_cast<std::uint8_t>(4 * form + 2));
    };
    for (int burst = 0; burst < 6; ++burst) {
        for (int i = 0; i < 20; ++i) add(i % 10 == 5 ? 2 : 0, false);
        // form 1 between marked beats; the burst in the middle also holds a form-2 beat
        for (int i = 0; i < 5; ++i) add(i == 2 ? (burst == 3 ? 2 : 1) : 0, i != 2);
        if (burst < 2) add(1, false); // and now and then one just after the burst
    }
    std::vector<int> classes = {kFormNormal, kFormVentricular, kFormVentricular};
    forms_in_noise_are_excluded(classes, t.words, t.class_bytes);
    EXPECT_EQ(classes[1], kFormInNoise);
    EXPECT_EQ(classes[2], kFormVentricular);
    EXPECT_EQ(classes[0], kFormNormal);
    // Their beats stay, excluded (not marked as noise).
    apply_beat_classes(t.words, t.class_bytes, classes);
    for (std::size_t j = 0; j < t.words.size(); ++j) {
        if (t.class_bytes[j] / 4 == 1) {
            EXPECT_EQ(beat_class_code(t.words[j]), 1u * 4 + kExcluded) << j;
        }
    }
}

// Trigeminy: N N V N, the beat after the ventricular one seen on one
// detection signal only and gathered in form 2. On time and in clean signal
// it is a conducted beat and stays normal; premature (a T wave taken for a
// beat) or met beside noise-marked beats it stays excluded.
TEST(FormClassification, ConductedBeatsSeenOnOneSignalStayNormal) {
    const struct {
        const char* name;
        double after_v; // interval before the form-2 beat, x 160
        bool beside_noise;
        bool normal;
    } cases[] = {
        {"on time after the ventricular beat", 1.4, false, true},
        {"premature", 0.5, false, false},
        {"beside noise", 1.4, true, false},
    };
    for (const auto& c : cases) {
        TimedStrip t;
        double pos = 400;
        for (int i = 0; i < 240; ++i) {
            const int phase = i % 4;
            pos += phase == 2 ? 96 : phase == 3 ? 160 * c.after_v : 160;
            const bool marked = c.beside_noise && phase == 0;
            t.words.push_back(make_beat_word(static_cast<std::uint32_t>(pos), marked ? kNoiseClassCode : 0));
            const int form = phase == 2 ? 1 : phase == 3 ? 2 : 0;
            t.class_bytes.push_back(static_cast<std::uint8_t>(4 * form + (form == 2 ? 0 : 2)));
        }
        const std::vector<int> classes = {kFormNormal, kFormVentricular, kFormNormal};
        const std::vector<std::uint8_t> conducted =
            conducted_forms(classes, form_rhythm(t.words, t.class_bytes, 3), t.words, t.class_bytes);
        apply_beat_classes(t.words, t.class_bytes, classes, conducted);
        EXPECT_EQ(beat_class_code(t.words[7]), 2u * 4 + (c.normal ? kNormal : kExcluded)) << c.name;
        EXPECT_EQ(beat_class_code(t.words[6]), 1u * 4 + kVentricular) << c.name;
    }
}

// A wide form on time that comes in runs of its own is a ventricular rhythm
// (accelerated idioventricular rhythm) when it is wider than a conducted
// complex gets: beyond 140 ms, or beyond form 0's width + 20 ms when form 0
// is itself wide (bundle branch block).
TEST(FormClassification, WideRhythmOnTimeIsVentricularOnlyWhenFarWiderThanConduction) {
    // Runs of three form-1 beats at the sinus rate among form-0 beats.
    TimedStrip t;
    for (int i = 0; i < 200; ++i) {
        t.words.push_back(make_beat_word(static_cast<std::uint32_t>(400 + 160 * i), 0));
        t.class_bytes.push_back(i % 8 >= 5 ? 4 * 1 + 2 : 2);
    }
    const FormRhythm r = form_rhythm(t.words, t.class_bytes, 2)[1];
    ASSERT_GE(r.beats, 30u);
    EXPECT_NEAR(r.in_runs, 2.0 / 3, 0.02);
    const struct {
        int width_ms, dominant_ms, expected;
    } cases[] = {
        {220, 80, kFormVentricular}, {160, 80, kFormVentricular}, {140, 80, kFormNormal},
        {120, 80, kFormNormal},      {160, 140, kFormNormal},     {180, 140, kFormVentricular},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timed_form_class(kFormVentricular, r, FormShape{c.width_ms, c.dominant_ms, 1.0}), c.expected)
            << c.width_ms << " " << c.dominant_ms;
}

TEST(FormClassification, BeatClassCodesFromClassBytesAndFormClasses) {
    const std::vector<int> classes = {kFormNormal, kFormVentricular, kFormCandidate, kFormNormal};
    struct Case {
        std::uint8_t class_byte;
        std::uint32_t word_in, code_out;
    };
    const Case cases[] = {
        {0 * 4 | 2, 100, 0},                   // dominant form, two signals: normal
        {0 * 4 | 0, 104, 0},                   // form 0 stays normal even on one signal
        {1 * 4 | 2, 108, 1 * 4 | 2},           // ventricular form
        {1 * 4 | 1, 112, 1 * 4 | 2},           // ventricular on one signal stays ventricular
        {2 * 4 | 2, 116, 2 * 4 | 2},           // a candidate left in counts as ventricular
        {3 * 4 | 0, 120, 3 * 4 | 3},           // single-signal normal form: excluded
        {30 * 4 | 2, 124, kNoiseClassCode},    // noise form
        {1 * 4 | 2, 128 | kNoiseMarkBits, kNoiseClassCode}, // marked in detection: untouched
    };
    std::vector<std::uint32_t> words;
    std::vector<std::uint8_t> bytes;
    for (const Case& k : cases) words.push_back(k.word_in), bytes.push_back(k.class_byte);
    apply_beat_classes(words, bytes, classes);
    for (std::size_t j = 0; j < words.size(); ++j) {
        EXPECT_EQ(beat_class_code(words[j]), cases[j].code_out) << j;
        EXPECT_EQ(beat_position_units(words[j]), beat_position_units(cases[j].word_in));
    }
}

// A sinus rhythm with a wide premature beat every tenth beat, followed by a
// full compensatory pause: the wide beats come out ventricular, the others normal.
TEST(QrsStage, WideBeatsGetClassVentricularAndSinusBeatsNormal) {
    SyntheticEcg ecg(60);
    int k = 0;
    for (double t = 1000; t < 595000; ++k) {
        if (k % 10 == 9) {
            ecg.add_beat((t - 350) / 20, Shape::kVentricular);
            t += 850;
        } else {
            ecg.add_beat(t / 20, Shape::kNormal);
            t += 850 + (k % 2 ? 9 : -7);
        }
    }
    VectorSource source(ecg);
    const QrsStageResult r = run_qrs_stage(source, QrsStageInput{1, false, {}, {}});
    ASSERT_FALSE(r.forms.empty());
    EXPECT_EQ(r.form_classes[0], kFormNormal);
    int matched = 0;
    for (std::uint32_t w : r.beat_words) {
        const double s = beat_position_units(w) / 4.0;
        for (std::size_t j = 0; j < ecg.r_samples.size(); ++j) {
            if (std::abs(ecg.r_samples[j] - s) > 2) continue;
            ++matched;
            const int expected = ecg.shapes[j] == Shape::kVentricular ? kVentricular : kNormal;
            EXPECT_EQ(int(beat_class_code(w) & 3), expected) << s;
        }
    }
    EXPECT_GE(matched, int(ecg.r_samples.size()) - 2);
    EXPECT_EQ(r.beat_words.size(), r.class_bytes.size());
    EXPECT_EQ(r.beat_words.size(), r.class_values.size());
}

} // namespace
} // namespace engine
