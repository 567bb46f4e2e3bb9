#pragma once
// Starting the real programs from the benchmarks: a child with its working
// directory, extra environment and stdout in a file (stderr discarded), and
// the first line another process writes to a file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace bench {

inline pid_t spawn(std::vector<std::string> argv, const std::string& out, const std::string& cwd,
                   const std::vector<std::string>& env = {}) {
    std::fflush(stdout); // the child must not write our buffered lines again
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
    for (const auto& e : env)
        ::putenv(const_cast<char*>(e.c_str()));
    if (std::FILE* f = std::freopen(out.c_str(), "w", stdout)) (void)f;
    if (std::FILE* f = std::freopen("/dev/null", "w", stderr)) (void)f;
    std::vector<char*> args;
    for (auto& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    ::execv(args[0], args.data());
    ::_exit(127);
}

// Waits up to 10 s.
inline std::string first_line(const std::string& path) {
    for (int i = 0; i < 1000; ++i) {
        std::ifstream in(path);
        std::string line;
        if (std::getline(in, line) && in) return line;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

} // namespace bench
