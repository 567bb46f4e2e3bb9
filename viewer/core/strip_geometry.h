#pragma once
// The strip arithmetic of the viewers: how many strip rows a screen holds,
// how many 10-second segments a screen shows for a line length and channel
// choice, where a start position lands, the scroll steps and thumb, the
// magnified strip's zoom and amplitude cycles and the caliper reading.
// Positions are segment indices (one segment = 10 s = 500 samples at 50 Hz).
#include <cstdint>

namespace viewer {

inline constexpr int kSamplesPerSegment = 500; // per channel, 50 Hz
inline constexpr int kSamplesPerSecond = 50;
inline constexpr int kSegmentsPerMinute = 6;
inline constexpr int kSamplesPerHalfLine = 1500; // 30 s: half of a 60-second line

enum class LineLength { Sixty, Thirty };
enum class Channels { One = 1, Two = 2, Both = 3 };

struct ScreenLayout {
    int rows = 6;          // strip rows of a 60-second, one-channel screen
    int strip_width = 560; // pixels
    int reference_width = 640;
};

// By the screen's size, larger screens never fewer rows: below 800 px wide
// or 560 px high 6 rows of 560 px (reference width 640); below 1024 px wide
// or 700 px high 8 rows of 720 px (reference 800); otherwise 10 rows of
// 920 px (reference 1024), the 1366x768 and 1920x1080 screens too. A height
// of 0 or less (not known) limits nothing.
ScreenLayout layout_for_screen(int screen_width, int screen_height);
// The strip width for a client area narrower than the reference width
// shrinks by the difference (never below 100 px).
int strip_width_for_client(const ScreenLayout& layout, int client_width);

struct ViewShape {
    int rows = 6; // rows of the 60-second layout
    LineLength line = LineLength::Sixty;
    Channels channels = Channels::One;
};

int segments_per_line(LineLength line);
// Drawn rows: halved with 30-second lines (they are taller).
int drawn_rows(const ViewShape& shape);
// Time lines on a screen: every line is drawn once per channel with both.
int time_lines(const ViewShape& shape);
int segments_per_screen(const ViewShape& shape);
// Last position that still shows a full screen (0 when the recording is shorter).
int last_full_screen(int segment_count, const ViewShape& shape);
int clamp_position(int position, int segment_count, const ViewShape& shape);

// doef.mem's start position (samples at 50 Hz) as a segment index: / 500,
// lowered to a whole minute, limited to the last full screen and to 0.
int start_segment(std::int64_t position_samples50, int segment_count, const ViewShape& shape);

// Scroll steps: a line moves by its segments, a page by a screen.
int line_step(const ViewShape& shape);
int page_step(const ViewShape& shape);

// The scroll thumb over a bar of `range` units and back.
int thumb_for_position(int position, int segment_count, const ViewShape& shape, int range);
int position_for_thumb(int thumb, int segment_count, const ViewShape& shape, int range);

// Magnified strip: zoom 1 -> 2 -> 4 -> 8 -> 1, amplitude 1 -> 2 -> 3 -> 4 -> 1.
int next_zoom(int zoom);
int next_amplitude(int step);
int valid_zoom(int zoom);      // anything else -> 1
int valid_amplitude(int step); // outside 1..4 -> 1
// Samples the magnified strip of `width` pixels shows at `zoom`.
int magnified_samples(int width, int zoom);
// Caliper: pixels / zoom * 20 ms (one sample is 20 ms at zoom 1).
double caliper_ms(int pixels, int zoom);

// Magnified-strip start (sample index at 50 Hz) moved back or forward by one
// strip width, within the recording.
std::int64_t step_magnified(std::int64_t start, int direction, int samples_shown,
                            std::int64_t total_samples);

// The time of day (seconds) at `segment` from the recording's start of day.
std::uint32_t time_of_day_s(std::uint32_t start_seconds_of_day, int segment);

} // namespace viewer
