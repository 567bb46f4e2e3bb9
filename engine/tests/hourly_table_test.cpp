#include "engine/hourly_table.h"

#include "engine/beat_word.h"
#include "engine/event_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(HourlyTable, PeriodsFollowTheClockHours) {
    const auto day = hourly_periods({9, 23, 17}, 86400);
    ASSERT_EQ(day.size(), 25u);
    EXPECT_EQ(day[0].end_s, 3600u - (23 * 60 + 17));
    EXPECT_EQ(day[0].end_clock.hour, 10);
    EXPECT_EQ(day[0].end_clock.minute, 0);
    EXPECT_EQ(day[1].end_s - day[1].start_s, 3600u);
    EXPECT_EQ(day[24].end_s, 86400u);
    EXPECT_EQ(day[24].end_clock.hour, 9);
    EXPECT_EQ(day[24].end_clock.minute, 23);
    // Started on the hour: 24 whole hours.
    EXPECT_EQ(hourly_periods({8, 0, 0}, 86400).size(), 24u);
    EXPECT_EQ(hourly_periods({23, 30, 0}, 5400).back().end_clock.hour, 1);
    EXPECT_TRUE(hourly_periods({8, 0, 0}, 0).empty());
}

TEST(HourlyTable, CountersAndTotalsFromAHandBuiltEventList) {
    // Start 09:30:00, 2.5 h: periods 09:30-10:00, 10:00-11:00, 11:00-12:00.
    const auto periods = hourly_periods({9, 30, 0}, 9000);
    ASSERT_EQ(periods.size(), 3u);
    const struct {
        std::uint8_t kind;
        std::uint32_t start_01s;
    } list[] = {
        {32, 100},   {32, 17990}, {33, 18000}, {37, 30000}, {48, 40000},
        {52, 53000}, {53, 60000}, {59, 61000}, {48, 89990}, {0x80 | 35, 20000},
    };
    std::vector<std::uint8_t> events;
    for (const auto& e : list) {
        Event ev;
        ev.kind = e.kind;
        ev.start_01s = e.start_01s;
        const auto b = encode_event(ev);
        events.insert(events.end(), b.begin(), b.end());
    }
    const std::vector<std::uint32_t> beats = {
        make_beat_word(200, 0),       make_beat_word(1000, 2),   make_beat_word(2000, 0x7D),
        make_beat_word(400000, 1),    make_beat_word(400200, 3), make_beat_word(1500000, 0),
        make_beat_word(1500200, 124),
    };
    const std::vector<std::uint8_t> marks = {0x10, 0x27, 0x00,
                                             0x50, 0xC3, 0x00}; // 1000 and 50000 (0.1 s)
    HourlyRecord prev;
    prev.hr_min = 55, prev.hr_mean = 70, prev.hr_max = 120, prev.beats = 9999,
    prev.counters[0] = 77;
    const std::vector<HourlyRecord> previous = {prev};

    HourlyInputs in;
    in.events = events;
    in.beats = beats;
    in.manual_marks = marks;
    in.previous = previous;
    const auto r = build_hourly_table(periods, in);
    ASSERT_EQ(r.size(), 3u);

    const struct {
        std::uint16_t beats;
        std::array<std::uint16_t, 12> counters;
        std::uint8_t manual;
    } expected[] = {
        // 32 33 34 35 36 37 48 49 50 51 52 53
        {2, {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1},
        {2, {0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 1, 0}, 1},
        {1, {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0},
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r[i].beats, expected[i].beats) << i;
        EXPECT_EQ(r[i].counters, expected[i].counters) << i;
        EXPECT_EQ(r[i].manual_marks, expected[i].manual) << i;
    }
    // HR columns stay as the HR stage left them; the rest is rebuilt.
    EXPECT_EQ(r[0].hr_min, 55);
    EXPECT_EQ(r[0].hr_max, 120);
    EXPECT_EQ(r[1].hr_mean, 0);
    EXPECT_EQ(r[0].end_hour, 10);
    EXPECT_EQ(r[2].end_minute, 0);
    EXPECT_EQ(r[2].end_hour, 12);
    // An end the HR stage left inside its period (the last beat) is kept; one
    // outside it is not.
    struct EndCase {
        int hour, minute, kept_hour, kept_minute;
    } ends[] = {{11, 59, 11, 59}, {12, 0, 12, 0}, {11, 0, 12, 0}, {12, 1, 12, 0}, {3, 30, 12, 0}};
    for (const EndCase& e : ends) {
        std::vector<HourlyRecord> with_end = {prev, prev, prev};
        with_end[2].end_hour = static_cast<std::uint8_t>(e.hour);
        with_end[2].end_minute = static_cast<std::uint8_t>(e.minute);
        in.previous = with_end;
        const auto again = build_hourly_table(periods, in);
        EXPECT_EQ(again[2].end_hour, e.kept_hour) << e.hour << ":" << e.minute;
        EXPECT_EQ(again[2].end_minute, e.kept_minute) << e.hour << ":" << e.minute;
    }

    // Block 12 holds the records alone: its readers add the total, and a
    // stored one would be counted with the hours.
    const auto bytes = encode_hourly_table(r);
    ASSERT_EQ(bytes.size(), 3 * kHourlyTableRecordBytes);
    EXPECT_EQ(decode_hourly_records(bytes), r);
}

TEST(HourlyTable, TotalsMarkPutsBeatCountsInTheHrExtremeCounters) {
    const auto periods = hourly_periods({9, 0, 0}, 3600);
    Event ev;
    ev.kind = 36;
    const auto b = encode_event(ev);
    const std::vector<std::uint8_t> events(b.begin(), b.end());
    const std::vector<std::uint32_t> beats = {make_beat_word(200, 2), make_beat_word(400, 2),
                                              make_beat_word(600, 1)};
    HourlyInputs in;
    in.events = events;
    in.beats = beats;
    in.totals_mark = true;
    auto r = build_hourly_table(periods, in);
    EXPECT_EQ(r[0].counters[hourly_counter_slot(36)], 2);
    EXPECT_EQ(r[0].counters[hourly_counter_slot(51)], 1);
    in.totals_mark = false;
    r = build_hourly_table(periods, in);
    EXPECT_EQ(r[0].counters[hourly_counter_slot(36)], 1);
    EXPECT_EQ(r[0].counters[hourly_counter_slot(51)], 0);
}

TEST(HourlyTable, RecordLayout) {
    HourlyRecord r;
    r.start_hour = 9, r.end_hour = 10, r.end_minute = 0, r.beats = 0x1234;
    r.hr_min = 50, r.hr_mean = 60, r.hr_max = 70, r.counters[11] = 0xABCD, r.manual_marks = 3;
    const auto b = encode_hourly_record(r);
    EXPECT_EQ(b[3], 0x34);
    EXPECT_EQ(b[4], 0x12);
    EXPECT_EQ(b[30], 0xCD);
    EXPECT_EQ(b[31], 0xAB);
    EXPECT_EQ(b[32], 3);
    HourlyRecord back;
    ASSERT_TRUE(decode_hourly_record(b, back));
    EXPECT_EQ(back, r);
    EXPECT_FALSE(decode_hourly_record(std::span(b).first(32), back));
    EXPECT_EQ(hourly_counter_slot(0x80 | 53), 11);
    EXPECT_EQ(hourly_counter_slot(59), -1);
}

} // namespace
} // namespace engine
