#include "command_line.h"

#include <sstream>

namespace recpull {

CommandLine parse_command_line(const std::vector<std::string>& args) {
    std::string joined;
    for (const auto& a : args)
        joined += (joined.empty() ? "" : " ") + a;
    std::istringstream in(joined);
    CommandLine cl;
    long caller = 0;
    long port = 0;
    std::string file;
    // Fields are taken in order; the first that does not convert ends the scan.
    if (in >> caller) {
        cl.caller = static_cast<int>(caller);
        if (in >> port) {
            cl.port_byte = static_cast<int>(port);
            in >> file;
        }
    }
    cl.path_too_long = file.size() > kMaxDumpPathChars;
    cl.file_missing = file.empty();
    cl.dump_path = cl.file_missing ? kDefaultDumpFile : cl.path_too_long ? "" : file;
    return cl;
}

} // namespace recpull
