#pragma once
// The texts of the report's summary page, from the loaded recording: the
// patient box, the AF figures, the five lines of the second box and the
// ischaemic burden. Every figure is taken from the model; missing blocks
// give empty or zero fields, never a missing line.
#include "recording_model.h"

#include <array>
#include <string>
#include <vector>

namespace virovu::model {

struct ReportDate {
    int day = 1, month = 1, year = 2000;
};

struct StBurdenRow {
    bool has_data = false;
    std::string elevation_time, elevation_share, depression_time, depression_share, normal_share;
};

// One row of the beat totals: its label, the count and its share of all beats.
struct BeatTotalRow {
    std::string label, count, share;
    bool total = false; // the row of all beats, printed in bold
};

struct SummaryTexts {
    // Patient box, left part.
    std::string name, id_line, birth_line, age_line, height_line, weight_line, sex_line;
    // Right part.
    std::string af_share_line, af_longest_line;
    // Under them the beats of the beat table (block 21) by class: normal,
    // supraventricular, ventricular (with their shares of these three),
    // excluded or artefact, the total (the hourly table's beats), and the
    // beats in noise counted apart when there are any; empty without a beat
    // table.
    std::string beat_totals_heading;
    std::vector<BeatTotalRow> beat_totals;
    // The second box, lines 1 .. 5.
    std::array<std::string, 5> lines;
    // Ischaemic burden: shown only when the patient block holds more than 55 bytes.
    bool burden = false;
    std::string elevation_heading, depression_heading;
    std::array<StBurdenRow, 2> channels;
    std::string recorder_version; // block 17 up to its first line end
    // Every page's header: the patient's name and the recording date
    // ("Kovacs Anna   01.02.2024."), either alone when the other is missing.
    std::string header_line;
    std::string comment;
};

// `elevation` and `depression`: the ST thresholds in ST level units (8 per 0.05 mV).
// The age is counted to the recording's start date; `today` stands in only
// for a recording without one. Fields never filled in (no birth date, height
// or weight 0, no ID) give empty lines.
SummaryTexts summary_texts(const RecordingModel& model, const ReportDate& today, int elevation,
                           int depression);

// HR points of block 2 as stored in the file and their step (0 and 0
// without the block).
std::uint32_t hr_points(const RecordingModel& model);
std::uint32_t hr_step_s(const RecordingModel& model);
// The 10-second ECG segments of the segment index (block 18).
std::uint32_t ecg_segments(const RecordingModel& model);

} // namespace virovu::model
