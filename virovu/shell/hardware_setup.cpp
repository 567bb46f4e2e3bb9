/*
 * Turns a recorder kind into the dialog's enabled groups, decides whether OK may be accepted,
 * fills in unused port choices before storing, and lists this machine's COM and LPT ports.
 * setup_complete builds on setup_enables, and stored_choice is meant for a choice that
 * setup_complete passed.
 */
#include "hardware_setup.h"

#include <platform/port_io.h>
#include <platform/serial_port.h>

#include <unistd.h>

namespace virovu {

namespace {

constexpr int kComPorts = 4;
constexpr int kLptPorts = 3;

// Presence only means the path exists (access with F_OK), and an empty device path counts as
// absent.
bool exists(const std::string& path) {
    return !path.empty() && ::access(path.c_str(), F_OK) == 0;
}

} // namespace

SetupEnables setup_enables(const HardwareChoice& c) {
    SetupEnables e;
    e.lpt_group = c.recorder_kind == 0 || c.recorder_kind == 1;
    e.com_group = c.recorder_kind == 1 || c.recorder_kind == 2;
    e.auto_speed = c.recorder_kind == 2;
    // Taken from no_auto_speed alone, whatever the kind.
    e.auto_speed_ticked = c.no_auto_speed == 0;
    return e;
}

bool setup_cancel_allowed(const HardwareChoice& at_opening) {
    return at_opening.com_index >= 0;
}

// Kind 0 with LPT 1 and no COM passes, while kind 2 without a COM port fails. For every kind
// no_auto_speed must be 0 or 1.
bool setup_complete(const HardwareChoice& c) {
    if (c.recorder_kind < 0 || c.recorder_kind > 2) return false;
    const SetupEnables e = setup_enables(c);
    const bool com_ok = c.com_index >= 0 && c.com_index < kComPorts;
    const bool lpt_ok = c.lpt_index >= 0 && c.lpt_index < kLptPorts;
    return (com_ok || !e.com_group) && (lpt_ok || !e.lpt_group) &&
           (c.no_auto_speed == 0 || c.no_auto_speed == 1);
}

// Sets any index outside its range to 0 without looking at the kind, so an unused LPT choice of -1
// is stored as LPT1.
HardwareChoice stored_choice(HardwareChoice c) {
    if (c.com_index < 0 || c.com_index >= kComPorts) c.com_index = 0;
    if (c.lpt_index < 0 || c.lpt_index >= kLptPorts) c.lpt_index = 0;
    return c;
}

std::vector<PortEntry> com_port_entries(const std::string& program_dir) {
    std::vector<PortEntry> list;
    for (int i = 0; i < kComPorts; ++i) {
        // Port numbers given to serial_device_path count from 1, while the list positions count
        // from 0.
        PortEntry e{"COM" + std::to_string(i + 1), plat::serial_device_path(i + 1, program_dir),
                    false};
        e.present = exists(e.device);
        list.push_back(std::move(e));
    }
    return list;
}

std::vector<PortEntry> lpt_port_entries() {
    std::vector<PortEntry> list;
    for (int i = 0; i < kLptPorts; ++i) {
        PortEntry e{"LPT" + std::to_string(i + 1), plat::parallel_port_device(i), false};
        e.present = exists(e.device);
        list.push_back(std::move(e));
    }
    return list;
}

std::string port_entry_label(const PortEntry& e) {
    std::string label = e.name + "  " + e.device;
    if (!e.present) label += "  (not found)";
    return label;
}

} // namespace virovu
