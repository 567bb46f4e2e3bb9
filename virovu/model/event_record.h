#pragma once
// The model's names for the 12-byte event record and its kinds, which
// common/event_record.h owns (layout and kind codes are described there).
#include "common/event_record.h"

#include <cstdint>
#include <span>

namespace virovu::model {

using rec::kEventRecordBytes;
inline constexpr std::uint8_t kPrintMark = rec::kEventPrintMark;
namespace event_kind = rec::event_kind;

using rec::ClockOfDay;
using rec::event_at;
using rec::event_count;
using rec::EventRecord;
using rec::EventView;

// A record with `flags` in byte 0, `kind` in byte 10 and the given times.
inline EventRecord make_event(std::uint8_t flags, std::uint8_t kind, ClockOfDay clock,
                              std::uint32_t start_01s, std::uint32_t end_01s) {
    return rec::make_event_record(flags, kind, clock, start_01s, end_01s);
}

// Time of day `seconds_after` seconds after `start_s` (seconds since
// midnight), modulo one day.
ClockOfDay clock_after(std::uint32_t start_s, std::uint64_t seconds_after);

} // namespace virovu::model
