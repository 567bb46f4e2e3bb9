// links: common platform
// Preparation figures: the real hookup (offscreen) against recsim on a
// pseudo-terminal, several runs. The live ECG delay is the time from the
// worker holding a complete ECG answer to the paint that showed it; the
// preparation is the exchange from the program's start to the recorder's
// acknowledged start, less what the protocol and the operator take by
// design (the dialog, the 2 s the recorder is given to store the patient
// before it is read back, and the time the operator watches the ECG before
// pressing Yes).
#include "bench_process.h"
#include "common/patf_files.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using bench::first_line;
using bench::spawn;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 5;
constexpr double kReadBackWaitMs = 2000;

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

struct RunFigures {
    bool ok = false;
    double wall_s = 0, cpu_s = 0, preparation_ms = 0;
    std::vector<double> delays_ms;
};

RunFigures run_once(const fs::path& dir, const std::string& pty) {
    RunFigures r;
    const std::string timing = (dir / "timing.txt").string();
    const auto t0 = Clock::now();
    const pid_t pid = spawn({(dir / "bin" / "hookup").string()}, "/dev/null", (dir / "work").string(),
                            {"QT_QPA_PLATFORM=offscreen", "HOLTER_COM1=" + pty,
                             "HOLTER_TEST_AUTO_ANSWER_MS=20", "HOLTER_HOOKUP_TIMING=" + timing});
    int status = 0;
    rusage use{};
    if (::wait4(pid, &status, 0, &use) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return r;
    r.wall_s = std::chrono::duration<double>(Clock::now() - t0).count();
    r.cpu_s = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
              double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
    std::ifstream in(timing);
    std::map<std::string, double> at;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream s(line);
        std::string kind;
        s >> kind;
        if (kind == "ecg_delay_us") {
            double us = 0;
            s >> us;
            r.delays_ms.push_back(us / 1000);
        } else if (kind == "t") {
            double ms = 0;
            std::string rest, more;
            s >> ms >> rest;
            if (s >> more) rest += " " + more;
            if (!at.count(rest)) at[rest] = ms;
        }
    }
    const char* needed[] = {"link_up", "dialog_done", "code 10", "yes_pressed", "code 4"};
    for (const char* k : needed)
        if (!at.count(k)) return r;
    // The first ECG block follows the read-back (code 10) at once; the
    // operator watches from there until Yes.
    const double dialog = at["dialog_done"] - at["link_up"];
    const double watching = at["yes_pressed"] - at["code 10"];
    r.preparation_ms = at["code 4"] - dialog - watching - kReadBackWaitMs;
    r.ok = true;
    return r;
}

} // namespace

int main() {
    const fs::path dir = fs::temp_directory_path() / ("bench_hookup_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "work");
    fs::copy_file(fs::path(HOLTER_PROGRAM_DIR) / "hookup", dir / "bin" / "hookup");
    std::ofstream(dir / "bin" / "color.ini") << "TAROLT_LANGUAGE=2\n";
    cfg::PatfPatient p;
    p.name = "Bench Patient";
    p.birth_day = 1;
    p.birth_month = 1;
    p.birth_year = 1970;
    cfg::write_patf_files((dir / "work").string() + "/", p);

    std::vector<double> wall, cpu, prep, all_delays, run_medians, run_max;
    for (int i = 0; i < kRuns; ++i) {
        // A recorder of its own per run: a started recorder refuses a second start.
        const pid_t recsim = spawn({std::string(HOLTER_PROGRAM_DIR) + "recsim", "--empty"},
                                   (dir / "recsim.out").string(), dir.string(), {});
        const std::string pty = first_line((dir / "recsim.out").string());
        const RunFigures f = pty.empty() ? RunFigures{} : run_once(dir, pty);
        ::kill(recsim, SIGTERM);
        ::waitpid(recsim, nullptr, 0);
        fs::remove(dir / "recsim.out");
        if (!f.ok) {
            std::fprintf(stderr, "bench_hookup: run %d failed\n", i + 1);
            continue;
        }
        wall.push_back(f.wall_s);
        cpu.push_back(f.cpu_s);
        prep.push_back(f.preparation_ms);
        all_delays.insert(all_delays.end(), f.delays_ms.begin(), f.delays_ms.end());
        run_medians.push_back(median(f.delays_ms));
        run_max.push_back(*std::max_element(f.delays_ms.begin(), f.delays_ms.end()));
        std::printf("run %d: %.2f s wall, %.2f s CPU, preparation %.0f ms, %zu ECG blocks, "
                    "delay median %.2f ms, max %.2f ms\n",
                    i + 1, f.wall_s, f.cpu_s, f.preparation_ms, f.delays_ms.size(),
                    median(f.delays_ms), run_max.back());
    }
    fs::remove_all(dir);
    if (wall.empty()) return 1;
    std::printf("live ECG delay, answer to paint: median %.2f ms, 95th percentile %.2f ms, "
                "max %.2f ms over %zu blocks of %zu runs\n",
                median(all_delays), percentile(all_delays, 0.95),
                *std::max_element(run_max.begin(), run_max.end()), all_delays.size(), wall.size());
    std::printf("preparation over the pseudo-terminal: median %.0f ms (without the 2 s read-back "
                "wait, the dialog and the operator's look); whole run median %.2f s wall, "
                "%.2f s CPU\n",
                median(prep), median(wall), median(cpu));
    return 0;
}
