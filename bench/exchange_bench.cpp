// links: vmemtool_core
// Import of a 24-hour two-channel EDF at 250 Hz (vmemtool import): the file
// is made here (a synthetic ECG, 16-bit in uV), then imported five times;
// median wall and CPU time.
#include "vmemtool/commands.h"

#include "exchange/edf.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 250;
constexpr int kSeconds = 24 * 3600;

// A QRS-like bump every 0.83 s (72/min) on a slow baseline wander, in uV.
std::vector<std::int16_t> ecg(double amplitude_uv, double phase) {
    // kRate × kSeconds gives 21.6 million samples per channel.
    std::vector<std::int16_t> d(std::size_t(kRate) * kSeconds);
    for (std::size_t i = 0; i < d.size(); ++i) {
        const double t = double(i) / kRate;
        // The beat period is 0.833 s, 72 per minute. A phase of 0.01 shifts the second channel's
        // beats by 10 ms.
        const double since_beat = std::fmod(t + phase, 0.833);
        // Gaussian 12 ms wide, peaking 0.3 s into each beat.
        const double qrs = std::exp(-std::pow((since_beat - 0.3) / 0.012, 2));
        // The peak is the amplitude plus at most the 80 uV of the 0.3 Hz sine; e.g. 1200 + 80
        // stays well inside int16.
        d[i] = std::int16_t(amplitude_uv * qrs + 80.0 * std::sin(2 * M_PI * 0.3 * t));
    }
    return d;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "bench_exchange";
    fs::create_directories(dir);
    const std::string edf = (dir / "day.edf").string();
    {
        const std::vector<std::int16_t> a = ecg(1200, 0.0), b = ecg(700, 0.01);
        xchg::EdfWriteInput in;
        in.patient = "X X X Bench";
        in.recording = "Startdate 01-MAR-2024 X X X";
        in.year = 2024, in.month = 3, in.day = 1, in.hour = 9;
        in.plus = true;
        for (const auto* d : {&a, &b})
            in.signals.push_back(
                {{"ECG", "", "uV", -32768, 32767, -32768, 32767, "", kRate, false}, *d});
        std::vector<std::uint8_t> bytes;
        std::string error;
        if (!xchg::encode_edf(in, bytes, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        // The temporary ofstream closes at the end of this statement, before any import reads the
        // file.
        std::ofstream(edf, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        std::printf("EDF+ file: 24 h, 2 channels at 250 Hz, %.1f MB\n", bytes.size() / 1e6);
    }
    std::vector<double> wall, cpu;
    // Every run imports into the same out directory, and only run_import is timed.
    for (int run = 0; run < 5; ++run) {
        vmem::ImportOptions o;
        o.record_path = edf;
        o.out_dir = (dir / "out").string();
        o.table_path = std::string(HOLTER_PROGRAM_DIR) + "huffman.ko2";
        const auto w0 = std::chrono::steady_clock::now();
        const std::clock_t c0 = std::clock();
        const vmem::CommandResult r = vmem::run_import(o);
        // std::clock is CPU time of the whole process, worker threads included.
        cpu.push_back(double(std::clock() - c0) / CLOCKS_PER_SEC);
        wall.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count());
        if (!r.ok) {
            std::fprintf(stderr, "%s\n", r.message.c_str());
            return 1;
        }
        if (run == 0) std::printf("%s\n", r.message.c_str());
    }
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    // The median is element 2 of five sorted values, and elements 0 and 4 give the range.
    std::printf(
        "import 24 h 2-channel 250 Hz EDF: wall %.2f s (median of 5, %.2f..%.2f), cpu %.2f s\n",
        wall[2], wall[0], wall[4], cpu[2]);
    fs::remove_all(dir);
    return 0;
}
