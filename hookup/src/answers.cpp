/*
 * Turns the recorder's raw answers into status, live ECG, patient identity and patient area
 * records. Each parser first checks the answer's length, and where it has one, the command byte in
 * byte 1; on any mismatch it returns nothing, so callers can drop a bad frame without reading past
 * its end. The values themselves come from fixed offsets, read by two helpers: one for
 * zero-terminated text and one for little-endian 16-bit numbers.
 */
#include "answers.h"

#include "link/frames.h"

#include <algorithm>

namespace hookup {

namespace {

// Stops at the first zero byte, or takes the whole span when there is none; for example, bytes
// 'A','B',0,'C' give "AB".
std::string text_at(std::span<const std::uint8_t> bytes) {
    const auto end = std::find(bytes.begin(), bytes.end(), std::uint8_t{0});
    return std::string(bytes.begin(), end);
}

// Little-endian, so the byte at `at` is the low half; for example, 0x34 then 0x12 gives 0x1234.
// The caller must make sure that at + 1 is inside the span.
int u16_at(std::span<const std::uint8_t> a, std::size_t at) {
    return a[at] | a[at + 1] << 8;
}

} // namespace

std::optional<RecorderStatus> parse_status(std::span<const std::uint8_t> a, bool at_least) {
    // The length test comes before any indexing, so an answer shorter than 10 bytes never reaches
    // the read of byte 1.
    if (a.size() < kStatusAnswerBytes || (!at_least && a.size() != kStatusAnswerBytes))
        return std::nullopt;
    if (a[1] != irlink::kCmdStatus) return std::nullopt;
    RecorderStatus s;
    s.heart_rate = a[2];
    s.battery = a[3];
    for (std::size_t i = 0; i < 4; ++i)
        s.contacts[i] = a[4 + i];
    s.state = a[8];
    return s;
}

std::optional<std::size_t> live_ecg_length(std::span<const std::uint8_t> head) {
    if (head.size() < kLiveEcgHeadBytes || head[1] != irlink::kCmdLiveEcg) return std::nullopt;
    // Byte 0 is the total length of the whole answer, the three head bytes included.
    const std::size_t n = head[0];
    // Below 4 there is not even the last byte: as malformed as too long.
    if (n > kLiveEcgMaxBytes || n < 4) return std::nullopt;
    return n;
}

std::optional<LiveEcgBlock> parse_live_ecg(std::span<const std::uint8_t> a) {
    const auto n = live_ecg_length(a);
    if (!n || a.size() < *n) return std::nullopt;
    LiveEcgBlock b;
    b.gain = a[2];
    // For example, n = 20 gives (20 - 4) / 4 = 4 pairs read from bytes 3..18, and byte 19 is left
    // alone. An n of 4 to 7 gives no pairs at all, but the block still carries its gain.
    const std::size_t pairs = (*n - 4) / 4;
    for (std::size_t p = 0; p < pairs; ++p) {
        const std::size_t at = kLiveEcgHeadBytes + 4 * p;
        b.pairs.push_back({std::uint16_t(u16_at(a, at)), std::uint16_t(u16_at(a, at + 2))});
    }
    return b;
}

std::optional<PatientIdentity> parse_patient_read(std::span<const std::uint8_t> a) {
    // Byte 0 must repeat the fixed length of 60.
    if (a.size() != kPatientAnswerBytes || a[0] != kPatientAnswerBytes) return std::nullopt;
    if (a[1] != irlink::kCmdPatientRead && a[1] != irlink::kCmdPatientWrite) return std::nullopt;
    PatientIdentity p;
    p.name = text_at(a.subspan(2, 30));
    p.birth_day = a[32];
    p.birth_month = a[33];
    p.birth_year = u16_at(a, 34);
    return p;
}

std::optional<PatientArea> parse_patient_area(std::span<const std::uint8_t> a) {
    if (a.size() != kPatientAnswerBytes) return std::nullopt;
    PatientArea area;
    // Only bytes 1..10 decide whether the area is empty; any other byte there that is not 0xFF
    // makes the area count as filled.
    area.empty = std::all_of(a.begin() + 1, a.begin() + 11, [](auto b) { return b == 0xFF; });
    if (area.empty) return area;
    // The name is taken from at most bytes 1..30, and ends early at a zero byte.
    area.patient.name = text_at(a.subspan(1, 30));
    area.patient.birth_day = a[38];
    area.patient.birth_month = a[40];
    area.patient.birth_year = u16_at(a, 42);
    return area;
}

} // namespace hookup
