#pragma once
// The whole download as the worker thread runs it: port, TURBO detection,
// adapter connect, recorder information, runs of 100 blocks with retries and
// speed management, the first-block check, the dump file, the finish
// exchange. No window here: it reports through ExchangeReporter.
#include "link/frames.h"
#include "link/port.h"
#include "super_io_clock.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace recpull {

using irlink::Bytes;
using irlink::LinkPort;
using irlink::RecorderInfo;
using irlink::SerialLinkPort;

class ExchangeReporter {
  public:
    virtual ~ExchangeReporter() = default;
    virtual void title(int speed_index) = 0; // 0 115200, 1 230400, 2 460800
    virtual void status(int status) = 0;     // 0..5, see texts.h
    virtual void progress(int value) = 0;    // 0..200
    virtual void error_box(std::string_view text, std::string_view caption) = 0;
};

struct ExchangeSettings {
    int port_index = 0; // 0 = COM1
    std::string dump_path;
    std::string info_path = "valasz.f0"; // the last valid information answer
    std::function<void(int)> sleep_ms;   // real sleep when empty
};

inline constexpr int kBlocksPerRun = 100;
inline constexpr std::uint32_t kMaxBlockBytes = 400; // the run buffer holds 100 blocks of 400

class DownloadExchange {
  public:
    // direct_io: the Super-I/O ports, or nullptr for "no direct I/O" (then
    // the clock is never touched and the speed never leaves 115200).
    DownloadExchange(LinkPort& port, plat::PortIo* direct_io, ExchangeReporter& reporter,
                     const std::atomic<bool>& abort, ExchangeSettings settings);
    ~DownloadExchange();

    // Runs the download; true when it completed and the recorder acknowledged
    // the end. Ends the worker's use of the port in every case.
    bool run();

    bool turbo_capable() const { return turbo_capable_; }
    int speed_state() const { return speed_; }
    int fallbacks_from_230k() const { return fallbacks_230_; }
    int fallbacks_from_460k() const { return fallbacks_460_; }

  private:
    enum class RunResult { ok, failed, aborted };

    bool download();
    void detect_turbo();
    bool connect();
    bool connect_once();
    bool create_dump();
    bool read_info();
    bool read_all_runs();
    RunResult read_run(std::uint64_t first_block);
    bool read_block_answer();
    bool first_block_plausible() const;
    bool write_run();
    void after_good_run();
    void after_failed_run();
    void change_speed(std::uint8_t code);
    bool finish();
    void close_dump();
    void release_port();

    void send(const Bytes& frame);
    std::size_t read_exact(std::size_t count);
    void sleep(int ms);
    void post_status(int status);
    bool aborted() const { return abort_.load(std::memory_order_relaxed); }

    LinkPort& port_;
    std::optional<SuperIoClock> clock_;
    ExchangeReporter& reporter_;
    const std::atomic<bool>& abort_;
    ExchangeSettings settings_;

    bool port_open_ = false;
    bool turbo_capable_ = false;
    int speed_ = 0;     // 0 115200, 1 230400, 2 460800
    int good_runs_ = 0; // since the last speed change
    int fallbacks_230_ = 0;
    int fallbacks_460_ = 0;
    bool just_switched_ = false;
    int failed_first_blocks_ = 0;
    int last_status_ = -1;

    RecorderInfo info_{};
    std::FILE* dump_ = nullptr;
    std::array<std::uint8_t, kBlocksPerRun * kMaxBlockBytes> run_buffer_{};
    std::array<std::uint8_t, kMaxBlockBytes + 2> answer_{};
};

} // namespace recpull
