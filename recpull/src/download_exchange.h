#pragma once
// The whole download as the worker thread runs it: port, TURBO detection,
// adapter connect, recorder information, runs of 100 blocks with retries and
// speed management, the first-block check, the dump file, the finish
// exchange. No window here: it reports through ExchangeReporter.
//
// A download ends: complete (the dump file in place), cancelled, or given
// up with a message when the line is dead (lost, or no valid answer for a
// while), too poor (more failed answers than the retry budget), slower than
// the overall limit, or the recording does not fit the memory size the
// recorder reports. Only a complete download leaves the dump file; every
// other end leaves nothing at its path.
#include "link/frames.h"
#include "link/port.h"
#include "platform/atomic_file.h"
#include "super_io_clock.h"

#include <array>
#include <atomic>
#include <cstdint>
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
    // One line for whoever watches stderr: status changes (the 1/2 changes
    // of retries at most once a second) and how the download ended.
    virtual void log(std::string_view line) { (void)line; }
    // A status change as logged (rate-limited as above): "status N".
    virtual void log_status(int status) { log("status " + std::to_string(status)); }
};

struct ExchangeSettings {
    int port_index = 0; // 0 = COM1
    std::string dump_path;
    std::string info_path = "valasz.f0"; // the last valid information answer
    std::function<void(int)> sleep_ms;   // real sleep when empty
    std::function<std::int64_t()> now_ms; // a monotonic clock; the steady clock when empty
};

// Without a valid block answer for this long the line is dead.
inline constexpr std::int64_t kSilentLimitMs = 15'000;
// The recorder is brought to the adapter while "SEARCHING" shows: it gets
// this long to answer the information request.
inline constexpr std::int64_t kSearchLimitMs = 120'000;
inline constexpr std::int64_t kFinishLimitMs = 15'000;
// The memory size field has no bit 23 of its own (a3 bit 7 is a flag).
inline constexpr std::uint64_t kSizeFlagBytes = std::uint64_t(1) << 23;

// Why a download was given up (none: it completed, was cancelled, or ended
// with one of the status texts).
enum class GiveUp { none, line_lost, silent, poor_line, too_slow, no_recorder, no_finish, too_large };

// The overall limit of reading `memory_bytes` in `blocks` blocks: three
// times what 115200 baud needs, plus two minutes.
std::int64_t overall_limit_ms(std::uint64_t memory_bytes, std::uint64_t blocks);
// The retry budget: more failed block answers than this and the line is
// too poor (on average every third answer failing).
std::uint64_t retry_budget(std::uint64_t blocks);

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
    GiveUp give_up_reason() const { return give_up_; }
    std::uint64_t failed_answers() const { return failed_answers_; }
    std::uint64_t memory_bytes() const { return info_.memory_bytes; }

  private:
    enum class RunResult { ok, failed, aborted, dead };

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
    bool settle_memory_size();
    bool line_usable();
    void give_up(GiveUp why);
    bool recording_whole();
    bool write_run();
    void after_good_run();
    void after_failed_run();
    void change_speed(std::uint8_t code);
    bool finish();
    void release_port();

    void send(const Bytes& frame);
    std::size_t read_exact(std::size_t count);
    void sleep(int ms);
    void post_status(int status);
    void log_status(int status, bool final);
    std::int64_t now_ms() const;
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
    int logged_status_ = -1;
    std::int64_t retry_logged_ms_ = 0;
    GiveUp give_up_ = GiveUp::none;
    std::uint32_t resume_at_ = 0;      // blocks of the current run already in the buffer
    std::uint64_t failed_answers_ = 0; // invalid block answers of the whole download
    std::int64_t last_valid_ms_ = 0;   // when the last valid block answer came
    std::int64_t deadline_ms_ = 0;     // the overall limit, from the start of reading

    RecorderInfo info_{};
    plat::AtomicFileWriter dump_;
    std::array<std::uint8_t, kBlocksPerRun * kMaxBlockBytes> run_buffer_{};
    std::array<std::uint8_t, kMaxBlockBytes + 2> answer_{};
};

} // namespace recpull
