#pragma once
// The recording container virovu.mem: directory, block lookup and size update,
// the fixed-offset fields and the ECG segment index. Opened in place for
// reading and writing, as the programs do, or read-only.
#include "common/byte_store.h"
#include "common/directory.h"
#include "common/rec_status.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rec {

enum class OpenMode { ReadWrite, ReadOnly };

class RecordingFile {
  public:
    RecordingFile() = default;

    // Opens the file and reads its directory. On failure the object stays
    // closed and last_error() names the operation and the file.
    RecStatus open(const std::string& path, OpenMode mode);
    // Takes `store` (a file or a buffer) and reads its directory.
    RecStatus attach(std::unique_ptr<ByteStore> store, std::string name = "memory");
    void close();
    bool is_open() const { return store_ != nullptr; }
    const std::string& last_error() const { return last_error_; }
    const ByteStore* store() const { return store_.get(); }

    RecStatus read_directory();
    const std::vector<DirectoryEntry>& directory() const { return directory_; }
    BlockLocation find_block(std::uint8_t id) const;
    // Writes the new u24 size into the block's entry, then reads the directory again.
    RecStatus set_block_size(std::uint8_t id, std::uint32_t size_bytes);
    // The block's bytes; Truncated when the directory points beyond the file's end.
    RecStatus read_block(std::uint8_t id, std::vector<std::uint8_t>& out) const;
    // Overwrites the start of the block; OutOfRange when `bytes` is longer than the block.
    RecStatus write_block(std::uint8_t id, std::span<const std::uint8_t> bytes);

    RecStatus read_bytes(std::uint64_t offset, std::span<std::uint8_t> dst) const;
    RecStatus write_bytes(std::uint64_t offset, std::span<const std::uint8_t> src);
    // Makes every write so far durable (IoError when the system refuses).
    RecStatus sync();

    // From now on every write must respect the layout (OutOfRange and
    // nothing written otherwise): the directory is changed only field by
    // field (the count byte, a size or location field, a whole new entry),
    // and no other write touches the directory, the patient block, the
    // segment index, the start of an ECG segment record, or runs from one
    // block into another. A damaged directory (a block at offset 0 or 1, a
    // block over another) then stops a writer before it destroys anything.
    void guard_layout();

    // False when segment k's record cannot lie at `file_offset`: inside the
    // directory, the patient block (1) or the segment index itself (18).
    // Such a segment is corrupt, never decoded.
    bool segment_start_plausible(std::uint32_t file_offset) const;
    // The same test with the three ranges taken once, for a walk over every
    // segment (valid until the directory changes).
    struct SegmentStarts {
        std::uint64_t directory_end = 0;
        std::uint64_t patient_from = 0, patient_to = 0; // [from, to)
        std::uint64_t index_from = 0, index_to = 0;
        bool plausible(std::uint64_t at) const {
            return at >= directory_end && !(at >= patient_from && at < patient_to) &&
                   !(at >= index_from && at < index_to);
        }
    };
    SegmentStarts segment_starts() const;

    // Fixed-offset fields.
    RecStatus read_change_counter(std::uint32_t& value) const;
    RecStatus write_change_counter(std::uint32_t value);
    // After an edit by hand: `changes` added to the change count and the
    // hand-edited flag set (rec::with_changes_added).
    RecStatus add_hand_edits(std::uint32_t changes);
    RecStatus read_scale_code(std::uint8_t& code) const;
    RecStatus write_scale_code(std::uint8_t code);
    RecStatus read_j_point_offset(std::uint8_t& offset_ms) const;
    RecStatus write_j_point_offset(std::uint8_t offset_ms);
    RecStatus read_result_area(std::vector<std::uint8_t>& out) const; // 643 bytes
    RecStatus fill_result_area(std::uint8_t value);
    // The comment text from offset 4096 up to its NUL, at most `max_bytes`.
    RecStatus read_comment(std::string& text, std::size_t max_bytes) const;
    // Writes `text` and a terminating NUL at offset 4096.
    RecStatus write_comment(const std::string& text);

    // ECG segments: size of block 18 / 3 (0 without block 18).
    int segment_count() const;
    // File offset of segment k: the u24 at (offset of block 18) + 3 k.
    RecStatus segment_offset(int segment, std::uint32_t& file_offset) const;

  private:
    RecStatus fail(RecStatus status, const char* operation) const;
    bool directory_field_write(std::uint64_t offset, std::size_t bytes) const;
    bool write_respects_layout(std::uint64_t offset, std::size_t bytes) const;

    std::unique_ptr<ByteStore> store_;
    std::string name_;
    std::vector<DirectoryEntry> directory_;
    mutable std::string last_error_;
    bool guarded_ = false;
    std::vector<std::uint32_t> segment_starts_; // sorted, taken when the guard starts
};

} // namespace rec
