#pragma once
// The hardware setup dialog's logic (203): which groups are enabled for a
// recorder kind, the port lists of this machine, and what OK stores.
#include <string>
#include <vector>

namespace virovu {

// What the dialog shows and returns.
struct HardwareChoice {
    int recorder_kind = 2; // 0 LCD display, 1 IrDA + LPT, 2 fast IrDA
    int com_index = -1;    // 0..3 for COM1..COM4, -1 not chosen
    int lpt_index = -1;    // 0..2 for LPT1..LPT3, -1 not chosen
    int no_auto_speed = 1; // 1 when "Auto speed" is off
};

struct SetupEnables {
    bool lpt_group = false;
    bool com_group = false;
    bool auto_speed = false;
    bool auto_speed_ticked = false; // shown when "Auto speed" is enabled
};

// Kind 0: LPT only; kind 1: both port groups; kind 2: COM and "Auto speed".
SetupEnables setup_enables(const HardwareChoice& choice);

// Cancel is offered only once a COM port has been chosen before: at the
// first start the operator must choose.
bool setup_cancel_allowed(const HardwareChoice& at_opening);

// OK needs the ports the kind uses (its enabled groups).
bool setup_complete(const HardwareChoice& choice);
// What is stored: a port the kind does not use and that was never chosen
// becomes the first one (COM1, LPT1), since both port files must name one.
HardwareChoice stored_choice(HardwareChoice choice);

// One radio button of a port group: "COM2" and the device that stands for
// it on this machine.
struct PortEntry {
    std::string name;   // "COM1" .. "COM4", "LPT1" .. "LPT3"
    std::string device; // "/dev/ttyS1", "/dev/parport0", ...
    bool present = false;
};

// COM1..COM4 through the serial port map of `program_dir`.
std::vector<PortEntry> com_port_entries(const std::string& program_dir);
// LPT1..LPT3 as /dev/parport0..2 (or their HOLTER_LPT<n> stand-ins).
std::vector<PortEntry> lpt_port_entries();
// The button's text: "COM2  /dev/ttyS1", with "(not found)" after a device
// that does not exist.
std::string port_entry_label(const PortEntry& entry);

} // namespace virovu
