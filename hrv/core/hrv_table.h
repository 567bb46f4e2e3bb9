#pragma once
// The HRV figures as text: the table's cells as shown and printed, the
// caption's beat line, and the CSV export.
#include "hrv_figures.h"

#include <string>

namespace hrv {

// "10:23 - 11:00"
std::string row_label(const HourRow& row);
// A value as the table prints it: "%4.f" (or "%6.f" with `wide`), a zero as "0".
std::string value_text(float value, bool wide = false);
// The caption's "NORMAL / VES / SVES beats: ..." line.
std::string beat_line(const ClassCounts& counts);

// The hourly rows and the summary row as CSV (comma-separated, one header
// line). Written to a temporary file and renamed; false with `error` set on failure.
bool write_csv(const std::string& path, const HrvResult& result, std::string& error);
std::string csv_text(const HrvResult& result);

} // namespace hrv
