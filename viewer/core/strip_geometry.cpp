/*
 * Turns a screen size into a strip layout, and a view shape into segments per line and per screen.
 * The last full-screen position, the clamped and start positions, the scroll steps and the thumb
 * mapping are all derived from those counts. The magnified-strip helpers validate zoom and
 * amplitude first, so any stored value outside the cycles behaves as 1. No state is kept between
 * calls.
 */
#include "strip_geometry.h"

#include <algorithm>

namespace viewer {

ScreenLayout layout_for_screen(int screen_width, int screen_height) {
    // 0: small, 1: medium, 2: large, by one dimension's two limits.
    const auto size_class = [](int pixels, int medium_from, int large_from) {
        return pixels < medium_from ? 0 : pixels < large_from ? 1 : 2;
    };
    int size = size_class(screen_width, 800, 1024);
    // The smaller class wins: a 1280x600 screen is large by width but medium by height, so it gets
    // 8 rows of 720 px.
    if (screen_height > 0) size = std::min(size, size_class(screen_height, 560, 700));
    switch (size) {
    case 0:
        return {6, 560, 640};
    case 1:
        return {8, 720, 800};
    default:
        return {10, 920, 1024};
    }
}

int strip_width_for_client(const ScreenLayout& layout, int client_width) {
    // A client 124 px narrower than the reference, e.g. 900 against 1024, gives a strip of 920 -
    // 124 = 796 px.
    const int shortfall = std::max(0, layout.reference_width - client_width);
    return std::max(100, layout.strip_width - shortfall);
}

int segments_per_line(LineLength line) {
    return line == LineLength::Sixty ? kSegmentsPerMinute : kSegmentsPerMinute / 2;
}

int drawn_rows(const ViewShape& shape) {
    const int rows = shape.line == LineLength::Sixty ? shape.rows : shape.rows / 2;
    return std::max(1, rows);
}

int time_lines(const ViewShape& shape) {
    const int rows = drawn_rows(shape);
    // With both channels each time line takes two rows, so 8 rows of 60-second lines give 4 lines,
    // that is 24 segments.
    return shape.channels == Channels::Both ? std::max(1, rows / 2) : rows;
}

int segments_per_screen(const ViewShape& shape) {
    return time_lines(shape) * segments_per_line(shape.line);
}

int last_full_screen(int segment_count, const ViewShape& shape) {
    // For example, 100 segments at 24 per screen give 76.
    return std::max(0, segment_count - segments_per_screen(shape));
}

int clamp_position(int position, int segment_count, const ViewShape& shape) {
    return std::clamp(position, 0, last_full_screen(segment_count, shape));
}

int start_segment(std::int64_t position_samples50, int segment_count, const ViewShape& shape) {
    std::int64_t segment = std::max<std::int64_t>(0, position_samples50) / kSamplesPerSegment;
    // Sample 40000 is segment 80, which is lowered by 80 % 6 = 2 to 78.
    segment -= segment % kSegmentsPerMinute;
    segment = std::min<std::int64_t>(segment, last_full_screen(segment_count, shape));
    return static_cast<int>(std::max<std::int64_t>(0, segment));
}

int line_step(const ViewShape& shape) {
    return segments_per_line(shape.line);
}

int page_step(const ViewShape& shape) {
    return segments_per_screen(shape);
}

int thumb_for_position(int position, int segment_count, const ViewShape& shape, int range) {
    const int last = last_full_screen(segment_count, shape);
    if (last <= 0) return 0;
    // The 64-bit product keeps position * range from overflowing; position 38 of last 76 over a
    // range of 1000 gives 500.
    return static_cast<int>(std::int64_t{position} * range / last);
}

int position_for_thumb(int thumb, int segment_count, const ViewShape& shape, int range) {
    const int last = last_full_screen(segment_count, shape);
    if (range <= 0 || last <= 0) return 0;
    // Integer division rounds down both ways, so a round trip from position to thumb and back can
    // land one position lower.
    const std::int64_t pos = std::int64_t{std::clamp(thumb, 0, range)} * last / range;
    return clamp_position(static_cast<int>(pos), segment_count, shape);
}

int valid_zoom(int zoom) {
    return zoom == 1 || zoom == 2 || zoom == 4 || zoom == 8 ? zoom : 1;
}

int valid_amplitude(int step) {
    return step >= 1 && step <= 4 ? step : 1;
}

int next_zoom(int zoom) {
    const int z = valid_zoom(zoom);
    return z == 8 ? 1 : z * 2;
}

int next_amplitude(int step) {
    // 4 % 4 + 1 wraps back to 1.
    return valid_amplitude(step) % 4 + 1;
}

int magnified_samples(int width, int zoom) {
    return std::max(1, width / valid_zoom(zoom));
}

double caliper_ms(int pixels, int zoom) {
    // 50 pixels at zoom 2 are 25 samples, that is 500 ms.
    return static_cast<double>(pixels) / valid_zoom(zoom) * 20.0;
}

std::int64_t step_magnified(std::int64_t start, int direction, int samples_shown,
                            std::int64_t total_samples) {
    const std::int64_t moved = start + std::int64_t{direction} * samples_shown;
    const std::int64_t last = std::max<std::int64_t>(0, total_samples - samples_shown);
    // The upper bound is the last start that still fills the strip, and it is 0 when the recording
    // is shorter than the strip.
    return std::clamp<std::int64_t>(moved, 0, last);
}

std::uint32_t time_of_day_s(std::uint32_t start_seconds_of_day, int segment) {
    // Wraps past midnight: a start of 86000 s plus segment 50 (500 s) gives 100.
    return (start_seconds_of_day + 10u * static_cast<std::uint32_t>(std::max(0, segment))) % 86400u;
}

} // namespace viewer
