// What the trend panels draw: curves with their pen lifts, grids, event
// ticks, AF bars, the ST curves and readout, the labels and the layout.
#include "recording_builder.h"

#include <model/review_layout.h>
#include <model/st_trend.h>
#include <model/trend_drawing.h>
#include <model/trend_labels.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace virovu::model {
namespace {

constexpr std::uint32_t kStart = 8 * 3600 + 30 * 60; // 08:30:00
const PanelRect kPanel{4, 100, 1595, 500, 30};       // plot columns 36 .. 1562

TrendAxis axis_of(int points) {
    TrendAxis axis;
    axis.reset(kPanel, points, 10, kStart);
    return axis;
}

TEST(HrCurve, ValueToRow) {
    const PanelRect p{0, 0, 100, 200, 10};
    const struct { int bpm, y; } cases[] = {{0, 199}, {200, 0}, {100, 100}, {50, 150}, {1, 199}};
    for (const auto& c : cases)
        EXPECT_EQ(hr_y(p, c.bpm), c.y) << c.bpm;
    EXPECT_EQ(rate_grid_rows(p), (std::array<int, 3>{150, 100, 50}));
}

TEST(HrCurve, ZerosLiftThePenAndALonePointDrawsNothing) {
    const std::vector<std::uint8_t> trend = {0, 60, 0, 70, 80, 90, 0, 0, 100, 0};
    const TrendAxis axis = axis_of(static_cast<int>(trend.size()));
    const auto lines = hr_polylines(axis, trend);
    ASSERT_EQ(lines.size(), 1u);
    const Polyline expected = {
        {39, hr_y(kPanel, 70)}, {40, hr_y(kPanel, 80)}, {41, hr_y(kPanel, 90)}};
    EXPECT_EQ(lines[0], expected);
}

TEST(HrCurve, ShortTrendOnePixelPerPointEndingEarly) {
    const std::vector<std::uint8_t> trend(100, 72);
    const auto lines = hr_polylines(axis_of(100), trend);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].front().x, 36);
    EXPECT_EQ(lines[0].back().x, 135);
    EXPECT_EQ(lines[0].size(), 100u);
}

TEST(HrCurve, LongTrendShowsOneSampledPointPerColumn) {
    // Value = point index ÷ 100 + 40: column x starts with point
    // (l - f - 1) × (x - a) ÷ (b - a) = 8638 × (x - 36) ÷ 1526.
    std::vector<std::uint8_t> trend(8640);
    for (std::size_t i = 0; i < trend.size(); ++i)
        trend[i] = static_cast<std::uint8_t>(40 + i / 100);
    const auto lines = hr_polylines(axis_of(8640), trend);
    ASSERT_EQ(lines.size(), 1u);
    // Every column in order; a second point where the value steps inside it.
    int column = 35;
    for (const PixelPoint& at : lines[0]) {
        EXPECT_TRUE(at.x == column || at.x == column + 1) << at.x;
        column = at.x;
    }
    EXPECT_EQ(column, 1562);
    for (int x : {36, 500, 1000, 1562}) {
        const int point = 8638 * (x - 36) / 1526;
        const auto first = std::find_if(lines[0].begin(), lines[0].end(),
                                        [x](const PixelPoint& at) { return at.x == x; });
        ASSERT_NE(first, lines[0].end()) << x;
        EXPECT_EQ(*first, (PixelPoint{x, hr_y(kPanel, 40 + point / 100)})) << x;
    }
}

// Fewer columns than points: a column shows the lowest and highest of its
// points, so that one point of tachycardia or of bradycardia is drawn
// whichever point the column starts with.
TEST(HrCurve, LongTrendKeepsShortExtremesAtAnyWidth) {
    std::vector<std::uint8_t> trend(8640, 80);
    struct Case {
        std::size_t point;
        std::uint8_t value;
    } cases[] = {{5000, 185}, {5001, 185}, {5002, 185}, {6003, 40}, {300, 0}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> t = trend;
        t[c.point] = c.value;
        const auto lines = hr_polylines(axis_of(8640), t);
        ASSERT_EQ(lines.size(), 1u) << c.point; // one lifted point among others lifts nothing
        const bool drawn =
            std::any_of(lines[0].begin(), lines[0].end(),
                        [&](const PixelPoint& at) { return at.y == hr_y(kPanel, c.value); });
        EXPECT_EQ(drawn, c.value != 0) << c.point;
    }
    // A stretch without values still lifts the pen.
    std::fill(trend.begin() + 1000, trend.begin() + 1100, 0);
    EXPECT_EQ(hr_polylines(axis_of(8640), trend).size(), 2u);
}

TEST(HourGrid, FullHoursOfTheVisibleRange) {
    const TrendAxis axis = axis_of(8640);
    const auto marks = hour_grid(axis, true);
    // From 09:00 (point 180, column 36 + 18000 ÷ 566 = 31 rest 454: 68) to
    // 08:00 of the next day; 08:29:50, the last point, is not a full hour.
    ASSERT_EQ(marks.size(), 24u);
    EXPECT_EQ(marks.front(), (HourMark{68, 9}));
    EXPECT_EQ(marks.back().hour, 8);
    EXPECT_TRUE(hour_grid(axis, false).empty());
}

TEST(EventTicks, OnePerColumnAcceptedEventsInRange) {
    const TrendAxis axis = axis_of(8640);
    // Start positions in 0.1 s: 1800 s = point 180 (column 68); 1805 s
    // rounds to the same point; 5660 s is column 136.
    const auto list = test::event_list({
        test::event(32, 18000, 18010),
        test::event(33, 18050, 18060),
        test::event(59, 30000, 30010), // artifact: not an "event sum" kind
        test::event(48, 56600, 56610),
    });
    EXPECT_EQ(event_tick_columns(axis, list, 101), (std::vector<int>{68, 136}));
    EXPECT_EQ(event_tick_columns(axis, list, 110), (std::vector<int>{136})); // sves ISO
    EXPECT_EQ(event_tick_columns(axis, list, 118).size(), 1u);               // artifacts
}

TEST(EventTicks, OnlyTheVisibleRangeOfTheZoom) {
    TrendAxis axis = axis_of(8640);
    axis.set_cursor(743); // point 4001: the zoom shows 3238 .. 4764
    axis.toggle_scale();
    const auto list = test::event_list({
        test::event(32, 30000, 30010),   // point 300: before
        test::event(32, 400000, 400010), // point 4000: column 36 + 762
        test::event(32, 500000, 500010), // point 5000: after
    });
    EXPECT_EQ(event_tick_columns(axis, list, 102), (std::vector<int>{798}));
}

TEST(AfBars, ClippedToTheVisibleRange) {
    AfSummary af;
    // Beat positions in 1/200 s: 1 h .. 2 h, and 30 h (beyond the end).
    af.episodes.push_back({0, 0, 200 * 3600, 200 * 7200});
    af.episodes.push_back({0, 0, 200 * 108000, 200 * 109000});
    const TrendAxis axis = axis_of(8640);
    const auto spans = af_bar_spans(axis, af);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0], (ColumnSpan{axis.pixel_of_point(360), axis.pixel_of_point(720)}));

    TrendAxis zoom = axis_of(8640);
    zoom.set_cursor(zoom.pixel_of_point(500));
    zoom.toggle_scale(); // points 0 .. 1526
    af.episodes[0].last_position_200hz = 200 * 20000;
    EXPECT_EQ(af_bar_spans(zoom, af), (std::vector<ColumnSpan>{{36 + 360, 1562}}));
}

// The tick band of the full disclosure ("HR, full discl (AF)") holds the AF
// bars and no ticks; every other mode the ticks of its events, no bars. The
// screen and the printed diagram page draw what this gives.
TEST(TickBand, FullDisclosureShowsTheAfBarsOtherModesTheTicks) {
    AfSummary af;
    af.episodes.push_back({0, 0, 200 * 3600, 200 * 7200});
    const auto list = test::event_list({test::event(32, 18000, 18010), test::event(48, 56600, 56610)});
    const TrendAxis axis = axis_of(8640);
    struct Case {
        int mode;
        std::size_t ticks, bars;
    } cases[] = {{117, 0, 1}, {101, 2, 0}, {102, 1, 0}, {118, 0, 0}};
    for (const Case& c : cases) {
        const TickBand band = tick_band(axis, list, af, c.mode);
        EXPECT_EQ(band.ticks.size(), c.ticks) << c.mode;
        EXPECT_EQ(band.af_bars.size(), c.bars) << c.mode;
    }
    EXPECT_EQ(tick_band(axis, list, af, 117).af_bars, af_bar_spans(axis, af));
}

// The printed ST band: "J+: %dmsec / %s " and the scale labels "%.1f" of
// half the panel height at the scale.
TEST(StBandLabels, JPointAndScale) {
    std::vector<std::uint8_t> patient(103, 0);
    patient[102] = 0x80 | 60;
    EXPECT_EQ(j_point_label(patient), "J+: 60msec / F ");
    patient[102] = 40;
    EXPECT_EQ(j_point_label(patient), "J+: 40msec / A ");
    EXPECT_EQ(j_point_label(std::vector<std::uint8_t>(102)), "");
    struct Case {
        bool fine;
        const char *level_top, *level_bottom, *slope_top, *slope_bottom;
    } cases[] = {{true, "0.8 mV", "-0.8 mV", "8.0 mV/s", "-8.0 mV/s"},
                 {false, "1.6 mV", "-1.6 mV", "16.0 mV/s", "-16.0 mV/s"}};
    for (const Case& c : cases) {
        const StScaleLabels l = st_scale_labels(c.fine);
        EXPECT_EQ(l.level_top, c.level_top);
        EXPECT_EQ(l.level_bottom, c.level_bottom);
        EXPECT_EQ(l.slope_top, c.slope_top);
        EXPECT_EQ(l.slope_bottom, c.slope_bottom);
        EXPECT_EQ(l.level_top, st_scale_text(c.fine) + " mV"); // as the screen's scale button
    }
}

TEST(Cursor, ThreeLinesOuterOnesAboveTheTickBand) {
    const PanelRect hr{0, 0, 500, 160, 10};
    const PanelRect st{0, 200, 500, 300, 10};
    const CursorLines c = cursor_lines(100, hr, st);
    EXPECT_EQ(c.hr[0], (VerticalLine{99, 0, 140}));
    EXPECT_EQ(c.hr[1], (VerticalLine{100, 0, 160}));
    EXPECT_EQ(c.hr[2], (VerticalLine{101, 0, 140}));
    EXPECT_EQ(c.st[0], (VerticalLine{99, 200, 300}));
    EXPECT_EQ(c.st[2], (VerticalLine{101, 200, 300}));
    EXPECT_EQ(tick_band_top(hr), 140);
}

TEST(StCurve, ScaleHalvesTheDeflection) {
    const PanelRect p{0, 0, 100, 257, 10}; // centre 128, (bottom - top - 1) = 256
    const struct {
        int value, fine, coarse;
    } cases[] = {{0, 128, 128}, {64, 0, 64}, {-64, 256, 192}, {10, 108, 118}};
    for (const auto& c : cases) {
        EXPECT_EQ(st_y(p, c.value, true), c.fine) << c.value;
        EXPECT_EQ(st_y(p, c.value, false), c.coarse) << c.value;
    }
    EXPECT_EQ(st_scale_text(true), "0.8");
    EXPECT_EQ(st_scale_text(false), "1.6");
    EXPECT_EQ(st_scale_units(123, true), "mV");
    EXPECT_EQ(st_scale_units(121, true), "mV, 8.0 mV/s");
    EXPECT_EQ(st_scale_units(122, false), "mV, 16.0 mV/s");
}

TEST(StCurve, NoValueLiftsThePenAndTheSeriesMayEndEarly) {
    const std::vector<std::uint8_t> all_missing(50, 127);
    EXPECT_TRUE(st_polylines(axis_of(100), kPanel, all_missing, true).empty());
    const std::vector<std::uint8_t> series = {10, 20, 127, 0xF6, 0xEC};
    const auto lines = st_polylines(axis_of(100), kPanel, series, true);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].back().x, 40); // stops at the series' last point
    EXPECT_GT(lines[1].back().y, (kPanel.top + kPanel.bottom) / 2);
}

TEST(StPair, MenuItemsChooseTheBlocks) {
    EXPECT_EQ(st_pair(121)[0].block, 3);
    EXPECT_TRUE(st_pair(121)[1].slope);
    EXPECT_EQ(st_pair(122)[0].block, 5);
    EXPECT_EQ(st_pair(122)[1].block, 6);
    EXPECT_EQ(st_pair(123)[0].block, 3);
    EXPECT_EQ(st_pair(123)[1].block, 5);
    EXPECT_FALSE(st_pair(123)[1].slope);
}

TEST(StReadout, TimeDateAndValues) {
    std::vector<std::uint8_t> patient(120, 0);
    patient[31] = 31, patient[33] = 12, patient[35] = 0xE7, patient[36] = 0x07; // 31.12.2023
    const rec::RecordingStart start{31, 12, 2023, 50, 59, 23};                  // 23:59:50
    const std::vector<std::uint8_t> level = {10, 0xF0, 127};
    const std::vector<std::uint8_t> slope = {4, 2};
    const auto pair = st_pair(121);
    const StReadout at0 = st_readout(0, 10, start, patient, {level, slope}, pair);
    EXPECT_EQ(at0.time, "23:59:50");
    EXPECT_EQ(at0.date, "  31.12.2023  ");
    EXPECT_EQ(at0.values[0], "  0.06");
    EXPECT_EQ(at0.values[1], "  0.25");
    const StReadout at1 = st_readout(1, 10, start, patient, {level, slope}, pair);
    EXPECT_EQ(at1.time, "00:00:00");
    EXPECT_EQ(at1.date, "  1.1.2024  ");
    EXPECT_EQ(at1.values[0], "  -0.10");
    const StReadout at2 = st_readout(2, 10, std::nullopt, {}, {level, slope}, pair);
    EXPECT_EQ(at2.time, "");
    EXPECT_EQ(at2.date, "");
    EXPECT_EQ(at2.values[0], "      ---"); // 127
    EXPECT_EQ(at2.values[1], "      ---"); // beyond the series
}

TEST(HrLabels, Texts) {
    const std::vector<std::uint8_t> trend = {72, 0, 80, 90};
    const struct {
        int point;
        const char* text;
    } hr_cases[] = {{0, "    72"}, {1, "    72"}, {2, "    72"},
                    {3, "   ---"}, {4, "    80"}, {9, "   ---"}};
    for (const auto& c : hr_cases)
        EXPECT_EQ(hr_value_text(trend, c.point), c.text) << c.point;
    EXPECT_EQ(exam_time_text(8640, 10), "24:00:00");
    EXPECT_EQ(clock_text(kStart + 86400 + 61), "08:31:01");
    std::vector<std::uint8_t> patient(103, 0);
    patient[102] = 0x80 | 60;
    EXPECT_EQ(j_point_text(patient), "60 / F ");
    patient[102] = 40;
    EXPECT_EQ(j_point_text(patient), "40 / A ");
    EXPECT_EQ(j_point_text(std::vector<std::uint8_t>(102)), "");
    // 2 h of AF (1/200 s) in 24 h: 8.33 %.
    EXPECT_EQ(af_share_text(200ull * 7200, 8640, 10), "AF: 8.33 %");
    EXPECT_EQ(af_share_text(100, 0, 10), "AF: 0.00 %");
    EXPECT_EQ(hr_panel_title(117, 2), "HR, full discl (AF)");
    EXPECT_EQ(hr_panel_title(251, 2), "HR, STmax");
    EXPECT_EQ(event_counter_text(-1, 12), "0 / 12");
    EXPECT_EQ(event_counter_text(4, 12), "5 / 12");
}

TEST(HrLabels, RightTimeIsTheRecordingEndWhenTheLastPointShows) {
    RecordingTimes times;
    times.end = rec::RecordingStart{2, 1, 2024, 5, 29, 8};
    TrendAxis axis = axis_of(8640);
    EXPECT_EQ(last_visible_text(axis, times), "08:29:05");
    EXPECT_EQ(last_visible_text(axis, RecordingTimes{}), "08:29:50");
    axis.set_cursor(700);
    axis.toggle_scale(); // the last point is no longer visible
    EXPECT_EQ(last_visible_text(axis, times), clock_text(axis.last_time()));
    EXPECT_EQ(first_visible_text(axis), clock_text(axis.first_time()));
}

TEST(ReviewLayout, PanelsShareTheirColumnsAndStackDownwards) {
    for (const auto& [w, h] : {std::pair{1600, 950}, std::pair{800, 600}, std::pair{200, 100}}) {
        const ReviewLayout r = lay_out_review(w, h, {16, 24});
        EXPECT_EQ(r.hr.left, r.st.left);
        EXPECT_EQ(r.hr.right, r.st.right);
        EXPECT_EQ(r.hr.margin, 30);
        EXPECT_EQ(r.st.margin, 30);
        EXPECT_LT(r.hr_labels.bottom(), r.hr.top);
        EXPECT_LT(r.hr.bottom, r.hr_times.top);
        EXPECT_LT(r.hr_times.bottom(), r.st_labels.top);
        EXPECT_LT(r.st_labels.bottom(), r.st.top);
        EXPECT_GE(r.hr.height(), 39);
        EXPECT_GE(r.st.height(), 39);
        EXPECT_TRUE(r.zoom_button.contains(r.hr.left + 2, r.hr.top + 2));
    }
    const ReviewLayout big = lay_out_review(1600, 950, {16, 24});
    EXPECT_EQ(big.hr.right, 1595);
    EXPECT_LE(big.st.bottom, 950 - 4);
    EXPECT_GT(big.lower.height, 100);
}

} // namespace
} // namespace virovu::model
