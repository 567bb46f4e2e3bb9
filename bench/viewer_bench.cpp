// links: viewer_qt
// The full-disclosure viewer on an analysed 24-hour recording (synthetic,
// seed 1, made with vmemtool synth and analysed by beatproc in a private
// program directory), on the offscreen platform:
//  1. start to exit of `stripdesk --grab` (start, files, recording, lay out
//     at 1600 x 1000, first page painted, PNG written), wall and CPU time;
//  2. one full page of the overview (10 rows of 60 s, every segment decoded
//     afresh) and the magnified strip painted into a 1600 x 1000 window's
//     areas: median and worst page, wall and CPU;
//  3. paging through the whole 24 hours page by page (144 pages).
#include <qt/strip_painter.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "process_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using bench::ChildTimes;
using bench::Clock;
using bench::median;
using bench::ms_since;
using bench::run;

double cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

bool prepare(const std::string& prog, const std::string& data) {
    fs::create_directories(data);
    for (const char* name : {"stripdesk", "beatproc", "vmemtool", "huffman.ko2"}) {
        std::error_code ec;
        fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + name, prog + name,
                      fs::copy_options::overwrite_existing, ec);
        if (ec) return false;
    }
    std::ofstream(prog + "path.tmp") << data;
    std::ofstream(prog + "color.ini") << "TAROLT_LANGUAGE=2\n";
    std::ofstream(prog + "TBcolor.ini") << "TB=128,128,128\n";
    std::ofstream(prog + "doef.mem") << "2160000\n0\n0\n1\n1\n"; // 12:00 into the recording
    std::ofstream(data + "/do.mem") << "1.6 5 32 150 480 20 60\n";
    if (run({prog + "vmemtool", "synth", "-o", data, "--hours", "24", "--seed", "1"}).status != 0)
        return false;
    return run({prog + "beatproc"}).status == 0;
}

} // namespace

int main(int argc, char** argv) {
    std::string dir = (fs::temp_directory_path() / "viewer_bench_XXXXXX").string();
    if (!mkdtemp(dir.data())) return 1;
    const std::string prog = dir + "/prog/", data = dir + "/data";
    fs::create_directories(prog);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HOLTER_BUS_DIR", (dir + "/bus").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    if (!prepare(prog, data)) {
        std::fprintf(stderr, "viewer_bench: can't make the analysed recording in %s\n",
                     dir.c_str());
        return 1;
    }

    // 1. The whole process.
    constexpr int kStarts = 9;
    const bench::StartMedians starts =
        bench::time_starts({prog + "stripdesk", "--grab", dir + "/grab.png"}, kStarts);
    if (!starts.ok) {
        std::fprintf(stderr, "viewer_bench: stripdesk --grab failed\n");
        return 1;
    }
    std::printf("stripdesk --grab, 24 h recording, start to exit (%d runs): median %.1f ms wall, "
                "%.1f ms CPU (target 300 ms to the first page)\n",
                kStarts, starts.wall_ms, starts.cpu_ms);

    // 2. and 3. Pages inside this process: the areas of a 1600 x 1000 window.
    QApplication app(argc, argv);
    viewer::ViewerRecording rec;
    if (!rec.open(prog, data).ok) return 1;
    const viewer::StripColours colours;
    QImage overview(1560, 630, QImage::Format_RGB32), magnified(1500, 310, QImage::Format_RGB32);
    viewer::ViewState state;
    state.shape = {10, viewer::LineLength::Sixty, viewer::Channels::One};
    const int per_page = viewer::segments_per_screen(state.shape);
    std::vector<double> page_wall, page_cpu;
    const auto all0 = Clock::now();
    const double all_cpu0 = cpu_ms();
    for (int pos = 0; pos < rec.segment_count(); pos += per_page) {
        const auto t0 = Clock::now();
        const double c0 = cpu_ms();
        state.position = pos;
        state.mag_start = std::int64_t{pos} * 500;
        {
            QPainter p(&overview);
            p.fillRect(overview.rect(), colours.background);
            viewer::paint_overview(p, QRectF(overview.rect()), rec, state, colours, {});
        }
        {
            QPainter p(&magnified);
            p.fillRect(magnified.rect(), colours.background);
            viewer::paint_magnified(p, QRectF(magnified.rect()), rec, state, colours, {});
        }
        page_wall.push_back(ms_since(t0));
        page_cpu.push_back(cpu_ms() - c0);
    }
    const double all_ms = ms_since(all0), all_cpu = cpu_ms() - all_cpu0;
    std::printf("one full page (10 rows of 60 s decoded and painted, and the magnified strip), "
                "%zu pages: median %.2f ms wall, %.2f ms CPU, worst %.2f ms wall (target 16 ms)\n",
                page_wall.size(), median(page_wall), median(page_cpu),
                *std::max_element(page_wall.begin(), page_wall.end()));
    std::printf("paging through 24 h (%zu pages): %.2f s wall, %.2f s CPU (target 10 s)\n",
                page_wall.size(), all_ms / 1e3, all_cpu / 1e3);
    fs::remove_all(dir);
    return 0;
}
