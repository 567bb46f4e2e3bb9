#pragma once
// Which event strips the forms-and-samples pages print: page 0 the first
// heart-rate minimum (block 22) and maximum (block 23) whose kind byte, bit 7
// ignored, is its kind code; pages 1 and later three strips each: the ST
// minimum and maximum (blocks 40, 41; when the recording has ST values),
// then the events marked for the printer, those of the main event list
// (block 19) in list order and then those of the manual list (block 20).
// With m marked events that is m + 2 strips on (m + 1) / 3 + 1 pages, the
// sample pages of the page plan.
#include "event_record.h"
#include "recording_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace virovu::model {

inline constexpr int kSamplesPerPage = 3;

struct SampleStrip {
    std::uint32_t start_01s = 0; // the event's start, 0.1 s from the recording start
    std::string time;            // "%02d:%02d:%02d"
    std::string heart_rate;      // "HR: %d b/min", from the HR trend at the event
    std::string label;           // "HRmin", "HRmax", "STmin = -0.19 mV CH1", a run's kind label, or empty
};

std::vector<SampleStrip> sample_strips(const RecordingModel& model, int page);

// The middle of an event (its start when the end is not after it), 0.1 s.
// The engine centres the HR extreme events on their trend point (start 5 s
// before it, end 5 s after), so the middle is the point whose rate they name.
std::uint32_t event_centre_01s(const EventView& e);
// The HR trend's rate (beats/min) at `time_01s`; 0 without a point there.
// The strips' "HR: %d b/min" and the HR extremes are read through it, so a
// rate printed twice is the same number.
int heart_rate_at(const RecordingModel& model, std::uint32_t time_01s);

// Events marked for the printer in the main and the manual event list.
std::uint32_t marked_for_printer(const RecordingModel& model);

// The label of a run kind ("VE Couplet", ..., "SVE Tachycardia"); empty for others.
const char* run_kind_label(std::uint8_t kind);

// The sample strip settings the event viewer hands back: amplitude step 1,
// 2, 3 "Ampl.: 5 mm/mV", "Ampl.: 10 mm/mV", "Ampl.: 20 mm/mV"; zoom 1, 2, 4
// "Speed: 12.5 mm/s", "Speed: 25 mm/s", "Speed: 50 mm/s"; any other value "".
std::string amplitude_label(int step);
std::string speed_label(int zoom);

} // namespace virovu::model
