#pragma once
// Timing whole program runs for the benchmarks: a child's wall and CPU time
// (user + system from wait4), and repeated starts with their medians.
#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct ChildTimes {
    int status = -1;
    double wall_ms = 0;
    double cpu_ms = 0; // user + system
};

// Runs argv[0] with its output to /dev/null and waits for it.
inline ChildTimes run(const std::vector<std::string>& argv) {
    ChildTimes t;
    const auto t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        execv(args[0], args.data());
        _exit(127);
    }
    struct rusage ru {};
    wait4(pid, &t.status, 0, &ru);
    t.wall_ms = ms_since(t0);
    t.cpu_ms = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
               (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
    return t;
}

struct StartMedians {
    bool ok = false;
    double wall_ms = 0, cpu_ms = 0;
};

// `starts` runs after one that warms the file cache; medians of wall and CPU time.
inline StartMedians time_starts(const std::vector<std::string>& argv, int starts) {
    std::vector<double> wall, cpu;
    for (int i = 0; i < starts + 1; ++i) {
        const ChildTimes t = run(argv);
        if (t.status != 0) return {};
        if (i == 0) continue;
        wall.push_back(t.wall_ms);
        cpu.push_back(t.cpu_ms);
    }
    return {true, median(wall), median(cpu)};
}

} // namespace bench
