// links: virovu_lpt lptsim_core
// The parallel-port download of a 24-hour recording against the simulated
// older recorder: bytes per second, handshakes (strobe cycles) and register
// accesses per byte in each LPT mode, and what a real port allows at about
// 1 µs per register access (ISA timing). Argument: a memory image (e.g. a
// `vmemtool synth --hours 24` virovu.mem); without one, 199 blocks of
// random bytes, the size of such a recording.
#include "lpt_download.h"

#include <lptsim/older_recorder_sim.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::uint16_t kBase = 0x378;
constexpr double kRealAccessUs = 1.0;

// Counts the register accesses on their way to the simulated port.
class CountingPortIo : public plat::PortIo {
  public:
    explicit CountingPortIo(plat::PortIo& inner) : inner_(inner) {}
    std::uint8_t in8(std::uint16_t port) override {
        ++accesses;
        return inner_.in8(port);
    }
    void out8(std::uint16_t port, std::uint8_t value) override {
        ++accesses;
        inner_.out8(port, value);
    }
    bool lost() const override { return inner_.lost(); }
    std::uint64_t accesses = 0;

  private:
    plat::PortIo& inner_;
};

std::vector<std::uint8_t> load_image(int argc, char** argv) {
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::uint8_t> image(199u * 32768);
    std::mt19937 rng(1);
    for (std::size_t i = 400; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(rng());
    return image;
}

struct Figures {
    double wall_s, cpu_s, bytes;
    double handshakes, accesses;
};

Figures one_run(const std::vector<std::uint8_t>& image, lptsim::SimPortKind port,
                virovu::lpt::LptMode mode, const std::filesystem::path& dir) {
    plat::SimulatedPortIo io;
    io.set_logging(false);
    lptsim::LptSimOptions opt;
    opt.image = image;
    opt.port = port;
    lptsim::OlderRecorderSim sim(opt, io, kBase);
    CountingPortIo counting(io);
    virovu::lpt::LptExchange link(counting, kBase, mode);
    virovu::lpt::LptDownload d(
        link, {(dir / "Virovu.Tmp").string(), (dir / "Virovu.Mem").string(), {}}, {});
    const auto t0 = Clock::now();
    const std::clock_t c0 = std::clock();
    const auto result = d.run();
    const double cpu = double(std::clock() - c0) / CLOCKS_PER_SEC;
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (result != virovu::lpt::DownloadResult::Ok) std::fprintf(stderr, "download failed\n");
    return {wall, cpu, double(d.stats().bytes), double(link.handshakes()),
            double(counting.accesses)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::uint8_t> image = load_image(argc, argv);
    const auto dir = std::filesystem::temp_directory_path() / "lpt_download_bench";
    std::filesystem::create_directories(dir);
    std::printf(
        "parallel-port download of %zu bytes (%zu blocks), simulated port, 5 runs, medians\n",
        image.size(), (image.size() + 32767) / 32768);
    struct Mode {
        const char* name;
        lptsim::SimPortKind port;
        virovu::lpt::LptMode mode;
    };
    const Mode modes[] = {
        {"nibble", lptsim::SimPortKind::Nibble, virovu::lpt::LptMode::Nibble},
        {"bidirectional", lptsim::SimPortKind::Bidirectional, virovu::lpt::LptMode::Bidirectional},
        {"LCD", lptsim::SimPortKind::Lcd, virovu::lpt::LptMode::Lcd}};
    for (const Mode& m : modes) {
        std::vector<double> wall, cpu;
        Figures f{};
        for (int run = 0; run < 5; ++run) {
            f = one_run(image, m.port, m.mode, dir);
            wall.push_back(f.wall_s);
            cpu.push_back(f.cpu_s);
        }
        const double w = median(wall);
        const double per_byte = f.accesses / f.bytes;
        std::printf("%-13s %7.2f s wall %7.2f s CPU  %6.2f MB/s  %.3f handshakes/byte  "
                    "%.2f register accesses/byte  real port ~%.0f kB/s (24 h in %.0f s)\n",
                    m.name, w, median(cpu), f.bytes / w / 1e6, f.handshakes / f.bytes, per_byte,
                    1e3 / (per_byte * kRealAccessUs), f.bytes * per_byte * kRealAccessUs / 1e6);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
