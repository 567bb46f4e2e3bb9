#include "engine/block_room.h"

#include "common/le_bytes.h"
#include "common/recording_layout.h"

#include <algorithm>
#include <vector>

namespace engine {

std::uint64_t block_room(const rec::RecordingFile& file, std::uint8_t id) {
    const rec::BlockLocation where = file.find_block(id);
    const std::uint64_t file_bytes = file.store() ? file.store()->size() : 0;
    if (!where.found || where.file_offset > file_bytes) return 0;
    const std::uint64_t from = where.file_offset;
    std::uint64_t end = file_bytes;
    bool own_entry_seen = false;
    for (const rec::DirectoryEntry& e : file.directory()) {
        if (e.id == id && !own_entry_seen) {
            own_entry_seen = true;
            continue;
        }
        if (e.file_offset > from || (e.file_offset == from && e.size_bytes > 0))
            end = std::min<std::uint64_t>(end, e.file_offset);
    }
    // The ECG segments after the block end its room too. Their offsets are
    // read with one read of the part of block 18 inside the file (entries
    // past the file's end count for nothing, as when read one by one).
    const int segments = file.segment_count();
    const rec::BlockLocation index = file.find_block(rec::kBlockSegmentIndex);
    const std::uint64_t index_bytes = std::uint64_t{3} * static_cast<std::uint64_t>(std::max(0, segments));
    const std::uint64_t readable =
        index.file_offset <= file_bytes ? std::min(index_bytes, file_bytes - index.file_offset) : 0;
    std::vector<std::uint8_t> offsets(static_cast<std::size_t>(readable));
    if (file.read_bytes(index.file_offset, offsets) == rec::RecStatus::Ok) {
        for (std::size_t at = 0; at + 3 <= offsets.size(); at += 3) {
            const std::uint32_t segment = rec::detail::get_u24(&offsets[at]);
            if (segment >= from) end = std::min<std::uint64_t>(end, segment);
        }
    } else {
        for (int k = 0; k < segments; ++k) {
            std::uint32_t at = 0;
            if (file.segment_offset(k, at) == rec::RecStatus::Ok && at >= from)
                end = std::min<std::uint64_t>(end, at);
        }
    }
    const std::uint64_t room = end - from;
    if (from + where.size_bytes <= file_bytes)
        return std::max<std::uint64_t>(room, where.size_bytes);
    return room;
}

} // namespace engine
