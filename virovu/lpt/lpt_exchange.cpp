#include "lpt_exchange.h"

namespace virovu::lpt {

LptExchange::LptExchange(plat::PortIo& io, std::uint16_t base, LptMode mode,
                         std::chrono::milliseconds wait_limit)
    : io_(io), base_(base), mode_(mode), wait_limit_(wait_limit) {}

// The control register is written only when it changes: a run of received
// bytes leaves bits 3 and 5 set and costs no write for them.
void LptExchange::control(std::uint8_t value) {
    if (control_written_ && value == control_) return;
    control_ = value;
    control_written_ = true;
    io_.out8(base_ + kControlOffset, value);
}

// Polls the handshake line until it is `set` (or clear); the clock is asked
// only after a first miss, so an answering recorder costs one status read.
bool LptExchange::wait_handshake(bool set, int error_code) {
    using Clock = std::chrono::steady_clock;
    if (((status() & kStatusHandshake) != 0) == set) return true;
    const auto deadline = Clock::now() + wait_limit_;
    for (;;) {
        if (((status() & kStatusHandshake) != 0) == set) return true;
        if (io_.lost() || Clock::now() >= deadline) break;
    }
    last_error_ = error_code;
    control(control_ & ~kControlStrobe);
    io_.out8(base_, 0xFF);
    return false;
}

bool LptExchange::send_byte(std::uint8_t b) {
    control(control_ & ~kControlReceive);
    if (mode_ == LptMode::Lcd && !wait_handshake(false, 1)) return false;
    const std::uint8_t nibbles[2] = {static_cast<std::uint8_t>(b << 4),
                                     static_cast<std::uint8_t>(b & 0xF0)};
    const int codes[2][2] = {{2, 3}, {4, 5}};
    for (int i = 0; i < 2; ++i) {
        io_.out8(base_, nibbles[i]);
        control(control_ | kControlStrobe);
        if (!wait_handshake(true, codes[i][0])) return false;
        control(control_ & ~kControlStrobe);
        if (!wait_handshake(false, codes[i][1])) return false;
        ++handshakes_;
    }
    io_.out8(base_, 0xFF);
    return true;
}

std::optional<std::uint8_t> LptExchange::receive_byte() {
    control(control_ | kControlReceive);
    if (!wait_handshake(true, 6)) return std::nullopt;
    // The nibble is read again after the handshake line was seen: the data
    // lines of a slow box may settle a little after it.
    const std::uint8_t low = status_nibble(status());
    control(control_ | kControlStrobe);
    if (!wait_handshake(false, 7)) return std::nullopt;
    std::uint8_t high = 0;
    if (mode_ == LptMode::Lcd) {
        // The LCD recorder shows each nibble for a full strobe cycle.
        control(control_ & ~kControlStrobe);
        ++handshakes_;
        if (!wait_handshake(true, 8)) return std::nullopt;
        high = status_nibble(status());
        control(control_ | kControlStrobe);
        if (!wait_handshake(false, 9)) return std::nullopt;
    } else {
        high = status_nibble(status());
    }
    control(control_ & ~kControlStrobe);
    ++handshakes_;
    return static_cast<std::uint8_t>(low | (high << 4));
}

std::uint8_t LptExchange::byte_from(std::uint8_t data, std::uint8_t status) const {
    return static_cast<std::uint8_t>((data & 0xF0) | status_nibble(status));
}

std::optional<std::uint16_t> LptExchange::receive_word() {
    control(control_ | kControlReceive);
    if (!wait_handshake(true, 6)) return std::nullopt;
    const std::uint8_t low = byte_from(io_.in8(base_), status());
    control(control_ | kControlStrobe);
    if (!wait_handshake(false, 7)) return std::nullopt;
    const std::uint8_t high = byte_from(io_.in8(base_), status());
    control(control_ & ~kControlStrobe);
    ++handshakes_;
    return static_cast<std::uint16_t>(low | (high << 8));
}

bool LptExchange::command(std::uint8_t c) {
    return send_byte(kCommandLead) && send_byte(c) && send_byte(static_cast<std::uint8_t>(c + 1));
}

LptMode detect_lpt_mode(plat::PortIo& io, std::uint16_t base) {
    const std::uint16_t ctl = base + kControlOffset;
    const std::uint8_t saved = io.in8(ctl);
    io.out8(ctl, saved | kControlReverse);
    bool differs = false;
    for (int bit = 0; bit < 8; ++bit) {
        const auto v = static_cast<std::uint8_t>(1u << bit);
        io.out8(base, v);
        if (io.in8(base) != v) differs = true;
    }
    io.out8(ctl, saved & ~kControlReverse);
    return differs ? LptMode::Bidirectional : LptMode::Nibble;
}

} // namespace virovu::lpt
