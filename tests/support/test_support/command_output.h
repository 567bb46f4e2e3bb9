#pragma once
// The standard output of a shell command (the PDF checks read pdfinfo's and
// pdftotext's answers this way); empty when it cannot be started.
#include <cstdio>
#include <string>

namespace plat::test {

inline std::string command_output(const std::string& command) {
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p))
            out += buf;
        ::pclose(p);
    }
    return out;
}

} // namespace plat::test
