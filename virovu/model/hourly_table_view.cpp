#include "hourly_table_view.h"

#include "block_limits.h"
#include "hourly_table.h"
#include "le_fields.h"

#include <platform/ui_text.h>
#include <shell/hr_trend_menu.h>

#include <algorithm>
#include <cstdio>

namespace virovu::model {

namespace {

std::string number(std::uint32_t v) {
    return std::to_string(v);
}

std::string hour_minute(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour % 100, minute % 100);
    return text;
}

// The counters and HR figures shared by the record rows and the total row.
TableRow counter_cells(std::span<const std::uint8_t> rec, std::uint32_t beats, bool totals_mark) {
    TableRow row;
    row.push_back({25, false, number(beats)});
    row.push_back({32, false, number(rec[5])});
    row.push_back({39, false, number(rec[6])});
    row.push_back({46, false, number(rec[7])});
    row.push_back({55, false, number(record_ves_total(rec, totals_mark))});
    const std::pair<int, std::uint8_t> ves[] = {{62, 32}, {69, 33}, {76, 34}, {83, 35}, {90, 37}};
    for (auto [unit, kind] : ves)
        row.push_back({unit, false, number(hourly_counter(rec, kind))});
    row.push_back({99, false, number(record_sves_total(rec, totals_mark))});
    const std::pair<int, std::uint8_t> sves[] = {{106, 48}, {113, 49}, {120, 50}, {127, 53}};
    for (auto [unit, kind] : sves)
        row.push_back({unit, false, number(hourly_counter(rec, kind))});
    row.push_back({136, false, number(hourly_counter(rec, 52))});
    row.push_back({145, false, number(rec[32])});
    return row;
}

std::span<const std::uint8_t> record_at(std::span<const std::uint8_t> table, std::size_t r) {
    return table.subspan(r * kHourlyRecordBytes, kHourlyRecordBytes);
}

} // namespace

TableLayout table_layout(int height, int font_px) {
    TableLayout t;
    const int full_lines = kTableHourRows + 3;
    const int wanted = font_px + kTableLinePadPx;
    const int least = kMinTableTextPx + kTableLinePadPx;
    const int fitting = std::max(0, height) / full_lines;
    if (fitting >= least) {
        t.row_height = std::min(wanted, fitting);
        t.hour_rows = kTableHourRows;
    } else {
        t.row_height = std::min(wanted, least);
        t.hour_rows = std::clamp(std::max(0, height) / t.row_height - 3, 1, kTableHourRows);
    }
    t.text_px = t.row_height - kTableLinePadPx;
    return t;
}

int first_shown_record(int marked, int records, int hour_rows) {
    if (hour_rows <= 0 || records <= hour_rows || marked < 0) return 0;
    return std::clamp(marked - (hour_rows - 1) / 2, 0, records - hour_rows);
}

std::vector<int> table_rules() {
    return {17, 47, 91, 128, 137, 146};
}

TableRow table_headings(bool totals_mark) {
    TableRow row{{17, true, "TIME"}};
    // The two sum columns count events, or with the totals mark the beats of
    // their class: the heading says which.
    const std::string ves = ui::text(totals_mark ? UI_TEXT("Review", "V beats")
                                                 : UI_TEXT("Review", "VE ev."));
    const std::string sves = ui::text(totals_mark ? UI_TEXT("Review", "S beats")
                                                  : UI_TEXT("Review", "SVE ev."));
    const std::pair<int, std::string> heads[] = {
        {25, ui::text(UI_TEXT("Review", "Beats"))},
        {32, "MIN"},  {39, "AVG"},  {46, "MAX"}, {55, ves},  {62, "ISO"},
        {69, "CPL"},  {76, "RUN"},  {83, "BIG"},  {90, "TCH"}, {99, sves}, {106, "ISO"},
        {113, "CPL"}, {120, "RUN"}, {127, "TCH"}, {136, "PSE"}, {145, "MAN"}};
    for (const auto& [unit, text] : heads)
        row.push_back({unit, false, text});
    return row;
}

int table_cell_x(const TableCell& cell, int left, int width) {
    if (cell.centred) return left + 17 * width / (2 * kTableUnits);
    return table_unit_x(cell.unit, left, width);
}

std::size_t table_record_count(std::span<const std::uint8_t> table) {
    const std::size_t n = table.size() / kHourlyRecordBytes;
    return n > 0 ? n - 1 : 0;
}

std::uint32_t record_ves_total(std::span<const std::uint8_t> rec, bool totals_mark) {
    if (totals_mark) return hourly_counter(rec, 36);
    std::uint32_t sum = 0;
    for (std::uint8_t kind : kVesSumKinds)
        sum += hourly_counter(rec, kind);
    return sum;
}

std::uint32_t record_sves_total(std::span<const std::uint8_t> rec, bool totals_mark) {
    if (totals_mark) return hourly_counter(rec, 51);
    std::uint32_t sum = 0;
    for (std::uint8_t kind : kSvesSumKinds)
        sum += hourly_counter(rec, kind);
    return sum;
}

TableRow table_record_row(std::span<const std::uint8_t> table, std::size_t r,
                          const RecordingTimes& times) {
    const auto rec = record_at(table, r);
    std::string from;
    if (r == 0)
        from = times.start ? hour_minute(times.start->hour, times.start->minute) : "--:--";
    else
        from = hour_minute(record_at(table, r - 1)[1], record_at(table, r - 1)[2]);
    TableRow row{{17, true, from + "-" + hour_minute(rec[1], rec[2])}};
    const TableRow rest = counter_cells(rec, get_u16(&rec[3]), times.totals_mark);
    row.insert(row.end(), rest.begin(), rest.end());
    return row;
}

TableRow table_total_row(std::span<const std::uint8_t> table, std::uint32_t beat_total,
                         const RecordingTimes& times) {
    const auto total = hourly_total(table);
    if (total.empty()) return {};
    TableRow row{{17, true, "Summary"}};
    const TableRow rest = counter_cells(total, beat_total, times.totals_mark);
    row.insert(row.end(), rest.begin(), rest.end());
    return row;
}

int cursor_hour_row(int point, std::uint32_t step_s, const RecordingTimes& times) {
    const std::uint32_t offset = times.start ? times.start->minute * 60 + times.start->second : 0;
    return static_cast<int>((step_s * static_cast<std::uint32_t>(point < 0 ? 0 : point) + offset) /
                            3600);
}

TotalsLine table_totals_line(std::span<const std::uint8_t> table, std::uint32_t beat_total,
                             const RecordingTimes& times, const BeatClassCounters& c) {
    char text[160];
    if (!times.totals_mark) {
        const auto total = hourly_total(table);
        std::snprintf(text, sizeof text, "         %ld / %ld / %ld", long(beat_total),
                      long(total.empty() ? 0 : record_ves_total(total, false)),
                      long(total.empty() ? 0 : record_sves_total(total, false)));
        return {ui::text(UI_TEXT("Review", "Beats / VE events / SVE events:")), text};
    }
    const double sum = double(c.normal) + c.ventricular + c.supraventricular;
    const auto share = [sum](std::uint32_t n) { return sum > 0 ? n * 100.0 / sum : 0.0; };
    std::snprintf(text, sizeof text, "%ld (%2.2f%%) / %ld (%2.2f%%) / %ld (%2.2f%%)",
                  long(c.normal), share(c.normal), long(c.ventricular), share(c.ventricular),
                  long(c.supraventricular), share(c.supraventricular));
    return {ui::text(UI_TEXT("Review", "Beats N / V / S:")), text};
}

} // namespace virovu::model
