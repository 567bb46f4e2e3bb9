#include "platform_bridge.h"

#include <cstdlib>

#include <platform/beep_sleep.h>
#include <platform/files.h>
#include <platform/message_box.h>
#include <platform/message_bus.h>
#include <platform/port_io.h>
#include <platform/process.h>

namespace virovu {

namespace {

plat::MbButtons to_plat(BoxButtons b) {
    switch (b) {
    case BoxButtons::YesNo:
        return plat::MbButtons::YesNo;
    case BoxButtons::YesNoCancel:
        return plat::MbButtons::YesNoCancel;
    case BoxButtons::OkCancel:
        return plat::MbButtons::OkCancel;
    case BoxButtons::Ok:
        break;
    }
    return plat::MbButtons::Ok;
}

plat::MbIcon to_plat(BoxIcon i) {
    switch (i) {
    case BoxIcon::Information:
        return plat::MbIcon::Information;
    case BoxIcon::Exclamation:
        return plat::MbIcon::Exclamation;
    case BoxIcon::Stop:
        return plat::MbIcon::Stop;
    case BoxIcon::None:
        break;
    }
    return plat::MbIcon::None;
}

BoxAnswer from_plat(int answer) {
    switch (answer) {
    case plat::kIdYes:
        return BoxAnswer::Yes;
    case plat::kIdNo:
        return BoxAnswer::No;
    case plat::kIdCancel:
        return BoxAnswer::Cancel;
    default:
        return BoxAnswer::Ok;
    }
}

// The first parallel port's registers: what the older recorder kinds drive.
constexpr std::uint16_t kLpt1Base = 0x378;

} // namespace

BoxAnswer PlatformBridge::message_box(const std::string& text, const std::string& caption,
                                      BoxButtons buttons, BoxIcon icon) {
    return from_plat(plat::message_box(text, caption, to_plat(buttons), to_plat(icon)));
}

int PlatformBridge::open_program(const std::string& path, const std::string& parameters) {
    if (path.empty()) return plat::kShellFileNotFound; // not found at start
    return plat::shell_open(path, parameters);
}

bool PlatformBridge::start_program(const std::string& path) {
    return !path.empty() && plat::start_process(path).ok;
}

void PlatformBridge::broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) {
    plat::bus_broadcast(message, wparam, lparam);
}

void PlatformBridge::beep() {
    plat::beep();
}

// The older recorders need a parallel port this process may drive: a ppdev
// device it may open, or opt-in direct I/O, or the simulated recorder
// (HOLTER_LPT_SIM). The port itself is claimed when a download starts.
bool PlatformBridge::direct_port_io_available() {
    if (const char* sim = std::getenv("HOLTER_LPT_SIM"); sim && *sim) return true;
    for (const std::string& device : plat::parallel_port_devices())
        if (plat::parallel_port_accessible(device)) return true;
    return plat::open_direct_port_io(kLpt1Base, 3) != nullptr;
}

std::optional<std::uint64_t> PlatformBridge::free_bytes(const std::string& dir) {
    return plat::free_bytes(dir);
}

bool PlatformBridge::probe_writable(const std::string& dir) {
    return plat::probe_writable(dir);
}

} // namespace virovu
