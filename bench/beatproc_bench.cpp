// links: beatproc_fixture common platform
// The whole first analysis (mode 5) by the real beatproc, offscreen, from
// its start to the end broadcast: on a 24-hour synthetic recording (vmemtool
// synth --seed 1; the test fixture when vmemtool is missing) and on real ECG
// (the mitdb reference records imported by vmemtool at 50 Hz and joined into
// one recording). Each recording is analysed several times from a fresh
// copy; the figures are medians: the process's CPU time (user + system, from
// wait4), wall time to the end broadcast, peak memory, and the CPU and wall
// time of each step as beatproc runs it (HOLTER_BEATPROC_TIMES).
//
//   bench_beatproc [RUNS [KEEP_DIR [BEFORE_DIR]]]
//     RUNS        default 7
//     KEEP_DIR    keeps the two recordings as day.mem and real.mem ("-": not kept)
//     BEFORE_DIR  the program folder of another build (beatproc, huffman.ko2), e.g.
//                 one of main: its runs alternate with this build's and come out
//                 as a second set of figures ("before"), for a before/after on the
//                 same machine load
#include "common/code_table.h"
#include "common/le_bytes.h"
#include "common/recording_file.h"
#include "common/segment_reader.h"
#include "fixture_recording.h"
#include "platform/message_bus.h"
#include "process_harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int run_program(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet; // the tools' own reports stay out of the figures
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    int status = 0;
    const int spawned = ::posix_spawn(&pid, args[0].c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return -1;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string vmemtool() { return std::string(HOLTER_PROGRAM_DIR) + "vmemtool"; }

bool synthesise_24h(const std::string& dir) {
    if (!fs::exists(vmemtool())) return false;
    fs::create_directories(dir);
    return run_program({vmemtool(), "synth", "-o", dir, "--hours", "24", "--seed", "1"}) == 0 &&
           fs::exists(dir + "/virovu.mem");
}

// A segment record as stored: 9-byte header, then both channel records.
std::vector<std::uint8_t> raw_segment(const rec::SegmentRecord& r) {
    std::vector<std::uint8_t> out(rec::kSegmentHeaderBytes, 0);
    for (const auto& c : r.channels) {
        out.resize(out.size() + 2);
        rec::detail::put_u16(&out[out.size() - 2], c.code_bits);
        out.push_back(c.first_sample);
        out.insert(out.end(), c.code.begin(), c.code.begin() + static_cast<std::ptrdiff_t>(c.code_size));
    }
    return out;
}

// The mitdb records imported one by one, their segments joined in name order.
std::vector<std::uint8_t> joined_mitdb(const std::string& work, int& records) {
    const fs::path mitdb = fs::path(HOLTER_ECGDATA_DIR) / "mitdb";
    records = 0;
    if (!fs::exists(vmemtool()) || !fs::is_directory(mitdb)) return {};
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(mitdb))
        if (e.path().extension() == ".atr" && fs::exists(fs::path(e.path()).replace_extension(".hea")))
            names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<std::vector<std::uint8_t>> segments;
    for (const std::string& name : names) {
        const std::string dir = work + "/import/" + name;
        fs::create_directories(dir);
        if (run_program({vmemtool(), "import", (mitdb / name).string(), "-o", dir}) != 0) continue;
        rec::RecordingFile file;
        if (file.open(dir + "/virovu.mem", rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) continue;
        rec::SegmentRecord r;
        for (int k = 0; k < file.segment_count() && segments.size() < 8640; ++k)
            if (rec::read_segment_record(file, k, r) == rec::RecStatus::Ok) segments.push_back(raw_segment(r));
        ++records;
    }
    return segments.empty() ? std::vector<std::uint8_t>{} : beatproc::test::recording_from_segments(segments);
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

struct Run {
    double cpu_s = 0, wall_s = 0, rss_mb = 0;
    std::map<std::string, std::pair<double, double>> steps; // CPU ms, wall ms
    std::vector<std::string> order;
    bool ok = false;
};

// "beatproc: stage times (CPU/wall ms): backup copy 3.0/7.1; read and decode 27.1/27.1; ..."
void parse_steps(const std::string& log, Run& run) {
    const std::string key = "stage times (CPU/wall ms):";
    const auto at = log.find(key);
    if (at == std::string::npos) return;
    std::stringstream items(log.substr(at + key.size(), log.find('\n', at) - at - key.size()));
    std::string item;
    while (std::getline(items, item, ';')) {
        const auto space = item.find_last_of(' ');
        const auto slash = item.find('/', space);
        if (space == std::string::npos || slash == std::string::npos) continue;
        std::string name = item.substr(0, space);
        name.erase(0, name.find_first_not_of(' '));
        run.order.push_back(name);
        run.steps[name] = {std::atof(item.c_str() + space + 1), std::atof(item.c_str() + slash + 1)};
    }
}

Run analyse_once(beatproc::test::Sandbox& box, const std::string& fresh, plat::BusEndpoint& bus) {
    Run run;
    fs::copy_file(fresh, box.recording(), fs::copy_options::overwrite_existing);
    const std::string log = box.root() + "/beatproc.log";
    std::string program = box.program_dir() + "beatproc";
    std::string data_flag = "--data", data = box.data_dir();
    char* argv[] = {program.data(), data_flag.data(), data.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = Clock::now();
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    std::optional<plat::BusMessage> end;
    while ((end = bus.receive(600000)) && end->message != plat::kMsgCompanionFinished) {
    }
    run.wall_s = std::chrono::duration<double>(Clock::now() - start).count();
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.cpu_s = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.rss_mb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = end && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    parse_steps(text.str(), run);
    return run;
}

void report(const char* what, const std::vector<Run>& runs) {
    std::vector<double> cpu, wall, rss;
    for (const Run& r : runs) {
        cpu.push_back(r.cpu_s);
        wall.push_back(r.wall_s);
        rss.push_back(r.rss_mb);
    }
    std::printf("beatproc: mode 5, %s: CPU %.3f s, wall %.3f s start to end broadcast, peak memory "
                "%.0f MB (medians of %zu runs; CPU min %.3f max %.3f)\n",
                what, median(cpu), median(wall), median(rss), runs.size(),
                *std::min_element(cpu.begin(), cpu.end()), *std::max_element(cpu.begin(), cpu.end()));
    for (const std::string& name : runs.front().order) {
        std::vector<double> c, w;
        for (const Run& r : runs) {
            const auto it = r.steps.find(name);
            if (it == r.steps.end()) continue;
            c.push_back(it->second.first);
            w.push_back(it->second.second);
        }
        std::printf("beatproc:   %s step %s: CPU %.1f ms, wall %.1f ms\n", what, name.c_str(),
                    median(c), median(w));
    }
}

// beatproc and its code table from `dir` into the sandbox's program folder.
bool install_from(beatproc::test::Sandbox& box, const std::string& dir) {
    std::error_code e;
    for (const char* name : {"beatproc", "huffman.ko2"})
        fs::copy_file(fs::path(dir) / name, box.program_dir() + name,
                      fs::copy_options::overwrite_existing, e);
    return !e;
}

bool measure(beatproc::test::Sandbox& box, plat::BusEndpoint& bus, const std::string& fresh,
             const char* what, int runs, const std::string& before_dir) {
    std::vector<Run> results, before;
    for (int i = 0; i < runs; ++i) {
        if (!before_dir.empty()) {
            if (!install_from(box, before_dir)) {
                std::fprintf(stderr, "bench_beatproc: no beatproc in %s\n", before_dir.c_str());
                return false;
            }
            Run r = analyse_once(box, fresh, bus);
            if (!install_from(box, HOLTER_PROGRAM_DIR) || !r.ok) {
                std::fprintf(stderr, "bench_beatproc: the build in %s failed on the %s recording\n",
                             before_dir.c_str(), what);
                return false;
            }
            before.push_back(std::move(r));
        }
        Run r = analyse_once(box, fresh, bus);
        if (!r.ok) {
            std::fprintf(stderr, "bench_beatproc: beatproc failed on the %s recording\n", what);
            return false;
        }
        results.push_back(std::move(r));
    }
    report(what, results);
    if (!before.empty()) report((std::string(what) + ", before").c_str(), before);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    beatproc::test::Sandbox box;
    auto bus = plat::BusEndpoint::open();
    if (!bus || !box.install_program() || !box.write_do_mem(5)) {
        std::fprintf(stderr, "bench_beatproc: setup failed (is beatproc built in %s?)\n",
                     HOLTER_PROGRAM_DIR);
        return 1;
    }
    ::setenv("HOLTER_BEATPROC_TIMES", "1", 1);

    const std::string synth_dir = box.root() + "/synth";
    const std::string day = box.root() + "/day.mem";
    if (synthesise_24h(synth_dir)) {
        fs::copy_file(synth_dir + "/virovu.mem", day);
        std::printf("beatproc: 24 h recording from vmemtool synth --hours 24 --seed 1\n");
    } else {
        rec::CodeTable table;
        if (!beatproc::test::load_build_code_table(table) ||
            !beatproc::test::write_bytes_file(
                day, beatproc::test::fresh_recording(table, {8640, 0.8, false}))) {
            std::fprintf(stderr, "bench_beatproc: no 24 h recording\n");
            return 1;
        }
        std::printf("beatproc: 24 h recording from the test fixture (75/min)\n");
    }
    const std::string before_dir = argc > 3 ? argv[3] : "";
    if (!measure(box, *bus, day, "24 h synthetic", runs, before_dir)) return 1;

    int records = 0;
    const std::vector<std::uint8_t> joined = joined_mitdb(box.root(), records);
    if (joined.empty()) {
        std::printf("beatproc: real ECG not measured (needs vmemtool and %s/mitdb)\n",
                    HOLTER_ECGDATA_DIR);
        return 0;
    }
    const std::string real = box.root() + "/real.mem";
    beatproc::test::write_bytes_file(real, joined);
    if (argc > 2 && std::string(argv[2]) != "-") {
        fs::create_directories(argv[2]);
        fs::copy_file(day, fs::path(argv[2]) / "day.mem", fs::copy_options::overwrite_existing);
        fs::copy_file(real, fs::path(argv[2]) / "real.mem", fs::copy_options::overwrite_existing);
    }
    rec::RecordingFile file;
    file.open(real, rec::OpenMode::ReadOnly);
    std::printf("beatproc: real ECG, %d mitdb records joined: %d segments (%.1f h)\n", records,
                file.segment_count(), file.segment_count() / 360.0);
    file.close();
    char what[64];
    std::snprintf(what, sizeof what, "real ECG %d records", records);
    return measure(box, *bus, real, what, runs, before_dir) ? 0 : 1;
}
