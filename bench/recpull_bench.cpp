// links: platform
// Download figures: the real recpull (offscreen) against recsim on a
// pseudo-terminal with a 20 MB image, the bare block request/answer
// turnaround over the same pseudo-terminal, and what real line rates allow.
#include "bench_process.h"
#include "platform/serial_port.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using bench::first_line;
using bench::spawn;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kImageBytes = 20u * 1024 * 1024;
constexpr unsigned kBlockBytes = 400;

double seconds_since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

std::vector<std::uint8_t> frame(std::vector<std::uint8_t> body) {
    body.insert(body.begin(), std::uint8_t(body.size() + 2));
    unsigned s = 0;
    for (auto b : body)
        s += b;
    body.push_back(std::uint8_t(s));
    return body;
}

// Blocks per second with nothing but REC_READ_NEXT and its answer.
double turnaround_blocks_per_s(const std::string& pty, int blocks) {
    plat::SerialPort port;
    if (!port.open_device(pty)) return 0;
    port.set_timeouts({0, 1, 5}, {10, 0});
    std::vector<std::uint8_t> answer(kBlockBytes + 2);
    const auto info = frame({0xF0});
    port.write(info.data(), info.size());
    port.read(answer.data(), 8);
    const auto first = frame({0xF1, 0, 0, 0, 0});
    port.write(first.data(), first.size());
    port.read(answer.data(), answer.size());
    const auto next = frame({0xF2});
    const auto t = Clock::now();
    for (int i = 0; i < blocks; ++i) {
        port.write(next.data(), next.size());
        if (port.read(answer.data(), answer.size()) != answer.size()) return 0;
    }
    return blocks / seconds_since(t);
}

} // namespace

int main() {
    const fs::path dir =
        fs::temp_directory_path() / ("recpull_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir / "bin");
    fs::copy_file(fs::path(HOLTER_PROGRAM_DIR) / "recpull", dir / "bin" / "recpull");
    std::ofstream(dir / "bin" / "color.ini") << "TAROLT_LANGUAGE=2\n";
    {
        std::ofstream img(dir / "image.bin", std::ios::binary);
        std::vector<char> bytes(kImageBytes);
        std::uint32_t x = 1;
        for (auto& b : bytes)
            b = char((x = x * 1103515245u + 12345u) >> 16);
        bytes[0] = 6;
        bytes[1] = 2;
        img.write(bytes.data(), std::streamsize(bytes.size()));
    }
    const std::string recsim = std::string(HOLTER_PROGRAM_DIR) + "recsim";
    const pid_t sim = spawn({recsim, "--image", (dir / "image.bin").string()},
                            (dir / "sim.out").string(), dir.string());
    const std::string pty = first_line((dir / "sim.out").string());

    ::setenv("HOLTER_COM1", pty.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto t = Clock::now();
    const pid_t pull =
        spawn({(dir / "bin" / "recpull").string(), "0", "0", (dir / "dump.bin").string()},
              "/dev/null", dir.string());
    int status = 0;
    ::waitpid(pull, &status, 0);
    const double download_s = seconds_since(t);
    const auto dump_bytes = fs::exists(dir / "dump.bin") ? fs::file_size(dir / "dump.bin") : 0;
    std::printf("recpull, %zu-byte image, L = %u, pseudo-terminal set to 115200 baud: %.2f s (%.2f "
                "MB/s), dump %llu bytes\n",
                kImageBytes, kBlockBytes, download_s, kImageBytes / download_s / 1e6,
                static_cast<unsigned long long>(dump_bytes));

    const int blocks = 20000;
    const double bps = turnaround_blocks_per_s(pty, blocks);
    std::printf("block request/answer turnaround over the pseudo-terminal: %.0f blocks/s (%.1f us "
                "per block)\n",
                bps, bps > 0 ? 1e6 / bps : 0.0);
    ::kill(sim, SIGTERM);
    ::waitpid(sim, &status, 0);

    // On a real line each block costs 3 request bytes and L + 2 answer bytes
    // of 10 bits each (8N1), before any turnaround of the adapter.
    const double blocks_20mb = double(kImageBytes) / kBlockBytes;
    for (double baud : {115200.0, 230400.0, 460800.0}) {
        const double per_block_s = (3 + kBlockBytes + 2) * 10 / baud;
        std::printf("line at %6.0f baud: %.1f ms per block, 20 MB in %.1f min\n", baud,
                    per_block_s * 1e3, blocks_20mb * per_block_s / 60);
    }
    fs::remove_all(dir);
    return 0;
}
