#pragma once
// Direct port I/O (Super-I/O index and data ports, parallel-port and UART
// registers) behind one interface.
//
// Two backends reach real hardware:
//  - the parallel-port driver (ppdev): /dev/parportN, claimed with PPCLAIM and
//    driven with PPWDATA/PPRDATA, PPRSTATUS, PPWCONTROL/PPRCONTROL and
//    PPDATADIR. The supported way on Linux: no root and no ioperm, only read
//    and write access to the device (the "lp" group on Debian). It serves the
//    three registers of one parallel port (base, base + 1, base + 2).
//  - direct port access with ioperm, described next; opt-in.
//
// Direct (ioperm) port access happens only when BOTH hold:
//   1. the workstation was told to allow it: the environment variable
//      HOLTER_DIRECT_IO=1, or a file "direct_io.allow" in the program
//      directory (its content is not read);
//   2. the process may use ioperm() for the ports asked for (root or
//      CAP_SYS_RAWIO, x86 only).
// Otherwise open_direct_port_io() answers "no direct I/O" (nullptr) and the
// programs behave as on systems that refuse direct I/O. The default on every
// machine is no direct I/O.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class PortIo {
  public:
    virtual ~PortIo() = default;
    virtual std::uint8_t in8(std::uint16_t port) = 0;
    virtual void out8(std::uint16_t port, std::uint8_t value) = 0;
    // True once the device behind the ports went away (a USB parallel
    // adapter pulled out, the driver unloaded): every later access fails.
    virtual bool lost() const { return false; }
};

// The parallel ports of this machine: "/dev/parport0", "/dev/parport1", ...
// in number order, as the ppdev driver shows them (empty without it).
// HOLTER_PARPORT_DIR names another directory to look in (tests).
std::vector<std::string> parallel_port_devices();

// The device of "LPT<lpt_index + 1>": /dev/parport<lpt_index>, unless the
// environment variable HOLTER_LPT<n> (n = lpt_index + 1) names another.
std::string parallel_port_device(int lpt_index);

// True when this process may open `device` for reading and writing (the
// ppdev backend's one requirement). Claiming is not tried: PPCLAIM waits
// while another driver (a printer's) holds the port.
bool parallel_port_accessible(const std::string& device);

// The three registers of the parallel port whose data register is at
// `base`, through ppdev on `device`; nullptr when the device cannot be
// opened or claimed (missing, no permission, held by another program).
std::unique_ptr<PortIo> open_ppdev_port_io(const std::string& device, std::uint16_t base);

// The parallel port LPT<lpt_index + 1> with its registers at `base`: ppdev
// first, then opt-in direct I/O; nullptr when neither backend may drive it.
std::unique_ptr<PortIo> open_parallel_port_io(int lpt_index, std::uint16_t base);

// True when the user opted in to direct port I/O (see above); says nothing
// about whether the process may actually do it.
bool direct_io_enabled();
// The same with the program directory given (tests).
bool direct_io_enabled(const std::string& program_dir);

// Access to the ports first .. first + count - 1, or nullptr ("no direct
// I/O") when not enabled or not permitted. The ports are released when the
// returned object is destroyed.
std::unique_ptr<PortIo> open_direct_port_io(std::uint16_t first, std::uint16_t count);

// A simulated port device for tests. Every access is logged; a port without
// a handler reads back the last value written (0xFF before any write).
class SimulatedPortIo : public PortIo {
  public:
    struct Access {
        bool write;
        std::uint16_t port;
        std::uint8_t value;
    };
    using ReadHandler = std::function<std::uint8_t(std::uint16_t port)>;
    using WriteHandler = std::function<void(std::uint16_t port, std::uint8_t value)>;

    // Handlers for one port; either may be empty.
    void attach(std::uint16_t port, ReadHandler on_read, WriteHandler on_write);

    std::uint8_t in8(std::uint16_t port) override;
    void out8(std::uint16_t port, std::uint8_t value) override;

    const std::vector<Access>& log() const { return log_; }
    // Long runs (a whole download) keep no log.
    void set_logging(bool on) { logging_ = on; }
    // The device vanishes: from now on lost() is true.
    void set_lost(bool lost) { lost_ = lost; }
    bool lost() const override { return lost_; }

  private:
    std::map<std::uint16_t, std::pair<ReadHandler, WriteHandler>> handlers_;
    std::map<std::uint16_t, std::uint8_t> latched_;
    std::vector<Access> log_;
    bool logging_ = true;
    bool lost_ = false;
};

} // namespace plat
