#include "link/port.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace irlink {

namespace {

// HOLTER_LINK_TIMEOUT_SCALE (1..100, default 1) multiplies the constant part
// of the read time-out for lines whose answers start late: a USB
// adapter's latency, or the recorder simulator on a busy machine. The per-byte
// part and the protocol are unchanged.
int timeout_scale() {
    const char* text = std::getenv("HOLTER_LINK_TIMEOUT_SCALE");
    if (!text) return 1;
    const int scale = std::atoi(text);
    return scale >= 1 && scale <= 100 ? scale : 1;
}

} // namespace

// Read: the line's interval limit and its time-out in all; write: 10 ms per
// byte. DTR on (the adapter listens to the recorder side while DTR is high),
// RTS off, then 100 ms for the adapter to settle.
bool SerialLinkPort::open(int com_number) {
    if (!port_.open_com(com_number)) return false;
    const int scale = timeout_scale();
    port_.set_timeouts({timeout_.interval_ms * scale, timeout_.per_byte_ms, timeout_.constant_ms * scale},
                       {10, 0});
    if (!port_.set_baud(115200)) {
        port_.close();
        return false;
    }
    port_.set_rts(false);
    port_.set_dtr(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return true;
}

} // namespace irlink
