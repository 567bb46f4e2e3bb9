#pragma once
// An analysed recording read whole for export and summaries: both ECG
// channels decoded at 50 Hz, the beat table, the event list and the AF
// episodes, with the start and the amplitude step.
#include "vmemtool/calendar_time.h"

#include "common/code_table.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vmem {

struct RecordingEvent {
    int kind = 0; // event kind code (32..59, manual kinds)
    double start_s = 0.0;
    double end_s = 0.0;
};

struct AfEpisode {
    double start_s = 0.0; // first and last beat of the episode
    double end_s = 0.0;
};

struct AnalysedRecording {
    std::vector<std::uint8_t> channel1, channel2; // 50 Hz, 128 = baseline
    int scale_code = 1;
    CalendarTime start;
    std::string patient_name;
    std::string identity;
    std::vector<std::uint32_t> beats; // beat words
    std::vector<RecordingEvent> events;
    std::vector<AfEpisode> af;

    double length_s() const { return double(channel1.size()) / 50.0; }
};

// Reads the recording at `path`. False with a message when it cannot be read,
// was never analysed or a segment does not decode.
bool load_analysed_recording(const std::string& path, const rec::CodeTable& table,
                             AnalysedRecording& out, std::string& error);

} // namespace vmem
