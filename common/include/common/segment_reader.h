#pragma once
// Reading a 10-second ECG segment: the raw segment record from the file, and
// the two decoded channels.
#include "common/channel_code.h"
#include "common/recording_file.h"

#include <array>
#include <cstdint>

namespace rec {

// The two channel records of one segment as read (at most 796 code bytes each).
struct SegmentRecord {
    struct Channel {
        std::uint16_t code_bits = 0;
        std::uint8_t first_sample = kMidScaleSample;
        std::size_t code_size = 0; // floor(B/8)+1, at most 796
        std::array<std::uint8_t, kMaxCodeBytes> code{};
        ChannelCode view() const { return {code_bits, first_sample, {code.data(), code_size}}; }
    };
    std::array<Channel, 2> channels;
};

// Reads segment k's record: its u24 file offset from block 18, the 9-byte
// header skipped, channel 1, then channel 2 directly after channel 1's
// floor(B/8)+1 (at most 796) code bytes. OutOfRange for k outside
// 0..count-1, Truncated when the index or the record runs past the file.
RecStatus read_segment_record(const RecordingFile& file, int segment, SegmentRecord& out);

// The end (exclusive) of the segment record that starts at `file_offset`:
// header, both channel headers and their stored code bytes, clipped to the
// file's end. A record whose channel headers cannot be read ends where the
// reading stopped (at least one byte past its start, inside the file).
std::uint64_t segment_record_end(const RecordingFile& file, std::uint64_t file_offset);

struct SegmentSamples {
    ChannelSamples channel1{};
    ChannelSamples channel2{};
    int count1 = 0; // decoded samples; the rest repeat the last one
    int count2 = 0;
};

// Fills out[count..499] with out[count-1]: a segment shorter than 10 s ends flat.
void hold_last_sample(ChannelSamples& samples, int count);

// Reads and decodes both channels; a failure of either fails the segment and
// leaves `out` unchanged.
RecStatus read_segment(const RecordingFile& file, int segment, const ChannelDecoder& decoder,
                       SegmentSamples& out);

RecStatus to_rec_status(DecodeStatus status);

} // namespace rec
