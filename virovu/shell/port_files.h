#pragma once
// The recorder port files kept in the current directory:
//   sioport.dat  "COM%d" (COM index + 1, 4 characters), then '0' + the
//                no-auto-speed flag; a missing fifth character reads as '0'.
//   lptport.dat  "LPT%d" (LPT index + 1, 4 characters).
#include <string>
#include <string_view>

namespace virovu {

enum class PortFileStatus { Valid, Invalid };

struct SerialPortChoice {
    int com_index = -1;    // 0..3 for COM1..COM4
    int no_auto_speed = 1; // 1 when "Auto speed" is off
};

// Parsers of the file contents; they read nothing beyond `text`.
PortFileStatus parse_sioport(std::string_view text, SerialPortChoice& out);
PortFileStatus parse_lptport(std::string_view text, int& lpt_index);

struct RecorderPorts {
    int com_index = -1;
    int lpt_index = -1;
    int no_auto_speed = 1;
    bool setup_needed = true; // the hardware setup dialog has to be shown
};

// Reads both files from `dir` (ending in '/' or not). Taken only when the COM
// index is 0..3, the LPT index 0..2 and the recorder kind 0..2; otherwise the
// ports are unset, the flag is 1 and setup_needed is true.
RecorderPorts read_recorder_ports(const std::string& dir, int recorder_kind);

// The file contents: "COM%d" + ('0' + flag), "LPT%d".
std::string format_sioport(int com_index, int no_auto_speed);
std::string format_lptport(int lpt_index);
// Writes both files into `dir` (each through a temporary file and a rename).
bool write_port_files(const std::string& dir, int com_index, int lpt_index, int no_auto_speed);

// The byte passed to recpull: the COM index, plus 128 when Auto speed is off.
int recpull_port_byte(const RecorderPorts& ports);

} // namespace virovu
