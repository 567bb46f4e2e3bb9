#include <core/hrv_figures.h>

#include <common/le_bytes.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using hrv::ClockTime;

constexpr std::uint32_t word(std::uint32_t position, unsigned cls = 0, unsigned code = 0) {
    return position | (cls << 25) | (code << 27);
}

// Normal beats at `first` and then after each interval (1/200 s).
std::vector<std::uint32_t> normal_beats(std::uint32_t first, const std::vector<std::uint32_t>& intervals) {
    std::vector<std::uint32_t> out{word(first)};
    std::uint32_t p = first;
    for (auto i : intervals) out.push_back(word(p += i));
    return out;
}

// Population standard deviation in ms of intervals in 1/200 s.
double sd_ms(const std::vector<double>& v) {
    double sum = 0, squares = 0;
    for (double x : v) sum += x, squares += x * x;
    const double n = static_cast<double>(v.size());
    return std::sqrt(squares / n - (sum / n) * (sum / n)) * 5;
}

TEST(HourRows, FirstMarksAndLabelsFollowTheStartTime) {
    // Start 10:23:40: first 5-minute mark at 16000, first hour boundary at 436000.
    const ClockTime start{10, 23, 40}, stop{12, 5, 0};
    std::vector<std::uint32_t> beats{word(100), word(16000), word(16001)};
    auto r = hrv::compute_hours(beats, start, stop);
    EXPECT_EQ(r.five_minute.size(), 2u) << "P 16000 is 10:25:00, the second segment";
    ASSERT_EQ(r.hours.size(), 1u);
    EXPECT_EQ(r.hours[0].from_minute, 10 * 60 + 23);
    EXPECT_EQ(r.hours[0].to_minute, 12 * 60 + 5) << "the last row ends at the stop time";

    beats.push_back(word(436000 + 1999)); // 11:00:09.995: the second hour
    r = hrv::compute_hours(beats, start, stop);
    ASSERT_EQ(r.hours.size(), 2u);
    EXPECT_EQ(r.hours[0].from_minute, 10 * 60 + 23);
    EXPECT_EQ(r.hours[0].to_minute, 11 * 60);
    EXPECT_EQ(r.hours[0].values[hrv::kTotal], 3.0f);
    EXPECT_EQ(r.hours[1].from_minute, 11 * 60);
    EXPECT_EQ(r.hours[1].values[hrv::kTotal], 1.0f);
}

TEST(HourRows, IndicesOfAKnownHour) {
    // Start 08:00:00; intervals in 1/200 s. Differences 1, 0, 9, -10, 11, -20:
    // two of the six (11, -20) above 50 ms.
    const std::vector<std::uint32_t> iv{160, 161, 161, 170, 160, 171, 151};
    auto r = hrv::compute_hours(normal_beats(1000, iv), {8, 0, 0}, {9, 0, 0});
    ASSERT_EQ(r.hours.size(), 1u);
    const auto& v = r.hours[0].values;
    EXPECT_EQ(v[hrv::kTotal], 8.0f);
    EXPECT_EQ(v[hrv::kNormal], 8.0f);
    EXPECT_FLOAT_EQ(v[hrv::kSdnn], static_cast<float>(sd_ms({160, 161, 161, 170, 160, 171, 151})));
    const double squares = 1 + 0 + 81 + 100 + 121 + 400;
    EXPECT_FLOAT_EQ(v[hrv::kRmssd], static_cast<float>(std::sqrt(squares / 6) * 5));
    EXPECT_FLOAT_EQ(v[hrv::kPnn50], static_cast<float>(2 * 100.0 / 6));
    EXPECT_NEAR(r.whole.sdsd, sd_ms({1, 0, 9, -10, 11, -20}), 1e-9);
    EXPECT_NEAR(r.whole.mean_nn, (160 + 161 + 161 + 170 + 160 + 171 + 151) * 5.0 / 7, 1e-9);
    EXPECT_EQ(r.whole.min_nn, 151 * 5.0);
    EXPECT_EQ(r.whole.max_nn, 171 * 5.0);
    // One 5-minute segment, closed at the end: into the series only.
    EXPECT_EQ(r.five_minute.size(), 1u);
    EXPECT_EQ(v[hrv::kSdann], 0.0f);
    EXPECT_EQ(v[hrv::kSdnni], 0.0f);
}

TEST(HourRows, RunsAndRejectedIntervals) {
    struct Case {
        const char* what;
        std::vector<std::uint32_t> beats;
        float normal, sdnn, pnn50;
    };
    const Case cases[] = {
        // 480 units (2400 ms) give no interval; the next is measured from the second beat.
        {"too long", {word(1000), word(1480), word(1640), word(1810)}, 4, 25, 0},
        // 39 units: too short, the same.
        {"too short", {word(1000), word(1039), word(1199), word(1369)}, 4, 25, 0},
        // A ventricular beat between two normal beats: no interval spans it.
        {"ventricular", {word(1000), word(1160), word(1260, 2), word(1400), word(1600)}, 4, 100, 0},
        // Excluded beats, codes 30 and 31 and position 0 take no part at all.
        {"excluded", {word(0), word(1000), word(1100, 3), word(1160, 0, 30), word(1170, 0, 31), word(1320)}, 2, 0, 0},
    };
    for (const auto& c : cases) {
        auto r = hrv::compute_hours(c.beats, {8, 0, 0}, {9, 0, 0});
        ASSERT_EQ(r.hours.size(), 1u) << c.what;
        EXPECT_EQ(r.hours[0].values[hrv::kNormal], c.normal) << c.what;
        EXPECT_EQ(r.hours[0].values[hrv::kSdnn], c.sdnn) << c.what;
        EXPECT_EQ(r.hours[0].values[hrv::kPnn50], c.pnn50) << c.what;
    }
}

TEST(HourRows, Pnn50CountsElevenUnitsNotTen) {
    auto ten = hrv::compute_hours(normal_beats(1000, {160, 170, 160}), {8, 0, 0}, {9, 0, 0});
    auto eleven = hrv::compute_hours(normal_beats(1000, {160, 171, 160, 160}), {8, 0, 0}, {9, 0, 0});
    EXPECT_EQ(ten.hours[0].values[hrv::kPnn50], 0.0f);
    EXPECT_FLOAT_EQ(eleven.hours[0].values[hrv::kPnn50], 200.0f / 3) << "two of three differences";
}

TEST(HourRows, AnHourWithoutBeatsIsARowOfZeros) {
    // Start 08:00:00; beats in the first hour and in the third only.
    std::vector<std::uint32_t> beats = normal_beats(1000, {160, 160});
    for (auto w : normal_beats(2 * 720000 + 1000, {170, 170})) beats.push_back(w);
    auto r = hrv::compute_hours(beats, {8, 0, 0}, {10, 30, 0});
    ASSERT_EQ(r.hours.size(), 3u);
    EXPECT_EQ(r.hours[0].values[hrv::kNormal], 3.0f) << "the first hour keeps its own beats";
    EXPECT_EQ(r.hours[1].values, hrv::Figures{});
    EXPECT_EQ(r.hours[1].from_minute, 9 * 60);
    EXPECT_EQ(r.hours[2].values[hrv::kNormal], 3.0f);
    EXPECT_EQ(r.hours[2].to_minute, 10 * 60 + 30);
    EXPECT_EQ(r.five_minute.size(), 12u + 12u + 1u);
}

TEST(HourRows, FiveMinuteSegmentsFeedSdannAndSdnni) {
    // Start 08:00:00, one beat every 0.8 s (160 units) for a whole hour, then
    // one beat into the next hour: 12 segments each with deviation 0 and mean 160.
    std::vector<std::uint32_t> iv((720000 - 1000) / 160, 160);
    auto beats = normal_beats(1000, iv);
    beats.push_back(word(720000 + 4000));
    auto r = hrv::compute_hours(beats, {8, 0, 0}, {9, 0, 10});
    ASSERT_EQ(r.hours.size(), 2u);
    EXPECT_EQ(r.hours[0].values[hrv::kSdann], 0.0f);
    EXPECT_EQ(r.hours[0].values[hrv::kSdnni], 0.0f);
    EXPECT_EQ(r.hours[0].values[hrv::kSdnn], 0.0f);
    EXPECT_EQ(r.hours[0].values[hrv::kNormal], static_cast<float>(iv.size() + 1));
    EXPECT_GE(r.five_minute.size(), 12u);
}

TEST(HourRows, DenseHourStaysWithinTheBuffers) {
    // 200-ms intervals for 30 hours: more intervals than any list holds in total.
    std::vector<std::uint32_t> iv(30 * 18000, 40);
    auto r = hrv::compute_hours(normal_beats(40, iv), {0, 0, 0}, {6, 0, 0});
    EXPECT_EQ(r.hours.size(), 31u);
    for (const auto& row : r.hours) EXPECT_LE(row.values[hrv::kNormal], 18001.0f);
}

TEST(Summary, IsTheSameComputationOverTheWholeRecording) {
    // Start 08:40:00: 0.8-s intervals from 0.8 s to 08:59:59.2, then 1-s
    // intervals to 09:39:58.2 with one missed beat (a 2-s interval). The summary row is the whole recording's figures, not a
    // mean of the rows; its counts are the rows' sums.
    std::vector<std::uint32_t> iv(1498, 160);
    iv.insert(iv.end(), 1000, 200);
    iv.push_back(400);
    iv.insert(iv.end(), 1397, 200);
    const auto beats = normal_beats(160, iv);
    std::vector<std::uint8_t> block13{1, 2, 124, 0, 40, 8, 1, 2, 124, 0, 40, 9};
    std::vector<std::uint8_t> block21;
    for (auto w : beats) {
        block21.resize(block21.size() + 4);
        rec::detail::put_u32(&block21[block21.size() - 4], w);
    }
    const auto r = hrv::compute(block21, block13);
    ASSERT_EQ(r.hours.size(), 2u);
    EXPECT_EQ(r.hours[0].from_minute, 8 * 60 + 40);
    EXPECT_EQ(r.hours[1].to_minute, 9 * 60 + 40);
    EXPECT_EQ(r.hours[0].values[hrv::kSdnn], 0.0f) << "08:40 - 09:00 has 0.8-s intervals only";
    EXPECT_EQ(r.summary[hrv::kTotal], r.hours[0].values[hrv::kTotal] + r.hours[1].values[hrv::kTotal]);
    EXPECT_EQ(r.summary[hrv::kNormal], 3897.0f);
    std::vector<double> kept(iv.begin(), iv.end());
    kept.erase(kept.begin() + 2498); // the missed beat's interval: twice its neighbours' median
    EXPECT_EQ(r.cleaning.off_the_median, 1);
    EXPECT_EQ(r.whole.nn_intervals, 3895);
    EXPECT_NEAR(r.summary[hrv::kSdnn], sd_ms(kept), 1e-3);
    EXPECT_FLOAT_EQ(r.summary[hrv::kSdnn], static_cast<float>(r.whole.sdnn));
    EXPECT_EQ(r.whole.differences, 3893) << "none across the removed interval";
    EXPECT_NEAR(r.summary[hrv::kRmssd], std::sqrt(40.0 * 40 / 3893) * 5, 1e-4) << "the one step at 09:00";
    // 5-minute segments from 08:40: means 800 ms (4), 1000 ms (8); each SD 0.
    EXPECT_NEAR(r.summary[hrv::kSdann], sd_ms({160, 160, 160, 160, 200, 200, 200, 200, 200, 200, 200, 200}), 1e-3);
    EXPECT_EQ(r.summary[hrv::kSdnni], 0.0f);
    EXPECT_EQ(r.five_minute.size(), 12u);
    EXPECT_EQ(hrv::compute_beats(beats, block13).summary, r.summary) << "words and bytes alike";
}

TEST(Summary, MissingBlocksGiveEmptyValues) {
    auto r = hrv::compute(std::span<const std::uint8_t>{}, {});
    EXPECT_TRUE(r.hours.empty());
    EXPECT_TRUE(r.five_minute.empty());
    EXPECT_EQ(r.summary, hrv::Figures{});
}

} // namespace
