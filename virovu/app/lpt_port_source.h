#pragma once
// The parallel port a download talks to: the real port LPT<n> (ppdev, or
// opt-in direct I/O), or, when HOLTER_LPT_SIM names a memory image (for
// example a virovu.mem made by `vmemtool synth`), the simulated older
// recorder serving that image on a simulated port device. HOLTER_LPT_SIM_FAULTS
// adds the simulator's faults ("stop_in_block=3", see lptsim).
#include <platform/port_io.h>

#include <memory>
#include <string>

namespace lptsim {
class OlderRecorderSim;
}

namespace virovu {

struct LptPortSource {
    std::unique_ptr<plat::PortIo> io;
    std::unique_ptr<lptsim::OlderRecorderSim> sim; // with the simulated port only
    std::uint16_t base = 0;
    std::string error; // why there is no port
    LptPortSource();
    ~LptPortSource();
    LptPortSource(LptPortSource&&) noexcept;
    LptPortSource& operator=(LptPortSource&&) noexcept;
};

// `recorder_kind` 0 gives the simulated LCD recorder.
LptPortSource open_lpt_port(int lpt_index, int recorder_kind);

} // namespace virovu
