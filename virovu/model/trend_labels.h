#pragma once
// The texts of the label boxes around the HR trend panel.
#include "recording_times.h"
#include "trend_axis.h"

#include <platform/ui_text.h>
#include <cstdint>
#include <span>
#include <string>

namespace virovu::model {

// The title of display mode 101 .. 119, 250, 251 ("HR, event sum", ...);
// an unknown mode has none. Languages without their own titles use English.
std::string hr_panel_title(int display_mode, int language);

// "%02d:%02d:%02d" of a time of day, hours modulo 24.
std::string clock_text(std::uint32_t seconds);
// Total exam time, n × step seconds, "%02d:%02d:%02d" (hours not wrapped).
std::string exam_time_text(int points, std::uint32_t step_s);
// The times of the first and last visible points. The right label is the
// recording's end time from block 13 when the last point of the recording
// is visible and the block holds it.
std::string first_visible_text(const TrendAxis& axis);
std::string last_visible_text(const TrendAxis& axis, const RecordingTimes& times);

// "%6d" of the heart rate of the point two before `point` (never before
// point 0), "   ---" when that point has no value or lies beyond the trend.
std::string hr_value_text(std::span<const std::uint8_t> trend, int point);
inline constexpr ui::Key kHrLabel = UI_TEXT("Review", "HR:");
inline constexpr const char* kNoValueText = "   ---";

// "%d / %s " from byte 102 of block 1: the J-point offset in ms (low 7
// bits) and "A" (adaptive) or "F" (fixed, bit 7). Empty when the record is
// shorter.
std::string j_point_text(std::span<const std::uint8_t> patient);
// The printed ST band's "J+: %dmsec / %s " of the same byte; empty likewise.
std::string j_point_label(std::span<const std::uint8_t> patient);

// "AF: %3.02f %%": the share of the recording in atrial fibrillation,
// duration (1/200 s) × 0.5 ÷ (n × step).
std::string af_share_text(std::uint64_t af_duration_200hz, int points, std::uint32_t step_s);
// "%s / %u": the current event's number in its list (1-based, "0" without
// one) and the number of events of the list.
std::string event_counter_text(int current_index, std::size_t list_events);

// "Patient: " and the stored name (code page bytes, converted by the window).
inline constexpr ui::Key kPatientLabel = UI_TEXT("Review", "Patient: ");

} // namespace virovu::model
