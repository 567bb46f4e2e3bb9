/*
 * Reads the ECG segment records that the index points to and decodes them into samples.
 * read_segment_record looks up a segment's offset, rejects starts that cannot hold ECG, skips the
 * segment header and reads two channel records. Each channel record is a header holding code bits
 * and a first sample, followed by the code bytes that code_bytes_stored gives for those bits.
 * segment_record_end walks the same layout without decoding to find where a record ends.
 * read_segment passes both channels through a ChannelDecoder and pads each channel's tail with its
 * last sample.
 */
#include "common/segment_reader.h"

#include "common/le_bytes.h"

#include <algorithm>

namespace rec {

namespace {

// Reads one channel record at `at` and advances `at` past its stored code bytes.
RecStatus read_channel(const RecordingFile& file, std::uint64_t& at, SegmentRecord::Channel& out) {
    std::array<std::uint8_t, kChannelHeaderBytes> head{};
    // On a failed code read, at has still advanced; callers stop at the first failed status.
    RecStatus status = file.read_bytes(at, head);
    if (status != RecStatus::Ok) return status;
    out.code_bits = static_cast<std::uint16_t>(detail::get_u16(head.data()));
    out.first_sample = head[2];
    out.code_size = code_bytes_stored(out.code_bits);
    at += kChannelHeaderBytes;
    status = file.read_bytes(at, {out.code.data(), out.code_size});
    at += out.code_size;
    return status;
}

} // namespace

RecStatus read_segment_record(const RecordingFile& file, int segment, SegmentRecord& out) {
    std::uint32_t segment_offset = 0;
    // A segment number outside the index gives OutOfRange. On a later failure, out may be partly
    // filled.
    RecStatus status = file.segment_offset(segment, segment_offset);
    if (status != RecStatus::Ok) return status;
    // An index entry pointing into the directory, the patient block or the
    // index itself names no ECG: the segment is corrupt, not decoded.
    if (!file.segment_start_plausible(segment_offset)) return RecStatus::Corrupt;
    std::uint64_t at = std::uint64_t{segment_offset} + kSegmentHeaderBytes;
    status = read_channel(file, at, out.channels[0]);
    if (status == RecStatus::Ok) status = read_channel(file, at, out.channels[1]);
    return status;
}

std::uint64_t segment_record_end(const RecordingFile& file, std::uint64_t file_offset) {
    // Stops at the first channel header it cannot read, so a record cut by the end of the file
    // ends where reading stopped.
    const std::uint64_t file_bytes = file.store() ? file.store()->size() : 0;
    std::uint64_t at = file_offset + kSegmentHeaderBytes;
    for (int channel = 0; channel < 2; ++channel) {
        std::array<std::uint8_t, kChannelHeaderBytes> head{};
        if (file.read_bytes(at, head) != RecStatus::Ok) break;
        at += kChannelHeaderBytes +
              code_bytes_stored(static_cast<std::uint16_t>(detail::get_u16(head.data())));
    }
    // The result always lies past file_offset and never past the file's end, unless the start
    // itself lies at or beyond it. Example: a start of 500 in a 400-byte file gives 501, so even
    // an unreadable record covers its first byte.
    return std::min(std::max(at, file_offset + 1), std::max(file_bytes, file_offset + 1));
}

void hold_last_sample(ChannelSamples& samples, int count) {
    // Does nothing when no samples were decoded or the channel is already full. Example: count 3
    // copies samples[2] into every slot from index 3 onwards.
    if (count < 1 || count >= kSamplesPerChannel) return;
    std::fill(samples.begin() + count, samples.end(), samples[static_cast<std::size_t>(count - 1)]);
}

RecStatus to_rec_status(DecodeStatus status) {
    switch (status) {
    case DecodeStatus::Ok:
        return RecStatus::Ok;
    case DecodeStatus::Corrupt:
        return RecStatus::Corrupt;
    case DecodeStatus::Truncated:
        return RecStatus::Truncated;
    }
    // Any value not listed above maps to Corrupt.
    return RecStatus::Corrupt;
}

RecStatus read_segment(const RecordingFile& file, int segment, const ChannelDecoder& decoder,
                       SegmentSamples& out) {
    SegmentRecord record;
    RecStatus status = read_segment_record(file, segment, record);
    if (status != RecStatus::Ok) return status;
    // Decodes into a local, so out changes only when both channels decode.
    SegmentSamples decoded;
    const DecodeResult first = decoder.decode(record.channels[0].view(), decoded.channel1);
    if (first.status != DecodeStatus::Ok) return to_rec_status(first.status);
    const DecodeResult second = decoder.decode(record.channels[1].view(), decoded.channel2);
    if (second.status != DecodeStatus::Ok) return to_rec_status(second.status);
    decoded.count1 = first.sample_count;
    decoded.count2 = second.sample_count;
    hold_last_sample(decoded.channel1, decoded.count1);
    hold_last_sample(decoded.channel2, decoded.count2);
    out = decoded;
    return RecStatus::Ok;
}

} // namespace rec
