#pragma once
// Heart-rate figures per clock hour of the recording: the HR part (bytes 1-7)
// of the 33-byte hourly records of block 12. The arrhythmia counters of the
// same records (bytes 8-32) are not touched here.
//
// Rows follow the wall clock from the recording start (block 13): the first
// row runs from the start to the next full hour, each further row one hour.
// Trend point i lies at start + 10 i s; a beat at start + position / 200 s.

#include "common/event_record.h"
#include "engine/heart_rate_trend.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr std::size_t kMaxHourRows = 25; // a 24-h recording started off the hour
inline constexpr std::size_t kHourlyRecordBytes = 33;

// Hour, minute, second of day (the event record's clock type).
using ClockTime = rec::ClockOfDay;

struct HourlyHr {
    int hour_of_day = 0; // the clock hour the row covers
    int end_hour = 0;    // hour and minute at which the row's period ends
    int end_minute = 0;
    std::uint32_t beats = 0;
    int min_rate_per_min = 0;  // lowest point value above 20 (0 with none)
    int mean_rate_per_min = 0; // integer mean of the non-zero point values
    int max_rate_per_min = 0;
};

class HourlyHrTable {
  public:
    explicit HourlyHrTable(ClockTime start);

    // Every beat that is not counted apart.
    void add_beat(std::uint32_t position_units);
    void add_point(const FilledPoint& point);
    std::vector<HourlyHr> finish() const;

  private:
    struct Row {
        bool used = false;
        std::uint32_t beats = 0;
        int min_rate = 0;
        int max_rate = 0;
        std::uint64_t rate_sum = 0;
        std::uint32_t rate_count = 0;
    };
    Row* row_at_second(std::uint64_t seconds_from_hour_start);

    ClockTime start_;
    std::uint32_t start_in_hour_s_;
    std::vector<Row> rows_;
    std::uint32_t last_beat_units_ = 0;
};

// Writes bytes 1-7 (end hour, end minute, u16 beats, min, mean, max) of the
// records that block 12 holds; the other bytes stay as they are.
void apply_hourly_hr(std::span<std::uint8_t> hourly_block, std::span<const HourlyHr> rows);

} // namespace engine
