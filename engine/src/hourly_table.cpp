/*
 * Builds the per-period summary table of a recording and its fixed-size byte records.
 * hourly_periods splits the recording time into periods that end on clock hours.
 * build_hourly_table fills one record per period with beat counts, event counters and manual
 * marks, using period_of to place each item. It also carries the heart-rate fields and a shorter
 * end time over from the previous table. rebuild_hourly_table reads the needed blocks, caps the
 * period count to the room of the hourly block, and writes the encoded table back over that block.
 */
#include "engine/hourly_table.h"

#include "common/le_bytes.h"
#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/block_room.h"
#include "engine/event_record.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {
constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kPositionUnitsPerSecond = 200;
// Beats with a class code at or above this are left out of every period's beat count.
constexpr std::uint32_t kClassCountedApart = 124; // class codes 124..127
// Byte offset, in the start-time block, of the 32-bit word compared with kTotalsMark.
constexpr std::size_t kBlock13MarkOffset = 13;
// segment_count times this gives the recording length before the last beat is considered.
constexpr std::uint32_t kSegmentSeconds = 10;

// Saturates instead of wrapping: 65530 + 10 gives 65535.
std::uint16_t add16(std::uint16_t a, std::uint32_t b) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(std::uint32_t{a} + b, 0xFFFF));
}

std::uint32_t seconds_of_day(ClockTime t) {
    return static_cast<std::uint32_t>(t.hour * 3600 + t.minute * 60 + t.second) % 86400;
}

// Index of the period holding `time_s` (the last one for times past the end).
std::size_t period_of(std::span<const HourlyPeriod> periods, std::uint32_t time_s) {
    // Finds the first period whose end_s is above time_s, so a time equal to an end falls into the
    // next period. Periods must be sorted and non-empty.
    const auto it =
        std::upper_bound(periods.begin(), periods.end(), time_s,
                         [](std::uint32_t t, const HourlyPeriod& p) { return t < p.end_s; });
    return it == periods.end() ? periods.size() - 1
                               : static_cast<std::size_t>(it - periods.begin());
}
} // namespace

// Record layout: bytes 0-2 hold start hour, end hour and end minute; bytes 3-4 hold beats; bytes
// 5-7 hold the HR min, mean and max; the counters follow from byte 8, two bytes each; byte 32
// holds the manual marks.
std::array<std::uint8_t, kHourlyTableRecordBytes> encode_hourly_record(const HourlyRecord& r) {
    std::array<std::uint8_t, kHourlyTableRecordBytes> b{};
    b[0] = r.start_hour;
    b[1] = r.end_hour;
    b[2] = r.end_minute;
    rec::detail::put_u16(&b[3], r.beats);
    b[5] = r.hr_min;
    b[6] = r.hr_mean;
    b[7] = r.hr_max;
    for (int i = 0; i < kHourlyCounters; ++i) {
        rec::detail::put_u16(&b[8 + 2 * i], r.counters[i]);
    }
    b[32] = r.manual_marks;
    return b;
}

// On a short span this returns false and leaves r untouched.
bool decode_hourly_record(std::span<const std::uint8_t> b, HourlyRecord& r) {
    if (b.size() < kHourlyTableRecordBytes) return false;
    r.start_hour = b[0];
    r.end_hour = b[1];
    r.end_minute = b[2];
    r.beats = static_cast<std::uint16_t>(rec::detail::get_u16(&b[3]));
    r.hr_min = b[5];
    r.hr_mean = b[6];
    r.hr_max = b[7];
    for (int i = 0; i < kHourlyCounters; ++i)
        r.counters[i] = static_cast<std::uint16_t>(rec::detail::get_u16(&b[8 + 2 * i]));
    r.manual_marks = b[32];
    return true;
}

std::vector<HourlyRecord> decode_hourly_records(std::span<const std::uint8_t> bytes) {
    // Only whole records are decoded and a trailing partial record is dropped, so each decode call
    // below gets enough bytes.
    std::vector<HourlyRecord> out(bytes.size() / kHourlyTableRecordBytes);
    for (std::size_t i = 0; i < out.size(); ++i)
        decode_hourly_record(bytes.subspan(i * kHourlyTableRecordBytes, kHourlyTableRecordBytes),
                             out[i]);
    return out;
}

int hourly_counter_slot(std::uint8_t kind) {
    // Kinds 32-37 map to slots 0-5 and kinds 48-53 to slots 6-11; for example, kind 50 gives slot
    // 8. Every other kind gives -1 and is not counted.
    const int k = kind & kEventKindMask;
    if (k >= 32 && k <= 37) return k - 32;
    if (k >= 48 && k <= 53) return 6 + (k - 48);
    return -1;
}

std::vector<HourlyPeriod> hourly_periods(ClockTime start, std::uint32_t duration_s) {
    std::vector<HourlyPeriod> out;
    // Example: a start of 08:40:00 with 5400 s gives [0,1200) 08:40-09:00, then [1200,4800)
    // 09:00-10:00, then [4800,5400) 10:00-10:30. A duration of zero gives no periods.
    const std::uint32_t into_hour = seconds_of_day(start) % kSecondsPerHour;
    std::uint32_t from = 0;
    std::uint32_t to = kSecondsPerHour - into_hour;
    while (from < duration_s) {
        // The last period allowed by kMaxHourlyPeriods runs to the end of the recording, so no
        // time is left without a period.
        if (out.size() + 1 == kMaxHourlyPeriods || to > duration_s) to = duration_s;
        out.push_back({from, to, clock_after(start, from * 10), clock_after(start, to * 10)});
        from = to;
        to += kSecondsPerHour;
    }
    return out;
}

namespace {
void count_beats(std::span<const HourlyPeriod> periods, const HourlyInputs& in,
                 std::vector<HourlyRecord>& out) {
    for (std::uint32_t w : in.beats) {
        const std::uint32_t code = beat_class_code(w);
        const int cls = static_cast<int>(code & 3);
        if (code >= kClassCountedApart) continue;
        // Positions are 1/200 s units, so a beat at 720000 units falls at 3600 s.
        HourlyRecord& r = out[period_of(periods, beat_position_units(w) / kPositionUnitsPerSecond)];
        r.beats = add16(r.beats, 1);
        if (!in.totals_mark) continue;
        // With the totals mark, ventricular beats are counted in the kHrMinimum slot and
        // supraventricular beats in the kHrMaximum slot.
        if (cls == kVentricular) r.counters[hourly_counter_slot(event_kind::kHrMinimum)] += 1;
        if (cls == kSupraventricular) r.counters[hourly_counter_slot(event_kind::kHrMaximum)] += 1;
    }
}

void count_events(std::span<const HourlyPeriod> periods, const HourlyInputs& in,
                  std::vector<HourlyRecord>& out) {
    for (const Event& e : decode_event_list(in.events)) {
        const int slot = hourly_counter_slot(e.kind);
        if (slot < 0) continue;
        const std::uint8_t kind = e.kind & kEventKindMask;
        // With the totals mark these two counters hold beat totals instead.
        if (in.totals_mark && (kind == event_kind::kHrMinimum || kind == event_kind::kHrMaximum))
            continue;
        // Event starts are in tenths of a second, so dividing by ten gives seconds.
        HourlyRecord& r = out[period_of(periods, e.start_01s / 10)];
        r.counters[slot] = add16(r.counters[slot], 1);
    }
}
} // namespace

namespace {
// Whether `record` ends after the start of `period` and not after its end
// (minutes of the day, across midnight).
bool ends_inside(const HourlyRecord& record, const HourlyPeriod& period) {
    // Minutes are measured from the period start modulo 1440. For period 08:00-09:00, an end of
    // 08:59 gives at = 59 ≤ end = 60, which is inside. An end of 08:00 gives 0, which is outside.
    // Period 23:00-00:00 still gives end = 60.
    const auto minute_of_day = [](int hour, int minute) { return (hour % 24) * 60 + minute % 60; };
    const int start = minute_of_day(period.start_clock.hour, period.start_clock.minute);
    const auto after_start = [start](int m) { return (m - start + 1440) % 1440; };
    const int end = after_start(minute_of_day(period.end_clock.hour, period.end_clock.minute));
    const int at = after_start(minute_of_day(record.end_hour, record.end_minute));
    return record.end_minute < 60 && at > 0 && at <= end;
}
} // namespace

std::vector<HourlyRecord> build_hourly_table(std::span<const HourlyPeriod> periods,
                                             const HourlyInputs& in) {
    std::vector<HourlyRecord> out(periods.size());
    // An empty table returns before period_of is called, because period_of needs at least one
    // period.
    if (periods.empty()) return out;
    for (std::size_t i = 0; i < periods.size(); ++i) {
        HourlyRecord& r = out[i];
        r.start_hour = static_cast<std::uint8_t>(periods[i].start_clock.hour);
        r.end_hour = static_cast<std::uint8_t>(periods[i].end_clock.hour);
        r.end_minute = static_cast<std::uint8_t>(periods[i].end_clock.minute);
        // Previous records are matched to periods by index only.
        if (i < in.previous.size()) {
            const HourlyRecord& before = in.previous[i];
            r.hr_min = before.hr_min;
            r.hr_mean = before.hr_mean;
            r.hr_max = before.hr_max;
            // The HR stage ends the last record at the last beat (08:59 where
            // the ECG runs to 09:00): its end is kept, or the table would
            // change each time this stage runs without the HR stage after it.
            if (ends_inside(before, periods[i])) {
                r.end_hour = before.end_hour;
                r.end_minute = before.end_minute;
            }
        }
    }
    count_beats(periods, in, out);
    count_events(periods, in, out);
    // Manual marks are 3-byte positions in tenths of a second; a trailing partial triple is
    // ignored.
    for (std::size_t at = 0; at + 3 <= in.manual_marks.size(); at += 3) {
        const std::uint32_t p = rec::detail::get_u24(&in.manual_marks[at]);
        HourlyRecord& r = out[period_of(periods, p / 10)];
        // The count stops at 255.
        r.manual_marks = static_cast<std::uint8_t>(std::min(r.manual_marks + 1, 255));
    }
    return out;
}

std::vector<std::uint8_t> encode_hourly_table(std::span<const HourlyRecord> records) {
    std::vector<std::uint8_t> out;
    out.reserve(records.size() * kHourlyTableRecordBytes);
    for (const HourlyRecord& r : records) {
        const auto b = encode_hourly_record(r);
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

namespace {
// Reads a block that may be missing (empty then); fails when it lies outside the file.
FileStatus read_optional(const rec::RecordingFile& file, std::uint8_t id,
                         std::vector<std::uint8_t>& out) {
    out.clear();
    // A missing block reads as empty and succeeds; only a failed read is an error.
    if (!file.find_block(id).found) return {};
    if (file.read_block(id, out) != rec::RecStatus::Ok)
        return {false, std::string(kDatafileNotValid)};
    return {};
}

std::uint32_t recording_seconds(const rec::RecordingFile& file,
                                std::span<const std::uint32_t> beats) {
    // Example: 360 segments give 3600 s. If the last beat sits at 720400 units, that is 3602 s, so
    // the result becomes 3603 s. This assumes the beat table is in time order.
    std::uint32_t seconds = static_cast<std::uint32_t>(file.segment_count()) * kSegmentSeconds;
    if (!beats.empty())
        seconds =
            std::max(seconds, beat_position_units(beats.back()) / kPositionUnitsPerSecond + 1);
    return seconds;
}
} // namespace

FileStatus rebuild_hourly_table(rec::RecordingFile& file) {
    // A recording without an hourly block is left as it is and reported as success.
    if (!file.find_block(rec::kBlockHourlyTable).found) return {};
    std::vector<std::uint8_t> block13, events, marks, old_table;
    std::vector<std::uint32_t> beats;
    // Blocks are read in this order, and the first failure is returned.
    for (auto [id, bytes] :
         {std::pair{rec::kBlockStartTime, &block13}, std::pair{rec::kBlockEvents, &events},
          std::pair{rec::kBlockManualMarks, &marks},
          std::pair{rec::kBlockHourlyTable, &old_table}}) {
        const FileStatus s = read_optional(file, id, *bytes);
        if (!s.ok) return s;
    }
    if (FileStatus s = read_beat_table(file, beats); !s.ok) return s;

    HourlyInputs in;
    in.events = events;
    in.beats = beats;
    in.manual_marks = marks;
    const std::vector<HourlyRecord> previous = decode_hourly_records(old_table);
    in.previous = previous;
    // The totals mark needs at least 17 bytes in the start-time block.
    in.totals_mark = block13.size() >= kBlock13MarkOffset + 4 &&
                     rec::detail::get_u32(&block13[kBlock13MarkOffset]) == kTotalsMark;

    std::vector<HourlyPeriod> periods =
        hourly_periods(recording_start_clock(block13), recording_seconds(file, beats));
    const std::uint64_t room_records =
        block_room(file, rec::kBlockHourlyTable) / kHourlyTableRecordBytes;
    // room_records is at least 1 past this check, so periods stays non-empty after the resize
    // below.
    if (room_records == 0) return {false, "rebuild hourly table: virovu.mem: no room in block 12"};
    if (periods.size() > room_records) {
        // Fold what does not fit into the last period that does.
        const std::uint32_t end_s = periods.back().end_s;
        const ClockTime end_clock = periods.back().end_clock;
        periods.resize(room_records);
        if (!periods.empty()) periods.back().end_s = end_s, periods.back().end_clock = end_clock;
    }
    const std::vector<HourlyRecord> records = build_hourly_table(periods, in);
    const std::vector<std::uint8_t> bytes =
        records.empty() ? std::vector<std::uint8_t>{} : encode_hourly_table(records);
    const rec::BlockLocation where = file.find_block(rec::kBlockHourlyTable);
    // An empty table skips the write but still sets the block size to zero.
    if ((!bytes.empty() && file.write_bytes(where.file_offset, bytes) != rec::RecStatus::Ok) ||
        file.set_block_size(rec::kBlockHourlyTable, static_cast<std::uint32_t>(bytes.size())) !=
            rec::RecStatus::Ok)
        return {false, file.last_error()};
    return {};
}

} // namespace engine
