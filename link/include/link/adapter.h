#pragma once
// Bringing the infrared adapter up: with DTR low the adapter itself listens;
// the 16 register writes and a register read program it, and the speed frame
// for 115200 baud must be acknowledged (03 05 08). DTR high again hands the
// line to the recorder.
#include "link/port.h"

#include <functional>

namespace irlink {

// The waits around the sequence, which the two programs time differently.
struct ConnectTiming {
    int after_dtr_off_ms = 50;   // before the first frame
    int before_dtr_on_ms = 50;   // after the speed frame's answer
    int after_dtr_on_ms = 0;     // before the recorder is spoken to
};
inline constexpr ConnectTiming kDownloadConnectTiming{50, 50, 0};
inline constexpr ConnectTiming kPreparationConnectTiming{100, 0, 100};

// One attempt, after purging both directions: true when the speed frame was
// acknowledged. Every frame's answer is read (3 bytes, 4 for the register
// read) and followed by a 10 ms pause. `sleep_ms` does every wait.
bool connect_adapter_once(LinkPort& port, const ConnectTiming& timing,
                          const std::function<void(int)>& sleep_ms);

} // namespace irlink
