#include "common/decoded_ecg.h"

#include "common/engine_segment_reader.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace rec {

bool is_outside_file(RecStatus status) {
    return status == RecStatus::Truncated || status == RecStatus::OutOfRange ||
           status == RecStatus::IoError;
}

RecStatus DecodedEcg::load(const RecordingFile& file, const ChannelDecoder& decoder) {
    samples_.clear();
    statuses_.clear();
    all_inside_ = false;
    const ByteStore* store = file.store();
    if (!store) return RecStatus::OpenFailed;
    const std::uint64_t file_bytes = store->size();
    const int count = std::max(0, file.segment_count());
    if (file_bytes > kMaxDecodedFileBytes || static_cast<std::size_t>(count) > kMaxDecodedSegments)
        return RecStatus::OutOfRange;

    // One read of the whole file; the segment reader then walks the image in
    // memory exactly as it walks the file, bounds and all.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(file_bytes));
    if (file_bytes > 0 && !store->read_at(0, image)) return RecStatus::IoError;
    RecordingFile in_memory;
    if (in_memory.attach(std::make_unique<MemoryStore>(std::move(image), false)) != RecStatus::Ok)
        return RecStatus::IoError; // the directory changed under us: read as the file is

    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    all_inside_ = index.found && std::uint64_t{index.file_offset} + index.size_bytes <= file_bytes;

    EngineSegmentReader reader(in_memory, decoder);
    const auto n = static_cast<std::size_t>(count);
    samples_.resize(2 * n * kSamplesPerChannel);
    statuses_.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        const RecStatus status = reader.read(static_cast<int>(k));
        statuses_[k] = status;
        if (is_outside_file(status)) all_inside_ = false;
        std::uint8_t* slot = samples_.data() + 2 * k * kSamplesPerChannel;
        std::memcpy(slot, reader.channel1().data(), kSamplesPerChannel);
        std::memcpy(slot + kSamplesPerChannel, reader.channel2().data(), kSamplesPerChannel);
    }
    return RecStatus::Ok;
}

} // namespace rec
