// The fixed-offset fields of a recording and its ECG segment index.
#include "common/recording_file.h"

#include "common/recording_layout.h"
#include "common/le_bytes.h"

#include <algorithm>
#include <array>

namespace rec {

// value is left unchanged unless the four bytes at kChangeCounterOffset were read.
RecStatus RecordingFile::read_change_counter(std::uint32_t& value) const {
    std::array<std::uint8_t, 4> field{};
    const RecStatus status = read_bytes(kChangeCounterOffset, field);
    if (status == RecStatus::Ok) value = detail::get_u32(field.data());
    return status;
}

RecStatus RecordingFile::write_change_counter(std::uint32_t value) {
    std::array<std::uint8_t, 4> field{};
    detail::put_u32(field.data(), value);
    return write_bytes(kChangeCounterOffset, field);
}

// This is a read-modify-write: when the read fails, nothing is written and the read's status is
// returned. The counter is combined with changes by with_changes_added.
RecStatus RecordingFile::add_hand_edits(std::uint32_t changes) {
    std::uint32_t counter = 0;
    const RecStatus status = read_change_counter(counter);
    if (status != RecStatus::Ok) return status;
    return write_change_counter(with_changes_added(counter, changes));
}

// Reads the single byte at kScaleCodeOffset straight into code.
RecStatus RecordingFile::read_scale_code(std::uint8_t& code) const {
    return read_bytes(kScaleCodeOffset, {&code, 1});
}

RecStatus RecordingFile::write_scale_code(std::uint8_t code) {
    return write_bytes(kScaleCodeOffset, {&code, 1});
}

RecStatus RecordingFile::read_j_point_offset(std::uint8_t& offset_ms) const {
    return read_bytes(kJPointOffset, {&offset_ms, 1});
}

RecStatus RecordingFile::write_j_point_offset(std::uint8_t offset_ms) {
    return write_bytes(kJPointOffset, {&offset_ms, 1});
}

// out is replaced only after a full read, so a caller's earlier contents survive a failure.
RecStatus RecordingFile::read_result_area(std::vector<std::uint8_t>& out) const {
    std::vector<std::uint8_t> area(kResultAreaBytes);
    const RecStatus status = read_bytes(kResultAreaOffset, area);
    if (status == RecStatus::Ok) out = std::move(area);
    return status;
}

// Writes kResultAreaBytes copies of value over the whole area in one write.
RecStatus RecordingFile::fill_result_area(std::uint8_t value) {
    const std::vector<std::uint8_t> area(kResultAreaBytes, value);
    return write_bytes(kResultAreaOffset, area);
}

// Reads at most max_bytes, or fewer when the file ends sooner, and keeps the text up to the first
// NUL; with no NUL the whole read is kept. A file that ends at or before kCommentOffset gives
// Truncated.
RecStatus RecordingFile::read_comment(std::string& text, std::size_t max_bytes) const {
    if (!store_) return fail(RecStatus::OpenFailed, "read comment");
    const std::uint64_t file_bytes = store_->size();
    if (file_bytes <= kCommentOffset) return fail(RecStatus::Truncated, "read comment");
    const std::uint64_t available = file_bytes - kCommentOffset;
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(available, max_bytes)),
                      '\0');
    const RecStatus status =
        read_bytes(kCommentOffset, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    if (status != RecStatus::Ok) return status;
    text = bytes.substr(0, bytes.find('\0'));
    return RecStatus::Ok;
}

// Writes size() + 1 bytes, so the terminating NUL from c_str is stored after the text.
RecStatus RecordingFile::write_comment(const std::string& text) {
    return write_bytes(kCommentOffset,
                       {reinterpret_cast<const std::uint8_t*>(text.c_str()), text.size() + 1});
}

// The count comes from the directory's size field alone, and a trailing partial entry is not
// counted; the file may hold fewer entries than this.
int RecordingFile::segment_count() const {
    const BlockLocation index = find_block(kBlockSegmentIndex);
    return index.found ? static_cast<int>(index.size_bytes / kSegmentIndexEntryBytes) : 0;
}

// The entry is read at index offset plus segment times the entry size, computed in 64 bits. The
// returned offset is not checked for plausibility here.
RecStatus RecordingFile::segment_offset(int segment, std::uint32_t& file_offset) const {
    if (segment < 0 || segment >= segment_count())
        return fail(RecStatus::OutOfRange, "read segment index");
    const BlockLocation index = find_block(kBlockSegmentIndex);
    std::array<std::uint8_t, 3> field{};
    const std::uint64_t at = std::uint64_t{index.file_offset} +
                             kSegmentIndexEntryBytes * static_cast<std::uint64_t>(segment);
    const RecStatus status = read_bytes(at, field);
    if (status == RecStatus::Ok) file_offset = detail::get_u24(field.data());
    return status;
}

} // namespace rec
