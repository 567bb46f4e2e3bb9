// The strip arithmetic as tables: rows from the screen width, segments per
// screen, start position to segment, scrolling limits, zoom and amplitude
// cycles, caliper times.
#include "core/strip_geometry.h"

#include <gtest/gtest.h>

namespace viewer {
namespace {

// Larger screens never get fewer rows: the wide screens of today (1366x768,
// 1920x1080, 2560x1440) show as many as 1024 or 1600 pixels wide do.
TEST(StripGeometry, RowsAndStripWidthFollowTheScreen) {
    // Each case gives the rows and strip width expected for one screen size, including zero
    // heights and sizes off the usual modes.
    const struct {
        int width, height, rows, strip;
    } cases[] = {
        {800, 600, 8, 720},    {1024, 768, 10, 920},  {1152, 864, 10, 920}, {1280, 1024, 10, 920},
        {1600, 1200, 10, 920}, {640, 480, 6, 560},    {1920, 1080, 10, 920}, {1366, 768, 10, 920},
        {2560, 1440, 10, 920}, {1280, 720, 10, 920},  {1024, 600, 8, 720},   {1920, 540, 6, 560},
        {1600, 0, 10, 920},    {799, 0, 6, 560},
    };
    for (const auto& c : cases) {
        const ScreenLayout l = layout_for_screen(c.width, c.height);
        EXPECT_EQ(l.rows, c.rows) << c.width << "x" << c.height;
        EXPECT_EQ(l.strip_width, c.strip) << c.width << "x" << c.height;
    }
    // Sweeps widths 600..2600 and heights 400..1600 in steps of 50 and checks that widening or
    // heightening by 50 never lowers the row count.
    for (int w = 600; w <= 2600; w += 50)
        for (int h = 400; h <= 1600; h += 50) {
            EXPECT_LE(layout_for_screen(w, h).rows, layout_for_screen(w + 50, h).rows) << w << "x" << h;
            EXPECT_LE(layout_for_screen(w, h).rows, layout_for_screen(w, h + 50).rows) << w << "x" << h;
        }
    EXPECT_EQ(strip_width_for_client(layout_for_screen(1024, 768), 1000), 896); // 24 px narrower
    EXPECT_EQ(strip_width_for_client(layout_for_screen(1024, 768), 1200), 920);
}

// Across every case page_step equals segments_per_screen, so a page always moves by exactly one
// screen.
TEST(StripGeometry, SegmentsPerScreenByLineLengthAndChannels) {
    const struct {
        LineLength line;
        Channels ch;
        int drawn, per_screen, step;
    } cases[] = {
        {LineLength::Sixty, Channels::One, 10, 60, 6},
        {LineLength::Sixty, Channels::Both, 10, 30, 6},
        {LineLength::Thirty, Channels::Two, 5, 15, 3},
        {LineLength::Thirty, Channels::Both, 5, 6, 3},
    };
    for (const auto& c : cases) {
        // The first shape value is 10 in every case, so only line length and channels change the
        // results.
        const ViewShape s{10, c.line, c.ch};
        EXPECT_EQ(drawn_rows(s), c.drawn);
        EXPECT_EQ(segments_per_screen(s), c.per_screen);
        EXPECT_EQ(line_step(s), c.step);
        EXPECT_EQ(page_step(s), c.per_screen);
    }
}

// With 500 samples per segment, 45000 samples is segment 90 and 47999 is 95, which rounds down to
// the minute boundary 90; 48000 is exactly 96. Results are held between 0 and 8640 - 60 = 8580,
// the start of the last full screen.
TEST(StripGeometry, StartPositionBecomesAWholeMinuteWithinTheLastFullScreen) {
    const ViewShape s{10, LineLength::Sixty, Channels::One}; // 60 segments a screen
    const struct {
        long long samples;
        int segments, expected;
    } cases[] = {
        {45000, 8640, 90}, {45500, 8640, 90}, {47999, 8640, 90},       {48000, 8640, 96},
        {0, 8640, 0},      {-500, 8640, 0},   {1LL << 40, 8640, 8580}, {8640LL * 500, 8640, 8580},
        {45000, 40, 0}, // shorter than one screen
    };
    for (const auto& c : cases)
        EXPECT_EQ(start_segment(c.samples, c.segments, s), c.expected) << c.samples;
}

// 8580 is the last start with a full 60-segment screen, so 9000 clamps there and -6 clamps to 0.
// Position 4290 is half of 8580 and maps to thumb 300 of 600, and back again.
TEST(StripGeometry, ScrollingStaysWithinTheRecordingAndTheThumbMapsLinearly) {
    const ViewShape s{10, LineLength::Sixty, Channels::One};
    EXPECT_EQ(clamp_position(-6, 8640, s), 0);
    EXPECT_EQ(clamp_position(9000, 8640, s), 8580);
    EXPECT_EQ(thumb_for_position(4290, 8640, s, 600), 300);
    EXPECT_EQ(position_for_thumb(300, 8640, s, 600), 4290);
    EXPECT_EQ(position_for_thumb(600, 8640, s, 600), 8580);
    EXPECT_EQ(thumb_for_position(0, 30, s, 600), 0); // nothing to scroll
}

TEST(StripGeometry, ZoomAndAmplitudeCycle) {
    // The zoom goes 1, 2, 4, 8, then back to 1; 3 is not in the cycle and moves to 2.
    const int zooms[][2] = {{1, 2}, {2, 4}, {4, 8}, {8, 1}, {3, 2}};
    for (auto [z, next] : zooms)
        EXPECT_EQ(next_zoom(z), next);
    // The amplitude goes 1 to 4 and wraps to 1; 0 goes to 2.
    const int steps[][2] = {{1, 2}, {2, 3}, {3, 4}, {4, 1}, {0, 2}};
    for (auto [a, next] : steps)
        EXPECT_EQ(next_amplitude(a), next);
}

TEST(StripGeometry, CaliperReadsPixelsOverZoomTimesTwentyMilliseconds) {
    const struct {
        int pixels, zoom;
        double ms;
    } cases[] = {{40, 1, 800}, {40, 2, 400}, {80, 4, 400}, {8, 8, 20}, {0, 1, 0}};
    // Each pixel is 20 ms divided by the zoom: 40 px at zoom 1 reads 800 ms, and 8 px at zoom 8
    // reads 20 ms.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(caliper_ms(c.pixels, c.zoom), c.ms);
}

TEST(StripGeometry, MagnifiedStripStepsByItsWidthWithinTheRecording) {
    // Moving forward from 1000 adds the width of 720. Moving back from 500 stops at 0, and moving
    // forward from 431500 stops at 432000 - 720 = 431280, so the strip never runs past either end.
    EXPECT_EQ(step_magnified(1000, 1, 720, 432000), 1720);
    EXPECT_EQ(step_magnified(500, -1, 720, 432000), 0);
    EXPECT_EQ(step_magnified(431500, 1, 720, 432000), 431280);
    EXPECT_EQ(time_of_day_s(23 * 3600 + 59 * 60 + 50, 1), 0u); // over midnight
}

} // namespace
} // namespace viewer
