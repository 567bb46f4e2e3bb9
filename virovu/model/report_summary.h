#pragma once
// The texts of the report's summary page, from the loaded recording: the
// patient box, the AF figures, the five lines of the second box and the
// ischaemic burden. Every figure is taken from the model; missing blocks
// give empty or zero fields, never a missing line.
#include "recording_model.h"

#include <array>
#include <string>

namespace virovu::model {

struct ReportDate {
    int day = 1, month = 1, year = 2000;
};

struct StBurdenRow {
    bool has_data = false;
    std::string elevation_time, elevation_share, depression_time, depression_share, normal_share;
};

struct SummaryTexts {
    // Patient box, left part.
    std::string name, id_line, birth_line, age_line, height_line, weight_line, sex_line;
    // Right part.
    std::string af_share_line, af_longest_line;
    // The second box, lines 1 .. 5.
    std::array<std::string, 5> lines;
    // Ischaemic burden: shown only when the patient block holds more than 55 bytes.
    bool burden = false;
    std::string elevation_heading, depression_heading;
    std::array<StBurdenRow, 2> channels;
    std::string recorder_version; // block 17 up to its first line end
    std::string comment;
};

// `elevation` and `depression`: the ST thresholds in ST level units (8 per 0.05 mV).
SummaryTexts summary_texts(const RecordingModel& model, const ReportDate& today, int elevation,
                           int depression);

// HR points of block 2 as stored in the file and their step (0 and 0
// without the block).
std::uint32_t hr_points(const RecordingModel& model);
std::uint32_t hr_step_s(const RecordingModel& model);

} // namespace virovu::model
