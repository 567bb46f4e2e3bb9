/*
 * Tells whether the infrared box is on a COM port, trying three methods in order. With direct port
 * I/O and a known UART base it toggles RTS in the modem control register and watches the RI bit;
 * failing that it does the same through the serial driver's modem lines; and when the device has
 * no modem lines it runs the adapter handshake once over the already open port. The result also
 * names the method that decided it.
 */
#include "link/box_test.h"

#include <array>

namespace irlink {

namespace {

// The usual PC I/O base addresses of COM1..COM4, indexed from 0.
constexpr std::array<std::uint16_t, 4> kUartBases = {0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr std::uint16_t kModemControl = 4;
constexpr std::uint16_t kModemStatus = 6;
// RTS is bit 1 of the modem control register and RI is bit 6 of the modem status register on a
// standard PC UART.
constexpr std::uint8_t kMcrRts = 0x02;
constexpr std::uint8_t kMsrRing = 0x40;
constexpr int kRiSettleMs = 200;

// RTS on, wait, RI; RTS off, wait, RI; the register as it was.
bool ring_follows_rts_registers(plat::PortIo& io, std::uint16_t base,
                                const std::function<void(int)>& sleep_ms) {
    // The modem control register is saved before RTS is toggled and written back at the end, so
    // the other bits, and RTS itself, are left as they were.
    const std::uint8_t saved = io.in8(base + kModemControl);
    io.out8(base + kModemControl, saved | kMcrRts);
    sleep_ms(kRiSettleMs);
    const bool first = io.in8(base + kModemStatus) & kMsrRing;
    io.out8(base + kModemControl, saved & ~kMcrRts);
    sleep_ms(kRiSettleMs);
    const bool second = io.in8(base + kModemStatus) & kMsrRing;
    io.out8(base + kModemControl, saved);
    // Present only when RI differs between RTS on and RTS off; an RI line stuck high or stuck low
    // counts as absent.
    return first != second;
}

// The same through the driver; nothing when the device has no modem lines.
std::optional<bool> ring_follows_rts_lines(plat::SerialPort& port,
                                           const std::function<void(int)>& sleep_ms) {
    // A first status read checks that the device has modem lines at all; the reads after each RTS
    // change can still fail, and either failure gives nullopt too.
    if (!port.modem_status()) return std::nullopt;
    port.set_rts(true);
    sleep_ms(kRiSettleMs);
    const auto first = port.modem_status();
    port.set_rts(false);
    sleep_ms(kRiSettleMs);
    const auto second = port.modem_status();
    if (!first || !second) return std::nullopt;
    return first->ring != second->ring;
}

// The serial port as the adapter sequence wants it, over an open SerialPort.
class BorrowedPort : public LinkPort {
  public:
    explicit BorrowedPort(plat::SerialPort& port) : port_(port) {}
    // The SerialPort stays owned by the caller: open only reports whether it is already open, and
    // close does nothing.
    bool open(int) override { return port_.is_open(); }
    void close() override {}
    bool set_baud(std::uint32_t baud) override { return port_.set_baud(baud); }
    void set_dtr(bool on) override { port_.set_dtr(on); }
    void purge(plat::SerialPurge what) override { port_.purge(what); }
    std::size_t write(std::span<const std::uint8_t> b) override {
        return port_.write(b.data(), b.size());
    }
    std::size_t read(std::span<std::uint8_t> into) override {
        return port_.read(into.data(), into.size());
    }
    std::string last_error() const override { return port_.last_error(); }

  private:
    plat::SerialPort& port_;
};

} // namespace

std::optional<std::uint16_t> uart_base(int com_index) {
    if (com_index < 0 || com_index >= int(kUartBases.size())) return std::nullopt;
    return kUartBases[std::size_t(com_index)];
}

BoxTestResult irda_box_test(int com_index, plat::PortIo* direct_io,
                            const std::function<void(int)>& sleep_ms) {
    plat::SerialPort port;
    // Index 0 opens COM1; a port that cannot be opened is reported as busy, not as absent.
    if (com_index < 0 || !port.open_com(com_index + 1)) return {kBoxPortBusy, ""};
    const auto base = uart_base(com_index);
    // Direct I/O is used only for indexes 0..3, which have a base address; higher ports fall
    // through to the modem-line test.
    if (direct_io && base)
        return {ring_follows_rts_registers(*direct_io, *base, sleep_ms) ? kBoxPresent : kBoxAbsent,
                "uart registers"};
    if (const auto lines = ring_follows_rts_lines(port, sleep_ms))
        return {*lines ? kBoxPresent : kBoxAbsent, "modem lines"};
    // Reads for the handshake use the preparation per-byte and constant time-outs, so the adapter
    // gets that longer time to answer.
    port.set_timeouts({0, kPreparationReadTimeout.per_byte_ms, kPreparationReadTimeout.constant_ms},
                      {10, 0});
    BorrowedPort link(port);
    // The preparation timing waits 100 ms after DTR goes low and 100 ms after it goes high again,
    // with no wait before it is raised.
    const bool answered = connect_adapter_once(link, kPreparationConnectTiming, sleep_ms);
    return {answered ? kBoxPresent : kBoxAbsent, "adapter answer"};
}

} // namespace irlink
