#pragma once
// The 12-byte event record of the event lists (blocks 19, 22, 23, the
// converted manual marks of block 20 and the ST extremes 40, 41), and the
// event kinds. The one place that knows the record's bytes:
//   byte 0     previous kind (bits 0-6), bit 7 = marked for printing
//   bytes 1-3  hour, minute, second of day of the start
//   bytes 4-6  u24 start, 0.1 s from the start of the recording (little-endian)
//   bytes 7-9  u24 end, same unit
//   byte 10    kind (bit 7 is not part of the kind)
//   byte 11    spare (0)
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rec {

inline constexpr std::size_t kEventRecordBytes = 12;
inline constexpr std::uint8_t kEventPrintMark = 0x80;
inline constexpr std::uint8_t kEventKindMask = 0x7F;

namespace event_kind {
inline constexpr std::uint8_t kFullDisclosure = 0;
inline constexpr std::uint8_t kVentricularIsolated = 32;
inline constexpr std::uint8_t kVentricularCouplet = 33;
inline constexpr std::uint8_t kVentricularRun = 34;
inline constexpr std::uint8_t kVentricularBigeminy = 35;
inline constexpr std::uint8_t kHrMinimum = 36;
inline constexpr std::uint8_t kVentricularTachycardia = 37;
inline constexpr std::uint8_t kAllVentricular = 38; // delete-group selector only
inline constexpr std::uint8_t kStMinimum = '(';     // 40
inline constexpr std::uint8_t kStMaximum = ')';     // 41
inline constexpr std::uint8_t kManual = '/';        // 47; 60..127 are manual kinds too
inline constexpr std::uint8_t kSupraventricularIsolated = 48;
inline constexpr std::uint8_t kSupraventricularCouplet = 49;
inline constexpr std::uint8_t kSupraventricularRun = 50;
inline constexpr std::uint8_t kHrMaximum = 51;
inline constexpr std::uint8_t kPause = 52;
inline constexpr std::uint8_t kSupraventricularTachycardia = 53;
inline constexpr std::uint8_t kAllSupraventricular = 54; // delete-group selector only
inline constexpr std::uint8_t kArtefact = 59;            // artefact or unusable signal
} // namespace event_kind

struct ClockOfDay {
    int hour = 0, minute = 0, second = 0;
    bool operator==(const ClockOfDay&) const = default;
};

using EventRecord = std::array<std::uint8_t, kEventRecordBytes>;

// One record as plain data.
struct Event {
    std::uint8_t previous_kind = 0; // byte 0 bits 0-6
    bool print_mark = false;        // byte 0 bit 7
    ClockOfDay time_of_day;         // of the start
    std::uint32_t start_01s = 0;    // u24, 0.1 s from the recording start
    std::uint32_t end_01s = 0;      // u24
    std::uint8_t kind = 0;          // byte 10 kept whole (readers mask bit 7)
    std::uint8_t spare = 0;         // byte 11
    bool operator==(const Event&) const = default;
};

EventRecord encode_event(const Event& event);
// False when fewer than 12 bytes are given.
bool decode_event(std::span<const std::uint8_t> bytes, Event& event);
// Every whole record of an event list, in order.
std::vector<Event> decode_event_list(std::span<const std::uint8_t> bytes);

// A record with `byte0` (previous kind and print mark) in byte 0, `kind` in
// byte 10, the clock in bytes 1-3 and the times; the spare byte is 0.
EventRecord make_event_record(std::uint8_t byte0, std::uint8_t kind, ClockOfDay clock,
                              std::uint32_t start_01s, std::uint32_t end_01s);

// Read-only view of one record.
class EventView {
  public:
    explicit EventView(std::span<const std::uint8_t, kEventRecordBytes> bytes) : b_(bytes) {}
    bool print_marked() const { return (b_[0] & kEventPrintMark) != 0; }
    std::uint8_t previous_kind() const { return b_[0] & kEventKindMask; }
    ClockOfDay clock() const { return {b_[1], b_[2], b_[3]}; }
    std::uint32_t start_01s() const;
    std::uint32_t end_01s() const;
    std::uint8_t kind() const { return b_[10] & kEventKindMask; }

  private:
    std::span<const std::uint8_t, kEventRecordBytes> b_;
};

// Whole records in a list (a partial record at the end is not counted).
inline std::size_t event_count(std::span<const std::uint8_t> list) {
    return list.size() / kEventRecordBytes;
}
// Record `index` of an event list (the caller checks index < event_count).
EventView event_at(std::span<const std::uint8_t> list, std::size_t index);

// In place, on record `index` of a list (the caller checks the index).
void set_event_print_mark(std::span<std::uint8_t> list, std::size_t index, bool marked);
void flip_event_print_mark(std::span<std::uint8_t> list, std::size_t index);
// Clears bit 7 of the kind byte (not part of the kind).
void clear_event_kind_high_bit(std::span<std::uint8_t> list, std::size_t index);
// Writes the whole kind byte (byte 10).
void set_event_kind(std::span<std::uint8_t> list, std::size_t index, std::uint8_t kind);

} // namespace rec
