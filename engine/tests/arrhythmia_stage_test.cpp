#include "engine/arrhythmia_stage.h"

#include "common/byte_store.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/hourly_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace engine {
namespace {

// T = 80 (150 /min), P = 480 (2.4 s), Q = 80 (prematurity 20 %).
const ArrhythmiaLimits kLimits = arrhythmia_limits(150, 480, 20);
constexpr std::uint32_t kRr = 160; // 0.8 s
constexpr std::uint32_t kFirst = 2000;

// Beat words from a string of classes: N normal, S supraventricular, V
// ventricular, X excluded, M form-28 class-1 marker; each beat `rr` after the
// previous one.
std::vector<std::uint32_t> beats(const std::string& classes, std::vector<std::uint32_t> rr = {}) {
    std::vector<std::uint32_t> w;
    std::uint32_t pos = kFirst;
    for (std::size_t i = 0; i < classes.size(); ++i) {
        if (i > 0) pos += i - 1 < rr.size() ? rr[i - 1] : kRr;
        std::uint32_t code = 0;
        switch (classes[i]) {
        case 'S':
            code = 1;
            break;
        case 'V':
            code = 2;
            break;
        case 'X':
            code = 3;
            break;
        case 'M':
            code = 0x71;
            break;
        default:
            break;
        }
        w.push_back(make_beat_word(pos, code));
    }
    return w;
}

std::vector<Event> walk(const std::vector<std::uint32_t>& words, bool in_af = false,
                        const ArrhythmiaLimits& limits = kLimits) {
    EventList list;
    ArrhythmiaWalker walker(limits, {}, list);
    for (std::size_t i = 0; i < words.size(); ++i)
        walker.feed(static_cast<std::uint32_t>(i), words[i], in_af);
    walker.finish();
    return decode_event_list(list.bytes());
}

std::vector<int> kinds(const std::vector<Event>& events) {
    std::vector<int> k;
    for (const Event& e : events)
        k.push_back(e.kind);
    return k;
}

std::uint32_t position(const std::vector<std::uint32_t>& w, std::size_t i) {
    return beat_position_units(w[i]);
}

TEST(ArrhythmiaWalker, SingleVentricularBeatIsWrittenWhenTheSecondNormalBeatArrives) {
    const auto w = beats("NNNNVNN");
    EventList list;
    ArrhythmiaWalker walker(kLimits, {}, list);
    for (std::size_t i = 0; i < w.size(); ++i) {
        walker.feed(static_cast<std::uint32_t>(i), w[i], false);
        EXPECT_EQ(list.size(), i == w.size() - 1 ? 1u : 0u) << "after beat " << i;
    }
    walker.finish();
    const auto events = decode_event_list(list.bytes());
    ASSERT_EQ(kinds(events), std::vector<int>{32});
    // From the ventricular beat to the next beat: start one unit early, the
    // raised end brought back by the same unit.
    EXPECT_EQ(events[0].start_01s, position(w, 4) / 20 - 1);
    EXPECT_EQ(events[0].end_01s, position(w, 5) / 20);
    EXPECT_EQ(events[0].previous_kind, 32);
}

struct PatternCase {
    const char* name;
    const char* classes;
    std::vector<int> expected;
};

TEST(ArrhythmiaWalker, VentricularPatternsGiveTheirEvents) {
    const PatternCase cases[] = {
        {"isolated", "NNNVNNNN", {32}},
        {"couplet", "NNNVVNNN", {33}},
        {"run", "NNNVVVNNN", {34}},
        {"tachycardia", "NNNVVVVVVNNN", {37}},
        {"bigeminy", "NNNVNVNVNVNNN", {35}},
        {"isolated then couplet", "NNVNVVNNN", {32, 33}},
        {"two isolated", "NNVNNVNNN", {32, 32}},
        {"bigeminy broken by a couplet", "NNVNVNVVNNN", {35, 33}},
        {"normal rhythm", "NNNNNNNNNN", {}},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(kinds(walk(beats(c.classes))), c.expected) << c.name;
}

TEST(ArrhythmiaWalker, TachycardiaSpansItsBeats) {
    const auto w = beats("NNNVVVVVNN");
    const auto e = walk(w);
    ASSERT_EQ(kinds(e), std::vector<int>{37});
    EXPECT_EQ(e[0].start_01s, position(w, 3) / 20 - 1);
    // Closed at the first normal beat, which is the end.
    EXPECT_GE(e[0].end_01s, position(w, 8) / 20 - 1);
    EXPECT_LE(e[0].end_01s, position(w, 8) / 20);
}

TEST(ArrhythmiaWalker, IntervalOfExactlyTIsFast) {
    // Four intervals at T open a supraventricular tachycardia; T + 1 does not.
    for (std::uint32_t fast : {80u, 81u}) {
        const auto w =
            beats("NNNNNNNNNNNN", {160, 160, 160, 160, 160, fast, fast, fast, fast, 160, 160});
        const auto k = kinds(walk(w));
        EXPECT_EQ(k, fast == 80 ? std::vector<int>{53} : std::vector<int>{}) << fast;
    }
}

TEST(ArrhythmiaWalker, IntervalOfExactlyPIsAPause) {
    for (std::uint32_t gap : {480u, 479u}) {
        const auto w = beats("NNNNNN", {160, 160, gap, 160, 160});
        const auto e = walk(w);
        if (gap == 480) {
            ASSERT_EQ(kinds(e), std::vector<int>{52});
            // From the beat before the gap to 0.1 s before the beat after it.
            EXPECT_EQ(e[0].start_01s, position(w, 2) / 20 - 1);
            EXPECT_EQ(e[0].end_01s, position(w, 3) / 20 - 2);
        } else {
            EXPECT_TRUE(e.empty());
        }
    }
}

TEST(ArrhythmiaWalker, NoPauseAcrossBeatsMarkedAsNoise) {
    // A 10-s gap between two beats: a pause when nothing lies between them,
    // none when the detector's beats there were marked as noise (lead-off,
    // artefact: the rhythm under them is unknown).
    auto w = beats("NNNNNN", {160, 160, 2000, 160, 160});
    EXPECT_EQ(kinds(walk(w)), std::vector<int>{52});
    for (std::uint32_t k = 1; k <= 10; ++k)
        w.insert(w.begin() + 2 + k, make_beat_word(position(w, 2) + 180 * k, kNoiseClassCode));
    EXPECT_TRUE(walk(w).empty());
}

TEST(ArrhythmiaWalker, PauseClosesPendingVentricularBeatsFirst) {
    // V N [pause] N: the ventricular beat two before the pause is written
    // before the pause event.
    const auto w = beats("NNNVNNN", {160, 160, 160, 160, 600, 160});
    EXPECT_EQ(kinds(walk(w)), (std::vector<int>{32, 52}));
    // A couplet before the pause.
    const auto c = beats("NNVVNNN", {160, 160, 160, 160, 600, 160});
    EXPECT_EQ(kinds(walk(c)), (std::vector<int>{33, 52}));
}

TEST(ArrhythmiaWalker, PrematureIntervalEqualToTheLimitCounts) {
    // RR[-3] = 160, Q = 80: 160 x 80 / 100 = 128 is premature, 129 is not.
    // The return (160) is an ordinary interval: a longer one would make 129
    // premature against it.
    for (std::uint32_t early : {128u, 129u}) {
        const auto w = beats("NNNNNNNN", {160, 160, 160, 160, early, 160, 160});
        const auto e = walk(w);
        if (early == 128) {
            ASSERT_EQ(kinds(e), std::vector<int>{48});
            EXPECT_EQ(e[0].start_01s, position(w, 5) / 20 - 1);
            EXPECT_EQ(e[0].end_01s, position(w, 5) / 20 + 3);
        } else {
            EXPECT_TRUE(e.empty()) << early;
        }
    }
}

TEST(ArrhythmiaWalker, SupraventricularPatterns) {
    const struct {
        const char* name;
        std::vector<std::uint32_t> rr;
        std::vector<int> expected;
    } cases[] = {
        {"couplet", {160, 160, 160, 160, 160, 50, 50, 160, 160}, {49}},
        // A couplet whose two short intervals add up to about one interval
        // is also a short-short isolated beat.
        {"couplet and short-short", {160, 160, 160, 160, 160, 70, 70, 160, 160}, {48, 49}},
        {"run", {160, 160, 160, 160, 160, 70, 70, 70, 160, 160}, {50}},
        {"tachycardia", {160, 160, 160, 160, 160, 70, 70, 70, 70, 70, 70, 160, 160}, {53}},
        {"short-short", {160, 160, 160, 160, 160, 90, 90, 160, 160}, {48}},
    };
    for (const auto& c : cases) {
        const auto w = beats(std::string(c.rr.size() + 1, 'N'), c.rr);
        EXPECT_EQ(kinds(walk(w)), c.expected) << c.name;
    }
}

std::vector<std::uint32_t> marked_supraventricular(const std::vector<std::uint32_t>& words) {
    EventList list;
    ArrhythmiaWalker walker(kLimits, {}, list);
    for (std::size_t i = 0; i < words.size(); ++i)
        walker.feed(static_cast<std::uint32_t>(i), words[i], false);
    walker.finish();
    std::vector<std::uint32_t> m = walker.supraventricular_beats();
    std::sort(m.begin(), m.end());
    m.erase(std::unique(m.begin(), m.end()), m.end());
    return m;
}

TEST(ArrhythmiaWalker, PrematureBeatsAreJudgedAgainstTheRhythmBeforeThem) {
    // Beat i ends interval rr[i - 1]; six sinus intervals of 160 first.
    const std::vector<std::uint32_t> sinus(6, 160);
    const struct {
        const char* name;
        std::vector<std::uint32_t> rr; // after the six sinus intervals
        std::vector<std::uint32_t> marked;
    } cases[] = {
        // 125 is premature against the rhythm (160), not against the one
        // shorter sinus interval before it (150 x 0.8 = 120).
        {"premature beat after a shorter sinus interval", {150, 125, 165, 160, 160}, {8}},
        // A T wave taken for a beat 40 after the QRS: the next beat (120
        // after it, beat 8) ends an ordinary interval and is not premature.
        // Beats 6 and 7 are the short-short rule's (its pattern fits twice).
        {"beat after a false beat", {40, 120, 160, 160, 160}, {6, 7}},
        {"couplet slower than the tachycardia limit", {110, 110, 170, 160, 160}, {7, 8}},
        // The premature beat resets the rhythm: the return (150) is shorter
        // than an interval, but both together are longer than one.
        {"premature beat resetting the rhythm", {60, 150, 160, 160, 160}, {7}},
        {"run of five at 120 /min", {100, 100, 100, 100, 100, 165, 160, 160}, {7, 8, 9, 10, 11}},
        // The first coupling of a run a third longer than the intervals after it.
        {"run with a longer first coupling", {118, 90, 90, 170, 160, 160}, {7, 8, 9}},
        {"run of intervals too unequal for a run", {126, 82, 82, 170, 160, 160}, {}},
        // The rhythm returns through an interval still premature against
        // the reference (128) but a step longer than the run's.
        {"run ending in a slower premature interval", {90, 85, 90, 128, 170, 160, 160}, {7, 8, 9}},
        // Two premature beats slower than the tachycardia limit lead into it.
        {"run speeding up into a tachycardia", {110, 100, 70, 70, 70, 70, 160, 160, 160},
         {7, 8, 9, 10, 11, 12}},
        // A tachycardia interrupted by intervals a little slower than its
        // limit: the beats between its two parts belong to it.
        {"tachycardia slowing for two beats",
         {70, 70, 70, 70, 70, 90, 90, 70, 70, 70, 70, 160, 160, 160},
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        // Premature by half the limit (140 of 160) with a pause after it that
        // makes it premature by the whole limit (140 <= 185 x 0.8).
        {"mildly premature beat with a pause after it", {140, 185, 160, 160}, {7}},
        {"mildly premature beat without a pause", {140, 160, 160, 160}, {}},
        // A pause event (500 >= P) right after the premature beat: the pause
        // restarts the count for what follows, not for the beat before it.
        {"premature beat followed by a pause event", {100, 500, 160, 160, 160}, {7}},
        // Sinus rhythm speeding up for some beats, then slowing: no step.
        {"sinus rhythm shortening before a long interval", {150, 145, 140, 185, 160, 160}, {}},
        {"sinus rhythm speeding up and slowing down",
         {155, 150, 145, 140, 135, 130, 125, 120, 120, 120, 125, 130, 140, 150, 160, 160},
         {}},
        {"a run that does not step back is not marked",
         {100, 100, 100, 110, 120, 125, 130, 140, 150, 160, 160},
         {}},
        // The second beat of a couplet is no longer premature by the limit
        // (135 > 128) but by half of it (135 <= 144), and the pause after it
        // steps back from it by the limit (135 <= 185 x 0.8).
        {"couplet with a barely premature second beat and a pause", {115, 135, 185, 160, 160},
         {7, 8}},
        {"couplet with a barely premature second beat, no pause", {115, 135, 160, 160, 160},
         {}},
        // A long run starting with a coupling half as long again as the rest
        // (125 > 82 x 1.5) and slowing once: all but the longest eighth of
        // its intervals are of like length.
        {"long run warming up",
         {125, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 82, 124, 82, 82, 82, 82,
          82, 170, 160, 160},
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}},
        // A run still going on when the recording ends: taken when it is
        // premature by twice the limit (90 <= 160 x 0.6), not when it may
        // be the rhythm itself (110).
        {"run to the end of the recording", {90, 90, 90, 90, 90, 90, 90, 90, 90, 90},
         {7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"mildly premature run to the end of the recording",
         {110, 110, 110, 110, 110, 110, 110, 110, 110, 110},
         {}},
        // One interval no longer premature (140 > 128) but no step back from
        // the run (140 < 120 / 0.8) inside an irregular run: the run goes on.
        {"run slowing for one interval", {120, 115, 120, 140, 120, 115, 170, 160, 160},
         {7, 8, 9, 10, 11, 12}},
    };
    for (const auto& c : cases) {
        std::vector<std::uint32_t> rr = sinus;
        rr.insert(rr.end(), c.rr.begin(), c.rr.end());
        const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
        EXPECT_EQ(marked_supraventricular(w), c.marked) << c.name;
    }
    // A tachycardia a little slower than the limit (86 = 0.43 s, 140 /min)
    // lasting 100 beats, longer than the reference waits before it takes
    // premature intervals in: still a run when it steps back.
    {
        std::vector<std::uint32_t> rr = sinus;
        std::vector<std::uint32_t> run;
        for (int k = 0; k < 100; ++k) {
            rr.push_back(86);
            run.push_back(static_cast<std::uint32_t>(rr.size()));
        }
        rr.insert(rr.end(), {170, 160, 160});
        const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
        EXPECT_EQ(marked_supraventricular(w), run);
    }
    // The run of five with a noise-marked detection among its beats: noise,
    // not a run (in a noise burst the beats between false ones can look like
    // a regular premature run).
    std::vector<std::uint32_t> rr = sinus;
    for (std::uint32_t x : {100, 100, 100, 100, 100, 165, 160, 160}) rr.push_back(x);
    auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    w.insert(w.begin() + 10, make_beat_word(position(w, 9) + 50, kNoiseClassCode));
    EXPECT_EQ(marked_supraventricular(w), std::vector<std::uint32_t>{});

    // A run cut short by a ventricular beat, by unusable signal (an excluded
    // beat) or by noise before its step back: a long one, premature by twice
    // the limit, has ended there; a short one may be false beats and a
    // milder one the rhythm itself, and both are left.
    const struct {
        std::size_t length;
        std::uint32_t rr;
        bool marked;
    } cut[] = {{3, 90, false}, {8, 90, true}, {8, 110, false}};
    for (const char* end : {"V", "X", "noise"}) {
        for (const auto& [length, run_rr, marked] : cut) {
            rr = sinus;
            rr.insert(rr.end(), length + 1, run_rr);
            rr.insert(rr.end(), {160, 160, 160});
            const bool noise = std::string(end) == "noise";
            std::string classes(rr.size() + 1, 'N');
            if (!noise) classes[sinus.size() + length + 1] = end[0];
            w = beats(classes, rr);
            if (noise)
                w.insert(w.begin() + static_cast<std::ptrdiff_t>(sinus.size() + length + 1),
                         make_beat_word(position(w, sinus.size() + length) + 50, kNoiseClassCode));
            std::vector<std::uint32_t> run;
            for (std::size_t k = 0; marked && k < length; ++k)
                run.push_back(static_cast<std::uint32_t>(sinus.size() + 1 + k));
            EXPECT_EQ(marked_supraventricular(w), run) << end << " after " << length << " x " << run_rr;
        }
    }

    // A tachycardia slowing into a premature run (100, premature but not by
    // twice the limit) that unusable signal cuts short: the tachycardia was
    // the run's step, and the run is marked with it.
    rr = sinus;
    rr.insert(rr.end(), 5, 70);
    rr.insert(rr.end(), 9, 100);
    rr.insert(rr.end(), {100, 160, 160, 160});
    {
        std::string classes(rr.size() + 1, 'N');
        classes[sinus.size() + 15] = 'X';
        std::vector<std::uint32_t> all;
        for (std::size_t k = sinus.size() + 1; k < sinus.size() + 15; ++k)
            all.push_back(static_cast<std::uint32_t>(k));
        EXPECT_EQ(marked_supraventricular(beats(classes, rr)), all);
    }

    // Real beats marked as noise in sinus rhythm: the intervals across them
    // are two intervals and must not become the rhythm, or the next ordinary
    // interval reads as premature.
    rr = sinus;
    for (std::uint32_t x : {320, 320, 320, 320, 320, 160, 320, 320}) rr.push_back(x);
    const auto clean = beats(std::string(rr.size() + 1, 'N'), rr);
    std::vector<std::uint32_t> noisy;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        noisy.push_back(clean[i]);
        if (i + 1 < clean.size() && position(clean, i + 1) - position(clean, i) == 320)
            noisy.push_back(make_beat_word(position(clean, i) + 160, kNoiseClassCode));
    }
    EXPECT_EQ(marked_supraventricular(noisy), std::vector<std::uint32_t>{});
}

TEST(ArrhythmiaWalker, NoSupraventricularEventInsideAnAfEpisode) {
    const std::vector<std::uint32_t> rr = {160, 160, 160, 160, 128, 192, 160, 160, 70, 70,  160,
                                           160, 160, 160, 160, 70,  70,  70,  70,  70, 160, 160};
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    EXPECT_FALSE(walk(w, false).empty());
    EXPECT_TRUE(walk(w, true).empty());
}

TEST(ArrhythmiaWalker, PrematurityReferenceStartsAfreshAfterAf) {
    // Slow irregular fibrillation (long intervals go into a reference, short
    // ones count as premature and stay out), then sinus rhythm at 0.8 s with
    // one premature beat (120, return 200).
    std::vector<std::uint32_t> rr;
    for (int i = 0; i < 20; ++i) rr.push_back(i % 2 ? 100 : 300);
    const std::size_t af_beats = rr.size() + 1;
    for (int i = 0; i < 10; ++i) rr.push_back(160);
    rr.insert(rr.end(), {120, 200, 160, 160});
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    EventList list;
    ArrhythmiaWalker walker(kLimits, {}, list);
    for (std::size_t i = 0; i < w.size(); ++i)
        walker.feed(static_cast<std::uint32_t>(i), w[i], i < af_beats);
    walker.finish();
    EXPECT_EQ(walker.supraventricular_beats(),
              std::vector<std::uint32_t>{static_cast<std::uint32_t>(af_beats + 10)});
}

TEST(ArrhythmiaWalker, PausesAfterAtrialRunsDoNotBecomeTheRhythm) {
    // Sinus bradycardia at 1.4 s; again and again two sinus beats, a run of
    // five atrial beats at 0.7 s (the first a little later) and a pause of
    // 3.5 s before the next sinus beat.
    std::vector<std::uint32_t> rr = {280, 280};
    std::vector<std::uint32_t> atrial;
    for (int cycle = 0; cycle < 12; ++cycle) {
        rr.insert(rr.end(), {cycle == 0 ? 280u : 700u, 280, 160, 140, 140, 140, 140});
        for (std::size_t k = rr.size() - 5; k < rr.size(); ++k)
            atrial.push_back(static_cast<std::uint32_t>(k + 1));
    }
    rr.push_back(700);
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    EXPECT_EQ(marked_supraventricular(w), atrial);

    // Runs of 100 atrial beats, longer than the reference waits before it
    // takes a new rhythm in, each followed by a pause and three sinus beats:
    // the sinus rhythm is back at the first sinus interval, and the next
    // run is premature against it again.
    rr = {280, 280, 280, 280, 280};
    atrial.clear();
    for (int cycle = 0; cycle < 4; ++cycle) {
        rr.push_back(160);
        rr.insert(rr.end(), 99, 140);
        for (std::size_t k = rr.size() - 100; k < rr.size(); ++k)
            atrial.push_back(static_cast<std::uint32_t>(k + 1));
        rr.insert(rr.end(), {700, 280, 280, 280});
    }
    const auto long_runs = beats(std::string(rr.size() + 1, 'N'), rr);
    EXPECT_EQ(marked_supraventricular(long_runs), atrial);
}

TEST(ArrhythmiaWalker, ConductionBackFromTwoToOneBlockIsNoPrematureRun) {
    // Sinus rhythm at 0.8 s alternating with 2:1 block (1.6 s): stretches of
    // block shorter and longer than the reference's patience (64 intervals).
    // The conducted rhythm after a block is no premature run; an atrial
    // premature beat (0.5 s, return 1.1 s) in a conducted stretch is found.
    for (const std::uint32_t block_beats : {20u, 100u}) {
        for (const bool with_atrial : {false, true}) {
            std::vector<std::uint32_t> rr(10, 160);
            std::vector<std::uint32_t> atrial;
            for (int cycle = 0; cycle < 3; ++cycle) {
                rr.insert(rr.end(), block_beats, 320);
                rr.insert(rr.end(), 20, 160);
                if (with_atrial) {
                    rr.push_back(100);
                    atrial.push_back(static_cast<std::uint32_t>(rr.size()));
                    rr.push_back(220);
                }
                rr.insert(rr.end(), 20, 160);
            }
            const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
            EXPECT_EQ(marked_supraventricular(w), atrial)
                << block_beats << " blocked beats" << (with_atrial ? ", atrial beats" : "");
        }
    }
}

TEST(ArrhythmiaWalker, BlocksOfAnyLengthInAnyOrderLeaveTheAtrialRhythmAsTheReference) {
    // 2:1 block of 100, 20, 90 and 30 conducted beats while the sinus cycle
    // drifts during the block (0.8 s to 0.9 s, to 0.825 s, to 0.8 s, a little
    // jitter), each followed by 1:1 conduction with an atrial premature beat
    // (0.55 of the cycle, return 1.05). The rhythm before a long block, kept
    // to come back to, was the cycle of minutes before: the 1:1 conduction
    // after the block, more than 10 % from it, read as premature, and the
    // atrial beats in it were missed.
    std::vector<std::uint32_t> rr(12, 160);
    std::vector<std::uint32_t> atrial;
    struct Stretch {
        std::uint32_t blocked, ratio, to_cycle, conducted;
    };
    const Stretch stretches[] = {{100, 2, 180, 70}, {20, 2, 180, 40}, {90, 2, 165, 30}, {30, 2, 160, 30}};
    std::uint32_t cycle = 160;
    int k = 0;
    for (const Stretch& st : stretches) {
        for (std::uint32_t i = 0; i < st.blocked; ++i) {
            const int c = int(cycle) + (int(st.to_cycle) - int(cycle)) * int(i + 1) / int(st.blocked);
            rr.push_back(st.ratio * static_cast<std::uint32_t>(c - 2 + (k++ % 5)));
        }
        cycle = st.to_cycle;
        rr.insert(rr.end(), st.conducted / 2, cycle);
        rr.push_back(cycle * 55 / 100);
        atrial.push_back(static_cast<std::uint32_t>(rr.size()));
        rr.push_back(cycle * 105 / 100);
        rr.insert(rr.end(), st.conducted / 2, cycle);
    }
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    EXPECT_EQ(marked_supraventricular(w), atrial);
}

TEST(ArrhythmiaWalker, SinusArrhythmiaIsNoPrematureRunButAtrialBeatsInItAre) {
    // The sinus interval swings by +-20 % (0.8 s +-0.16 s, about six beats a
    // breath); every 37th beat an atrial premature beat at 0.6 of the local
    // interval, return 1.05 of it.
    std::vector<std::uint32_t> rr;
    std::vector<std::uint32_t> atrial;
    for (int i = 0; i < 400; ++i) {
        const double local = 160.0 * (1.0 + 0.2 * std::sin(2 * 3.141592653589793 * i / 5.8));
        if (i % 37 == 36) {
            rr.push_back(static_cast<std::uint32_t>(0.6 * local));
            atrial.push_back(static_cast<std::uint32_t>(rr.size()));
            rr.push_back(static_cast<std::uint32_t>(1.05 * local));
        } else {
            rr.push_back(static_cast<std::uint32_t>(local));
        }
    }
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    const std::vector<std::uint32_t> marked = marked_supraventricular(w);
    std::vector<std::uint32_t> found, extra;
    std::set_intersection(marked.begin(), marked.end(), atrial.begin(), atrial.end(),
                          std::back_inserter(found));
    std::set_difference(marked.begin(), marked.end(), atrial.begin(), atrial.end(),
                        std::back_inserter(extra));
    EXPECT_EQ(found, atrial);
    // Left: the sinus beat before an atrial beat that falls in the shortest
    // intervals of a breath (the short-short rule: the two intervals add up
    // to about one), and two beats after an atrial beat's long return.
    EXPECT_LE(extra.size(), 3u) << extra.size() << " false";
}

TEST(ArrhythmiaWalker, UnusableStretchBecomesOneEvent) {
    const auto w = beats("NNNXXXXNNN");
    EventList list;
    ArrhythmiaWalker walker(kLimits, {}, list);
    for (std::size_t i = 0; i < w.size(); ++i)
        walker.feed(static_cast<std::uint32_t>(i), w[i], false);
    walker.finish();
    const auto e = decode_event_list(list.bytes());
    ASSERT_EQ(kinds(e), std::vector<int>{59});
    EXPECT_EQ(e[0].start_01s, position(w, 3) / 20 - 1);
    EXPECT_EQ(walker.lost_signal_units(), position(w, 7) - position(w, 3));
    // Reaching the end of the table it is still written.
    EXPECT_EQ(kinds(walk(beats("NNNXXX"))), std::vector<int>{59});
}

TEST(ArrhythmiaWalker, NoiseMarkedWordsAreSkipped) {
    auto w = beats("NNNVNN");
    w.insert(w.begin() + 4, make_beat_word(position(w, 3) + 80, kNoiseClassCode));
    EXPECT_EQ(kinds(walk(w)), std::vector<int>{32});
}

TEST(ArrhythmiaWalker, MarkerBeatClosesPendingPatterns) {
    const PatternCase cases[] = {
        {"0001 isolated at the marker", "NNNVM", {32}},
        {"0010 isolated", "NNNVNM", {32}},
        {"0011 couplet", "NNNVVM", {33}},
        {"0111 run", "NNNVVVM", {34}},
        {"0110 couplet", "NNNVVNM", {33}},
        {"open tachycardia dropped", "NNVVVVVM", {}},
        {"nothing pending", "NNNNM", {}},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(kinds(walk(beats(c.classes))), c.expected) << c.name;
}

TEST(ArrhythmiaStage, PreparationClearsSupraventricularMarksButNotNoise) {
    std::vector<std::uint32_t> w = {make_beat_word(100, 1), make_beat_word(200, 5),
                                    make_beat_word(300, kNoiseClassCode), make_beat_word(400, 2)};
    EXPECT_EQ(clear_supraventricular_marks(w), 2u);
    EXPECT_EQ(beat_class_code(w[0]), 0u);
    EXPECT_EQ(beat_class_code(w[1]), 4u);
    EXPECT_EQ(beat_class_code(w[2]), kNoiseClassCode);
    EXPECT_EQ(beat_class_code(w[3]), 2u);
}

TEST(ArrhythmiaStage, PrematureBeatsAreMarkedSupraventricularButCountedApartWordsAreLeft) {
    std::vector<std::uint32_t> w = {make_beat_word(100, 0), make_beat_word(200, 124),
                                    make_beat_word(300, 2)};
    EXPECT_EQ(mark_supraventricular(w, std::vector<std::uint32_t>{0, 1, 2, 7}), 1u);
    EXPECT_EQ(beat_class_code(w[0]), 1u);
    EXPECT_EQ(beat_class_code(w[1]), 124u); // would otherwise become the noise mark
    EXPECT_EQ(beat_class_code(w[2]), 2u);
}

TEST(ArrhythmiaStage, EventListStopsAt599400Bytes) {
    EventList list;
    Event e;
    e.kind = 32;
    std::size_t added = 0;
    for (int i = 0; i < 49951; ++i)
        added += list.add(e) ? 1 : 0;
    EXPECT_EQ(added, 49950u);
    EXPECT_EQ(list.bytes().size(), 599400u);
    EXPECT_EQ(list.dropped(), 1u);
}

TEST(ArrhythmiaStage, EventEndIsRaisedByTheRuleAndTimeOfDayCarries) {
    EXPECT_EQ(raised_end_01s(101, 2035), 102u);
    EXPECT_EQ(raised_end_01s(101, 2000), 101u);
    EXPECT_EQ(raised_end_01s(101, 2000, true), 102u);
    EXPECT_FALSE(make_event(32, 7, 7, {}).has_value());
    const auto at_zero = make_event(32, 0, 5, {});
    ASSERT_TRUE(at_zero);
    EXPECT_EQ(at_zero->start_01s, 0u);
    EXPECT_EQ(at_zero->end_01s, 5u);
    // 23:59:50 + 15.0 s (after the reduction: 151 -> 150) = 00:00:05.
    const auto late = make_event(52, 151, 200, {23, 59, 50});
    ASSERT_TRUE(late);
    EXPECT_EQ(late->time_of_day.hour, 0);
    EXPECT_EQ(late->time_of_day.minute, 0);
    EXPECT_EQ(late->time_of_day.second, 5);
    const auto bytes = encode_event(*late);
    EXPECT_EQ(bytes[0], 52);
    EXPECT_EQ(bytes[10], 52);
    EXPECT_EQ(bytes[11], 0);
    Event back;
    ASSERT_TRUE(decode_event(bytes, back));
    EXPECT_EQ(back, *late);
}

// A recording with blocks 12, 13, 19 (room for `event_room` bytes), 20
// (sentinel bytes after the event list) and 21.
rec::RecordingFile recording(const std::vector<std::uint32_t>& words, std::size_t event_room) {
    std::vector<rec::BlockContent> blocks;
    blocks.push_back({rec::kBlockHourlyTable, 0, std::vector<std::uint8_t>(858, 0)});
    blocks.push_back({rec::kBlockStartTime, 0, {1, 1, 100, 0, 0, 9}});
    blocks.push_back({rec::kBlockEvents, 0, std::vector<std::uint8_t>(event_room, 0xFF)});
    blocks.push_back({rec::kBlockManualMarks, 0, std::vector<std::uint8_t>(30, 0xAB)});
    std::vector<std::uint8_t> table;
    for (std::uint32_t w : words)
        for (int k = 0; k < 4; ++k)
            table.push_back(static_cast<std::uint8_t>(w >> (8 * k)));
    blocks.push_back({rec::kBlockBeats, 0, table});
    blocks.push_back({rec::kBlockHrMaxEvents, 0, std::vector<std::uint8_t>(120, 0)});
    std::vector<std::uint8_t> image;
    EXPECT_EQ(rec::assemble_recording(blocks, {}, image), rec::RecStatus::Ok);
    rec::RecordingFile file;
    EXPECT_EQ(file.attach(std::make_unique<rec::MemoryStore>(image)), rec::RecStatus::Ok);
    return file;
}

TEST(ArrhythmiaStage, OnARecordingWritesEventsAfBlockBeatsAndHourlyTable) {
    std::vector<std::uint32_t> rr(19, 160);
    rr[15] = 128; // beat 16 is premature
    rr[16] = 192;
    const auto w = beats("NNNNVNNNNVVNNNNNNNNN", rr);
    rec::RecordingFile file = recording(w, 600);
    const std::uint64_t length_before = file.store()->size();
    ArrhythmiaStageReport report;
    int last_progress = -1;
    const FileStatus s = run_arrhythmia_stage(
        file, kLimits, [&](int p) { last_progress = p; }, &report);
    ASSERT_TRUE(s.ok) << s.message;
    EXPECT_EQ(last_progress, 100);
    EXPECT_TRUE(report.af_block_created) << report.af_block.message;
    EXPECT_EQ(file.store()->size(), length_before + 11520 + 1);

    std::vector<std::uint8_t> events;
    ASSERT_EQ(file.read_block(rec::kBlockEvents, events), rec::RecStatus::Ok);
    EXPECT_EQ(kinds(decode_event_list(events)), (std::vector<int>{32, 33, 48}));

    std::vector<std::uint32_t> after;
    ASSERT_TRUE(read_beat_table(file, after).ok);
    EXPECT_EQ(beat_class_code(after[16]), 1u); // the premature beat

    std::vector<std::uint8_t> hourly;
    ASSERT_EQ(file.read_block(rec::kBlockHourlyTable, hourly), rec::RecStatus::Ok);
    const auto records = decode_hourly_records(hourly);
    ASSERT_EQ(records.size(), 1u); // one period; the readers add the total
    EXPECT_EQ(records[0].beats, w.size());
    EXPECT_EQ(records[0].counters[0], 1);
    EXPECT_EQ(records[0].counters[1], 1);
    EXPECT_EQ(records[0].counters[6], 1);
    EXPECT_EQ(records[0].manual_marks, 10);
}

TEST(ArrhythmiaStage, AtrialBigeminyIsNoAfWithTheDefaultSettingsOnly) {
    // Ten minutes of atrial bigeminy (premature beats at 0.7, returns at 1.3).
    std::vector<std::uint32_t> rr;
    for (int i = 0; i < 60; ++i)
        rr.push_back(160);
    for (int i = 0; i < 400; ++i)
        rr.push_back(i % 2 ? 208 : 112);
    for (int i = 0; i < 60; ++i)
        rr.push_back(160);
    const auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    const auto af_of = [&](const cfg::AfParameters& af) {
        rec::RecordingFile file = recording(w, 600);
        ArrhythmiaStageReport report;
        EXPECT_TRUE(run_arrhythmia_stage(file, kLimits, {}, &report, af).ok);
        std::vector<std::uint8_t> block;
        EXPECT_EQ(file.read_block(rec::kBlockAfEpisodes, block), rec::RecStatus::Ok);
        return decode_af_block(block).size();
    };
    EXPECT_EQ(af_of(cfg::kAfDefaults), 0u);
    EXPECT_EQ(af_of(cfg::kAfWithoutEctopicFilter), 1u);
}

TEST(ArrhythmiaStage, PrematureRulesKeepAwayFromTheEdgesOfAf) {
    // Sinus rhythm with isolated premature beats 84 s and 7 s before five
    // minutes of fibrillation. The episode's edges lie within seconds of the
    // rhythm's, so the intervals just outside it may still be fibrillation:
    // the prematurity rules keep 20 s away from an episode, and only the
    // earlier premature beat is marked.
    std::vector<std::uint32_t> rr(240, 160);
    rr[129] = 112, rr[130] = 208; // beat 130, 84 s before the fibrillation
    rr[230] = 112, rr[231] = 208; // beat 231, 7 s before it
    std::mt19937 gen(3);
    for (int i = 0; i < 380; ++i)
        rr.push_back(90 + gen() % 141);
    rr.insert(rr.end(), 120, 160);
    auto w = beats(std::string(rr.size() + 1, 'N'), rr);
    const std::size_t early = 130, late = 231;
    const ArrhythmiaOutcome out = analyse_arrhythmias(w, kLimits, {});
    ASSERT_EQ(out.af_episodes.size(), 1u);
    EXPECT_GT(out.af_episodes[0].first_beat, late);
    EXPECT_EQ(beat_class_code(w[early]) & 3, 1u);
    EXPECT_EQ(beat_class_code(w[late]) & 3, 0u);
}

TEST(ArrhythmiaStage, EventListNeverOverwritesTheNextBlock) {
    // Room for two records only; block 20 follows directly.
    const auto w = beats("NNVNNNVNNNVNNNVNN");
    rec::RecordingFile file = recording(w, 24);
    ASSERT_TRUE(run_arrhythmia_stage(file, kLimits).ok);
    std::vector<std::uint8_t> events, marks;
    ASSERT_EQ(file.read_block(rec::kBlockEvents, events), rec::RecStatus::Ok);
    EXPECT_EQ(events.size(), 24u);
    ASSERT_EQ(file.read_block(rec::kBlockManualMarks, marks), rec::RecStatus::Ok);
    EXPECT_EQ(marks, std::vector<std::uint8_t>(30, 0xAB));
}

} // namespace
} // namespace engine
