#include "common/recording_check.h"

#include "common/decoded_ecg.h"
#include "common/le_bytes.h"
#include "common/recording_layout.h"
#include "common/segment_reader.h"

#include <algorithm>

namespace rec {

namespace {

// The smallest segment record: header, and two channel records of one code byte.
constexpr std::uint64_t kMinRecordBytes = kSegmentHeaderBytes + 2 * (kChannelHeaderBytes + 1);

const char* block_name(std::uint8_t id) {
    switch (id) {
    case kBlockPatient: return " (patient record)";
    case kBlockHrTrend: return " (HR trend)";
    case kBlockSegmentIndex: return " (ECG segment index)";
    case kBlockEvents: return " (event list)";
    case kBlockBeats: return " (beat table)";
    default: return "";
    }
}

void check_segments(const RecordingFile& file, RecordingCheck& c) {
    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    if (!index.found) return;
    const std::uint64_t file_bytes = file.store()->size();
    c.segments = std::max(0, file.segment_count());
    const std::uint64_t readable =
        index.file_offset < file_bytes
            ? std::min<std::uint64_t>(index.size_bytes, file_bytes - index.file_offset) / kSegmentIndexEntryBytes
            : 0;
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(readable * kSegmentIndexEntryBytes));
    if (file.read_bytes(index.file_offset, entries) != RecStatus::Ok) entries.clear();
    const int in_file = static_cast<int>(entries.size() / kSegmentIndexEntryBytes);
    c.segments_past_end = c.segments - in_file;
    const RecordingFile::SegmentStarts starts = file.segment_starts();
    int last = -1; // the plausible record that starts last
    std::uint32_t last_start = 0;
    for (int k = 0; k < in_file; ++k) {
        const std::uint32_t start = detail::get_u24(&entries[static_cast<std::size_t>(k) * 3]);
        if (!starts.plausible(start)) {
            ++c.corrupt_segments;
        } else if (start + kMinRecordBytes > file_bytes) {
            ++c.segments_past_end;
        } else if (last < 0 || start >= last_start) {
            last = k;
            last_start = start;
        }
    }
    SegmentRecord record;
    if (last >= 0 && is_outside_file(read_segment_record(file, last, record))) ++c.segments_past_end;
}

} // namespace

RecordingCheck check_recording(const RecordingFile& file) {
    RecordingCheck c;
    if (!file.store()) return c;
    const std::uint64_t file_bytes = file.store()->size();
    for (const DirectoryEntry& e : file.directory()) {
        if (e.size_bytes == 0 || e.size_bytes == kMaxU24) continue;
        if (std::uint64_t{e.file_offset} + e.size_bytes > file_bytes &&
            std::find(c.cut_blocks.begin(), c.cut_blocks.end(), e.id) == c.cut_blocks.end())
            c.cut_blocks.push_back(e.id);
    }
    check_segments(file, c);
    return c;
}

std::vector<std::string> describe(const RecordingCheck& c) {
    std::vector<std::string> out;
    const std::string of = " of " + std::to_string(c.segments) + " ECG segment";
    if (c.segments_past_end > 0)
        out.push_back("file cut short: " + std::to_string(c.segments_past_end) + of +
                      (c.segments == 1 ? " lies" : "s lie") + " past its end");
    for (std::uint8_t id : c.cut_blocks)
        out.push_back("file cut short: block " + std::to_string(id) + block_name(id) +
                      " runs past its end");
    if (c.corrupt_segments > 0)
        out.push_back(std::to_string(c.corrupt_segments) + of + (c.segments == 1 ? "" : "s") +
                      " corrupt (their index entry names no ECG)");
    return out;
}

} // namespace rec
