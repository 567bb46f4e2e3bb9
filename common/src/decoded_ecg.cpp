#include "common/decoded_ecg.h"

#include "common/segment_reader.h"

#include <algorithm>
#include <cstdlib>
#include <sys/mman.h>
#include <cstring>
#include <memory>

namespace rec {

void DecodedEcg::Free::operator()(std::uint8_t* p) const { std::free(p); }

bool is_outside_file(RecStatus status) {
    return status == RecStatus::Truncated || status == RecStatus::OutOfRange ||
           status == RecStatus::IoError;
}

namespace {

// A buffer of `bytes` on 2 MB pages where the system has them for the
// asking (transparent huge pages in madvise mode): a few page faults
// instead of one per 4 KB for the 15 MB a day takes.
std::uint8_t* large_buffer(std::size_t bytes) {
    constexpr std::size_t kHugePage = std::size_t{2} << 20;
    const std::size_t rounded = (std::max<std::size_t>(bytes, 1) + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p && rounded >= kHugePage) ::madvise(p, rounded, MADV_HUGEPAGE);
    return static_cast<std::uint8_t*>(p);
}

// The reader's walk over the file image in memory: the segment's u24 offset
// from block 18, the 9-byte header skipped, channel 1, then channel 2 right
// after channel 1's floor(B/8)+1 (at most 796) code bytes. Truncated where
// the file reader would find the file's end.
struct ImageWalk {
    const std::uint8_t* bytes;
    std::uint64_t size;

    bool has(std::uint64_t at, std::uint64_t n) const { return at <= size && n <= size - at; }

    RecStatus channel(std::uint64_t& at, ChannelCode& out) const {
        if (!has(at, kChannelHeaderBytes)) return RecStatus::Truncated;
        out.code_bits = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
        out.first_sample = bytes[at + 2];
        at += kChannelHeaderBytes;
        const std::size_t code_size = code_bytes_stored(out.code_bits);
        if (!has(at, code_size)) return RecStatus::Truncated;
        out.code_bytes = {bytes + at, code_size};
        at += code_size;
        return RecStatus::Ok;
    }

    RecStatus segment(const RecordingFile::SegmentStarts& starts, std::uint64_t index_offset,
                      std::size_t k, ChannelCode& one, ChannelCode& two) const {
        const std::uint64_t entry = index_offset + kSegmentIndexEntryBytes * std::uint64_t{k};
        if (!has(entry, kSegmentIndexEntryBytes)) return RecStatus::Truncated;
        const std::uint32_t offset = bytes[entry] | (bytes[entry + 1] << 8) | (std::uint32_t{bytes[entry + 2]} << 16);
        if (!starts.plausible(offset)) return RecStatus::Corrupt;
        std::uint64_t at = std::uint64_t{offset} + kSegmentHeaderBytes;
        const RecStatus status = channel(at, one);
        return status == RecStatus::Ok ? channel(at, two) : status;
    }
};

// One channel into `samples` as the engine's reader does it: unchanged on
// failure, the last sample held to the end of a short channel.
RecStatus decode_channel(const ChannelDecoder& decoder, const ChannelCode& code,
                         ChannelSamples& samples) {
    const DecodeResult result = decoder.decode(code, samples);
    if (result.status != DecodeStatus::Ok) return to_rec_status(result.status);
    hold_last_sample(samples, result.sample_count);
    return RecStatus::Ok;
}

} // namespace

RecStatus DecodedEcg::load(const RecordingFile& file, const ChannelDecoder& decoder) {
    samples_.reset();
    statuses_.clear();
    all_inside_ = false;
    const ByteStore* store = file.store();
    if (!store) return RecStatus::OpenFailed;
    const std::uint64_t file_bytes = store->size();
    const int count = std::max(0, file.segment_count());
    if (file_bytes > kMaxDecodedFileBytes || static_cast<std::size_t>(count) > kMaxDecodedSegments)
        return RecStatus::OutOfRange;

    // One read of the whole file (into a buffer that is not zeroed first).
    const auto size = static_cast<std::size_t>(file_bytes);
    const std::unique_ptr<std::uint8_t[], Free> image(large_buffer(size));
    if (!image) return RecStatus::IoError;
    if (size > 0 && !store->read_at(0, {image.get(), size})) return RecStatus::IoError;

    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    all_inside_ = index.found && std::uint64_t{index.file_offset} + index.size_bytes <= file_bytes;

    const ImageWalk walk{image.get(), file_bytes};
    const auto n = static_cast<std::size_t>(count);
    samples_.reset(large_buffer(2 * n * kSamplesPerChannel));
    if (!samples_) return RecStatus::IoError;
    statuses_.resize(n);
    const RecordingFile::SegmentStarts starts = file.segment_starts();
    ChannelSamples one, two; // the reader's samples: 128 before the first segment
    one.fill(kMidScaleSample);
    two.fill(kMidScaleSample);
    for (std::size_t k = 0; k < n; ++k) {
        ChannelCode code1, code2;
        RecStatus status = walk.segment(starts, index.file_offset, k, code1, code2);
        if (status == RecStatus::Ok) {
            // After channel 1 fails, channel 2 is not decoded.
            status = decode_channel(decoder, code1, one);
            if (status == RecStatus::Ok) status = decode_channel(decoder, code2, two);
        } else if (is_outside_file(status)) {
            all_inside_ = false;
        }
        statuses_[k] = status;
        std::uint8_t* slot = samples_.get() + 2 * k * kSamplesPerChannel;
        std::memcpy(slot, one.data(), kSamplesPerChannel);
        std::memcpy(slot + kSamplesPerChannel, two.data(), kSamplesPerChannel);
    }
    return RecStatus::Ok;
}

} // namespace rec
