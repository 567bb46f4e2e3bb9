#pragma once
// The download of the older recorder over the parallel port: probe of the
// infrared box, start, the blocks of 32,768 bytes into Virovu.Tmp, and
// Virovu.Tmp taking the place of Virovu.Mem once the last block is in.
// Nothing here shows anything: the dialog shows the progress and the
// message that the result calls for.
#include "lpt_exchange.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace virovu::lpt {

enum class DownloadResult {
    Ok,
    BoxNotAnswering,  // the presence probe failed five times
    StartFailed,      // no good answer to the start command in six exchanges
    InvalidRecording, // the first block is not the start of a recording
    WriteError,       // Virovu.Tmp could not be created or written
    TooManyFailures,  // more than five bad blocks in a row
    PortLost,         // the parallel port went away
    ReplaceFailed,    // Virovu.Tmp could not take Virovu.Mem's place
    Cancelled,
};

struct DownloadFiles {
    std::string temp;      // Virovu.Tmp in the data directory: the start of the
                           // unique temporary name "Virovu.Tmp.XXXXXX"
    std::string recording; // Virovu.Mem in the data directory
    std::string forms;     // the old recording's forms file (Forms.Mem), removed on success
};

// What the session needs from its surroundings; every member may be empty.
struct DownloadHooks {
    std::function<void(int block_number, int block_total)> progress;
    std::function<void()> beep;
    std::function<void(int ms)> sleep_ms; // the pauses between attempts (default: a real sleep)
    std::function<bool()> cancelled;      // asked between blocks
};

struct DownloadStats {
    std::uint64_t bytes = 0; // data bytes written to Virovu.Tmp
    int blocks = 0;
    int block_total = 0;
    int bad_blocks = 0;
    int last_error = 0; // code of the exchange's last time-out (1..9)
};

// The first block must open a recording: its directory count (byte 0) and
// the block ids of the first 21 directory entries (bytes 1, 17, ..., 321)
// are at most 32. False for a shorter block.
bool first_block_plausible(std::span<const std::uint8_t> block);

class LptDownload {
  public:
    LptDownload(LptExchange& link, DownloadFiles files, DownloadHooks hooks);

    DownloadResult run();
    const DownloadStats& stats() const { return stats_; }

    static constexpr int kProbeAttempts = 5;
    static constexpr int kStartAttempts = 6; // "more than 5 failed exchanges"
    static constexpr int kMaxConsecutiveFailures = 5;

  private:
    bool probe();
    bool start();
    // One block into block_; true when it arrived whole with a good checksum.
    bool read_block(int& number, int& total);
    bool read_block_bytes(int& number, int& total);
    bool read_block_words(int& number, int& total);
    DownloadResult receive_blocks(std::FILE* out);
    DownloadResult finish(const std::string& temp);
    void pause(int ms);

    LptExchange& link_;
    DownloadFiles files_;
    DownloadHooks hooks_;
    DownloadStats stats_;
    std::vector<std::uint8_t> block_;
};

} // namespace virovu::lpt
