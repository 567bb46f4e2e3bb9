#include "download_exchange.h"

#include "link/adapter.h"
#include "platform/files.h"
#include "texts.h"

#include "common/directory.h"
#include "common/recording_check.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>
#include <unistd.h>

namespace recpull {

using namespace irlink;

namespace {

constexpr std::uint32_t kUartBaud = 115200;
// With the eight-fold clock the UART runs at 8 x the rate it is set to.
constexpr std::uint32_t kUartBaudFor230k = 28800;
constexpr std::uint32_t kUartBaudFor460k = 57600;
constexpr int kMaxRetriesPerRun = 10;
constexpr int kMaxFailedFirstBlocks = 3;
constexpr int kGoodRunsBeforeSpeedUp = 5;
constexpr int kMaxFallbacks = 2;
constexpr int kConnectAttempts = 2;
constexpr std::int64_t kRetryLogIntervalMs = 1000;

std::string give_up_text(GiveUp why) {
    switch (why) {
    case GiveUp::line_lost: return ui::text(kLineLostText);
    case GiveUp::silent: return ui::text(kSilentText);
    case GiveUp::poor_line: return ui::text(kPoorLineText);
    case GiveUp::too_slow: return ui::text(kTooSlowText);
    case GiveUp::no_recorder: return ui::text(kNoRecorderText);
    case GiveUp::no_finish: return ui::text(kNoFinishText);
    case GiveUp::too_large: return ui::text(kTooLargeText);
    case GiveUp::none: break;
    }
    return {};
}

} // namespace

std::int64_t overall_limit_ms(std::uint64_t memory_bytes, std::uint64_t blocks) {
    const std::uint64_t line_ms = memory_bytes * 10 * 1000 / kUartBaud + blocks * 20;
    return std::int64_t(3 * line_ms) + 120'000;
}

std::uint64_t retry_budget(std::uint64_t blocks) {
    return blocks / 2 + 100;
}

DownloadExchange::DownloadExchange(LinkPort& port, plat::PortIo* direct_io,
                                   ExchangeReporter& reporter, const std::atomic<bool>& abort,
                                   ExchangeSettings settings)
    : port_(port), reporter_(reporter), abort_(abort), settings_(std::move(settings)) {
    const auto device = super_io_device(settings_.port_index);
    if (direct_io && device) clock_.emplace(*direct_io, *device);
}

DownloadExchange::~DownloadExchange() = default;

std::int64_t DownloadExchange::now_ms() const {
    if (settings_.now_ms) return settings_.now_ms();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void DownloadExchange::sleep(int ms) {
    if (settings_.sleep_ms)
        settings_.sleep_ms(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DownloadExchange::send(const Bytes& frame) {
    port_.write(frame);
}

std::size_t DownloadExchange::read_exact(std::size_t count) {
    return port_.read(std::span(answer_).first(count));
}

// The window acts only on a change, so only changes are posted.
void DownloadExchange::post_status(int status) {
    if (status == last_status_) return;
    last_status_ = status;
    reporter_.status(status);
    log_status(status, false);
}

// Every retry flips the status between 1 and 2: those flips are logged at
// most once a second (a poor line once wrote millions of lines); the status
// the download ends with is always logged.
void DownloadExchange::log_status(int status, bool final) {
    if (status < 0 || status == logged_status_) return;
    const bool retry_flip = (status == kStatusReading || status == kStatusCommError) &&
                            (logged_status_ == kStatusReading || logged_status_ == kStatusCommError);
    if (retry_flip && !final) {
        const std::int64_t t = now_ms();
        if (t - retry_logged_ms_ < kRetryLogIntervalMs) return;
        retry_logged_ms_ = t;
    }
    logged_status_ = status;
    reporter_.log_status(status);
}

bool DownloadExchange::run() {
    const bool ok = download();
    if (!ok) dump_.abandon();
    log_status(last_status_, true);
    if (failed_answers_ > 0)
        reporter_.log(std::to_string(failed_answers_) + " block answers were asked for again");
    release_port();
    return ok;
}

// The download is given up with its reason on the status band and in a box.
void DownloadExchange::give_up(GiveUp why) {
    give_up_ = why;
    post_status(why == GiveUp::too_large ? kStatusNotSuccessful : kStatusCommError);
    reporter_.error_box(give_up_text(why), kDownloadStoppedCaption);
}

bool DownloadExchange::download() {
    if (settings_.port_index > 3 || !port_.open(settings_.port_index + 1)) {
        post_status(kStatusNoPort);
        return false;
    }
    port_open_ = true;
    detect_turbo();
    if (!connect()) {
        if (!aborted()) post_status(kStatusNoAdapter);
        return false;
    }
    if (!create_dump()) return false;
    post_status(kStatusSearching);
    if (!read_info()) return false;
    // A block longer than the run buffer allows cannot be stored: as
    // unusable as a zero size. A zero size with the flag set may be a memory
    // of exactly 8 MiB: the first run tells (settle_memory_size).
    if (info_.block_bytes < 1 || info_.block_bytes > kMaxBlockBytes ||
        (info_.block_count() == 0 && !info_.size_flag)) {
        post_status(kStatusNotSuccessful);
        return false;
    }
    post_status(kStatusReading);
    if (!read_all_runs()) return false;
    if (aborted() || !finish()) return false;
    if (!recording_whole()) return false;
    if (dump_.commit()) return true;
    reporter_.error_box(kCannotCreateText, kCannotCreateCaption);
    return false;
}

void DownloadExchange::detect_turbo() {
    if (!clock_) return;
    turbo_capable_ = clock_->read_multiplier() < 4;
    if (!turbo_capable_) return;
    port_.purge(plat::SerialPurge::receive);
    sleep(50);
    clock_->write_multiplier(kClockStandard);
    sleep(50);
    port_.purge(plat::SerialPurge::receive);
}

bool DownloadExchange::connect() {
    for (int attempt = 0; attempt < kConnectAttempts && !aborted(); ++attempt) {
        if (attempt > 0) sleep(100);
        if (connect_once()) return true;
    }
    return false;
}

bool DownloadExchange::connect_once() {
    return irlink::connect_adapter_once(port_, irlink::kDownloadConnectTiming,
                                        [this](int ms) { sleep(ms); });
}

// The dump is written beside its target and takes its name only when the
// download is complete. A file already at the target is an earlier
// download's: it goes now, as a truncation would, so that a download that
// fails leaves nothing there.
bool DownloadExchange::create_dump() {
    if (dump_.open(settings_.dump_path)) {
        ::unlink(settings_.dump_path.c_str());
        return true;
    }
    reporter_.error_box(kCannotCreateText, kCannotCreateCaption);
    return false;
}

bool DownloadExchange::read_info() {
    const std::int64_t start = now_ms();
    while (!aborted()) {
        if (port_.line_lost()) {
            give_up(GiveUp::line_lost);
            return false;
        }
        if (now_ms() - start > kSearchLimitMs) {
            give_up(GiveUp::no_recorder);
            return false;
        }
        port_.purge(plat::SerialPurge::receive);
        send(rec_info());
        const std::size_t n = read_exact(8);
        const auto answer = std::span(answer_).first(n);
        if (const auto info = parse_info_answer(answer)) {
            plat::write_file_atomic(settings_.info_path, std::string(answer.begin(), answer.end()));
            info_ = *info;
            return true;
        }
    }
    return false;
}

bool DownloadExchange::read_all_runs() {
    last_valid_ms_ = now_ms();
    deadline_ms_ = last_valid_ms_ + overall_limit_ms(info_.memory_bytes, info_.block_count());
    std::uint64_t run_start = 0;
    while ((run_start < info_.block_count() || run_start == 0) && !aborted()) {
        if (now_ms() > deadline_ms_) {
            give_up(GiveUp::too_slow);
            return false;
        }
        const RunResult r = read_run(run_start);
        if (r == RunResult::aborted || r == RunResult::dead) return false;
        if (r == RunResult::ok) {
            if (run_start == 0 && !first_block_plausible()) {
                post_status(kStatusNotSuccessful);
                return false;
            }
            if (run_start == 0 && !settle_memory_size()) return false;
            if (info_.block_count() == 0) {
                post_status(kStatusNotSuccessful);
                return false;
            }
            if (!write_run()) return false;
            after_good_run();
            run_start += kBlocksPerRun;
        } else {
            after_failed_run();
        }
        // The last run may reach past the end: the bar stops at full.
        const std::uint64_t blocks = std::max<std::uint64_t>(info_.block_count(), 1);
        reporter_.progress(static_cast<int>(std::min(run_start, blocks) * 200 / blocks));
    }
    return !aborted();
}

// Whether to go on after a failed block answer; gives up when not.
bool DownloadExchange::line_usable() {
    if (port_.line_lost()) {
        give_up(GiveUp::line_lost);
        return false;
    }
    const std::int64_t t = now_ms();
    if (t - last_valid_ms_ > kSilentLimitMs) {
        give_up(GiveUp::silent);
        return false;
    }
    if (failed_answers_ > retry_budget(info_.block_count())) {
        give_up(GiveUp::poor_line);
        return false;
    }
    if (t > deadline_ms_) {
        give_up(GiveUp::too_slow);
        return false;
    }
    return true;
}

// A failed run keeps the blocks it has: the next attempt goes on from the
// block that failed (the speed management still sees a failed run). A run
// begun again from its first block would, on a line where one answer in
// five fails, never get 100 blocks within its 10 retries.
DownloadExchange::RunResult DownloadExchange::read_run(std::uint64_t first_block) {
    const std::uint32_t block_bytes = info_.block_bytes;
    const std::uint32_t start = resume_at_;
    auto address = static_cast<std::uint32_t>((first_block + start) * block_bytes);
    int retries = 0;
    for (std::uint32_t i = start; i < kBlocksPerRun; ++i) {
        if (aborted()) return RunResult::aborted;
        send(i == start ? rec_read_at(address) : rec_read_next());
        while (!read_block_answer()) {
            ++failed_answers_;
            resume_at_ = i;
            if (!line_usable()) return RunResult::dead;
            if (i == start && just_switched_ && ++failed_first_blocks_ >= kMaxFailedFirstBlocks)
                return RunResult::failed;
            if (++retries > kMaxRetriesPerRun) {
                just_switched_ = false;
                return RunResult::failed;
            }
            if (aborted()) return RunResult::aborted;
            port_.purge(plat::SerialPurge::receive);
            post_status(kStatusCommError);
            send(rec_read_at(address));
        }
        just_switched_ = false;
        last_valid_ms_ = now_ms();
        std::copy_n(answer_.begin() + 1, block_bytes,
                    run_buffer_.begin() + std::size_t(i) * block_bytes);
        post_status(kStatusReading);
        address += block_bytes;
    }
    resume_at_ = 0;
    return RunResult::ok;
}

bool DownloadExchange::read_block_answer() {
    const std::size_t want = std::size_t(info_.block_bytes) + 2;
    const std::size_t n = read_exact(want);
    return block_answer_valid(std::span(answer_).first(n), info_.block_bytes);
}

// Byte 0 is the recording's directory count, byte 1 the first directory
// entry's block id: an erased memory or a count above 30 or below the id
// is no recording.
bool DownloadExchange::first_block_plausible() const {
    const std::size_t checked = std::min<std::size_t>(info_.block_bytes, 1000);
    const bool erased = std::all_of(run_buffer_.begin(), run_buffer_.begin() + checked,
                                    [](std::uint8_t b) { return b == 0xFF; });
    if (erased) return false;
    if (run_buffer_[0] > 30) return false;
    return info_.block_bytes < 2 || run_buffer_[0] >= run_buffer_[1];
}

// The size field has no bit 23: with a3's flag set a memory of 8 MiB or more
// reads as 8 MiB smaller. The recording's own directory (at the start of
// the first run) tells: when its blocks reach past the reported size, the
// memory is 8 MiB larger. A recording that still does not fit is refused:
// downloading part of it and calling that a success would lose its end.
bool DownloadExchange::settle_memory_size() {
    if (!info_.size_flag) return true;
    const std::size_t bytes = std::size_t(kBlocksPerRun) * info_.block_bytes;
    std::vector<rec::DirectoryEntry> directory;
    if (rec::parse_directory(std::span(run_buffer_).first(bytes), directory) != rec::RecStatus::Ok)
        return true;
    // A block of the largest size (0xFFFFFF) is open-ended: the analysis
    // appends it at the end of what the recorder wrote, so it marks that end.
    std::uint64_t end = 0;
    for (const auto& e : directory) {
        const std::uint64_t size = e.size_bytes == rec::kMaxU24 ? 0 : e.size_bytes;
        end = std::max<std::uint64_t>(end, std::uint64_t(e.file_offset) + size);
    }
    if (end <= info_.memory_bytes) return true;
    info_.memory_bytes += kSizeFlagBytes;
    if (end <= info_.memory_bytes) {
        deadline_ms_ = last_valid_ms_ + overall_limit_ms(info_.memory_bytes, info_.block_count());
        return true;
    }
    give_up(GiveUp::too_large);
    return false;
}

// The memory size the recorder reports is all that is read. A recording
// whose own directory or segment index reaches past the bytes read was cut
// (a size field too small for it): refused, never handed on as a download.
// Bytes that are no recording directory at all are left to the reader.
bool DownloadExchange::recording_whole() {
    rec::RecordingFile dumped;
    if (dumped.open(dump_.temp_path(), rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return true;
    const rec::RecordingCheck check = rec::check_recording(dumped);
    if (!check.cut_short()) return true;
    reporter_.log("recording cut short at " + std::to_string(dumped.store()->size()) +
                  " bytes: " + rec::unusable_reason(check));
    give_up(GiveUp::too_large);
    return false;
}

bool DownloadExchange::write_run() {
    const std::size_t bytes = std::size_t(kBlocksPerRun) * info_.block_bytes;
    if (dump_.write(std::span(run_buffer_).first(bytes))) return true;
    reporter_.error_box(kCannotCreateText, kCannotCreateCaption);
    return false;
}

void DownloadExchange::after_good_run() {
    if (!turbo_capable_ || speed_ == 2) return;
    ++good_runs_;
    const bool up =
        good_runs_ >= kGoodRunsBeforeSpeedUp && ((speed_ == 1 && fallbacks_460_ < kMaxFallbacks) ||
                                                 (speed_ == 0 && fallbacks_230_ < kMaxFallbacks));
    if (!up) return;
    change_speed(speed_ == 1 ? kSpeed460800 : kSpeed230400);
    good_runs_ = 0;
    just_switched_ = true;
    failed_first_blocks_ = 0;
}

void DownloadExchange::after_failed_run() {
    if (!turbo_capable_) return;
    if (speed_ == 0) {
        change_speed(kSpeed115200);
        good_runs_ = 0;
    } else if (speed_ == 1 && just_switched_) {
        change_speed(kSpeed115200);
        good_runs_ = 0;
        just_switched_ = false;
        ++fallbacks_230_;
    } else if (speed_ == 2 && just_switched_) {
        change_speed(kSpeed230400);
        just_switched_ = false;
        ++fallbacks_460_;
    }
}

// The adapter is told the new speed at 115200 with DTR low; then the UART
// follows, on the eight-fold clock for the TURBO speeds. A UART that refuses
// the rate ends TURBO for this download.
void DownloadExchange::change_speed(std::uint8_t code) {
    clock_->write_multiplier(kClockStandard);
    port_.set_baud(kUartBaud);
    port_.purge(plat::SerialPurge::both);
    port_.set_dtr(false);
    sleep(50);
    send(adapter_set_speed(code));
    read_exact(3);
    port_.set_dtr(true);
    sleep(50);
    speed_ = code - kSpeed115200;
    if (speed_ > 0) {
        if (port_.set_baud(speed_ == 1 ? kUartBaudFor230k : kUartBaudFor460k)) {
            clock_->write_multiplier(kClockEightfold);
        } else {
            turbo_capable_ = false;
            change_speed(kSpeed115200);
            return;
        }
    }
    reporter_.title(speed_);
}

bool DownloadExchange::finish() {
    const std::int64_t start = now_ms();
    while (!aborted()) {
        if (port_.line_lost()) {
            give_up(GiveUp::line_lost);
            return false;
        }
        if (now_ms() - start > kFinishLimitMs) {
            give_up(GiveUp::no_finish);
            return false;
        }
        port_.purge(plat::SerialPurge::receive);
        sleep(100);
        send(rec_finish());
        const std::size_t n = read_exact(3);
        if (is_ack(std::span(answer_).first(n))) return true;
    }
    return false;
}

// The adapter and the UART go back to 115200 and the standard clock; the
// port is purged and closed.
void DownloadExchange::release_port() {
    if (!port_open_) return;
    if (clock_ && turbo_capable_ && speed_ != 0) change_speed(kSpeed115200);
    if (clock_ && aborted()) clock_->write_multiplier(kClockStandard);
    port_.purge(plat::SerialPurge::both);
    port_.close();
    port_open_ = false;
}

} // namespace recpull
