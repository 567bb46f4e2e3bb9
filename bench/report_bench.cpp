// links:
// The printed report to PDF: `Virovu --print-report` of an analysed 24-hour
// recording (synthetic, seed 1, made with vmemtool synth and analysed by
// beatproc in a private program directory), every section Virovu prints
// (summary, diagrams, forms and samples, half-hour ECG and the 48 full-ECG
// pages), start to exit on the offscreen platform: medians of wall and CPU
// time, and the size of the PDF.
#include "process_timing.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using bench::run;

bool prepare(const std::string& prog, const std::string& data) {
    fs::create_directories(data);
    for (const char* name : {"Virovu", "beatproc", "vmemtool", "huffman.ko2"}) {
        std::error_code ec;
        fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + name, prog + name,
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    std::ofstream(prog + "path.tmp") << data;
    std::ofstream(prog + "color.ini") << "TAROLT_LANGUAGE=2\n";
    std::ofstream(data + "/do.mem") << "1.6 5 32 150 480 20 60\n";
    if (run({prog + "vmemtool", "synth", "-o", data, "--hours", "24", "--seed", "1"}).status != 0)
        return false;
    return run({prog + "beatproc"}).status == 0;
}

} // namespace

int main() {
    std::string dir = (fs::temp_directory_path() / "report_bench_XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    const std::string prog = dir + "/prog/", data = dir + "/data", pdf = dir + "/report.pdf";
    fs::create_directories(prog);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    if (!prepare(prog, data)) {
        std::fprintf(stderr, "report_bench: can't make the analysed recording in %s\n", dir.c_str());
        return 1;
    }
    constexpr int kRuns = 5;
    const bench::StartMedians t = bench::time_starts({prog + "Virovu", "--print-report", data, pdf}, kRuns);
    if (!t.ok) {
        std::fprintf(stderr, "report_bench: Virovu --print-report failed\n");
        return 1;
    }
    std::printf("Virovu --print-report, full report of 24 h (54 pages), start to exit (%d runs): "
                "median %.2f s wall, %.2f s CPU (target 5 s); PDF %.1f MB (target 10 MB)\n",
                kRuns, t.wall_ms / 1e3, t.cpu_ms / 1e3, double(fs::file_size(pdf)) / 1e6);
    fs::remove_all(dir);
    return 0;
}
