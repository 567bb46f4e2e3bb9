/*
 * Runs the adapter handshake once: it purges the line, lowers DTR, sends every register write and
 * then the check-register read, each followed by a read of its answer and a 10 ms pause, and
 * finally sends the 115200 speed frame before raising DTR. All answers share one 4-byte buffer,
 * and only the speed frame's answer decides the result.
 */
#include "link/adapter.h"

#include "link/frames.h"

#include <array>

namespace irlink {

bool connect_adapter_once(LinkPort& port, const ConnectTiming& timing,
                          const std::function<void(int)>& sleep_ms) {
    std::array<std::uint8_t, 4> answer{};
    port.purge(plat::SerialPurge::both);
    port.set_dtr(false);
    sleep_ms(timing.after_dtr_off_ms);
    for (const auto& w : adapter_programming()) {
        port.write(adapter_write_reg(w.reg, w.value));
        port.read(std::span(answer).first(3));
        sleep_ms(10);
    }
    port.write(adapter_read_reg(kAdapterCheckRegister));
    port.read(std::span(answer).first(4));
    sleep_ms(10);
    port.write(adapter_set_speed(kSpeed115200));
    const std::size_t n = port.read(std::span(answer).first(3));
    if (timing.before_dtr_on_ms > 0) sleep_ms(timing.before_dtr_on_ms);
    port.set_dtr(true);
    if (timing.after_dtr_on_ms > 0) sleep_ms(timing.after_dtr_on_ms);
    // Only the n bytes actually read are checked, so an answer cut short or never received fails
    // is_ack; the answers to the earlier frames are never checked.
    return is_ack(std::span(answer).first(n));
}

} // namespace irlink
