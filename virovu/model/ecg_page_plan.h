#pragma once
// Where the ECG of a half-hour or full-ECG page goes: 20 rows of 90 s, the
// 10-second segments of the recording placed in them, and the row times.
// No Qt: the page only strokes what this computes.
//
// Units: steps of 1/50 s (the display position), seconds of day.
#include <cstdint>
#include <string>
#include <vector>

namespace virovu::model {

inline constexpr int kEcgPageRows = 20;
inline constexpr std::uint32_t kEcgStepsPerSecond = 50;
inline constexpr std::uint32_t kEcgSegmentSteps = 10 * kEcgStepsPerSecond;
inline constexpr std::uint32_t kEcgRowSteps = 90 * kEcgStepsPerSecond;
inline constexpr std::uint32_t kEcgPageSteps = kEcgPageRows * kEcgRowSteps; // 30 minutes

// The first step of the page centred on display position `centre` (the
// recording's start for a centre in its first quarter hour).
std::uint32_t ecg_page_start(std::uint32_t centre);

// One stretch of at most 10 s on the page: its first step in the recording,
// its length in steps, its row (0 .. 19) and its first step from the row's
// start. Stretches never cross a row.
struct EcgPagePiece {
    std::uint32_t first = 0;
    std::uint32_t steps = 0;
    int row = 0;
    std::uint32_t row_offset = 0;
    bool operator==(const EcgPagePiece&) const = default;
};

// The ECG of a recording of `segments` 10-s segments on the page starting at
// step `start`, in 10-s stretches from the page's start up to the end of the
// recording (its last 10 s included), in order.
std::vector<EcgPagePiece> ecg_page_pieces(std::uint32_t start, std::uint32_t segments);

// The row labels " hh:mm:ss" for a recording starting at `start_of_day`
// (seconds since midnight), day wrapped.
std::vector<std::string> ecg_row_times(std::uint32_t start, std::uint32_t start_of_day);

// Full-ECG pages: enough half hours to hold the recording's ECG, `segments`
// of 10 s; without segments the HR trend's time (`hr_points` × `hr_step_s`)
// stands in. At least one page.
int full_ecg_page_count(std::uint32_t segments, std::uint32_t hr_points, std::uint32_t hr_step_s);

} // namespace virovu::model
