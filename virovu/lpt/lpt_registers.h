#pragma once
// The parallel port as the older recorders' infrared box uses it: register
// addresses and the bits of the 4-bit handshake.
#include <cstdint>

namespace virovu::lpt {

// Data register of LPT1..LPT3; status at base + 1, control at base + 2.
inline constexpr std::uint16_t kLptBase[3] = {0x378, 0x278, 0x3BC};
inline constexpr std::uint16_t kStatusOffset = 1;
inline constexpr std::uint16_t kControlOffset = 2;

inline constexpr std::uint8_t kStatusHandshake = 0x80; // status bit 7
inline constexpr int kStatusNibbleShift = 3;           // status bits 3-6 carry a nibble
inline constexpr std::uint8_t kControlStrobe = 0x01;   // control bit 0
inline constexpr std::uint8_t kControlSelect = 0x08;   // control bit 3
inline constexpr std::uint8_t kControlReverse = 0x20;  // control bit 5: data lines are inputs
inline constexpr std::uint8_t kControlReceive = kControlSelect | kControlReverse;

// The nibble on status bits 3-6.
inline constexpr std::uint8_t status_nibble(std::uint8_t status) {
    return static_cast<std::uint8_t>((status >> kStatusNibbleShift) & 0x0F);
}

// LPT mode of the port: 0 the LCD recorder's exchange, 1 nibble mode,
// 2 bidirectional mode.
enum class LptMode { Lcd = 0, Nibble = 1, Bidirectional = 2 };

// Recorder commands (sent as 1, c, c + 1).
inline constexpr std::uint8_t kCmdRepeat = 10;
inline constexpr std::uint8_t kCmdStart = 15;
inline constexpr std::uint8_t kCmdProbe = 86;
inline constexpr std::uint8_t kCmdNextBlockNibble = 149;
inline constexpr std::uint8_t kCmdNextBlockWord = 150;
inline constexpr std::uint8_t kCommandLead = 1;

inline constexpr std::uint32_t kBlockBytes = 32768;

} // namespace virovu::lpt
