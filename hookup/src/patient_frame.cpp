#include "patient_frame.h"

#include "link/frames.h"

#include <algorithm>

namespace hookup {

namespace {

int get_u16(std::span<const std::uint8_t> f, std::size_t at) {
    return f[at] | (f[at + 1] << 8);
}

// Characters from `at`, at most `n`, up to a zero byte.
std::string chars(std::span<const std::uint8_t> f, std::size_t at, std::size_t n) {
    const auto from = f.begin() + std::ptrdiff_t(at);
    return std::string(from, std::find(from, from + std::ptrdiff_t(n), std::uint8_t{0}));
}

void put_u16(PatientFrame& f, std::size_t at, int value) {
    f[at] = std::uint8_t(value & 0xFF);
    f[at + 1] = std::uint8_t((value >> 8) & 0xFF);
}

// ID character k (1-based), zero past the end of what was typed.
std::uint8_t id_char(const std::string& id, std::size_t k) {
    return k <= id.size() && k <= kIdNumberChars ? std::uint8_t(id[k - 1]) : 0;
}

} // namespace

PatientFrame build_patient_frame(const PatientEntry& e, const ClockTime& now) {
    PatientFrame f{};
    f[0] = kPatientFrameBytes;
    f[1] = irlink::kCmdPatientWrite;
    // A 24-character name fills its field without a terminator; byte 26 is
    // zero in any case, so a reader stops there.
    std::copy_n(e.name.begin(), std::min(e.name.size(), kNameFieldBytes), f.begin() + 2);
    f[26] = 0;
    for (std::size_t k = 13; k <= 16; ++k)
        f[27 + k - 13] = id_char(e.id_number, k);
    f[31] = id_char(e.id_number, 17);
    f[32] = std::uint8_t(e.birth_day);
    f[33] = std::uint8_t(e.birth_month);
    put_u16(f, 34, e.birth_year);
    f[36] = std::uint8_t(now.day);
    f[37] = std::uint8_t(now.month);
    put_u16(f, 38, now.year);
    f[40] = e.male ? 1 : 0;
    put_u16(f, 41, e.height_cm);
    put_u16(f, 43, e.weight_kg);
    for (std::size_t k = 1; k <= 12; ++k)
        f[45 + k - 1] = id_char(e.id_number, k);
    f[57] = std::uint8_t(now.hour);
    f[58] = std::uint8_t(now.minute);
    f[59] = irlink::checksum8(std::span(f).first(59));
    return f;
}

std::optional<PatientEntry> read_patient_frame(std::span<const std::uint8_t> f) {
    if (f.size() != kPatientFrameBytes || f[0] != kPatientFrameBytes ||
        f[1] != irlink::kCmdPatientWrite || f[59] != irlink::checksum8(f.first(59)))
        return std::nullopt;
    PatientEntry e;
    e.name = chars(f, 2, kNameFieldBytes);
    e.id_number = chars(f, 45, 12);
    if (e.id_number.size() == 12) e.id_number += chars(f, 27, 5);
    e.birth_day = f[32];
    e.birth_month = f[33];
    e.birth_year = get_u16(f, 34);
    e.male = f[40] == 1;
    e.height_cm = get_u16(f, 41);
    e.weight_kg = get_u16(f, 43);
    return e;
}

} // namespace hookup
