#pragma once
// The PC's frames to the infrared adapter and the recorder, and the checks
// of their answers, for the download (recpull) and the preparation (hookup). Frame: length byte (whole frame), command, arguments,
// checksum = sum of all bytes before it modulo 256.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace irlink {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kSpeed115200 = 10;
inline constexpr std::uint8_t kSpeed230400 = 11;
inline constexpr std::uint8_t kSpeed460800 = 12;

std::uint8_t checksum8(std::span<const std::uint8_t> bytes);

Bytes adapter_write_reg(std::uint8_t reg, std::uint8_t value); // 05 18 r v s
Bytes adapter_read_reg(std::uint8_t reg);                      // 04 19 r s
Bytes adapter_set_speed(std::uint8_t code);                    // 05 1A 00 c s
Bytes rec_info();                                              // 03 F0 F3
Bytes rec_read_at(std::uint32_t address);                      // 07 F1 x0 x1 x2 x3 s
Bytes rec_read_next();                                         // 03 F2 F5
Bytes rec_finish();                                            // 03 F3 F6
Bytes rec_live_ecg();                                          // 03 10 13
Bytes rec_status();                                            // 03 11 14
Bytes rec_start();                                             // 03 12 15
Bytes rec_patient_read();                                      // 03 13 16

// Command bytes of the preparation frames (byte 1 of frame and answer).
inline constexpr std::uint8_t kCmdLiveEcg = 0x10;
inline constexpr std::uint8_t kCmdStatus = 0x11;
inline constexpr std::uint8_t kCmdPatientRead = 0x13;
inline constexpr std::uint8_t kCmdPatientWrite = 0x14;
// Where the recorder keeps the patient it was prepared for.
inline constexpr std::uint32_t kPatientAreaAddress = 0x7E0000;

// The 16 register writes that program the adapter, in order; a read of
// register 0x0B follows them.
struct RegisterWrite {
    std::uint8_t reg;
    std::uint8_t value;
};
std::span<const RegisterWrite> adapter_programming();
inline constexpr std::uint8_t kAdapterCheckRegister = 0x0B;

// 03 05 08, exactly.
bool is_ack(std::span<const std::uint8_t> answer);

struct RecorderInfo {
    std::uint64_t memory_bytes = 0; // a1 + a2<<8 + (a3 & 0x7F)<<16 + a4<<24
    std::uint32_t block_bytes =
        0; // L: (a5 + a6<<8) - 2 data bytes per block answer, 0 when below 1
    // Bit 7 of a3. It is also where bit 23 of a memory of 8 MiB or more
    // would go, so with it set the memory may be 8 MiB larger than
    // memory_bytes says.
    bool size_flag = false;
    std::uint64_t block_count() const {
        return block_bytes ? (memory_bytes + block_bytes - 1) / block_bytes : 0;
    }
};

// The REC_INFO answer a0..a7: valid when exactly 8 bytes and a7 is the sum of a0..a6.
std::optional<RecorderInfo> parse_info_answer(std::span<const std::uint8_t> answer);

// A block answer h, L data bytes, checksum of h and the data: valid only
// with exactly L + 2 bytes and a matching checksum.
bool block_answer_valid(std::span<const std::uint8_t> answer, std::uint32_t block_bytes);

} // namespace irlink
