#pragma once
// Is the infrared box on the COM port? The box answers a change of RTS on
// its ring-indicator line. With direct port I/O the UART's registers are
// used (modem control at base + 4, modem status at base + 6); without it the
// same is done through the serial driver's modem lines. A line with no modem
// lines at all (a pseudo-terminal, some USB adapters) cannot show RI: there
// the box is asked for itself, by the adapter programming sequence, which
// only a present box acknowledges.
#include "link/adapter.h"
#include "platform/port_io.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace irlink {

inline constexpr int kBoxPresent = 1;
inline constexpr int kBoxAbsent = -1;
inline constexpr int kBoxPortBusy = -2;

// UART base addresses of COM1..COM4; nothing for other indexes.
std::optional<std::uint16_t> uart_base(int com_index);

struct BoxTestResult {
    int result = kBoxAbsent;  // kBoxPresent, kBoxAbsent or kBoxPortBusy
    const char* method = "";  // "uart registers", "modem lines" or "adapter answer"
};

// `direct_io` covers the UART's eight registers, or is nullptr (no direct
// I/O). `sleep_ms` does the two 200 ms waits.
BoxTestResult irda_box_test(int com_index, plat::PortIo* direct_io,
                            const std::function<void(int)>& sleep_ms);

} // namespace irlink
