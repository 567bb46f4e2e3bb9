#pragma once
// The hourly table of the lower view: its 146-unit column geometry, the
// texts of the heading row, of one row per hourly record and of the total
// row, the row of the cursor's hour, and the totals line below the table.
#include "beat_table.h"
#include "recording_times.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

inline constexpr int kTableUnits = 146;
inline constexpr int kTableTotalRow = 26; // row of "Summary" (row 0 holds the headings)

// x of `unit` in a table `width` wide at `left`.
inline int table_unit_x(int unit, int left, int width) {
    return left + unit * width / kTableUnits;
}

struct TableCell {
    int unit = 0;        // right edge of the text, in units
    bool centred = false; // the time column: centred at 17/292 of the width
    std::string text;
};
using TableRow = std::vector<TableCell>;

// How the table's lines share the view's height: the headings (line 0),
// the hourly rows, the total row and the totals line below the table. All
// 25 hourly rows while each line can hold text of at least kMinTableTextPx;
// on a lower view (a 768-pixel screen) the lines keep that size and only as
// many hourly rows are shown as fit, the cursor's hour among them.
inline constexpr int kTableHourRows = kTableTotalRow - 1; // 25: a day and its split hour
inline constexpr int kMinTableTextPx = 12;
inline constexpr int kTableLinePadPx = 3; // line height = text + 3

struct TableLayout {
    int row_height = 0; // pixels per line
    int text_px = 0;    // pixel size of the table's font
    int hour_rows = 0;  // hourly rows shown, 1 .. 25
    int total_line() const { return hour_rows + 1; }
    int totals_line() const { return hour_rows + 2; }
    int lines() const { return hour_rows + 3; }
    bool operator==(const TableLayout&) const = default;
};
// The layout for a view `height` pixels high and the panel font of
// `font_px` pixels (the largest text the table uses).
TableLayout table_layout(int height, int font_px);
// The first hourly record shown: 0 while every record fits, otherwise the
// window of `hour_rows` records that holds `marked` (the cursor's hour, -1
// for none) as near its middle as the ends allow.
int first_shown_record(int marked, int records, int hour_rows);

// Column rules at 17, 47, 91, 128, 137 and 146 units.
std::vector<int> table_rules();
// The heading row (current language); the two sum columns are headed as
// event counts, with the totals mark as beat counts.
TableRow table_headings(bool totals_mark = false);
// x of a cell's text anchor: its right edge, or the time column's centre.
int table_cell_x(const TableCell& cell, int left, int width);

// Number of hourly records R of `table` (block 12 as loaded, with the total
// record appended): size ÷ 33 − 1, 0 for an empty table.
std::size_t table_record_count(std::span<const std::uint8_t> table);
// Row r (0 .. R − 1): "%s-%02d:%02d" time, beats, HR min/mean/max, VES total
// and its counters, SVES total and its counters, pauses, manual events.
TableRow table_record_row(std::span<const std::uint8_t> table, std::size_t r,
                          const RecordingTimes& times);
// The total row: "Summary", the recording's beat total and the total record.
TableRow table_total_row(std::span<const std::uint8_t> table, std::uint32_t beat_total,
                         const RecordingTimes& times);

// The record row of the cursor's hour: (step × point + start minute × 60 +
// start second) ÷ 3600.
int cursor_hour_row(int point, std::uint32_t step_s, const RecordingTimes& times);

// The totals line: the label (current language) and the values: beats,
// VE events and SVE events; with the totals mark the normal, ventricular
// and supraventricular beats with their shares.
struct TotalsLine {
    std::string label;
    std::string values;
};
TotalsLine table_totals_line(std::span<const std::uint8_t> table, std::uint32_t beat_total,
                             const RecordingTimes& times, const BeatClassCounters& counters);

// VES and SVES totals of a record: with the totals mark the stored totals
// (counters of codes 36 and 51: ventricular and supraventricular beats),
// otherwise the event counts of kVesSumKinds and kSvesSumKinds (codes 32,
// 33, 34, 35, 37 and 48, 49, 50, 53; pauses have their own column).
std::uint32_t record_ves_total(std::span<const std::uint8_t> record, bool totals_mark);
std::uint32_t record_sves_total(std::span<const std::uint8_t> record, bool totals_mark);

} // namespace virovu::model
