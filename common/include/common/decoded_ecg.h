#pragma once
// Every ECG segment of a recording decoded once into one buffer of both
// channels, for the analysis passes that walk the ECG more than once (lead
// choice, QRS detection, segment check, ST). The file is read with one read;
// segment k holds what the engine's segment reader gives when it reads the
// segments in order: a channel that fails keeps the previous segment's
// samples, and when channel 1 fails channel 2 is not decoded either.
//
// 24 hours (8640 segments) take 8.64 MB of samples plus the file image while
// loading (both on 2 MB pages where the system gives them on request);
// larger indexes or files are refused (load() returns OutOfRange) and the
// caller reads segment by segment instead.
#include "common/channel_code.h"
#include "common/recording_file.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace rec {

inline constexpr std::size_t kMaxDecodedSegments = 8640;           // 24 h
inline constexpr std::uint64_t kMaxDecodedFileBytes = 48u << 20;   // file image read at once

class DecodedEcg {
  public:
    // Reads `file` with one read and decodes every segment of block 18 in
    // order. OutOfRange (nothing loaded) when block 18 holds more than
    // kMaxDecodedSegments segments or the file is larger than
    // kMaxDecodedFileBytes; IoError when the read fails.
    RecStatus load(const RecordingFile& file, const ChannelDecoder& decoder);

    std::size_t segment_count() const { return statuses_.size(); }
    // Channel 1 and channel 2 of segment k, 500 samples each.
    std::span<const std::uint8_t, kSamplesPerChannel> channel1(std::size_t k) const {
        return std::span<const std::uint8_t, kSamplesPerChannel>(samples_.get() + 2 * k * kSamplesPerChannel,
                                                                 kSamplesPerChannel);
    }
    std::span<const std::uint8_t, kSamplesPerChannel> channel2(std::size_t k) const {
        return std::span<const std::uint8_t, kSamplesPerChannel>(
            samples_.get() + (2 * k + 1) * kSamplesPerChannel, kSamplesPerChannel);
    }
    // The reader's status of segment k: Ok, Corrupt, or a record that does
    // not lie in the file (Truncated, OutOfRange, IoError).
    RecStatus status(std::size_t k) const { return statuses_[k]; }
    // Block 18 exists, lies inside the file, and so does every segment record.
    bool all_inside() const { return all_inside_; }

  private:
    // Segment k: channel 1, then channel 2 (every byte written by load(), so
    // not zeroed first).
    struct Free {
        void operator()(std::uint8_t* p) const;
    };
    std::unique_ptr<std::uint8_t[], Free> samples_;
    std::vector<RecStatus> statuses_;
    bool all_inside_ = false;
};

// A segment record that the reader could not read from the file (as opposed
// to one that it read but could not decode).
bool is_outside_file(RecStatus status);

} // namespace rec
