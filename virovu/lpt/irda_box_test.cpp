/*
 * Looks for the infrared box by toggling RTS and reading RI. The core test works on the abstract
 * ModemLines with an injected sleep, so it can also run on fake lines. The COM wrapper opens a
 * real serial port and adapts it to ModemLines.
 */
#include "irda_box_test.h"

#include <platform/serial_port.h>

#include <chrono>
#include <thread>

namespace virovu::lpt {

namespace {

// Time for the box to echo RTS on RI before the line is read.
constexpr int kSettleMs = 200;

class SerialModemLines : public ModemLines {
  public:
    explicit SerialModemLines(plat::SerialPort& port) : port_(port) {}
    bool set_rts(bool on) override { return port_.set_rts(on); }
    std::optional<bool> ring() override {
        auto s = port_.modem_status();
        // A status that cannot be read becomes no reading, not RI off.
        if (!s) return std::nullopt;
        return s->ring;
    }

  private:
    plat::SerialPort& port_;
};

} // namespace

int irda_box_test(ModemLines* lines, const std::function<void(int ms)>& sleep_ms) {
    if (!lines) return kBoxPortBusy;
    lines->set_rts(true);
    sleep_ms(kSettleMs);
    const std::optional<bool> with_rts = lines->ring();
    lines->set_rts(false);
    sleep_ms(kSettleMs);
    const std::optional<bool> without_rts = lines->ring();
    // An unreadable reading counts as no box, not as a busy port.
    if (!with_rts || !without_rts) return kBoxAbsent;
    // RI must follow RTS: on then off, or the reverse, means present. Equal readings, such as RI
    // stuck on, mean absent.
    return *with_rts != *without_rts ? kBoxPresent : kBoxAbsent;
}

int irda_box_test_on_com(int com_index) {
    plat::SerialPort port;
    // The index is 0-based, so 0 opens COM1. A negative index or a failed open reports the port
    // busy.
    if (com_index < 0 || !port.open_com(com_index + 1)) return kBoxPortBusy;
    SerialModemLines lines(port);
    const int result = irda_box_test(
        &lines, [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    port.close(); // closing restores the lines the driver keeps
    return result;
}

} // namespace virovu::lpt
