#include "link/frames.h"

#include <array>

namespace irlink {

std::uint8_t checksum8(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t b : bytes)
        sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

namespace {

// Length byte in front, checksum behind.
Bytes frame(std::initializer_list<std::uint8_t> body) {
    Bytes f;
    f.reserve(body.size() + 2);
    f.push_back(static_cast<std::uint8_t>(body.size() + 2));
    f.insert(f.end(), body);
    f.push_back(checksum8(f));
    return f;
}

constexpr std::array<RegisterWrite, 16> programming = {{
    {0x09, 0x80},
    {0x0C, 0x80},
    {0x0A, 0x06},
    {0x0B, 0xC1},
    {0x08, 0x34},
    {0x03, 0x80},
    {0x02, 0x27},
    {0x03, 0x00},
    {0x01, 0x80},
    {0x09, 0x00},
    {0x0A, 0x3C},
    {0x0B, 0x00},
    {0x0C, 0x41},
    {0x0D, 0x00},
    {0x0F, 0x40},
    {0x04, 0x08},
}};

} // namespace

Bytes adapter_write_reg(std::uint8_t reg, std::uint8_t value) {
    return frame({0x18, reg, value});
}
Bytes adapter_read_reg(std::uint8_t reg) {
    return frame({0x19, reg});
}
Bytes adapter_set_speed(std::uint8_t code) {
    return frame({0x1A, 0x00, code});
}
Bytes rec_info() {
    return frame({0xF0});
}
Bytes rec_read_next() {
    return frame({0xF2});
}
Bytes rec_finish() {
    return frame({0xF3});
}
Bytes rec_live_ecg() {
    return frame({kCmdLiveEcg});
}
Bytes rec_status() {
    return frame({kCmdStatus});
}
Bytes rec_start() {
    return frame({0x12});
}
Bytes rec_patient_read() {
    return frame({kCmdPatientRead});
}

Bytes rec_read_at(std::uint32_t address) {
    return frame({0xF1, std::uint8_t(address), std::uint8_t(address >> 8),
                  std::uint8_t(address >> 16), std::uint8_t(address >> 24)});
}

std::span<const RegisterWrite> adapter_programming() {
    return programming;
}

bool is_ack(std::span<const std::uint8_t> answer) {
    return answer.size() == 3 && answer[0] == 0x03 && answer[1] == 0x05 && answer[2] == 0x08;
}

std::optional<RecorderInfo> parse_info_answer(std::span<const std::uint8_t> a) {
    if (a.size() != 8 || checksum8(a.first(7)) != a[7]) return std::nullopt;
    RecorderInfo info;
    // a3 bit 7 is a flag of the recorder, not part of the size.
    info.memory_bytes = std::uint64_t(a[1]) | std::uint64_t(a[2]) << 8 |
                        std::uint64_t(a[3] & 0x7F) << 16 | std::uint64_t(a[4]) << 24;
    info.size_flag = (a[3] & 0x80) != 0;
    const unsigned answer_length = unsigned(a[5]) | unsigned(a[6]) << 8;
    info.block_bytes = answer_length >= 3 ? answer_length - 2 : 0;
    return info;
}

bool block_answer_valid(std::span<const std::uint8_t> answer, std::uint32_t block_bytes) {
    if (block_bytes == 0 || answer.size() != std::size_t(block_bytes) + 2) return false;
    return checksum8(answer.first(answer.size() - 1)) == answer.back();
}

} // namespace irlink
