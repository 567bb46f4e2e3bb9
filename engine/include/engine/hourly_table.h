#pragma once
// The hourly table (block 12): one 33-byte record per clock-hour period of
// the recording, then one total record.
//
// Record layout:
//   byte 0       hour of day at which the period starts (the displays do not read it)
//   bytes 1, 2   hour and minute at which the period ends
//   bytes 3-4    u16 number of beats
//   bytes 5-7    HR minimum, mean, maximum (1/min), written by the HR stage
//   bytes 8-31   twelve u16 counters of event kinds 32..37, 48..53
//   byte 32      number of manual event marks
#include "engine/result_blocks.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr std::size_t kHourlyTableRecordBytes = 33;
// 25 periods (a day that does not start on the hour) plus the total: 858 bytes.
inline constexpr std::size_t kMaxHourlyPeriods = 25;
inline constexpr int kHourlyCounters = 12;
// Block 13 carries this u32 at byte 13 when the recording keeps beat totals;
// the counters of kinds 36 and 51 then hold the period's ventricular and
// supraventricular beat counts.
inline constexpr std::uint32_t kTotalsMark = 0xBB44BB44u;

struct HourlyRecord {
    std::uint8_t start_hour = 0;
    std::uint8_t end_hour = 0, end_minute = 0;
    std::uint16_t beats = 0;
    std::uint8_t hr_min = 0, hr_mean = 0, hr_max = 0;
    std::array<std::uint16_t, kHourlyCounters> counters{};
    std::uint8_t manual_marks = 0;

    bool operator==(const HourlyRecord&) const = default;
};

std::array<std::uint8_t, kHourlyTableRecordBytes> encode_hourly_record(const HourlyRecord& record);
bool decode_hourly_record(std::span<const std::uint8_t> bytes, HourlyRecord& record);
std::vector<HourlyRecord> decode_hourly_records(std::span<const std::uint8_t> bytes);

// Counter slot 0..11 of an event kind (bit 7 ignored), -1 for kinds not counted.
int hourly_counter_slot(std::uint8_t kind);

// A period in seconds from the recording start, [start_s, end_s).
struct HourlyPeriod {
    std::uint32_t start_s = 0, end_s = 0;
    ClockTime start_clock, end_clock;
};

// Periods of a recording of `duration_s` seconds starting at `start`: the
// first ends at the next full clock hour, the others last an hour; the 25th
// takes whatever remains.
std::vector<HourlyPeriod> hourly_periods(ClockTime start, std::uint32_t duration_s);

struct HourlyInputs {
    std::span<const std::uint8_t> events;       // block 19
    std::span<const std::uint32_t> beats;       // block 21
    std::span<const std::uint8_t> manual_marks; // block 20: u24 positions in 0.1 s
    std::span<const HourlyRecord> previous;     // the table as it stood (HR columns kept)
    bool totals_mark = false;
};

// Hourly records: beats not counted apart (class codes below 124) by position,
// events by start time, manual marks by position; HR columns from `previous`
// period by period (0 where it has none), and its end time where that lies
// inside the period (the HR stage's end of the last record, at the last beat).
std::vector<HourlyRecord> build_hourly_table(std::span<const HourlyPeriod> periods,
                                             const HourlyInputs& in);

// The records as block 12 holds them. No total record: the readers compute
// it (the review appends its own, and a stored one would be counted twice).
std::vector<std::uint8_t> encode_hourly_table(std::span<const HourlyRecord> records);

// Rebuilds block 12 from blocks 13, 18, 19, 20, 21 and the block's own HR
// columns; as many periods as the block's room holds. A recording without
// block 12 is left as it is.
FileStatus rebuild_hourly_table(rec::RecordingFile& file);

} // namespace engine
