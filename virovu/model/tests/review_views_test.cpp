// The arithmetic of the lower views and the ECG views, as tables of cases:
// template index, histogram columns and heights, the hourly table's
// geometry and rows, the ectopic page's class array, selection and
// relabelling, and the texts of the smaller views.
#include "recording_builder.h"

#include <model/average_ecg.h>
#include <model/ectopic_page.h>
#include <model/hourly_table.h>
#include <model/hourly_table_view.h>
#include <model/lower_views.h>
#include <model/recording_model.h>
#include <model/variability_view.h>

#include <common/recording_file.h>
#include <common/recording_records.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

// ---- average ECG

TEST(AverageEcg, TemplateIndexOfTheCursorsPoint) {
    // Each case traces the index as (point × hr_step − 1) ÷ avg_step, with point 0 on the first
    // template. The 1230-byte block holds ten templates of 123 bytes, so only indices 0 to 9 are
    // valid.
    struct Case {
        int point;
        std::uint32_t hr_step, avg_step;
        std::size_t block_bytes;
        std::optional<std::size_t> index;
    };
    // Point 61 gives 609 ÷ 60 = 10, one past the last template. A zero avg_step and a block
    // shorter than one template both give nullopt instead of dividing or reading short.
    const Case cases[] = {
        {0, 10, 60, 123 * 10, 0},             // point 0: the first template
        {1, 10, 60, 123 * 10, 0},             // (10 - 1) / 60
        {6, 10, 60, 123 * 10, 0},             // 59 / 60
        {7, 10, 60, 123 * 10, 1},             // 69 / 60
        {60, 10, 60, 123 * 10, 9},            // 599 / 60: the last template
        {61, 10, 60, 123 * 10, std::nullopt}, // 609 / 60 = 10: beyond the block
        {5, 10, 0, 123 * 10, std::nullopt},   // no step: no block 8
        {0, 10, 60, 122, std::nullopt},       // not one whole template
    };
    for (const Case& c : cases)
        EXPECT_EQ(template_index(c.point, c.hr_step, c.avg_step, c.block_bytes), c.index)
            << "point " << c.point;
}

// The indices here read the template as three mark bytes at 0 to 2, then channel 1's sixty samples
// from byte 3 and channel 2's from byte 63. Each sample is measured from the baseline 127.
TEST(AverageEcg, SamplesMarksAndGain) {
    // Every byte starts on the baseline, so only the two changed samples leave their centre lines.
    std::vector<std::uint8_t> t(kTemplateBytes, 127);
    t[0] = 10, t[1] = 25, t[2] = 40;
    t[3 + 5] = 127 + 40;  // channel 1 sample 5 above the baseline
    t[63 + 7] = 127 - 20; // channel 2 sample 7 below
    // View 401 high at (100, 50): h = 400, centres 150 and 350, h / 4 = 100.
    struct Case {
        int gain, y1, y2;
    };
    // Each y traces centre − (sample − 127) × (h ÷ 4) × gain ÷ 128. At gain 128 channel 1 gives
    // 150 − 40 × 100; gain 64 halves the swing and −128 turns it over.
    for (const Case& c : {Case{128, 150 - 40 * 100, 350 + 20 * 100}, Case{64, 150 - 2000, 350 + 1000},
                          Case{-128, 150 + 4000, 350 - 2000}}) {
        // Height 401 gives h = 400, so the centres fall at 50 + 100 and 50 + 300.
        const TemplateDrawing d = draw_template(t, 100, 50, 401, c.gain);
        EXPECT_EQ(d.centres, (std::array<int, 2>{150, 350}));
        ASSERT_EQ(d.channels[0].size(), 60u);
        // A sample's x is the left edge plus its index, so sample 5 lands at 105.
        EXPECT_EQ(d.channels[0][5], std::make_pair(105, c.y1)) << "gain " << c.gain;
        EXPECT_EQ(d.channels[1][7], std::make_pair(107, c.y2)) << "gain " << c.gain;
        // A baseline sample stays on its centre line at every gain.
        EXPECT_EQ(d.channels[0][0], std::make_pair(100, 150));
        // Each mark column is the left edge plus the mark byte: 100 + 10, 100 + 25, 100 + 40.
        EXPECT_EQ(d.mark_columns, (std::array<int, 3>{110, 125, 140}));
        EXPECT_EQ(d.mark_half_height, 40);
    }
}

TEST(AverageEcg, GridLeavesOutEveryFifthDotAndTimesWrapAtMidnight) {
    // Lines fall every 50 pixels inside the 500 by 300 area, and dots every 10 pixels.
    const GridLines g = average_grid(0, 0, 500, 300);
    EXPECT_EQ(g.rows, (std::vector<int>{50, 100, 150, 200, 250}));
    EXPECT_EQ(g.dots.size(), 40u * 24u); // 49 inner columns less 9, 29 inner rows less 5
    // No dot shares a row or column with a 50-pixel line, which is how the count drops to 40 by
    // 24.
    for (auto [x, y] : g.dots) {
        EXPECT_NE(x % 50, 0);
        EXPECT_NE(y % 50, 0);
    }
    // Start 23:58:00, step 60 s: template 0 spans 23:59:00 .. 00:00:00.
    EXPECT_EQ(template_times(0, 60, 23 * 3600 + 58 * 60), (std::array<std::string, 2>{"23:59:00", "00:00:00"}));
    // Template k spans start + (k + 1) × step to one step later: 3600 + 3 × 60 s gives 01:03:00.
    EXPECT_EQ(template_times(2, 60, 3600), (std::array<std::string, 2>{"01:03:00", "01:04:00"}));
    // Level byte 16 shows as 0.10, in 1/160 mV. The slope byte is read signed, so 0xF0 is −16.
    // Both 127 and an empty block give dashes, padded to their field's width.
    const std::vector<std::uint8_t> level{16}, slope{0xF0}, none{127};
    EXPECT_EQ(template_st_values({level, slope, none, {}}, 0),
              (std::array<std::string, 4>{"  0.10", "  -1.00", "      ---", "      ---"}));
}

// ---- RR-HR variability

TEST(Variability, CountsOfBothBlocks) {
    // Block 7 holds 4-byte entries, of which only the low three bytes count: 5, 0, 0, 0xFF gives
    // 5, and 1, 2, 3, 4 gives 0x030201. The ninth byte is too short for an entry and is dropped.
    std::vector<std::uint8_t> b7 = {5, 0, 0, 0xFF, 1, 2, 3, 4, 9}; // two u32 and a stray byte
    EXPECT_EQ(hr_histogram(b7), (std::vector<std::uint32_t>{5, 0x030201}));
    // Block 16 packs 3-byte little-endian counts with no padding. Byte 3 is bin 1 of the NN
    // histogram, and the difference histogram starts at byte 1320.
    std::vector<std::uint8_t> b16(1320 + 7, 0);
    b16[3] = 7;
    // Bytes 1320 to 1322 read 1, 0, 1, which is 0x010001 in the difference histogram's bin 0.
    b16[1320] = 1, b16[1322] = 1; // 0x010001
    EXPECT_EQ(rr_histogram(b16, kNnOffset, kNnBins).size(), 440u);
    EXPECT_EQ(rr_histogram(b16, kNnOffset, kNnBins)[1], 7u);
    // Only the entries that lie inside the block: 7 bytes hold two.
    EXPECT_EQ(rr_histogram(b16, kDifferenceOffset, kDifferenceBins),
              (std::vector<std::uint32_t>{0x010001, 0}));
}

TEST(Variability, LogarithmicHeights) {
    struct Case {
        std::uint32_t count;
        int height, expected;
    };
    // Heights trace log10(count) × (height + 1) ÷ 5, truncated. Count 10 gives 1 × 100 ÷ 5 = 20,
    // 100000 fills the full 100, and counts 0 and 1 draw nothing.
    const Case cases[] = {{0, 99, 0},      {1, 99, 0},      {10, 99, 20},
                          {100, 99, 40},   {10000, 99, 80}, {100000, 99, 100},
                          {50, 199, 67}}; // log10(50) × 200 / 5 = 67.96
    for (const Case& c : cases)
        EXPECT_EQ(log_count_height(c.count, c.height), c.expected) << c.count;
}

TEST(Variability, ColumnsFromTenToEightyPercent) {
    // Width 100 at left 0: columns 10 .. 80, bin = (x - 10) × n ÷ 71.
    std::vector<std::uint32_t> counts(71, 0);
    counts[0] = 10;
    counts[35] = 100;
    counts[70] = 1000;
    // With 71 bins each of the columns 10 to 80 shows one bin, so bin 35 lands at 45. Only bins
    // with a non-zero count yield a line.
    const auto lines = histogram_lines(counts, 0, 100, 99);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].x, 10);
    // Count 10 gives log height 20 at height 99, and count 1000 gives 60.
    EXPECT_EQ(lines[0].height, 20);
    EXPECT_EQ(lines[1].x, 45);
    EXPECT_EQ(lines[2].x, 80);
    EXPECT_EQ(lines[2].height, 60);
    // 225 bins over 71 columns: column x shows bin (x - 10) × 225 ÷ 71.
    std::vector<std::uint32_t> many(225, 0);
    many[224] = 10;
    many[221] = 10; // (80 - 10) × 225 / 71 = 221.8
    // Column 80 samples bin 221, so bin 224 is never drawn and only one line results.
    const auto sampled = histogram_lines(many, 0, 100, 99);
    ASSERT_EQ(sampled.size(), 1u);
    EXPECT_EQ(sampled[0].x, 80);
}

TEST(Variability, AxisLabels) {
    // Rate labels run every 50 /min up to 300, and the last one carries the unit. Label 50 lands
    // at x 100 on a 600-pixel axis, i.e. rate × width ÷ 300.
    const auto rates = rate_axis_labels(0, 600);
    ASSERT_EQ(rates.size(), 7u);
    EXPECT_EQ(rates[1].x, 100);
    EXPECT_EQ(rates[1].text, "50");
    EXPECT_EQ(rates[6].text, "300 [1/min]");
    // The seconds axis spans the histogram's 10 % to 80 % columns: 0.2 s at 60 and 2.4 s at 480.
    const auto seconds = seconds_axis_labels(0, 600, 0.2, 2.4);
    EXPECT_EQ(seconds[0].x, 60);
    EXPECT_EQ(seconds[0].text, "0.2");
    EXPECT_EQ(seconds[6].x, 480);
    EXPECT_EQ(seconds[6].text, "2.4 SEC");
    // Label 10000 sits at x 80, which is the log height that count gives at height 99.
    const auto counts = count_axis_labels(99);
    EXPECT_EQ(counts[4].text, "10000");
    EXPECT_EQ(counts[4].x, 80);
}

// ---- hourly table

std::vector<std::uint8_t> hourly_record(int end_hour, int end_minute, int beats,
                                        std::initializer_list<std::pair<int, int>> counters) {
    // A 33-byte hourly record. It holds the end hour and minute in bytes 1 and 2, beats as a
    // little-endian 16-bit value in bytes 3 and 4, and 2-byte counters from byte 8 in the order of
    // kHourlyCounterKinds.
    std::vector<std::uint8_t> r(33, 0);
    r[1] = static_cast<std::uint8_t>(end_hour);
    r[2] = static_cast<std::uint8_t>(end_minute);
    r[3] = static_cast<std::uint8_t>(beats & 0xFF);
    r[4] = static_cast<std::uint8_t>(beats >> 8);
    r[5] = 50, r[6] = 70, r[7] = 120;
    // Only the low byte of each counter is written, so n above 255 wraps. A kind that is not in
    // the list is dropped.
    for (auto [kind, n] : counters)
        for (std::size_t c = 0; c < kHourlyCounters; ++c)
            if (kHourlyCounterKinds[c] == kind) r[8 + 2 * c] = static_cast<std::uint8_t>(n);
    r[32] = 1;
    return r;
}

// Finds a cell by its column unit. Returning "(none)" makes a missing column show in the failure
// text instead of matching an empty cell.
std::string cell(const TableRow& row, int unit) {
    for (const TableCell& c : row)
        if (c.unit == unit) return c.text;
    return "(none)";
}

TEST(HourlyTable, GeometryAndHeadings) {
    // The rules stand at column units of a table 146 units wide.
    EXPECT_EQ(table_rules(), (std::vector<int>{17, 47, 91, 128, 137, 146}));
    const TableRow h = table_headings();
    EXPECT_EQ(h.size(), 18u);
    EXPECT_EQ(cell(h, 25), "Beats");
    EXPECT_EQ(cell(h, 55), "VE ev."); // the sums count events
    EXPECT_EQ(cell(h, 99), "SVE ev.");
    // With the totals mark set, the same columns head beat counts instead of event counts.
    EXPECT_EQ(cell(table_headings(true), 55), "V beats"); // with the totals mark: beats
    EXPECT_EQ(cell(table_headings(true), 99), "S beats");
    EXPECT_EQ(cell(h, 145), "MAN");
    // 1460 pixels: 10 per unit; the time column centred at 17/292.
    EXPECT_EQ(table_cell_x(h[0], 0, 1460), 85);
    // The x traces left + unit × width ÷ 146, so 270 = 20 + 25 × 10 fits a cell at unit 25.
    EXPECT_EQ(table_cell_x(h[1], 20, 1460), 270);
    // Unit 146 is the table's right edge.
    EXPECT_EQ(table_unit_x(146, 0, 1460), 1460);
}

TEST(HourlyTable, RowsSumsWithoutTheMarkAndStoredTotalsWithIt) {
    std::vector<std::uint8_t> table;
    for (const auto& r : {hourly_record(9, 0, 4000, {{32, 3}, {33, 1}, {36, 50}, {52, 2}, {48, 4}, {51, 60}}),
                          hourly_record(10, 0, 4100, {{37, 2}, {53, 1}})})
        table.insert(table.end(), r.begin(), r.end());
    // The appended total record is not counted as an hour, so the count stays 2. The returned beat
    // sum, 4000 + 4100, feeds the total row.
    const std::uint32_t beats = append_hourly_total(table);
    EXPECT_EQ(table_record_count(table), 2u);
    RecordingTimes times;
    times.start = rec::RecordingStart{1, 2, 2024, 30, 15, 8};
    const TableRow r0 = table_record_row(table, 0, times);
    // Row 0 runs from the recording's start, 08:15 with the seconds dropped, to the record's
    // stored end. Each later row starts at the previous record's end.
    EXPECT_EQ(r0[0].text, "08:15-09:00");
    EXPECT_EQ(cell(r0, 25), "4000");
    EXPECT_EQ(cell(r0, 55), "4");  // 3 + 1: the sum, not the stored 50
    EXPECT_EQ(cell(r0, 99), "4");  // the SVE events, not the pauses, nor the stored 60
    EXPECT_EQ(cell(r0, 136), "2");
    EXPECT_EQ(cell(r0, 145), "1");
    EXPECT_EQ(table_record_row(table, 1, times)[0].text, "09:00-10:00");
    // The total row adds up the per-record sums: VE events 4 + 2 and SVE events 4 + 1.
    const TableRow total = table_total_row(table, beats, times);
    EXPECT_EQ(total[0].text, "Summary");
    EXPECT_EQ(cell(total, 25), "8100");
    EXPECT_EQ(cell(total, 55), "6");
    EXPECT_EQ(cell(total, 90), "2");
    EXPECT_EQ(cell(total, 99), "5");
    EXPECT_EQ(cell(total, 145), "2");
    // With the mark, the rows show the stored counters (50 and 60) instead of the sums.
    times.totals_mark = true;
    EXPECT_EQ(cell(table_record_row(table, 0, times), 55), "50");
    EXPECT_EQ(cell(table_record_row(table, 0, times), 99), "60");
    // Totals line without and with the mark.
    BeatClassCounters c;
    c.normal = 900, c.ventricular = 60, c.supraventricular = 40;
    times.totals_mark = false;
    // Without the mark, the line repeats the table's sums, right-aligned.
    const TotalsLine plain = table_totals_line(table, beats, times, c);
    EXPECT_EQ(plain.label, "Beats / VE events / SVE events:");
    EXPECT_EQ(plain.values, "         8100 / 6 / 5");
    times.totals_mark = true;
    // With the mark, it shows the beat class counters with their shares of N + V + S = 1000, so
    // 900 gives 90.00 %.
    const TotalsLine marked = table_totals_line(table, beats, times, c);
    EXPECT_EQ(marked.label, "Beats N / V / S:");
    EXPECT_EQ(marked.values, "900 (90.00%) / 60 (6.00%) / 40 (4.00%)");
}

TEST(HourlyTable, CursorHourRow) {
    RecordingTimes times;
    times.start = rec::RecordingStart{1, 2, 2024, 30, 15, 8}; // 08:15:30
    // Point 266 is 2660 s, still before 09:00:00, and point 267 lands on it. Point 8000 (80000 s)
    // is 77330 s past the first row's end, i.e. 21 more whole hours, giving row 22.
    struct Case {
        int point, row;
    };
    // 10-s points: the first hour row ends 44:30 into the recording.
    for (const Case& c : {Case{0, 0}, Case{266, 0}, Case{267, 1}, Case{8000, 22}})
        EXPECT_EQ(cursor_hour_row(c.point, 10, times), c.row) << c.point;
}

TEST(HourlyTable, TwentyFourRecordsFillTheirRowsAndTheTotal) {
    // Twenty-four hour records, ending 09:00 through 08:00 across midnight.
    std::vector<std::uint8_t> table;
    for (int h = 0; h < 24; ++h) {
        const auto r = hourly_record((9 + h) % 24, 0, 100, {});
        table.insert(table.end(), r.begin(), r.end());
    }
    append_hourly_total(table);
    // All 24 records count as hours with the total appended. An empty table yields no records and
    // an empty total row.
    EXPECT_EQ(table_record_count(table), 24u);
    EXPECT_EQ(table_record_count({}), 0u);
    EXPECT_TRUE(table_total_row({}, 0, {}).empty());
}

// The lines share the view's height; below 12-pixel text the table keeps
// that size and shows fewer hours (a 768-pixel screen leaves the lower view
// about 280 pixels), never cutting off the totals line.
TEST(HourlyTable, LayoutFollowsTheViewHeight) {
    // In every case the row height is the text size plus 3. The lines are the hour rows plus
    // headings, total and totals line, so 28 lines hold 25 hours.
    struct Case {
        int height, font_px;
        TableLayout expected; // row height, text px, hour rows
    };
    // 280 ÷ 15 gives 18 lines and so 15 hours, and 419 pixels fit 27 lines and so 24 hours. Below
    // that one hour is still kept. With font 11, 420 ÷ 14 gives 30 lines, capped at 25 hours.
    const Case cases[] = {
        {28 * 19, 16, {19, 16, 25}}, // the panel font's size: all hours
        {1000, 16, {19, 16, 25}},    // never larger than the panel font
        {28 * 15, 16, {15, 12, 25}}, // the least text that still shows a day
        {28 * 15 - 1, 16, {15, 12, 24}},
        {280, 16, {15, 12, 15}},     // 18 lines: 15 hours
        {30, 16, {15, 12, 1}},       // one hour at the least
        {0, 16, {15, 12, 1}},
        {28 * 15, 11, {14, 11, 25}}, // a smaller panel font stays as it is
    };
    for (const Case& c : cases) {
        const TableLayout t = table_layout(c.height, c.font_px);
        EXPECT_EQ(t, c.expected) << c.height << " px, font " << c.font_px;
        EXPECT_GE(t.text_px, std::min(c.font_px, kMinTableTextPx));
        // The fit is checked only from four rows up, because the one-hour minimum overruns tiny
        // heights such as 30 pixels.
        if (c.height >= 4 * t.row_height) {
            EXPECT_LE(t.lines() * t.row_height, c.height) << c.height; // the totals line fits
        }
    }
    EXPECT_EQ(table_layout(280, 16).total_line(), 16);
    EXPECT_EQ(table_layout(280, 16).totals_line(), 17);
}

TEST(HourlyTable, ShownHoursFollowTheCursorsHour) {
    struct Case {
        int marked, records, hour_rows, first;
    };
    // The first row traces marked − hour_rows ÷ 2, kept between 0 and records − hour_rows. So 12 −
    // 7 gives 5, while 24 − 7 = 17 is held at 10. Without a cursor hour the table starts at 0.
    const Case cases[] = {
        {20, 25, 25, 0}, // all fit
        {20, 10, 15, 0},
        {0, 25, 15, 0},  {7, 25, 15, 0}, {8, 25, 15, 1}, {12, 25, 15, 5},
        {24, 25, 15, 10}, // the last hours at the bottom
        {-1, 25, 15, 0},  // no cursor hour
        {3, 25, 1, 3},
    };
    for (const Case& c : cases) {
        const int first = first_shown_record(c.marked, c.records, c.hour_rows);
        EXPECT_EQ(first, c.first) << c.marked << " of " << c.records << " in " << c.hour_rows;
        if (c.marked >= 0 && c.marked < c.records) {
            EXPECT_LE(first, c.marked);
            EXPECT_LT(c.marked, first + c.hour_rows);
        }
    }
}

// ---- ectopic page

std::uint32_t beat(std::uint32_t step, std::uint8_t code) {
    // Beat positions use four units per step. The run labels below read 44000 units as 220.0 s, so
    // the units are 1/200 s and the steps 1/50 s.
    return rec::BeatWord::make(step * 4, code).word;
}

TEST(EctopicPage, PageStartAndClassArray) {
    // The strip starts 250 steps before the point, held at 0: 1300 − 250 = 1050.
    EXPECT_EQ(ectopic_page_start(0), 0u);
    EXPECT_EQ(ectopic_page_start(200), 0u);
    EXPECT_EQ(ectopic_page_start(1300), 1050u);
    const std::vector<std::uint32_t> words = {beat(990, 0),  beat(1040, 4), beat(1100, 0),
                                              beat(1200, 121), beat(1300, 2), beat(1549, 125),
                                              beat(1550, 0)};
    std::vector<std::uint8_t> bytes;
    // Each word is split into four little-endian bytes, the form BeatTable::from_bytes reads here.
    for (std::uint32_t w : words)
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<std::uint8_t>(w >> (8 * k)));
    const BeatTable table = BeatTable::from_bytes(bytes);
    // A page starting at 1050 spans steps 1050 to 1549. The classes reach back 50 steps to 1000,
    // so their index is step − 1000, while class_at counts from the strip start. The beat at 990
    // falls before both.
    const EctopicPage p = build_ectopic_page(table, 1050);
    EXPECT_EQ(p.page, 2u);
    EXPECT_EQ(p.classes.size(), 50u + 500u);       // from 1000 to the strip's end
    EXPECT_EQ(p.classes[40], 4);                   // before the strip, kept for the edit
    EXPECT_EQ(p.class_at(50), 0);                  // step 1100
    EXPECT_EQ(p.class_at(150), kNoBeatStep);       // the locked beat is no selectable beat
    EXPECT_EQ(p.class_at(250), 2);
    EXPECT_EQ(p.class_at(499), 125);
    EXPECT_EQ(p.class_at(1), kNoBeatStep);
    EXPECT_EQ(p.beats, (std::vector<std::uint32_t>{50, 250, 499})); // 1550 lies beyond
}

TEST(EctopicPage, SelectionSkipsEmptyStepsAndStopsAtTheEnds) {
    // The beat list holds strip offsets, and a selection of −1 means none.
    EctopicPage p;
    p.steps = 500;
    p.beats = {50, 250, 499};
    struct Case {
        int selected, direction, expected;
    };
    // With nothing selected, forward picks the first beat and backward the last. At either end the
    // selection stays put.
    for (const Case& c : {Case{-1, 1, 0}, Case{-1, -1, 2}, Case{0, 1, 1}, Case{2, 1, 2},
                          Case{0, -1, 0}, Case{1, -1, 0}})
        EXPECT_EQ(step_selection(p, c.selected, c.direction), c.expected)
            << c.selected << " " << c.direction;
    // beat_near finds the beat at 250 within 25 steps of 260, and finds nothing within 25 of 150.
    // The centre beat is the one at 250, midway along 500 steps.
    EXPECT_EQ(beat_near(p, 260, 25), 1);
    EXPECT_EQ(beat_near(p, 150, 25), -1);
    EXPECT_EQ(centre_beat(p), 1);
    EXPECT_EQ(step_selection(EctopicPage{}, -1, 1), -1);
}

TEST(EctopicPage, RelabelKeepsTheFormBits) {
    struct Case {
        std::uint8_t code;
        int to;
        std::uint8_t expected;
        bool changed;
    };
    // The codes read as 4 × form + class: 14 is form 3 with class 2, and 9 → 11 keeps form 2 while
    // class 1 becomes 3. Code 125 does not follow this rule and relabels to plain 0.
    const Case cases[] = {
        {0, 2, 2, true},    // normal -> VES
        {4 * 3 + 0, 2, 14, true}, // form 3 kept
        {2, 2, 2, false},   // already VES
        {6, 0, 4, true},    // VES of form 1 -> normal of form 1
        {125, 0, 0, true},  // a beat in noise leaves the counted-apart group
        {9, 3, 11, true},   // SVES -> excluded
    };
    for (const Case& c : cases) {
        EctopicPage p;
        p.start = 0, p.steps = 10, p.page = 0;
        p.classes.assign(10, kNoBeatStep);
        p.classes[4] = c.code;
        p.beats = {4};
        // The result tells whether the stored code changed, so an unchanged class reports false.
        EXPECT_EQ(relabel_selected(p, 0, c.to), c.changed) << int(c.code);
        EXPECT_EQ(p.classes[4], c.expected) << int(c.code);
    }
    // Code 14, form 3 with class 2, gives V; 125 gives "?".
    EXPECT_STREQ(class_letter(14), "V");
    EXPECT_STREQ(class_letter(125), "?");
}

TEST(EctopicPage, RunLabelsOnTheStrip) {
    const auto list = test::event_list({test::event(32, 2100, 2110), test::event(34, 2200, 2300),
                                        test::event(52, 3000, 3020), test::event(37, 1900, 2500)});
    // Strip 10000 .. 10500 (1/50 s) = 2000 .. 2100 (0.1 s).
    const auto labels = run_labels(list, 10000, 500);
    // The first strip gets no label: kind 32 starts at its end, and kind 37 started before it.
    ASSERT_EQ(labels.size(), 0u);
    // From 10500 over 5000 steps is 2100 to 3100 in 0.1 s. Kind 34 at 2200 lands at step 2200 × 5
    // − 10500 = 500, and kind 52 at 3000 is the pause. Kind 32 at 2100 gets no label.
    const auto later = run_labels(list, 10500, 5000);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].step, 500u);
    EXPECT_EQ(later[0].text, "VE Run");
    EXPECT_EQ(later[1].text, "PAUSE");
    // With the beat table the run's label carries its beats and rate; the
    // pause keeps its name. Three V beats 60 units apart from 220.0 s.
    std::vector<std::uint32_t> words;
    for (std::uint32_t k = 0; k < 3; ++k)
        words.push_back(rec::BeatWord::make(44000 + 60 * k, 2).word);
    words.push_back(rec::BeatWord::make(44300, 0).word);
    const auto figures = run_labels(list, 10500, 5000, words);
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_EQ(figures[0].text, "VE Run: 3 beats, 200 /min");
    EXPECT_EQ(figures[1].text, "PAUSE");
}

TEST(EctopicPage, TitleByDisplayMode) {
    const std::pair<int, const char*> cases[] = {{101, "event sum ECG"}, {102, "ves sum ECG"},
                                                 {103, "ves ISO ECG"},   {117, "full discl ECG"},
                                                 {251, "STmax ECG"},     {99, ""}};
    // An unknown mode gives an empty title.
    for (auto [mode, title] : cases)
        EXPECT_EQ(ectopic_title(mode, 2), title) << mode;
}

TEST(EctopicPage, RecorderGainAndAmplitude) {
    std::vector<std::uint8_t> patient(101, 0);
    struct Case {
        std::uint8_t code;
        const char* text;
        int scale;
    };
    // Band 256 high: 64 units fill 64 pixels at gain "1" (scale 1000).
    for (const Case& c : {Case{0, "1/4", 4000}, Case{1, "1/2", 2000}, Case{2, "1", 1000},
                          Case{3, "2", 500}, Case{7, "", 500}}) {
        // Byte 100 of the patient block holds the gain code. Codes 0 to 3 give 1/4 up to 2, each
        // step halving the scale; code 7 has no text and scales like gain 2.
        patient[100] = c.code;
        EXPECT_EQ(recorder_gain_text(patient), c.text);
        EXPECT_EQ(sample_scale_milli(patient, 256, false), c.scale) << int(c.code);
    }
    // A block too short to hold byte 100 reads as gain 2.
    EXPECT_EQ(recorder_gain_text(std::vector<std::uint8_t>(100, 0)), "2");
    // The y traces centre − (sample − 128) × scale ÷ 1000: 100 − 10 × 2 = 80.
    EXPECT_EQ(sample_y(128 + 10, 100, 2000), 80);
}

// ---- burden, quality, service, comment

TEST(LowerViews, BurdenClassifiesEachLevel) {
    // Elevation limit 32 (0.20 mV), depression -16 (-0.10 mV).
    const std::vector<std::uint8_t> levels = {33, 32, 0, static_cast<std::uint8_t>(-16),
                                              static_cast<std::uint8_t>(-17), 127};
    // Each level stands for 10 s. 33 exceeds the elevation limit and −17 lies below the depression
    // limit, while 32, 0 and −16 count as normal. 127 is left out, so the shares are taken of 50
    // s.
    const ChannelBurden b = channel_burden(levels, 10, 32, -16);
    EXPECT_EQ(b.elevation_s, 10u);
    EXPECT_EQ(b.depression_s, 10u);
    EXPECT_EQ(b.normal_s, 30u);
    // An empty second channel gives empty share texts.
    const BurdenTexts t = burden_texts(b, ChannelBurden{}, 32, -16);
    EXPECT_EQ(t.elevation_heading, "ST elevation ( 0.20 mV)");
    EXPECT_EQ(t.depression_heading, "ST depression ( -0.10 mV)");
    EXPECT_EQ(t.shares[0][0], "20.00 %");
    EXPECT_EQ(t.shares[0][2], "60.00 %");
    EXPECT_TRUE(t.shares[1][0].empty());
}

TEST(LowerViews, QualityAndServiceTexts) {
    RecordingTimes plain;
    // End criterion 2 reads as a flat battery and 255 as a battery error. Without the totals mark,
    // the lines give each channel's quality.
    plain.end_criterion = 2;
    plain.quality = ChannelQuality{97, 88};
    EXPECT_EQ(quality_lines(plain),
              (std::vector<std::string>{"Battery is flat!", "Quality CH1 = 97 %", "Quality CH2 = 88 %"}));
    RecordingTimes marked;
    marked.end_criterion = 255;
    marked.totals_mark = true;
    // With the mark, the quality and the L beat count come from the totals instead of the
    // channels.
    marked.totals = {1000, 10, 40};
    EXPECT_EQ(quality_lines(marked), (std::vector<std::string>{"Battery error!", "RecQuality = 95.00 %",
                                                               "Number of L beats = 40 "}));
    const std::string v = "RecVer:4.1\nline two\n more";
    std::vector<std::uint8_t> version(v.begin(), v.end());
    std::vector<std::uint8_t> b13(13, 0);
    b13[12] = 1;
    // The text after the version's last newline, " more", is not shown. Byte 12 = 1 of the second
    // block picks "Time is up!", and the 50-byte block shows gain 2, as recorder_gain_text does
    // for a block without byte 100.
    EXPECT_EQ(service_text(version, b13, std::vector<std::uint8_t>(50, 0)),
              "RecVer:4.1\nline two\r\nEnd point criteria: Time is up!\r\nGain:     2");
    // A 12-byte block has no byte 12, so the criterion text stays empty.
    EXPECT_EQ(service_text({}, std::vector<std::uint8_t>(12, 0), {}),
              "\r\nEnd point criteria: \r\nGain:     2");
}

TEST(LowerViews, CommentLimits) {
    // Six lines (five newlines) pass, but a trailing newline starts a seventh line.
    EXPECT_TRUE(comment_fits("a\nb\nc\nd\ne\nf"));
    EXPECT_FALSE(comment_fits("a\nb\nc\nd\ne\nf\n"));
    // 650 characters is the most a comment may hold.
    EXPECT_TRUE(comment_fits(std::string(650, 'x')));
    EXPECT_FALSE(comment_fits(std::string(651, 'x')));
    std::array<std::uint8_t, 8> buffer;
    buffer.fill('z');
    // The text is stored with a NUL after it and later bytes are left as they were, so an 8-byte
    // buffer keeps at most 7 characters.
    store_comment("abc", buffer);
    EXPECT_EQ(comment_text(buffer), "abc");
    EXPECT_EQ(buffer[4], 'z'); // the bytes after the text are kept
    store_comment("0123456789", buffer);
    EXPECT_EQ(comment_text(buffer), "0123456");
}

TEST(LowerViews, CommentRoundTripsThroughTheFileByteForByte) {
    TempDir dir;
    const std::string path = RecordingBuilder().write(dir.path());
    {   // Bytes after the old text's NUL that a save must keep.
        rec::RecordingFile f;
        ASSERT_EQ(f.open(path, rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
        std::vector<std::uint8_t> old(kCommentBytes, 0);
        // The bytes are non-zero apart from a NUL every seventh, so the old text ends at byte 0
        // and everything after it must survive the save.
        for (std::size_t i = 0; i < old.size(); ++i)
            old[i] = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 'a' + i % 26);
        ASSERT_EQ(f.write_bytes(4096, old), rec::RecStatus::Ok);
    }
    RecordingModel model{ModelOptions{dir.path(), [] {}}};
    ASSERT_TRUE(model.load(path).ok);
    EXPECT_FALSE(model.modified());
    model.set_comment_text("Chest pain at 14:20\r\nwalked 2 km");
    EXPECT_TRUE(model.modified());
    // The buffer after the edit holds the new text, a NUL, then the old trailing bytes. The saved
    // file must reload to exactly this.
    const std::vector<std::uint8_t> kept(model.comment().begin(), model.comment().end());
    ASSERT_TRUE(model.write_comment(path));
    RecordingModel again{ModelOptions{dir.path(), [] {}}};
    ASSERT_TRUE(again.load(path).ok);
    EXPECT_EQ(std::vector<std::uint8_t>(again.comment().begin(), again.comment().end()), kept);
    EXPECT_EQ(again.comment_text(), "Chest pain at 14:20\r\nwalked 2 km");
    // A reload of the results keeps the comment the editor holds.
    again.set_comment_text("changed");
    ASSERT_TRUE(again.reload_results().ok);
    EXPECT_EQ(again.comment_text(), "changed");
}

TEST(LowerViews, FormsFileIsReadWithTheRecordingAndAnInvalidOneReported) {
    TempDir dir;
    const std::string path = RecordingBuilder().write(dir.path());
    RecordingModel model{ModelOptions{dir.path(), [] {}}};
    ASSERT_TRUE(model.load(path).ok);
    // Without a forms file there is no forms record and no message.
    EXPECT_FALSE(model.forms().has_value()); // none yet: nothing to say
    // Bytes 2 to 41 hold ten 4-byte form slots, and byte 1 gives the form count. A slot's first
    // byte is its member count and its fourth the ventricular flag.
    std::vector<std::uint8_t> forms(kFormsHeaderBytes, 128);
    forms[0] = 2, forms[1] = 3;
    std::fill(forms.begin() + 2, forms.begin() + 42, 0);
    forms[2] = 10, forms[2 + 4 + 3] = 1; // form 1 ventricular
    std::ofstream(dir.file("Forms.Mem"), std::ios::binary)
        .write(reinterpret_cast<const char*>(forms.data()), std::streamsize(forms.size()));
    LoadResult r = model.reload_results();
    ASSERT_TRUE(model.forms().has_value());
    EXPECT_EQ(model.forms()->count, 3u);
    EXPECT_EQ(model.forms()->forms[0].members, 10u);
    EXPECT_TRUE(model.forms()->forms[1].ventricular);
    EXPECT_TRUE(r.messages.empty());
    // 11 exceeds the ten slots, so the file is rejected and the forms are cleared.
    forms[1] = 11; // more forms than slots
    std::ofstream(dir.file("Forms.Mem"), std::ios::binary)
        .write(reinterpret_cast<const char*>(forms.data()), std::streamsize(forms.size()));
    r = model.reload_results();
    EXPECT_FALSE(model.forms().has_value());
    EXPECT_EQ(r.messages, std::vector<std::string>{kInvalidFormsFile});
    // A one-byte file is too short, and a full load reports it as well.
    std::ofstream(dir.file("Forms.Mem"), std::ios::binary).write("x", 1); // short
    EXPECT_EQ(model.load(path).messages, std::vector<std::string>{kInvalidFormsFile});
}

} // namespace
} // namespace virovu::model
