#include "compare/st_comparison.h"

#include <gtest/gtest.h>

#include <cmath>

namespace cmp {
namespace {

TEST(StTruthCsv, ReadsValuesAndEmptyPointsAndRefusesBrokenLines) {
    const std::string text = "point,ch1_level_mv,ch1_slope_mv_s,ch1_shift_mv,"
                             "ch2_level_mv,ch2_slope_mv_s,ch2_shift_mv\n"
                             "0,,,,,,\n"
                             "1,0.0500,0.7000,0.0000,-0.1000,0.2000,-0.1500\n";
    std::vector<StTruthPoint> t;
    std::string error;
    ASSERT_TRUE(parse_st_truth_csv(text, t, error)) << error;
    ASSERT_EQ(t.size(), 2u);
    EXPECT_FALSE(t[0].has[0]);
    EXPECT_FALSE(t[0].has[1]);
    EXPECT_TRUE(t[1].has[1]);
    EXPECT_DOUBLE_EQ(t[1].slope_mv_s[0], 0.7);
    EXPECT_DOUBLE_EQ(t[1].shift_mv[1], -0.15);
    for (const char* bad : {"0,1,2,3\n", "1,,,,,,\n", "0,0.1,,0,0,0,0\n", "0,x,0,0,0,0,0\n"}) {
        EXPECT_FALSE(parse_st_truth_csv(std::string("header\n") + bad, t, error)) << bad;
        EXPECT_NE(error.find("line 2"), std::string::npos) << error;
    }
}

// 60 points: channel 1 shifted by -0.2 mV over points 20..39. The stored
// values are the truth plus a constant measuring-point offset (+0.05 mV,
// +0.25 mV/s) and, on channel 1, a stored shift 0.025 mV too deep.
TEST(StComparison, OffsetIsTakenOutsideTheEpisodesAndTheShiftErrorInside) {
    std::vector<StTruthPoint> truth(60);
    StStored stored;
    for (int ch = 0; ch < 2; ++ch) {
        stored.level[ch].assign(60, 127);
        stored.slope[ch].assign(60, 127);
    }
    for (std::size_t p = 0; p < truth.size(); ++p) {
        const bool episode = p >= 20 && p < 40;
        for (int ch = 0; ch < 2; ++ch) {
            StTruthPoint& t = truth[p];
            t.has[ch] = true;
            t.shift_mv[ch] = ch == 0 && episode ? -0.2 : 0.0;
            t.level_mv[ch] = 0.1 + t.shift_mv[ch];
            t.slope_mv_s[ch] = 0.5;
            const double level = t.level_mv[ch] + 0.05 + (ch == 0 && episode ? -0.025 : 0.0);
            stored.level[ch][p] = static_cast<std::int8_t>(std::lround(level / 0.00625));
            stored.slope[ch][p] = static_cast<std::int8_t>(std::lround(0.75 / 0.0625));
        }
    }
    stored.level[1][50] = 127; // no value: not compared
    const StComparison c = compare_st(truth, stored);
    EXPECT_NEAR(c.level_offset_mv[0], 0.05, 1e-9);
    EXPECT_NEAR(c.slope_offset_mv_s[1], 0.25, 1e-9);
    // Points 6..53 are steady on channel 2; on channel 1 those within a
    // minute of the episode's edges are not.
    EXPECT_EQ(c.level_shift.n, (8 + 8 + 8) + (48 - 1));
    ASSERT_EQ(c.episodes.size(), 1u);
    EXPECT_EQ(c.episodes[0].channel, 1);
    EXPECT_EQ(c.episodes[0].points, 8);
    EXPECT_NEAR(c.episodes[0].stored_mv, -0.225, 1e-9);
    EXPECT_NEAR(c.level_shift.max_abs, 0.025, 1e-9);
    EXPECT_EQ(c.level_shift_beyond_tolerance, 0);
    EXPECT_NEAR(c.slope_shift.max_abs, 0.0, 1e-9);
}

} // namespace
} // namespace cmp
