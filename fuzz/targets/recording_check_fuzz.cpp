// Any bytes as a recording: the check every reader makes before it shows,
// prints or analyses one (directory, segment index, segment records, block
// placement) must answer without fault, and a writer under the layout guard
// must never change a byte of an ECG segment record or of the segment index,
// whatever the directory says.
#include "common/byte_store.h"
#include "common/le_bytes.h"
#include "common/recording_check.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "common/segment_reader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Range = std::pair<std::uint64_t, std::uint64_t>; // [from, to)

// The bytes no guarded write may touch: every plausible segment record and
// the segment index, as the file stood before the writes.
std::vector<Range> protected_ranges(const rec::RecordingFile& file) {
    std::vector<Range> out;
    const std::uint64_t size = file.store()->size();
    const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
    if (index.found && index.size_bytes != rec::kMaxU24)
        out.emplace_back(std::min<std::uint64_t>(index.file_offset, size),
                         std::min<std::uint64_t>(std::uint64_t{index.file_offset} + index.size_bytes, size));
    const int count = std::min(file.segment_count(), 2000);
    for (int k = 0; k < count; ++k) {
        std::uint32_t start = 0;
        if (file.segment_offset(k, start) != rec::RecStatus::Ok) break;
        if (!file.segment_start_plausible(start) || start >= size) continue;
        out.emplace_back(start, rec::segment_record_end(file, start));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> original(data, data + size);
    rec::RecordingFile file;
    auto store = std::make_unique<rec::MemoryStore>(original, true);
    const rec::MemoryStore* bytes = store.get();
    if (file.attach(std::move(store)) != rec::RecStatus::Ok) return 0;

    const rec::RecordingCheck check = rec::check_recording(file);
    if (check.segments < 0 || check.corrupt_segments < 0 || check.segments_past_end < 0) std::abort();
    if (check.unusable() != !rec::unusable_reason(check).empty()) std::abort();
    if (check.unanalysable() != !rec::unusable_reason(check, true).empty()) std::abort();
    if (check.unusable() && !check.unanalysable()) std::abort();
    (void)rec::describe(check);

    const std::vector<Range> keep = protected_ranges(file);
    file.guard_layout();
    const std::vector<std::uint8_t> pattern(64, 0xA5);
    // Block contents only: the guard lets the directory's fields change by
    // design (sizes, locations), which is not what is tried here.
    const std::uint64_t directory_end = rec::directory_bytes(rec::kMaxDirectoryEntries);
    for (const rec::DirectoryEntry& e : std::vector<rec::DirectoryEntry>(file.directory())) {
        // Inside the file only: a write past its end grows the buffer (up to
        // 16 MiB), which tests nothing here and slows every run.
        if (e.file_offset < directory_end || e.file_offset >= original.size()) continue;
        const std::size_t n = std::min<std::size_t>(e.size_bytes, pattern.size());
        (void)file.write_bytes(e.file_offset, std::span(pattern).first(n));
        (void)file.write_bytes(e.file_offset + 1, std::span(pattern).first(n ? n - 1 : 0));
    }
    const std::vector<std::uint8_t>& after = bytes->bytes();
    for (const auto& [from, to] : keep)
        for (std::uint64_t i = from; i < to && i < after.size(); ++i)
            if (after[i] != original[i]) std::abort();
    return 0;
}
