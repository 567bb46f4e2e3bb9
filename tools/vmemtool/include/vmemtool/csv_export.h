#pragma once
// The analysis results as CSV for spreadsheets and scripts: DIR/beats.csv
// (one row per beat of the beat table) and DIR/events.csv (the event list
// and the AF episodes).
#include "vmemtool/commands.h"

#include <cstdint>
#include <span>
#include <string>

namespace vmem {

// "time_s,class,form,rr_ms", then per beat word: the time from the start of
// the recording in s (3 decimals), the class letter (N normal, S
// supraventricular, V ventricular, Q excluded, in noise or otherwise counted
// apart), the form number, and the interval to the previous beat in ms
// (empty for the first beat).
std::string beats_csv(std::span<const std::uint32_t> words);

struct CsvExportOptions {
    std::string file;    // the recording
    std::string out_dir; // made when missing
};
// Writes out_dir/beats.csv and out_dir/events.csv (the format of
// events_csv); refuses a recording that was never analysed.
CommandResult run_export_csv(const CsvExportOptions& options);

} // namespace vmem
