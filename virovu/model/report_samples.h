#pragma once
// Which event strips the forms-and-samples pages print: page 0 the first
// heart-rate minimum (block 22) and maximum (block 23) whose kind byte, bit 7
// ignored, is its kind code; pages 1 and later three strips each: the ST
// minimum and maximum (blocks 40, 41; when the recording has ST values),
// then the events marked for the printer, those of the main event list
// (block 19) in list order and then those of the manual list (block 20).
// With m marked events that is m + 2 strips on (m + 1) / 3 + 1 pages, the
// sample pages of the page plan.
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
