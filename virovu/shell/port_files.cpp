#include "port_files.h"

#include <platform/files.h>
#include <platform/regular_file.h>

#include <cstdint>
#include <optional>

namespace virovu {

namespace {

// "XXXn": the prefix and one digit n = index + 1. Returns the index.
std::optional<int> parse_port_name(std::string_view text, std::string_view prefix) {
    if (text.size() < 4 || text.substr(0, 3) != prefix) return std::nullopt;
    return text[3] - '1';
}

// The port files hold a few characters: only a regular file of at most
// this size is one (a FIFO in its place is never waited on).
constexpr std::uint64_t kMaxPortFileBytes = 4096;

std::optional<std::string> read_small_file(const std::string& path) {
    plat::RegularFileRead f = plat::read_regular_file(path, kMaxPortFileBytes);
    if (f.status != plat::RegularFileStatus::ok) return std::nullopt;
    return f.bytes.substr(0, 64);
}

std::string join(const std::string& dir, const char* name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

} // namespace

PortFileStatus parse_sioport(std::string_view text, SerialPortChoice& out) {
    auto index = parse_port_name(text, "COM");
    if (!index || *index < 0 || *index > 3) return PortFileStatus::Invalid;
    int flag = 0;
    if (text.size() >= 5) {
        if (text[4] != '0' && text[4] != '1') return PortFileStatus::Invalid;
        flag = text[4] - '0';
    }
    out.com_index = *index;
    out.no_auto_speed = flag;
    return PortFileStatus::Valid;
}

PortFileStatus parse_lptport(std::string_view text, int& lpt_index) {
    auto index = parse_port_name(text, "LPT");
    if (!index || *index < 0 || *index > 2) return PortFileStatus::Invalid;
    lpt_index = *index;
    return PortFileStatus::Valid;
}

RecorderPorts read_recorder_ports(const std::string& dir, int recorder_kind) {
    RecorderPorts unset;
    auto lpt_text = read_small_file(join(dir, "lptport.dat"));
    auto sio_text = read_small_file(join(dir, "sioport.dat"));
    if (!lpt_text || !sio_text || recorder_kind < 0 || recorder_kind > 2) return unset;
    SerialPortChoice serial;
    int lpt = -1;
    if (parse_sioport(*sio_text, serial) != PortFileStatus::Valid) return unset;
    if (parse_lptport(*lpt_text, lpt) != PortFileStatus::Valid) return unset;
    return RecorderPorts{serial.com_index, lpt, serial.no_auto_speed, false};
}

std::string format_sioport(int com_index, int no_auto_speed) {
    return "COM" + std::to_string(com_index + 1) + static_cast<char>('0' + (no_auto_speed ? 1 : 0));
}

std::string format_lptport(int lpt_index) {
    return "LPT" + std::to_string(lpt_index + 1);
}

bool write_port_files(const std::string& dir, int com_index, int lpt_index, int no_auto_speed) {
    return plat::write_file_atomic(plat::resolve_nocase(dir, "sioport.dat"),
                                   format_sioport(com_index, no_auto_speed)) &&
           plat::write_file_atomic(plat::resolve_nocase(dir, "lptport.dat"), format_lptport(lpt_index));
}

int recpull_port_byte(const RecorderPorts& ports) {
    return ports.com_index + (ports.no_auto_speed ? 128 : 0);
}

} // namespace virovu
