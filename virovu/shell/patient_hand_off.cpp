#include "patient_hand_off.h"

#include <common/le_bytes.h>

#include <algorithm>

namespace virovu {

namespace {

// Offsets in the patient record.
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kSexOffset = 37;
constexpr std::size_t kHeightOffset = 39;
constexpr std::size_t kWeightOffset = 41;
constexpr std::size_t kBirthDayOffset = 242;
constexpr std::size_t kBirthMonthOffset = 244;
constexpr std::size_t kBirthYearOffset = 246;
constexpr std::size_t kIndicationsOffset = 248;
constexpr std::size_t kTextBytes = 30;

std::uint16_t u16_at(const std::array<std::uint8_t, 532>& r, std::size_t off) {
    return static_cast<std::uint16_t>(rec::detail::get_u16(&r[off]));
}

void put_u16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.resize(out.size() + 2);
    rec::detail::put_u16(&out[out.size() - 2], v);
}

} // namespace

std::vector<std::uint8_t> format_patf(const std::array<std::uint8_t, 532>& r) {
    std::vector<std::uint8_t> out(r.begin() + kNameOffset, r.begin() + kNameOffset + kTextBytes);
    put_u16(out, u16_at(r, kBirthYearOffset));
    put_u16(out, u16_at(r, kBirthMonthOffset));
    put_u16(out, u16_at(r, kBirthDayOffset));
    put_u16(out, u16_at(r, kSexOffset) == 1 ? 0 : 1); // the record says 1 = male
    put_u16(out, u16_at(r, kHeightOffset));
    put_u16(out, u16_at(r, kWeightOffset));
    out.insert(out.end(), r.begin() + kIndicationsOffset,
               r.begin() + kIndicationsOffset + kTextBytes);
    return out;
}

} // namespace virovu
