#pragma once
// serial_ports.ini, the port map of the program directory (see serial_port.h):
// one "COMn=DEVICE" per line, blank lines and lines starting with '#'. A file
// that is there but is no such map is reported as what it is, before a port
// is opened: otherwise it reads as an empty map and the missing adapter is
// blamed.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

inline constexpr const char* kSerialMapName = "serial_ports.ini";
// No port map is larger: a larger file is not one.
inline constexpr std::size_t kMaxSerialMapBytes = 64 * 1024;

// What is wrong with the map's text, e.g. "line 2 is not COMn=DEVICE";
// nothing when every line is blank, a comment or a port.
std::optional<std::string> serial_map_text_problem(std::string_view text);

// The sentence for the user when serial_ports.ini in `program_dir` exists
// but cannot be used ("serial_ports.ini cannot be read: line 2 is not
// COMn=DEVICE"); nothing when it is missing or sound. The file is opened
// without blocking and read only when it is a regular file of map size.
std::optional<std::string> serial_map_problem(const std::string& program_dir);

} // namespace plat
