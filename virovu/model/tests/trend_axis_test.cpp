// The shared time axis of the trend panels: ranges, point <-> pixel,
// overview <-> zoom and moving the cursor to a time.
#include <model/trend_axis.h>

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

constexpr std::uint32_t kStart = 8 * 3600 + 30 * 60; // 08:30:00

// A 24-hour trend (8640 points of 10 s) on the panel of a 1600-pixel
// window: plot columns a = 4 + 30 + 2 = 36 .. b = 1595 - 30 - 3 = 1562, so
// (l - f - 1) × 100 ÷ (b - a - 1) = 863800 ÷ 1525 = 566 hundredths of a
// point per column.
TrendAxis day_axis() {
    TrendAxis axis;
    axis.reset({4, 100, 1595, 500, 30}, 8640, 10, kStart);
    return axis;
}

TrendAxis short_axis(int points) {
    TrendAxis axis;
    axis.reset({4, 100, 1595, 500, 30}, points, 10, kStart);
    return axis;
}

TEST(TrendAxis, RangesAtLoad) {
    struct Case {
        int points, a, b, last_point, cursor;
    } cases[] = {
        {8640, 36, 1562, 8639, 799}, // spread over the width
        {100, 36, 135, 99, 85},      // one pixel per point, ends early
        {1526, 36, 1561, 1525, 798}, // exactly room for every point
        {1, 36, 36, 0, 36},          {0, 36, 36, 0, 36},
    };
    for (const Case& c : cases) {
        const TrendAxis axis = short_axis(c.points);
        EXPECT_EQ(axis.first_column(), c.a) << c.points;
        EXPECT_EQ(axis.last_column(), c.b) << c.points;
        EXPECT_EQ(axis.first_point(), 0) << c.points;
        EXPECT_EQ(axis.last_point(), c.last_point) << c.points;
        EXPECT_EQ(axis.cursor(), c.cursor) << c.points;
        EXPECT_FALSE(axis.zoomed());
    }
}

TEST(TrendAxis, PointOfPixelTruncates) {
    const TrendAxis axis = day_axis();
    const struct {
        int x, point;
    } cases[] = {{36, 0}, {37, 5}, {136, 566}, {1561, 8631}, {1562, 8639}, {10, 0}, {1590, 8639}};
    for (const auto& c : cases)
        EXPECT_EQ(axis.point_of_pixel(c.x), c.point) << c.x;
}

TEST(TrendAxis, PixelOfPointRoundsUpPastHalfAColumn) {
    const TrendAxis axis = day_axis();
    const struct {
        int point, x;
    } cases[] = {
        {0, 36},  {8639, 1562}, {566, 136}, // exactly on a column
        {5, 37},                            // 500 ÷ 566 = 0 rest 500 > 283: one up
        {2, 36},                            // 200 ÷ 566 = 0 rest 200: stays
        {-3, 36}, {9000, 1562},             // outside: the overview's ends
    };
    for (const auto& c : cases)
        EXPECT_EQ(axis.pixel_of_point(c.point), c.x) << c.point;
}

TEST(TrendAxis, OnePixelPerPointMapsBothWays) {
    const TrendAxis axis = short_axis(100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(axis.pixel_of_point(i), 36 + i);
        EXPECT_EQ(axis.point_of_pixel(36 + i), i);
    }
}

TEST(TrendAxis, ZoomAroundTheCursor) {
    // w = 1595 - 4 - 60 - 4 = 1527 points, one per column a .. b.
    const struct {
        int column, point, first, last, x;
    } cases[] = {
        {36, 0, 0, 1526, 36},           // first point: the window starts at 0
        {1562, 8639, 7113, 8639, 1562}, // last point: shifted left to end at n - 1
        {743, 4001, 3238, 4764, 799},   // in the middle: c - 763 .. c + 763
        {136, 566, 0, 1526, 602},       // s0 < 0: starts at 0, ends w - 1 later
    };
    for (const auto& c : cases) {
        TrendAxis axis = day_axis();
        axis.set_cursor(c.column);
        ASSERT_EQ(axis.cursor_point(), c.point);
        axis.toggle_scale();
        EXPECT_TRUE(axis.zoomed());
        EXPECT_EQ(axis.first_point(), c.first) << c.point;
        EXPECT_EQ(axis.last_point(), c.last) << c.point;
        EXPECT_EQ(axis.last_point() - axis.first_point(), axis.last_column() - axis.first_column());
        EXPECT_EQ(axis.cursor(), c.x) << c.point;
        EXPECT_EQ(axis.cursor_point(), c.point) << c.point;
    }
}

TEST(TrendAxis, ZoomToggleKeepsTheFirstAndLastPoint) {
    for (int points : {8640, 100, 1000}) {
        for (bool last : {false, true}) {
            TrendAxis axis = short_axis(points);
            axis.set_cursor(last ? axis.last_column() : axis.first_column());
            const int p = axis.cursor_point();
            EXPECT_EQ(p, last ? points - 1 : 0);
            axis.toggle_scale();
            EXPECT_EQ(axis.cursor_point(), p) << points << " zoom";
            axis.toggle_scale();
            EXPECT_FALSE(axis.zoomed());
            EXPECT_EQ(axis.cursor_point(), p) << points << " overview";
            EXPECT_EQ(axis.cursor(), last ? axis.last_column() : axis.first_column());
        }
    }
}

TEST(TrendAxis, LeavingTheZoomPutsTheCursorOnItsOverviewColumn) {
    TrendAxis axis = day_axis();
    axis.set_cursor(axis.pixel_of_point(4000)); // column 743 shows point 4000..
    axis.toggle_scale();
    const int zoomed_point = axis.cursor_point();
    axis.toggle_scale();
    // c ÷ r + a + 1 with r = 8638 ÷ 1526: the overview column of the point.
    const double r = 8638.0 / 1526;
    EXPECT_EQ(axis.cursor(), static_cast<int>(zoomed_point / r + 36 + 1));
}

// A trend shorter than the zoom width but longer than half of it: the
// window would start before point 0; it is kept inside the trend.
TEST(TrendAxis, ZoomOfAShortTrendStaysInsideIt) {
    TrendAxis axis = short_axis(1000);
    axis.set_cursor(axis.last_column());
    axis.toggle_scale();
    EXPECT_EQ(axis.first_point(), 0);
    EXPECT_EQ(axis.last_point(), 999);
    EXPECT_EQ(axis.cursor_point(), 999);
}

TEST(TrendAxis, PointOutsideTheZoomHasNoPixel) {
    TrendAxis axis = day_axis();
    axis.set_cursor(axis.pixel_of_point(4000));
    axis.toggle_scale();
    EXPECT_EQ(axis.pixel_of_point(100), -1);
    EXPECT_EQ(axis.pixel_of_point(8000), -1);
    EXPECT_EQ(axis.pixel_of_point(axis.first_point()), axis.first_column());
}

TEST(TrendAxis, CursorIsClampedToThePlot) {
    TrendAxis axis = short_axis(100);
    axis.set_cursor(1000);
    EXPECT_EQ(axis.cursor(), 135); // not past the last point
    axis.step_cursor(1);
    EXPECT_EQ(axis.cursor(), 135);
    axis.set_cursor(0);
    EXPECT_EQ(axis.cursor(), 36);
    axis.step_cursor(-1);
    EXPECT_EQ(axis.cursor(), 36);
    axis.set_cursor(-1);
    EXPECT_EQ(axis.cursor(), (36 + 135) / 2);
}

TEST(TrendAxis, MoveCursorToTime) {
    // Column 136 shows point 566 (5660 s), column 137 point 571 (5710 s).
    const struct {
        std::uint32_t seconds_after_start;
        int x;
    } cases[] = {
        {0, 36},                    // not after the start: the first column
        {86400, 1562},              // not before the end: the last
        {90000, 1562}, {5660, 136}, // exactly a column's time
        {5685, 136},                // equally far from both: the earlier
        {5686, 137},                // nearer to the later
        {5661, 136},
    };
    for (const auto& c : cases) {
        for (int from : {36, 1000, 1562}) { // walking forwards and backwards
            TrendAxis axis = day_axis();
            axis.set_cursor(from);
            EXPECT_FALSE(axis.move_cursor_to_time(kStart + c.seconds_after_start));
            EXPECT_EQ(axis.cursor(), c.x) << c.seconds_after_start << " from " << from;
        }
    }
}

TEST(TrendAxis, MoveCursorBeyondTheZoomReturnsToTheOverview) {
    for (std::uint32_t after : {100u, 80000u, 0u, 86400u}) {
        TrendAxis axis = day_axis();
        axis.set_cursor(axis.pixel_of_point(4000));
        axis.toggle_scale();
        EXPECT_TRUE(axis.move_cursor_to_time(kStart + after)) << after;
        EXPECT_FALSE(axis.zoomed());
        const std::uint32_t t = axis.time_of_point(axis.cursor_point());
        // The overview's columns lie 50 or 60 s apart: the nearer one is within half.
        EXPECT_LE(t > kStart + after ? t - kStart - after : kStart + after - t, 30u) << after;
    }
    // Inside the zoom the zoom stays.
    TrendAxis axis = day_axis();
    axis.set_cursor(axis.pixel_of_point(4000));
    axis.toggle_scale();
    EXPECT_FALSE(axis.move_cursor_to_time(kStart + 41000));
    EXPECT_EQ(axis.cursor_point(), 4100);
}

} // namespace
} // namespace virovu::model
