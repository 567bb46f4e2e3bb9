#include "common/event_record.h"

#include "common/le_bytes.h"

namespace rec {

using detail::get_u24;
using detail::put_u24;

EventRecord make_event_record(std::uint8_t byte0, std::uint8_t kind, ClockOfDay clock,
                              std::uint32_t start_01s, std::uint32_t end_01s) {
    EventRecord r{};
    r[0] = byte0;
    r[1] = static_cast<std::uint8_t>(clock.hour);
    r[2] = static_cast<std::uint8_t>(clock.minute);
    r[3] = static_cast<std::uint8_t>(clock.second);
    put_u24(&r[4], start_01s);
    put_u24(&r[7], end_01s);
    r[10] = kind;
    return r;
}

EventRecord encode_event(const Event& e) {
    EventRecord r = make_event_record(
        static_cast<std::uint8_t>((e.previous_kind & kEventKindMask) |
                                  (e.print_mark ? kEventPrintMark : 0)),
        e.kind, e.time_of_day, e.start_01s, e.end_01s);
    r[11] = e.spare;
    return r;
}

bool decode_event(std::span<const std::uint8_t> b, Event& e) {
    if (b.size() < kEventRecordBytes) return false;
    e.previous_kind = b[0] & kEventKindMask;
    e.print_mark = (b[0] & kEventPrintMark) != 0;
    e.time_of_day = {b[1], b[2], b[3]};
    e.start_01s = get_u24(&b[4]);
    e.end_01s = get_u24(&b[7]);
    e.kind = b[10];
    e.spare = b[11];
    return true;
}

std::vector<Event> decode_event_list(std::span<const std::uint8_t> bytes) {
    std::vector<Event> events(event_count(bytes));
    for (std::size_t i = 0; i < events.size(); ++i)
        decode_event(bytes.subspan(i * kEventRecordBytes, kEventRecordBytes), events[i]);
    return events;
}

std::uint32_t EventView::start_01s() const {
    return get_u24(&b_[4]);
}
std::uint32_t EventView::end_01s() const {
    return get_u24(&b_[7]);
}

EventView event_at(std::span<const std::uint8_t> list, std::size_t index) {
    return EventView(list.subspan(index * kEventRecordBytes).first<kEventRecordBytes>());
}

void set_event_print_mark(std::span<std::uint8_t> list, std::size_t index, bool marked) {
    std::uint8_t& b0 = list[index * kEventRecordBytes];
    b0 = static_cast<std::uint8_t>(marked ? b0 | kEventPrintMark : b0 & kEventKindMask);
}
void flip_event_print_mark(std::span<std::uint8_t> list, std::size_t index) {
    list[index * kEventRecordBytes] ^= kEventPrintMark;
}
void clear_event_kind_high_bit(std::span<std::uint8_t> list, std::size_t index) {
    list[index * kEventRecordBytes + 10] &= kEventKindMask;
}
void set_event_kind(std::span<std::uint8_t> list, std::size_t index, std::uint8_t kind) {
    list[index * kEventRecordBytes + 10] = kind;
}

} // namespace rec
