#pragma once
// The byte exchange of the 4-bit handshake on the parallel port, PC side.
// Every wait for the recorder's handshake line (status bit 7) is limited to
// 100 ms; a time-out remembers its error code (1..9, which wait), drops the
// strobe and sets the data register to 0xFF.
#include "lpt_registers.h"

#include <platform/port_io.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace virovu::lpt {

class LptExchange {
  public:
    LptExchange(plat::PortIo& io, std::uint16_t base, LptMode mode,
                std::chrono::milliseconds wait_limit = std::chrono::milliseconds(100));

    // The byte goes out as two nibbles on data bits 4-7, low nibble first.
    bool send_byte(std::uint8_t b);
    std::optional<std::uint8_t> receive_byte();
    // Bidirectional mode: two bytes per handshake, low byte first.
    std::optional<std::uint16_t> receive_word();
    // Command c: the bytes 1, c and (c + 1) mod 256.
    bool command(std::uint8_t c);

    LptMode mode() const { return mode_; }
    // Code of the last time-out (0: none yet).
    int last_error() const { return last_error_; }
    // Handshakes completed (one per nibble moved, or per word in bidirectional mode).
    std::uint64_t handshakes() const { return handshakes_; }
    bool port_lost() const { return io_.lost(); }

  private:
    bool wait_handshake(bool set, int error_code);
    void control(std::uint8_t value);
    std::uint8_t status() { return io_.in8(base_ + kStatusOffset); }
    std::uint8_t byte_from(std::uint8_t data, std::uint8_t status) const;

    plat::PortIo& io_;
    std::uint16_t base_;
    LptMode mode_;
    std::chrono::milliseconds wait_limit_;
    std::uint8_t control_ = 0;
    bool control_written_ = false;
    int last_error_ = 0;
    std::uint64_t handshakes_ = 0;
};

// LPT mode detection: with the data lines switched to inputs, a
// bidirectional port no longer reads back what was written.
LptMode detect_lpt_mode(plat::PortIo& io, std::uint16_t base);

} // namespace virovu::lpt
