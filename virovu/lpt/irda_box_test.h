#pragma once
// The infrared box of the IrDA + LPT recorder hangs on a COM port and echoes
// the port's RTS line on its RI line: the box is there when RI follows a
// change of RTS.
#include <functional>
#include <optional>

namespace virovu::lpt {

inline constexpr int kBoxPresent = 1;
inline constexpr int kBoxAbsent = -1;
inline constexpr int kBoxPortBusy = -2;

// The two modem lines of an open port.
class ModemLines {
  public:
    virtual ~ModemLines() = default;
    virtual bool set_rts(bool on) = 0;
    virtual std::optional<bool> ring() = 0; // nothing when the status cannot be read
};

// RTS on, 200 ms, RI; RTS off, 200 ms, RI: kBoxPresent when the two RI
// readings differ, else kBoxAbsent. `lines` null: the port could not be
// opened (kBoxPortBusy).
int irda_box_test(ModemLines* lines, const std::function<void(int ms)>& sleep_ms);

// The test on COM<com_index + 1> through the serial layer's port map.
int irda_box_test_on_com(int com_index);

} // namespace virovu::lpt
