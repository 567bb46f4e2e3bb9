#pragma once
// Little-endian fields in byte buffers: the one place that spells out the
// byte order of the recording file's u16, u24 and u32 fields (and of the
// other files and frames the programs read and write).
#include <algorithm>
#include <cstdint>

namespace rec::detail {

inline std::uint32_t get_u16(const std::uint8_t* p) {
    return p[0] | (std::uint32_t{p[1]} << 8);
}
inline std::uint32_t get_u24(const std::uint8_t* p) {
    return p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
}
inline std::uint32_t get_u32(const std::uint8_t* p) {
    return get_u24(p) | (std::uint32_t{p[3]} << 24);
}
inline void put_u16(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put_u24(std::uint8_t* p, std::uint32_t v) {
    put_u16(p, v);
    p[2] = static_cast<std::uint8_t>(v >> 16);
}
inline void put_u32(std::uint8_t* p, std::uint32_t v) {
    put_u24(p, v);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Fields of any width up to 8 bytes.
inline std::uint64_t get_le(const std::uint8_t* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | p[i];
    return v;
}
inline void put_le(std::uint8_t* p, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        p[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Saturated at the field's width: a count too large for its field is
// stored as the field's maximum, never wrapped.
inline void put_u16_sat(std::uint8_t* p, std::uint64_t v) {
    put_le(p, std::min<std::uint64_t>(v, 0xFFFFu), 2);
}
inline void put_u24_sat(std::uint8_t* p, std::uint64_t v) {
    put_le(p, std::min<std::uint64_t>(v, 0xFFFFFFu), 3);
}
inline void put_u32_sat(std::uint8_t* p, std::uint64_t v) {
    put_le(p, std::min<std::uint64_t>(v, 0xFFFFFFFFu), 4);
}

} // namespace rec::detail
