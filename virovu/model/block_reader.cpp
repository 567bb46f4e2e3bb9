#include "block_reader.h"

#include "block_limits.h"
#include "hourly_table.h"
#include "manual_marks.h"

#include "common/event_record.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <new>

namespace virovu::model {

namespace {

// Bytes to take from the file for a block whose kept size is `kept`.
std::uint32_t bytes_from_file(std::uint8_t id, std::uint32_t kept) {
    if (id == 12) return kept - kHourlyRecordBytes; // the total record is computed
    if (id == 20) return kept / std::uint32_t{rec::kEventRecordBytes} * kManualMarkBytes;
    return kept;
}

BlockRead read_raw(const rec::RecordingFile& file, const BlockHandle& h, std::uint32_t n,
                   std::vector<std::uint8_t>& out) {
    const std::uint64_t file_bytes = file.store()->size();
    if (h.file_offset >= file_bytes) return BlockRead::Empty;
    n = static_cast<std::uint32_t>(std::min<std::uint64_t>(n, file_bytes - h.file_offset));
    try {
        out.assign(n, 0);
    } catch (const std::bad_alloc&) {
        return BlockRead::NoMemory;
    }
    if (file.read_bytes(h.file_offset, out) != rec::RecStatus::Ok) {
        out.clear();
        return BlockRead::ReadFailed;
    }
    return BlockRead::Loaded;
}

} // namespace

BlockRead read_block(const rec::RecordingFile& file, std::uint8_t id, BlockHandle& h,
                     std::optional<std::uint32_t> start_s) {
    h.free();
    h.id = id;
    h.discardable = discardable_block(id);
    const rec::BlockLocation where = file.find_block(id);
    if (!where.found) return BlockRead::Empty;
    h.time_step_s = 0;
    for (const rec::DirectoryEntry& e : file.directory())
        if (e.id == id) {
            h.time_step_s = e.time_step_s;
            break;
        }
    h.file_offset = where.file_offset;
    // The size as far as it can be true: 0xFFFFFF is the recorder's mark of a
    // block never analysed (it holds nothing), and no block holds more than
    // the file from its offset on. The exam time and the page counts follow
    // this size.
    const std::uint64_t file_bytes = file.store()->size();
    const std::uint64_t room = where.file_offset < file_bytes ? file_bytes - where.file_offset : 0;
    h.stored_bytes = where.size_bytes == rec::kMaxU24
                         ? 0
                         : static_cast<std::uint32_t>(std::min<std::uint64_t>(where.size_bytes, room));
    const std::uint32_t kept = clamped_block_size(id, h.stored_bytes);
    if (kept == 0) return BlockRead::Empty;
    std::vector<std::uint8_t> raw;
    const BlockRead r = read_raw(file, h, bytes_from_file(id, kept), raw);
    if (r != BlockRead::Loaded) return r;
    if (id == 12) append_hourly_total(raw);
    if (id == 20) raw = manual_mark_events(raw, start_s);
    h.bytes = std::move(raw);
    return h.bytes.empty() ? BlockRead::Empty : BlockRead::Loaded;
}

} // namespace virovu::model
