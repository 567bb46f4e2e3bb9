#pragma once
// recpull's command line: "<caller handle> <port byte> <dump file>", read as
// "%d %d %300s" from the arguments joined by blanks.
#include <string>
#include <vector>

namespace recpull {

inline constexpr const char* kDefaultDumpFile = "dump.dat";
inline constexpr std::size_t kMaxDumpPathChars = 300;

struct CommandLine {
    int caller = 0;        // bus handle to notify; 0 = nobody
    int port_byte = 0;     // bits 0-3 COM index (0 = COM1), bit 7 no direct I/O
    std::string dump_path; // kDefaultDumpFile when missing
    bool file_missing = true;
    bool path_too_long = false; // a file name above kMaxDumpPathChars: nothing is downloaded

    int port_index() const { return port_byte & 0x0F; }
    bool no_direct_io_bit() const { return (port_byte & 0x80) != 0; }
};

// A file name longer than kMaxDumpPathChars is refused (path_too_long):
// cutting it, or writing dump.dat instead, would put the recording where the
// caller never looks for it.
CommandLine parse_command_line(const std::vector<std::string>& args);

} // namespace recpull
