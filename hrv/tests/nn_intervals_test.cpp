/*
 * Checks clean_nn_intervals on small beat tables built from lists of intervals: which intervals
 * between normal beats are kept, how many successive differences are taken, and how many intervals
 * the median rule rejects. Further tests check the sign of a difference, that entries with
 * position 0 are skipped, and that a list of refined millisecond positions times the intervals
 * only when it has one entry per beat. Kept lengths come back in milliseconds, and the tests
 * divide them by 5 to compare them with the 1/200 s positions.
 */
#include <core/nn_intervals.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Packs a beat word: position in the low 25 bits, class from bit 25 and code from bit 27. For
// example, word(1160, 2) is 1160 | (2 << 25).
constexpr std::uint32_t word(std::uint32_t position, unsigned cls = 0, unsigned code = 0) {
    return position | (cls << 25) | (code << 27);
}

struct Beat {
    std::uint32_t interval; // from the beat before (the first beat is at 1000)
    unsigned cls = 0, code = 0;
};

// Positions are running sums that start at 1000, and each interval is added before its beat is
// stored, so steady() gives beats at 1160, 1320, 1480 and so on.
std::vector<std::uint32_t> table(const std::vector<Beat>& beats) {
    std::vector<std::uint32_t> out;
    std::uint32_t p = 1000;
    for (const Beat& b : beats) out.push_back(word(p += b.interval, b.cls, b.code));
    return out;
}

// Ten normal beats 0.8 s apart.
std::vector<Beat> steady(int n = 10) { return std::vector<Beat>(static_cast<std::size_t>(n), Beat{160}); }

std::vector<Beat> join(std::vector<Beat> a, const std::vector<Beat>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(NnIntervals, WhatIsLeftOutAndWhereDifferencesStop) {
    struct Case {
        const char* what;
        std::vector<Beat> beats;
        std::vector<std::uint32_t> lengths; // kept intervals, 1/200 s
        int differences;                    // successive differences taken
        long off_the_median;
    };
    // Worked case "ventricular": five normal beats (4 intervals), V after 120, a normal beat after
    // 200, then five more normal beats. N-V and V-N are dropped, leaving 4 + 5 kept intervals; the
    // runs give 3 and 4 differences, and none is taken across the gap.
    const Case cases[] = {
        {"steady", steady(), std::vector<std::uint32_t>(9, 160), 8, 0},
        // An ectopic, noise-marked (class code 125), excluded or artefact (120)
        // beat: neither interval touching it, no difference across it.
        {"ventricular", join(join(steady(5), {{120, 2}, {200}}), steady(5)),
         std::vector<std::uint32_t>(4 + 5, 160), 3 + 4, 0},
        {"supraventricular", join(join(steady(5), {{110, 1}, {210}}), steady(5)),
         std::vector<std::uint32_t>(4 + 5, 160), 3 + 4, 0},
        {"noise mark", join(join(steady(5), {{160, 1, 31}}), steady(5)),
         std::vector<std::uint32_t>(4 + 4, 160), 3 + 3, 0},
        {"excluded", join(join(steady(5), {{160, 3}}), steady(5)), std::vector<std::uint32_t>(4 + 4, 160),
         3 + 3, 0},
        {"artefact code 120", join(join(steady(5), {{160, 0, 30}}), steady(5)),
         std::vector<std::uint32_t>(4 + 4, 160), 3 + 3, 0},
        // A missed beat: twice the neighbours' median, out.
        {"missed beat", join(join(steady(5), {{320}}), steady(5)), std::vector<std::uint32_t>(4 + 5, 160),
         3 + 4, 1},
        // A false normal beat in the T wave: both halves out.
        {"false beat", join(join(steady(5), {{60}, {100}}), steady(5)),
         std::vector<std::uint32_t>(4 + 5, 160), 3 + 4, 2},
        // 20 % off the median stays; 21 % goes.
        {"20 % off", join(join(steady(5), {{192}, {128}}), steady(5)),
         {160, 160, 160, 160, 192, 128, 160, 160, 160, 160, 160}, 10, 0},
        {"21 % off", join(join(steady(5), {{194}}), steady(5)), std::vector<std::uint32_t>(4 + 5, 160), 3 + 4,
         1},
        // Out of range: 2400 ms and more, under 200 ms.
        {"too long", join(join(steady(5), {{480}}), steady(5)), std::vector<std::uint32_t>(4 + 5, 160), 3 + 4, 0},
        // Four intervals: fewer than four neighbours each, no median rule.
        {"short table", {{160}, {160}, {320}, {160}, {160}}, {160, 320, 160, 160}, 3, 0},
    };
    // Each interval that follows a kept one adds 1 through follows_kept, so the sum is the number
    // of successive differences the figures would use.
    for (const Case& c : cases) {
        hrv::NnCounts counts;
        const auto nn = hrv::clean_nn_intervals(table(c.beats), {}, &counts);
        std::vector<std::uint32_t> lengths;
        int differences = 0;
        for (const auto& i : nn) {
            lengths.push_back(i.length / 5);
            differences += i.follows_kept;
        }
        EXPECT_EQ(lengths, c.lengths) << c.what;
        EXPECT_EQ(differences, c.differences) << c.what;
        EXPECT_EQ(counts.off_the_median, c.off_the_median) << c.what;
    }
}

TEST(NnIntervals, DifferenceIsLaterMinusEarlierAndEmptyEntriesAreSkipped) {
    // The word(0) entries count as no beat, so the intervals are 1000→1160 (800 ms), 1160→1330
    // (850 ms, across the empty entry) and 1330→1490 (800 ms), which gives differences of +50 and
    // −50.
    std::vector<std::uint32_t> beats{word(0), word(1000), word(1160), word(0), word(1330), word(1490)};
    const auto nn = hrv::clean_nn_intervals(beats);
    ASSERT_EQ(nn.size(), 3u);
    // The first kept interval has no earlier interval to differ from.
    EXPECT_FALSE(nn[0].follows_kept);
    EXPECT_TRUE(nn[1].follows_kept);
    EXPECT_EQ(nn[1].difference, 50) << "ms";
    EXPECT_EQ(nn[2].difference, -50);
    EXPECT_EQ(nn[2].end, 1490u * 5);
}

TEST(NnIntervals, RefinedPositionsTimeTheIntervals) {
    const std::vector<std::uint32_t> beats{word(1000), word(1160), word(1330), word(1490)};
    // With refined positions the lengths are 5803 − 5000 = 803 ms and 6652 − 5803 = 849 ms,
    // instead of the 800 ms and 850 ms given by the stored positions.
    const std::vector<std::uint32_t> ms{5000, 5803, 6652, 7449};
    const auto nn = hrv::clean_nn_intervals(beats, ms);
    ASSERT_EQ(nn.size(), 3u);
    EXPECT_EQ(nn[0].length, 803u);
    EXPECT_EQ(nn[1].difference, 849 - 803);
    EXPECT_EQ(nn[2].end, 7449u);
    // Two refined values for four beats do not match, so the stored position 160 × 5 = 800 ms is
    // used.
    EXPECT_EQ(hrv::clean_nn_intervals(beats, std::vector<std::uint32_t>{1, 2})[0].length, 800u)
        << "a list that does not fit the beats is not used";
}

} // namespace
