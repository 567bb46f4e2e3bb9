// links: virovu_app
// The review window on an analysed 24-hour recording (synthetic, seed 1,
// made with vmemtool synth and analysed by beatproc in a private program
// directory), on the offscreen platform:
//  1. from the start of the Virovu process to its first complete paint:
//     `Virovu --grab` (start, load, lay out at 1600 x 1000, paint, save the
//     PNG, exit), wall time and CPU time of the whole process;
//  2. the same steps inside one process, to show where the time goes;
//  3. one cursor move: the cursor's columns and labels repainted over the
//     back buffers (the dirty region painted by the event loop);
//  4. one ectopic ECG page: both channels decoded from the recording and
//     the strip painted, at pages spread over the 24 hours (target 5 ms);
//  5. switching the lower area from one view to another (blocks 8, 10, 11
//     read on entering their views, the new view painted), every ordered
//     pair of the ten views (target 30 ms).
#include "app/ectopic_view.h"
#include "app/lower_views.h"
#include "app/review_panels.h"

#include <common/code_table.h>
#include <common/fast_decoder.h>
#include <common/recording_layout.h>
#include <common/settings.h>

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

// CPU time of this process so far (user + system).
double cpu_ms() {
    struct rusage ru {};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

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

    // 4. Ectopic pages.
    rec::CodeTable table;
    if (rec::load_program_code_table(prog, table) != rec::TableStatus::Ok) return 1;
    const rec::FastChannelDecoder decoder(table);
    virovu::EctopicView ectopic;
    ectopic.attach(&model, &colours, &decoder);
    ectopic.resize(1600, 400);
    ectopic.show();
    ectopic.command(virovu::ectopic_cmd::kOpen);
    constexpr int kPages = 400;
    std::vector<double> page;
    const double page_cpu0 = cpu_ms();
    for (int i = 0; i < kPages; ++i) {
        const auto t = Clock::now();
        ectopic.show_position(std::uint32_t(i) * 10799u % 4320000u); // 24 h in 1/50 s
        ectopic.repaint();
        page.push_back(ms_since(t));
    }
    const double page_cpu = (cpu_ms() - page_cpu0) / kPages;
    if (!ectopic.decoded()) return 1;
    std::sort(page.begin(), page.end());
    std::printf("ectopic page decoded and painted, 1600 x 400 (%d pages): median %.2f ms, 90th "
                "percentile %.2f ms, max %.2f ms, CPU %.2f ms per page (target 5 ms)\n",
                kPages, page[page.size() / 2], page[page.size() * 9 / 10], page.back(), page_cpu);

    // 5. Lower views, as the main window switches them.
    cfg::Settings settings;
    virovu::LowerViews& lower = panels.lower();
    lower.attach(&model, &colours, &settings, &panels.axis(), 2);
    lower.set_decoder(&decoder);
    const int views[] = {131, 132, 133, 141, 142, 143, 144, 145, 146, 147};
    const auto blocks_of = [](int v) -> std::vector<std::uint8_t> {
        if (v == 131) return {rec::kBlockAverageEcg};
        if (v == 141 || v == 142) return {rec::kBlockBattery, rec::kBlockLeadOff};
        return {};
    };
    double worst_median = 0;
    int worst_from = 0, worst_to = 0;
    std::vector<double> all;
    for (int from : views)
        for (int to : views) {
            if (from == to) continue;
            std::vector<double> runs;
            for (int k = 0; k < 5; ++k) {
                lower.select(from);
                for (std::uint8_t b : blocks_of(from))
                    model.open_view_block(b);
                lower.repaint();
                const auto t = Clock::now();
                for (std::uint8_t b : blocks_of(from))
                    model.close_view_block(b);
                for (std::uint8_t b : blocks_of(to))
                    model.open_view_block(b);
                lower.select(to);
                lower.repaint();
                QApplication::processEvents();
                runs.push_back(ms_since(t));
            }
            const double m = median(runs);
            if (std::getenv("BENCH_VERBOSE")) std::printf("  %d -> %d %.2f ms\n", from, to, m);
            all.push_back(m);
            if (m > worst_median) worst_median = m, worst_from = from, worst_to = to;
        }
    std::printf("lower view switch (90 ordered pairs, median of 5 each): median %.2f ms, worst pair "
                "%d -> %d %.2f ms (target 30 ms)\n",
                median(all), worst_from, worst_to, worst_median);
    fs::remove_all(dir);
    return 0;
}
