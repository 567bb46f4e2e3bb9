// The comparison as a text table and as JSON.
#pragma once

#include "compare/record_comparison.h"

#include <string>

namespace cmp {

// Per-record rows, the gross and average rows, then each record's matrix.
std::string format_text(const ComparisonReport& report);

// {"window_s":..,"start_s":..,"records":[{"record":..,"matrix":{..},
//  "figures":{"qrs_se":{"num":..,"den":..,"percent":..|null},..},"af":{..}}],
//  "gross":{..figures..},"average":{"qrs_se":..|null,..}}
std::string format_json(const ComparisonReport& report);

// A JSON string literal of `text` (quotes, backslashes and control characters escaped).
std::string json_quoted(const std::string& text);
// A JSON number with ten significant digits; null when not finite.
std::string json_number(double v);

} // namespace cmp
