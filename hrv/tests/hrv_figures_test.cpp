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

TEST(HistogramDeviation, Cases) {
    struct Case {
        std::vector<std::uint32_t> values;
        double ms;
    };
    const Case cases[] = {
        {{160, 161, 161, 170}, 17.5}, // mean bin 123 truncated from 123.0; (3+2+2+7)/4 bins
        {{}, 0.0},
        {{39, 20}, 0.0},              // below 40 does not count
        {{100, 100, 100}, 0.0},
        {{100, 103}, 7.5},            // truncated mean 61 (bins 60, 63): (1 + 2) / 2 = 1.5 bins
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(hrv::histogram_deviation_ms(c.values), c.ms);
}

TEST(HourRows, FirstMarksAndLabelsFollowTheStartTime) {
    // Start 10:23:40: first 5-minute mark at 16000, first hour boundary at 436000.
    const ClockTime start{10, 23, 40}, stop{12, 5, 0};
    std::vector<std::uint32_t> beats{word(100), word(16000), word(16001)};
    auto r = hrv::compute_hours(beats, start, stop);
    EXPECT_EQ(r.five_minute.size(), 2u) << "the 10:25:00 mark closes at P 16001, the open segment at the end";
    ASSERT_EQ(r.hours.size(), 1u);
    EXPECT_EQ(r.hours[0].from_minute, 10 * 60 + 23);
    EXPECT_EQ(r.hours[0].to_minute, 12 * 60 + 5) << "the last row ends at the stop time";

    beats.push_back(word(436000 + 1999)); // P10 = 436000: closes the first hour
    r = hrv::compute_hours(beats, start, stop);
    ASSERT_EQ(r.hours.size(), 2u);
    EXPECT_EQ(r.hours[0].from_minute, 10 * 60 + 23);
    EXPECT_EQ(r.hours[0].to_minute, 11 * 60);
    EXPECT_EQ(r.hours[0].values[hrv::kTotal], 3.0f);
    EXPECT_EQ(r.hours[1].from_minute, 11 * 60);
    EXPECT_EQ(r.hours[1].values[hrv::kTotal], 1.0f);
}

TEST(HourRows, IndicesOfAKnownHour) {
    // Start 08:00:00; intervals in 1/200 s. Differences 1, 0, 9, 10, 11, 20:
    // two of them (11, 20) above 50 ms.
    const std::vector<std::uint32_t> iv{160, 161, 161, 170, 160, 171, 151};
    auto r = hrv::compute_hours(normal_beats(1000, iv), {8, 0, 0}, {9, 0, 0});
    ASSERT_EQ(r.hours.size(), 1u);
    const auto& v = r.hours[0].values;
    EXPECT_EQ(v[hrv::kTotal], 8.0f);
    EXPECT_EQ(v[hrv::kNormal], 8.0f);
    EXPECT_FLOAT_EQ(v[hrv::kSdnn], static_cast<float>(hrv::histogram_deviation_ms(iv)));
    const double squares = 1 + 0 + 81 + 100 + 121 + 400;
    EXPECT_FLOAT_EQ(v[hrv::kRmssd], static_cast<float>(std::sqrt(squares / 7) * 5));
    EXPECT_FLOAT_EQ(v[hrv::kPnn50], static_cast<float>(2 * 100.0 / 7));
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
    auto eleven = hrv::compute_hours(normal_beats(1000, {160, 171, 160}), {8, 0, 0}, {9, 0, 0});
    EXPECT_EQ(ten.hours[0].values[hrv::kPnn50], 0.0f);
    EXPECT_FLOAT_EQ(eleven.hours[0].values[hrv::kPnn50], 200.0f / 3);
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

TEST(Summary, FromBlock16) {
    std::vector<std::uint8_t> block16(4080 + 34);
    std::uint8_t* s = &block16[4080];
    rec::detail::put_u24(s + 4, 1000);          // N
    rec::detail::put_u24(s + 11, 250);          // differences above 50 ms
    rec::detail::put_u24(s + 14, 120);          // 5-minute deviation sum
    rec::detail::put_u16(s + 17, 12);           // and count
    rec::detail::put_u24(s + 19, 0);            // squared differences, low 24 bits
    rec::detail::put_u24(s + 22, 1);            // high 24 bits: 2^24
    rec::detail::put_u16(s + 26, 20);           // SDNN / 5 ms
    rec::detail::put_u16(s + 32, 9);            // SDANN / 5 ms
    const std::vector<std::uint8_t> block13{1, 2, 124, 1, 8, 0, 0, 0, 0, 0, 30, 9};
    std::vector<std::uint8_t> block21;
    for (auto w : normal_beats(1000, {160, 170})) {
        block21.resize(block21.size() + 4);
        rec::detail::put_u32(&block21[block21.size() - 4], w);
    }
    block21.resize(block21.size() + 4);
    rec::detail::put_u32(&block21[block21.size() - 4], word(2000, 2));
    auto r = hrv::compute(block21, block13, block16);
    ASSERT_EQ(r.hours.size(), 1u);
    EXPECT_EQ(r.hours[0].from_minute, 0 * 60 + 8) << "start 00:08:01";
    EXPECT_EQ(r.hours[0].to_minute, 9 * 60 + 30);
    EXPECT_EQ(r.counts.normal, 3);
    EXPECT_EQ(r.counts.ventricular, 1);
    EXPECT_EQ(r.summary[hrv::kTotal], 4.0f);
    EXPECT_EQ(r.summary[hrv::kNormal], 3.0f);
    EXPECT_EQ(r.summary[hrv::kSdnn], 100.0f);
    EXPECT_EQ(r.summary[hrv::kSdann], 45.0f);
    EXPECT_EQ(r.summary[hrv::kSdnni], 50.0f);
    EXPECT_FLOAT_EQ(r.summary[hrv::kRmssd], static_cast<float>(std::sqrt(16777216.0 * 25 / 1000)));
    EXPECT_EQ(r.summary[hrv::kPnn50], 25.0f);
}

TEST(Summary, MissingBlocksGiveEmptyValues) {
    auto r = hrv::compute({}, {}, {});
    EXPECT_TRUE(r.hours.empty());
    EXPECT_TRUE(r.five_minute.empty());
    EXPECT_EQ(r.summary, hrv::Figures{});
}

} // namespace
