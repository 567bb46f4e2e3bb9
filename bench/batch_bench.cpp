// links:
// `vmemtool batch` over the 26 reference records of ../shared/ecgdata/mitdb
// with one job at a time and with two (-j 1, -j 2), three runs each in
// turn; median wall time, CPU time of the jobs, and the machine's load
// average before each run (other users' work slows the two-job runs most).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double children_cpu_s() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

std::string load_average() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    const std::string in = std::string(HOLTER_ECGDATA_DIR) + "/mitdb";
    const fs::path out = fs::temp_directory_path() / "bench_batch";
    const std::string vmemtool = std::string(HOLTER_PROGRAM_DIR) + "vmemtool";
    std::vector<double> wall[2], cpu[2];
    for (int run = 0; run < 3; ++run)
        for (int jobs : {1, 2}) {
            fs::remove_all(out);
            const std::string load = load_average();
            const std::string cmd = vmemtool + " batch " + in + " " + out.string() + " -j " +
                                    std::to_string(jobs) + " > /dev/null 2>&1";
            const double c0 = children_cpu_s();
            const auto w0 = std::chrono::steady_clock::now();
            const int rc = std::system(cmd.c_str());
            const double w =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
            const double c = children_cpu_s() - c0;
            std::printf("run %d, -j %d: wall %.2f s, cpu %.2f s, load average before %s%s\n",
                        run + 1, jobs, w, c, load.c_str(),
                        rc == 0 ? "" : " (batch reported failures)");
            wall[jobs - 1].push_back(w);
            cpu[jobs - 1].push_back(c);
        }
    for (auto& v : wall)
        std::sort(v.begin(), v.end());
    for (auto& v : cpu)
        std::sort(v.begin(), v.end());
    std::printf(
        "batch of 26 mitdb records: -j 1 wall %.2f s (cpu %.2f s), -j 2 wall %.2f s (cpu %.2f s), "
        "speed-up %.2fx (medians of 3)\n",
        wall[0][1], cpu[0][1], wall[1][1], cpu[1][1], wall[0][1] / wall[1][1]);
    fs::remove_all(out);
    return 0;
}
