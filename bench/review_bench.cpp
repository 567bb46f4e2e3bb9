// links: virovu_app
// The review window on an analysed 24-hour recording (synthetic, seed 1,
// made with vmemtool synth and analysed by beatproc in a private program
// directory), on the offscreen platform:
//  1. from the start of the Virovu process to its first complete paint:
//     `Virovu --grab` (start, load, lay out at 1600 x 1000, paint, save the
//     PNG, exit), wall time and CPU time of the whole process;
//  2. the same steps inside one process, to show where the time goes;
//  3. one cursor move: the cursor's columns and labels repainted over the
//     back buffers (the dirty region painted by the event loop).
#include "app/review_panels.h"

#include <model/recording_model.h>

#include <QApplication>

#include "process_timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

bool copy_program(const std::string& name, const std::string& to) {
    std::error_code ec;
    fs::copy_file(std::string(HOLTER_PROGRAM_DIR) + name, to + name,
                  fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// A private program directory with Virovu and beatproc, whose path.tmp
// names a data directory holding the analysed recording.
bool prepare(const std::string& prog, const std::string& data) {
    fs::create_directories(data);
    for (const char* name : {"Virovu", "beatproc", "vmemtool", "huffman.ko2"})
        if (!copy_program(name, prog)) return false;
    std::ofstream(prog + "path.tmp") << data;
    std::ofstream(prog + "color.ini") << "HWSET_DEV=2\nTAROLT_LANGUAGE=2\n";
    std::ofstream(data + "/do.mem") << "1.6 5 32 150 480 20 60\n";
    if (run({prog + "vmemtool", "synth", "-o", data, "--hours", "24", "--seed", "1"}).status != 0)
        return false;
    return run({prog + "beatproc"}).status == 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string base = (fs::temp_directory_path() / "review_bench_XXXXXX").string();
    std::string dir = base;
    if (!mkdtemp(dir.data())) return 1;
    const std::string prog = dir + "/prog/";
    const std::string data = dir + "/data";
    fs::create_directories(prog);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("HOLTER_BUS_DIR", (dir + "/bus").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    if (!prepare(prog, data)) {
        std::fprintf(stderr, "review_bench: can't make the analysed recording in %s\n",
                     dir.c_str());
        return 1;
    }

    // 1. The whole process.
    constexpr int kStarts = 9;
    const bench::StartMedians starts =
        bench::time_starts({prog + "Virovu", "--grab", dir + "/grab.png"}, kStarts);
    if (!starts.ok) {
        std::fprintf(stderr, "review_bench: Virovu --grab failed\n");
        return 1;
    }
    std::printf("Virovu --grab, 24 h analysed recording, start to exit (%d runs): median %.1f ms "
                "wall, %.1f ms CPU (target 300 ms to the first paint)\n",
                kStarts, starts.wall_ms, starts.cpu_ms);

    // 2. and 3. Inside this process.
    QApplication app(argc, argv);
    const auto t0 = Clock::now();
    virovu::model::RecordingModel model(virovu::model::ModelOptions{dir, [] {}});
    if (!model.load(data + "/virovu.mem").ok) return 1;
    const double load_ms = ms_since(t0);
    const cfg::ColourTable colours = cfg::default_colour_table();
    virovu::ReviewPanels panels;
    panels.resize(1600, 950);
    panels.show();
    const auto t1 = Clock::now();
    panels.attach(&model, &colours, 2);
    panels.repaint();
    const double first_paint_ms = ms_since(t1);
    std::printf("in one process: model load %.2f ms, panels laid out and painted %.2f ms\n",
                load_ms, first_paint_ms);

    constexpr int kRedraws = 50;
    std::vector<double> redraw;
    for (int i = 0; i < kRedraws; ++i) {
        const auto t = Clock::now();
        panels.redraw();
        panels.repaint();
        redraw.push_back(ms_since(t));
    }
    std::printf("full redraw (back buffers and window, %d runs): median %.2f ms\n", kRedraws,
                median(redraw));

    constexpr int kMoves = 2000;
    std::vector<double> move;
    for (int i = 0; i < kMoves; ++i) {
        const auto t = Clock::now();
        panels.step_cursor((i / 200) % 2 == 0 ? 1 : -1);
        QApplication::processEvents(); // paints the dirty region only
        move.push_back(ms_since(t) * 1000);
    }
    std::sort(move.begin(), move.end());
    std::printf("cursor move, overlay repaint (%d moves): median %.0f us, 90th percentile %.0f us, "
                "max %.0f us (target 2 ms)\n",
                kMoves, move[move.size() / 2], move[move.size() * 9 / 10], move.back());
    fs::remove_all(dir);
    return 0;
}
