/*
 * RecordingFile wraps a ByteStore and the block directory parsed from its head. open and attach
 * replace the store and reread the directory, and a failed parse closes the file again. Every read
 * and write goes through read_bytes and write_bytes, which turn store failures into a RecStatus
 * and keep a message for last_error through fail. Once guard_layout is called, write_bytes rejects
 * writes that reach the directory, the patient block, the segment index, the ECG records that the
 * index named at that moment, or a block other than the one the write starts in. set_block_size
 * rereads the directory so that find_block sees the new size.
 */
#include "common/recording_file.h"

#include "common/recording_layout.h"
#include "common/le_bytes.h"
#include "common/directory.h"
#include "common/segment_reader.h"

#include <algorithm>
#include <array>

namespace rec {

// Keeps "operation: name: status text" as the last error and returns status unchanged, so callers
// can write return fail(...).
RecStatus RecordingFile::fail(RecStatus status, const char* operation) const {
    last_error_ = std::string(operation) + ": " + name_ + ": " + std::string(describe(status));
    return status;
}

// close comes first so a failed open leaves no store behind; name_ is set before the check so the
// error names the path.
RecStatus RecordingFile::open(const std::string& path, OpenMode mode) {
    close();
    auto store = FileStore::open(path, mode == OpenMode::ReadWrite);
    name_ = path;
    if (!store) return fail(RecStatus::OpenFailed, "open recording");
    return attach(std::move(store), path);
}

// Takes ownership of store. If the directory cannot be read, the store is dropped again, but name_
// and the error message remain.
RecStatus RecordingFile::attach(std::unique_ptr<ByteStore> store, std::string name) {
    store_ = std::move(store);
    name_ = std::move(name);
    const RecStatus status = read_directory();
    if (status != RecStatus::Ok) close();
    return status;
}

void RecordingFile::close() {
    store_.reset();
    directory_.clear();
}

// Reads the head of the file, up to the size of a full directory or less for a short file;
// parse_directory decides whether that is enough.
RecStatus RecordingFile::read_directory() {
    if (!store_) return fail(RecStatus::OpenFailed, "read directory");
    const std::uint64_t file_bytes = store_->size();
    std::vector<std::uint8_t> head(
        std::min<std::uint64_t>(file_bytes, directory_bytes(kMaxDirectoryEntries)));
    if (!store_->read_at(0, head)) return fail(RecStatus::IoError, "read directory");
    const RecStatus status = parse_directory(head, directory_);
    if (status != RecStatus::Ok) return fail(status, "read directory");
    return RecStatus::Ok;
}

BlockLocation RecordingFile::find_block(std::uint8_t id) const {
    return rec::find_block(directory_, id);
}

// Only the 3-byte size field at size_field_offset is written, and sizes above kMaxU24 are
// rejected. The directory is reread so the cached entries match the file.
RecStatus RecordingFile::set_block_size(std::uint8_t id, std::uint32_t size_bytes) {
    const BlockLocation where = find_block(id);
    if (!where.found) return fail(RecStatus::BlockNotFound, "set block size");
    if (size_bytes > kMaxU24) return fail(RecStatus::OutOfRange, "set block size");
    std::array<std::uint8_t, 3> field{};
    detail::put_u24(field.data(), size_bytes);
    const RecStatus status = write_bytes(where.size_field_offset, field);
    if (status != RecStatus::Ok) return status;
    return read_directory();
}

// After close the directory is empty, so find_block fails before store_ is used. out is replaced
// only on success.
RecStatus RecordingFile::read_block(std::uint8_t id, std::vector<std::uint8_t>& out) const {
    const BlockLocation where = find_block(id);
    if (!where.found) return fail(RecStatus::BlockNotFound, "read block");
    // Checked before allocating: a damaged directory may claim 16 MiB.
    if (std::uint64_t{where.file_offset} + where.size_bytes > store_->size()) {
        return fail(RecStatus::Truncated, "read block");
    }
    std::vector<std::uint8_t> bytes(where.size_bytes);
    const RecStatus status = read_bytes(where.file_offset, bytes);
    if (status == RecStatus::Ok) out = std::move(bytes);
    return status;
}

// A shorter write leaves the rest of the block as it was; a longer one is OutOfRange.
RecStatus RecordingFile::write_block(std::uint8_t id, std::span<const std::uint8_t> bytes) {
    const BlockLocation where = find_block(id);
    if (!where.found) return fail(RecStatus::BlockNotFound, "write block");
    if (bytes.size() > where.size_bytes) return fail(RecStatus::OutOfRange, "write block");
    return write_bytes(where.file_offset, bytes);
}

// Classifies a failed store read: a range beyond the end is Truncated, anything else is IoError.
// offset is compared first, so file_bytes - offset cannot wrap.
RecStatus RecordingFile::read_bytes(std::uint64_t offset, std::span<std::uint8_t> dst) const {
    if (!store_) return fail(RecStatus::OpenFailed, "read recording");
    if (store_->read_at(offset, dst)) return RecStatus::Ok;
    const std::uint64_t file_bytes = store_->size();
    const bool past_end = offset > file_bytes || dst.size() > file_bytes - offset;
    return fail(past_end ? RecStatus::Truncated : RecStatus::IoError, "read recording");
}

// The layout check applies only after guard_layout has been called.
RecStatus RecordingFile::write_bytes(std::uint64_t offset, std::span<const std::uint8_t> src) {
    if (!store_) return fail(RecStatus::OpenFailed, "write recording");
    if (!store_->writable()) return fail(RecStatus::ReadOnly, "write recording");
    if (guarded_ && !write_respects_layout(offset, src.size()))
        return fail(RecStatus::OutOfRange, "write over the recording's layout");
    if (!store_->write_at(offset, src)) return fail(RecStatus::IoError, "write recording");
    return RecStatus::Ok;
}

namespace {

// [from, from + size) of a block that holds data: a size of 0 or the
// never-analysed mark 0xFFFFFF holds none.
struct Span {
    std::uint64_t from = 0, to = 0;
    bool empty() const { return to <= from; }
    bool contains(std::uint64_t at) const { return at >= from && at < to; }
};

// A block that is not found, or carries the kMaxU24 mark, gives an empty span. The end is clipped
// to the file but never below the start. Example: offset 900, size 200, file 1000 gives
// [900,1000); offset 1200 gives [1200,1200).
Span span_of(const BlockLocation& where, std::uint64_t file_bytes) {
    if (!where.found || where.size_bytes == kMaxU24) return {};
    const std::uint64_t to = std::min<std::uint64_t>(file_bytes, std::uint64_t{where.file_offset} + where.size_bytes);
    return {where.file_offset, std::max<std::uint64_t>(to, where.file_offset)};
}

bool overlaps(Span s, std::uint64_t from, std::uint64_t to) {
    return !s.empty() && from < s.to && s.from < to;
}

} // namespace

// Collects the regions that SegmentStarts judges starts against: the directory's end and the
// patient and index spans. Without a store, file_bytes is 0 and both spans are empty.
RecordingFile::SegmentStarts RecordingFile::segment_starts() const {
    const std::uint64_t file_bytes = store_ ? store_->size() : 0;
    const Span patient = span_of(find_block(kBlockPatient), file_bytes);
    const Span index = span_of(find_block(kBlockSegmentIndex), file_bytes);
    return {directory_bytes(directory_.size()), patient.from, patient.to, index.from, index.to};
}

bool RecordingFile::segment_start_plausible(std::uint32_t file_offset) const {
    return segment_starts().plausible(file_offset);
}

// guarded_ is set first, so writes are checked even when there is no index or it cannot be read.
// The starts are a snapshot, and later changes to the index take effect only after another call.
void RecordingFile::guard_layout() {
    guarded_ = true;
    segment_starts_.clear();
    const BlockLocation index = find_block(kBlockSegmentIndex);
    if (!index.found || !store_) return;
    // The part of the index inside the file: an index cut short still names
    // the records before the cut, and they are protected as well.
    const std::uint64_t file_bytes = store_->size();
    const std::uint64_t readable =
        index.file_offset < file_bytes
            ? std::min<std::uint64_t>(index.size_bytes, file_bytes - index.file_offset)
            : 0;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(readable));
    if (read_bytes(index.file_offset, bytes) != RecStatus::Ok) return;
    const SegmentStarts starts = segment_starts();
    // Stops at the last whole entry; a partial entry at the end is ignored. Sorted so
    // write_respects_layout can binary-search.
    for (std::size_t at = 0; at + kSegmentIndexEntryBytes <= bytes.size(); at += kSegmentIndexEntryBytes) {
        const std::uint32_t start = detail::get_u24(&bytes[at]);
        if (starts.plausible(start)) segment_starts_.push_back(start);
    }
    std::sort(segment_starts_.begin(), segment_starts_.end());
}

// The count byte, the size field, the size and offset fields together, or a
// whole entry in a free slot up to the 25th.
bool RecordingFile::directory_field_write(std::uint64_t offset, std::size_t bytes) const {
    // Entries follow a one-byte count, hence offset - 1. An existing entry accepts only its size
    // field (alone or together with the offset field) or its offset field; a slot past the current
    // entries accepts only a whole entry written from its first byte.
    if (offset == 0) return bytes == 1;
    const std::uint64_t entry = (offset - 1) / kDirectoryEntryBytes;
    const std::uint64_t field = (offset - 1) % kDirectoryEntryBytes;
    if (entry < directory_.size())
        return (field == kEntrySizeField && (bytes == 3 || bytes == 6)) ||
               (field == kEntryOffsetField && bytes == 3);
    return entry < static_cast<std::uint64_t>(kMaxDirectoryEntries) && field == 0 &&
           bytes == kDirectoryEntryBytes;
}

// Checks run in this order: allowed directory field writes pass, anything else starting inside the
// directory fails, then the patient and index blocks, then ECG records from the snapshot, then
// other blocks.
bool RecordingFile::write_respects_layout(std::uint64_t offset, std::size_t bytes) const {
    if (bytes == 0) return true;
    const std::uint64_t end = offset + bytes;
    const std::uint64_t directory_end = directory_bytes(directory_.size());
    if (offset < directory_bytes(kMaxDirectoryEntries) && directory_field_write(offset, bytes))
        return true;
    if (offset < directory_end) return false;
    const std::uint64_t file_bytes = store_->size();
    for (std::uint8_t id : {kBlockPatient, kBlockSegmentIndex})
        if (overlaps(span_of(find_block(id), file_bytes), offset, end)) return false;
    const auto first = std::lower_bound(segment_starts_.begin(), segment_starts_.end(), offset);
    if (first != segment_starts_.end() && *first < end) return false;
    // Nor inside an ECG segment record that starts before it (a record is at
    // most kMaxSegmentRecordBytes long).
    for (auto before = first; before != segment_starts_.begin();) {
        --before;
        if (*before + kMaxSegmentRecordBytes <= offset) break;
        if (segment_record_end(*this, *before) > offset) return false;
    }
    // A write starts at a block's offset (or at a fixed field) and must not
    // reach into another block that holds data: neither one that starts
    // inside the write nor one the write starts inside of.
    for (const DirectoryEntry& e : directory_) {
        // Each entry is wrapped as a found BlockLocation so span_of clips it the same way as named
        // blocks.
        const Span other = span_of({true, e.file_offset, e.size_bytes, 0}, file_bytes);
        if (other.empty()) continue;
        // A write starting exactly at a block's offset may fill that block. With a block at
        // [100,200): a write at 100 of 50 bytes passes, a write at 120 fails, and a write at 50 of
        // 80 bytes fails because 100 lies inside it.
        if ((other.from > offset && other.from < end) || (other.from < offset && offset < other.to))
            return false;
    }
    return true;
}

RecStatus RecordingFile::sync() {
    if (!store_) return fail(RecStatus::OpenFailed, "sync recording");
    return store_->sync() ? RecStatus::Ok : fail(RecStatus::IoError, "sync recording");
}

} // namespace rec
