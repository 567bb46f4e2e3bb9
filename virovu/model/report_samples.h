#pragma once
// Which event strips the forms-and-samples pages print: page 0 the first
// heart-rate minimum (block 22) and maximum (block 23) whose kind byte, bit 7
// ignored, is its kind code; pages 1 and later three events marked for the
// printer each, in the order of the main event list (block 19).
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
    std::string label;           // "HRmin", "HRmax", a run's kind label, or empty
};

std::vector<SampleStrip> sample_strips(const RecordingModel& model, int page);

// The label of a run kind ("VE Couplet", ..., "SVE Tachycardia"); empty for others.
const char* run_kind_label(std::uint8_t kind);

} // namespace virovu::model
