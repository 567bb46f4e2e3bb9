#include "engine/event_record.h"

#include "common/recording_layout.h"

#include <algorithm>

namespace engine {

std::uint32_t raised_end_01s(std::uint32_t end_01s, std::uint32_t preceding_position_units,
                             bool raise_on_equal) {
    const std::int64_t back = std::int64_t{end_01s} * 20 - 20;
    const std::int64_t preceding = preceding_position_units;
    return (back < preceding || (raise_on_equal && back == preceding)) ? end_01s + 1 : end_01s;
}

std::optional<Event> make_event(std::uint8_t kind, std::uint32_t start_01s, std::uint32_t end_01s,
                                ClockTime recording_start) {
    if (start_01s == end_01s) return std::nullopt;
    if (start_01s != 0) {
        --start_01s;
        end_01s = end_01s > 0 ? end_01s - 1 : 0;
    }
    Event e;
    e.previous_kind = kind;
    e.kind = kind;
    e.start_01s = start_01s & rec::kMaxU24;
    e.end_01s = end_01s & rec::kMaxU24;
    e.time_of_day = clock_after(recording_start, e.start_01s);
    return e;
}

EventList::EventList(std::size_t limit_bytes)
    : limit_bytes_(std::min(limit_bytes, kEventListLimitBytes)) {}

bool EventList::add(const Event& event) {
    if (bytes_.size() + kEventRecordBytes > limit_bytes_) {
        ++dropped_;
        return false;
    }
    const auto r = encode_event(event);
    bytes_.insert(bytes_.end(), r.begin(), r.end());
    return true;
}

} // namespace engine
