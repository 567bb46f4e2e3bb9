#pragma once
// The event list the arrhythmia stage fills, and how it times its events.
// The 12-byte record itself is common/event_record.h.
#include "common/event_record.h"
#include "engine/result_blocks.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// The record and its kinds are owned by common/event_record.h.
namespace event_kind = rec::event_kind;
using rec::decode_event;
using rec::decode_event_list;
using rec::encode_event;
using rec::Event;
using rec::kEventKindMask;
using rec::kEventPrintMark;

// The event list (block 19) stops growing at 49950 records.
inline constexpr std::size_t kEventListLimitBytes = 599400;

// Beat position (1/200 s) as an event time (0.1 s).
constexpr std::uint32_t event_time_01s(std::uint32_t position_units) {
    return position_units / 20;
}

// The end of an event is raised by one unit when (end x 20 - 20) lies below
// the position of the beat that precedes the closing beat (or equals it,
// where `raise_on_equal`). Example: end beat at 2035 (end 101), preceding
// beat at 2035: 101 x 20 - 20 = 2000 < 2035, so the end becomes 102.
std::uint32_t raised_end_01s(std::uint32_t end_01s, std::uint32_t preceding_position_units,
                             bool raise_on_equal = false);

// The record for an event from `start_01s` to `end_01s`: none when they are
// equal; otherwise both are reduced by one unless the start is 0. The kind
// goes into bytes 0 and 10, the time of day is the recording start plus the
// (reduced) start.
std::optional<Event> make_event(std::uint8_t kind, std::uint32_t start_01s, std::uint32_t end_01s,
                                ClockTime recording_start);

// Event records in the order they are made, up to a byte limit: 599400
// bytes, or less where the block has less room. Records past the limit are
// dropped silently.
class EventList {
  public:
    explicit EventList(std::size_t limit_bytes = kEventListLimitBytes);
    // False when the record was dropped at the limit.
    bool add(const Event& event);
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t size() const { return bytes_.size() / kEventRecordBytes; }
    std::size_t dropped() const { return dropped_; }

  private:
    std::size_t limit_bytes_;
    std::vector<std::uint8_t> bytes_;
    std::size_t dropped_ = 0;
};

} // namespace engine
