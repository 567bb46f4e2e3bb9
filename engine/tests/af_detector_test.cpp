#include "engine/af_detector.h"

#include "common/byte_store.h"
#include "common/recording_assembler.h"
#include "common/recording_layout.h"
#include "engine/beat_word.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {
namespace {

// A beat table in 1/200 s from a list of stretches: regular at 160 units
// (75 /min) or irregular (uniform 90..230 units, mean as regular), with the
// given class code.
struct Stretch {
    bool irregular;
    double seconds;
    std::uint32_t class_code = 0;
};

std::vector<std::uint32_t> rhythm(const std::vector<Stretch>& stretches, std::uint32_t seed = 7) {
    std::mt19937 gen(seed);
    std::vector<std::uint32_t> words;
    std::uint32_t pos = 200;
    for (const Stretch& s : stretches) {
        const std::uint32_t end = pos + static_cast<std::uint32_t>(s.seconds * 200);
        while (pos < end) {
            words.push_back(make_beat_word(pos, s.class_code));
            pos += s.irregular ? 90 + gen() % 141 : 160;
        }
    }
    return words;
}

std::size_t beat_at_second(const std::vector<std::uint32_t>& words, double s) {
    std::size_t i = 0;
    while (i < words.size() && beat_position_units(words[i]) < s * 200)
        ++i;
    return i;
}

TEST(AfFilters, DifferenceFilterHalvesTheDifferenceWithCOne) {
    DifferenceFilter f(1.0, 0.0);
    EXPECT_DOUBLE_EQ(f.step(800), 400); // the state starts at 0
    EXPECT_DOUBLE_EQ(f.step(900), 50);
    EXPECT_DOUBLE_EQ(f.step(700), -100);
}

TEST(AfFilters, LevelFilterStartsAtItsStartValueWithGainOne) {
    FirstOrderFilter f(41, -39, 750);
    EXPECT_NEAR(f.step(750), 750, 1e-9);
    double y = 0;
    for (int i = 0; i < 2000; ++i)
        y = f.step(600);
    EXPECT_NEAR(y, 600, 1e-6);
}

TEST(AfFilters, ComparatorHysteresis) {
    const struct {
        double s;
        bool on;
    } steps[] = {{0.0524, false}, {0.0525, true}, {0.0476, true},
                 {0.0475, false}, {0.05, false},  {0.06, true}};
    HysteresisComparator c(0.0525, 0.0475);
    for (const auto& st : steps)
        EXPECT_EQ(c.step(st.s), st.on) << st.s;
}

TEST(AfDetector, ChainBreaksAtUnusableBeats) {
    AfDetector d;
    d.start(6);
    const bool usable[] = {true, true, false, true, true, true};
    for (int i = 0; i < 6; ++i)
        d.feed_beat(1000 + 800 * i, usable[i]);
    // N N | V | N N N: intervals 0-1, 3-4, 4-5; none across the ventricular beat.
    EXPECT_EQ(d.intervals(), 3u);
}

TEST(AfDetector, UsableBeatsByClassCode) {
    const struct {
        std::uint32_t code;
        bool usable;
    } cases[] = {
        {0, true},    {1, true},    {4 * 5 + 1, true}, {121, true}, // normal, supraventricular
        {2, false},   {3, false},   {4 * 7 + 2, false},              // ventricular, excluded
        {124, false}, {125, false}, {126, false},      {127, false}, // counted apart
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_af_usable(make_beat_word(1, c.code)), c.usable) << c.code;
}

TEST(AfDetector, RegularRhythmSettlesOffAndGivesNoEpisode) {
    const auto words = rhythm({{false, 1800}});
    AfDetector d;
    d.start(words.size());
    std::size_t on_after_settling = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        d.feed_beat(std::int64_t{beat_position_units(words[i])} * 5, true);
        // The smoothing filter starts at 0.1, above the switch-on level; the
        // first intervals are irregular until it has decayed.
        if (i >= 100 && d.comparator_on()) ++on_after_settling;
    }
    EXPECT_EQ(on_after_settling, 0u);
    EXPECT_LT(d.last_smoothed(), 0.0475);
    EXPECT_TRUE(d.finish().empty());
}

TEST(AfDetector, EpisodesFromRhythms) {
    const struct {
        const char* name;
        std::vector<Stretch> stretches;
        std::size_t episodes;
    } cases[] = {
        // The window never spans 48 s.
        {"irregular 40 s alone", {{true, 40}}, 0},
        // The comparator stays on for about 20 beats after irregularity
        // ends, so between regular rhythm a shorter stretch is the limit.
        {"irregular 20 s between regular", {{false, 300}, {true, 20}, {false, 300}}, 0},
        {"AF 10 min", {{false, 300}, {true, 600}, {false, 300}}, 1},
        {"AF interrupted by 30 s",
         {{false, 300}, {true, 300}, {false, 30}, {true, 300}, {false, 300}},
         1},
        {"AF interrupted by 5 min",
         {{false, 300}, {true, 300}, {false, 300}, {true, 300}, {false, 300}},
         2},
    };
    // The rules of the detector itself, every interval measured.
    for (const auto& c : cases)
        EXPECT_EQ(detect_af_episodes(rhythm(c.stretches), cfg::kAfWithoutEctopicFilter).size(),
                  c.episodes)
            << c.name;
}

// Ten minutes of sinus rhythm at 160 units (75 /min) with a repeating
// pattern of intervals (multiples of 160) inside, then sinus again.
std::vector<std::uint32_t> sinus_with(const std::vector<double>& pattern) {
    std::vector<std::uint32_t> words;
    std::uint32_t pos = 200;
    const auto add = [&](double share) {
        words.push_back(make_beat_word(pos, 0));
        pos += static_cast<std::uint32_t>(160 * share);
    };
    while (pos < 200 * 120)
        add(1.0);
    for (std::size_t i = 0; pos < 200 * 720; ++i)
        add(pattern[i % pattern.size()]);
    while (pos < 200 * 840)
        add(1.0);
    return words;
}

TEST(AfEctopicFilter, EctopicBeatsInSinusRhythmAreNoAf) {
    const struct {
        const char* name;
        std::vector<double> pattern;
    } cases[] = {
        {"atrial bigeminy", {0.7, 1.3}},
        {"ventricular bigeminy taken for normal beats", {0.6, 1.4}},
        {"premature beat every fourth beat", {1.0, 1.0, 0.7, 1.15}},
        {"false beat splitting every fifth interval", {1.0, 1.0, 1.0, 0.4, 0.6}},
        {"missed beat every sixth", {1.0, 1.0, 1.0, 1.0, 1.0, 2.0}},
        {"pauses of 2.5 intervals", {1.0, 1.0, 1.0, 1.0, 2.5}},
    };
    for (const auto& c : cases) {
        const auto words = sinus_with(c.pattern);
        // Without the filter these rhythms read as fibrillation for minutes.
        EXPECT_FALSE(detect_af_episodes(words, cfg::kAfWithoutEctopicFilter).empty()) << c.name;
        EXPECT_TRUE(detect_af_episodes(words).empty()) << c.name;
    }
}

TEST(AfEctopicFilter, FibrillationStaysAf) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        const auto words = rhythm({{false, 300}, {true, 600}, {false, 300}}, seed);
        AfDetector d;
        d.start(words.size());
        for (std::uint32_t w : words)
            d.feed_beat(std::int64_t{beat_position_units(w)} * 5, true);
        EXPECT_GT(d.left_out_intervals(), 100u) << seed; // the filter was at work
        const auto episodes = d.finish();
        ASSERT_EQ(episodes.size(), 1u) << seed;
        // Onset found later than without the filter (fewer intervals feed
        // the smoothing), but within 45 s.
        EXPECT_LE(episodes[0].first_beat, beat_at_second(words, 300 + 45)) << seed;
        // The episode ends at the last run of irregular pairs: a stretch of
        // fibrillation that happens to be less irregular may end it early.
        EXPECT_GE(episodes[0].last_beat, beat_at_second(words, 900 - 30)) << seed;
        EXPECT_LE(episodes[0].last_beat, beat_at_second(words, 900 + 5)) << seed;
    }
}

// AF, then slow sinus or nodal rhythm whose intervals vary by about 10 %
// with a ventricular beat after every second normal beat (trigeminy): only
// one interval in three is measured, none follows another in the chain, and
// the smoothed irregularity stays near the switch-on level for minutes.
TEST(AfEctopicFilter, EpisodeEdgesFollowTheIrregularIntervals) {
    std::mt19937 gen(11);
    std::vector<std::uint32_t> words;
    std::uint32_t pos = 200;
    const auto sinus = [&](double seconds, bool trigeminy) {
        const std::uint32_t end = pos + static_cast<std::uint32_t>(seconds * 200);
        for (int i = 0; pos < end; ++i) {
            const bool ventricular = trigeminy && i % 3 == 2;
            words.push_back(make_beat_word(pos, ventricular ? 2 : 0));
            // 1.1-1.3 s with trigeminy, a pause after V; 1.2 s +- 2 % without
            pos += ventricular ? 300 : trigeminy ? 220 + gen() % 45 : 235 + gen() % 11;
        }
    };
    sinus(300, false);
    const std::uint32_t af_start = pos;
    for (const std::uint32_t w : rhythm({{true, 400}}, 5))
        words.push_back(make_beat_word(af_start + beat_position_units(w) - 200, 0));
    pos = beat_position_units(words.back()) + 160;
    sinus(400, true);

    const auto episodes = detect_af_episodes(words);
    ASSERT_EQ(episodes.size(), 1u);
    EXPECT_GE(episodes[0].first_beat, beat_at_second(words, 300 - 20));
    EXPECT_LE(episodes[0].first_beat, beat_at_second(words, 300 + 45));
    EXPECT_GE(episodes[0].last_beat, beat_at_second(words, 700 - 30));
    EXPECT_LE(episodes[0].last_beat, beat_at_second(words, 700 + 10));
    // Without the filter the episode opens a window early and runs on
    // into the trigeminy.
    const auto unfiltered = detect_af_episodes(words, cfg::kAfWithoutEctopicFilter);
    ASSERT_FALSE(unfiltered.empty());
    EXPECT_GT(unfiltered.back().last_beat, beat_at_second(words, 700 + 30));
}

// Sinus rhythm whose intervals vary by up to 8 % broken every 10 s by a run
// of 14 beats of atrial tachycardia at varying rates (380-630 ms): irregular
// in bursts, not AF. The runs' intervals are premature in a row, so the
// ectopic filter keeps them, and together with the sinus intervals they keep
// the smoothed irregularity on; without the need for short-term irregular
// pairs over much of the window this read as AF for minutes.
TEST(AfEctopicFilter, IrregularAtrialRunsInSinusRhythmAreNoAf) {
    for (std::uint32_t seed : {3u, 4u, 5u}) {
        std::mt19937 gen(seed);
        std::vector<std::uint32_t> words;
        std::uint32_t pos = 200;
        while (pos < 200 * 900) {
            const std::uint32_t sinus_end = pos + 200 * 10;
            while (pos < sinus_end) {
                words.push_back(make_beat_word(pos, 0));
                pos += 116 + gen() % 21; // 580-680 ms
            }
            for (int k = 0; k < 14; ++k) {
                words.push_back(make_beat_word(pos, 1));
                pos += 76 + gen() % 51; // 380-630 ms
            }
        }
        EXPECT_TRUE(detect_af_episodes(words).empty()) << seed;
    }
}

// Sinus arrhythmia: 0.85 s +- 10-15 % swinging with breathing every 3-6 s
// (the period drifting), 2 % jitter. Without the filter, and with it before
// the prediction test, most of the 25 minutes read as AF.
TEST(AfEctopicFilter, SinusArrhythmiaIsNoAf) {
    const struct {
        double swing;
        double period_s;
    } cases[] = {{0.10, 3.0}, {0.15, 4.0}, {0.15, 6.0}};
    for (const auto& c : cases) {
        std::mt19937 gen(9);
        std::normal_distribution<double> jitter(0.0, 1.0);
        std::vector<std::uint32_t> words;
        double t = 1.0, phase = 0.0, period = c.period_s;
        while (t < 1500.0) {
            words.push_back(make_beat_word(static_cast<std::uint32_t>(t * 200), 0));
            const double rr = 0.85 * (1.0 + c.swing * std::sin(phase)) * (1.0 + 0.02 * jitter(gen));
            t += rr;
            period = std::clamp(period + 0.05 * jitter(gen), 0.8 * c.period_s, 1.2 * c.period_s);
            phase += 2.0 * 3.14159265358979 * rr / period;
        }
        EXPECT_FALSE(detect_af_episodes(words, cfg::kAfWithoutEctopicFilter).empty())
            << c.swing << " " << c.period_s;
        EXPECT_TRUE(detect_af_episodes(words).empty()) << c.swing << " " << c.period_s;
    }
}

TEST(AfDetector, TenMinuteEpisodeIsFoundWhereItIs) {
    const auto words = rhythm({{false, 300}, {true, 600}, {false, 300}});
    const auto episodes = detect_af_episodes(words);
    ASSERT_EQ(episodes.size(), 1u);
    // Within one window (60 s) of the scripted ends.
    EXPECT_GE(episodes[0].first_beat, beat_at_second(words, 300 - 60));
    EXPECT_LE(episodes[0].first_beat, beat_at_second(words, 300 + 60));
    EXPECT_GE(episodes[0].last_beat, beat_at_second(words, 900 - 60));
    EXPECT_LE(episodes[0].last_beat, beat_at_second(words, 900 + 60));
}

// The last beat before the first word of the given class code at or after
// the given second.
std::size_t beat_before_code(const std::vector<std::uint32_t>& words, double s,
                             std::uint32_t code) {
    std::size_t i = beat_at_second(words, s);
    while (i < words.size() && beat_class_code(words[i]) != code)
        ++i;
    return i - 1;
}

TEST(AfDetector, EpisodeEndsBeforeUnusableSignal) {
    // AF, then five minutes of noise-marked beats, then regular rhythm: the
    // rhythm under the noise is unknown, the episode ends where AF was last
    // seen and does not take in the regular rhythm after the noise.
    const auto words = rhythm({{false, 300}, {true, 600}, {false, 300, kNoiseClassCode}, {false, 600}});
    const auto episodes = detect_af_episodes(words, cfg::kAfWithoutEctopicFilter);
    ASSERT_EQ(episodes.size(), 1u);
    EXPECT_EQ(episodes[0].last_beat, beat_before_code(words, 900, kNoiseClassCode));
    // With the ectopic filter the episode ends at the last irregular pairs
    // of intervals: still before the noise, and within seconds of it.
    const auto filtered = detect_af_episodes(words);
    ASSERT_EQ(filtered.size(), 1u);
    EXPECT_LE(filtered[0].last_beat, beat_before_code(words, 900, kNoiseClassCode));
    EXPECT_GE(filtered[0].last_beat, beat_at_second(words, 900 - 30));
}

TEST(AfDetector, ShortUnusableStretchInsideAfKeepsOneEpisode) {
    const auto words = rhythm({{false, 300},
                               {true, 300},
                               {false, 20, kNoiseClassCode},
                               {true, 300},
                               {false, 300}});
    const auto episodes = detect_af_episodes(words);
    ASSERT_EQ(episodes.size(), 1u);
    EXPECT_GT(episodes[0].last_beat, beat_at_second(words, 920));
}

TEST(AfDetector, ProgressRunsToFifty) {
    const auto words = rhythm({{false, 1000}});
    int last = -1;
    detect_af_episodes(words, cfg::kAfDefaults, [&](int p) {
        EXPECT_GE(p, last);
        last = p;
    });
    EXPECT_EQ(last, 50);
}

TEST(AfBlock, EncodesPairsOfU32) {
    const std::vector<AfEpisode> e = {{1, 0x01020304}, {70000, 80000}};
    const auto b = encode_af_block(e);
    ASSERT_EQ(b.size(), 16u);
    EXPECT_EQ(b[4], 0x04);
    EXPECT_EQ(b[7], 0x01);
    EXPECT_EQ(decode_af_block(b), e);
}

rec::RecordingFile recording_with_ids_up_to(int highest) {
    std::vector<rec::BlockContent> blocks;
    for (int id = 1; id <= highest; ++id)
        blocks.push_back({static_cast<std::uint8_t>(id), 0,
                          std::vector<std::uint8_t>(3, static_cast<std::uint8_t>(id))});
    std::vector<std::uint8_t> image;
    EXPECT_EQ(rec::assemble_recording(blocks, {}, image), rec::RecStatus::Ok);
    rec::RecordingFile file;
    EXPECT_EQ(file.attach(std::make_unique<rec::MemoryStore>(image)), rec::RecStatus::Ok);
    return file;
}

TEST(AfBlock, CreationExtendsTheFileAndAppendsADirectoryEntry) {
    rec::RecordingFile file = recording_with_ids_up_to(23);
    const std::uint64_t before = file.store()->size();
    const std::vector<AfEpisode> episodes = {{10, 20}, {30, 40}};
    ASSERT_TRUE(write_af_episodes(file, episodes).ok);
    EXPECT_EQ(file.store()->size(), before + 11520 + 1);
    ASSERT_EQ(file.directory().size(), 24u);
    std::uint8_t head[1 + 16 * 24];
    ASSERT_EQ(file.read_bytes(0, head), rec::RecStatus::Ok);
    EXPECT_EQ(head[0], 24);
    const std::uint8_t* entry = head + 1 + 16 * 23;
    EXPECT_EQ(entry[0], 24);
    EXPECT_EQ(entry[9] | (entry[10] << 8) | (entry[11] << 16), static_cast<int>(before));
    const rec::BlockLocation where = file.find_block(rec::kBlockAfEpisodes);
    EXPECT_EQ(where.size_bytes, 16u);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(file.read_block(rec::kBlockAfEpisodes, bytes), rec::RecStatus::Ok);
    EXPECT_EQ(decode_af_block(bytes), episodes);
    // A second run finds the block and does not grow the file again.
    ASSERT_TRUE(write_af_episodes(file, std::vector<AfEpisode>{{5, 6}}).ok);
    EXPECT_EQ(file.store()->size(), before + 11521);
    EXPECT_EQ(file.find_block(rec::kBlockAfEpisodes).size_bytes, 8u);
}

TEST(AfBlock, CreationRefusedWhereTheDirectoryCannotTakeIt) {
    for (int highest : {25, 21}) {
        // 25 entries: full. 21 entries: id 24 above the count 22 would make
        // the file unreadable.
        rec::RecordingFile file = recording_with_ids_up_to(highest);
        const std::uint64_t before = file.store()->size();
        bool created = true;
        if (highest == 25) {
            // Turn the last entry into something other than 24.
            const std::uint8_t id = 22;
            ASSERT_EQ(file.write_bytes(1 + 16 * 23, std::span<const std::uint8_t>(&id, 1)),
                      rec::RecStatus::Ok);
            ASSERT_EQ(file.read_directory(), rec::RecStatus::Ok);
        }
        EXPECT_FALSE(ensure_af_block(file, &created).ok) << highest;
        EXPECT_FALSE(created);
        EXPECT_EQ(file.store()->size(), before);
        EXPECT_EQ(file.read_directory(), rec::RecStatus::Ok);
    }
}

} // namespace
} // namespace engine
