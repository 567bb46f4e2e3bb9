/*
 * Edits the result blocks of a recording file: per-point flag bytes, the heart-rate extreme
 * events, the trend blocks, directory sizes and locations, the beat table and forms.mem. Most
 * operations follow the same path: read a block with read_inside, change it in memory, then write
 * it back at the block's offset with write_at_block, whose writes go through write_inside and
 * never extend the file. A block missing from the directory is treated as empty on reads and as a
 * successful no-op on writes. Functions that rewrite directory bytes directly then call
 * read_directory, so that later find_block calls see the new sizes and offsets.
 */
#include "engine/result_blocks.h"

#include "common/settings_file_io.h"

#include "common/le_bytes.h"
#include "common/recording_layout.h"
#include "engine/beat_word.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// The one status used for every structural failure: ok false, with the kDatafileNotValid text.
FileStatus not_valid() {
    return {false, std::string(kDatafileNotValid)};
}

using rec::detail::get_u24;
using rec::detail::put_u24;

// Read again at each use, so callers that append bytes with write_bytes get the new length on
// their next call.
std::uint64_t file_bytes(const rec::RecordingFile& file) {
    return file.store()->size();
}

// Every write of this file goes through here: nothing lands past the end.
FileStatus write_inside(rec::RecordingFile& file, std::uint64_t offset,
                        std::span<const std::uint8_t> bytes) {
    // A write must end at or before the current end of the file. For example, 300 bytes at offset
    // 1000 pass in a 1300-byte file but are refused in a 1250-byte one. Appending is left to
    // callers that call write_bytes directly.
    if (offset + bytes.size() > file_bytes(file)) return not_valid();
    const rec::RecStatus status = file.write_bytes(offset, bytes);
    // OutOfRange: the write would land on the directory or another block.
    if (status == rec::RecStatus::OutOfRange) return not_valid();
    if (status != rec::RecStatus::Ok) return {false, "Write error: virovu.mem"};
    return {};
}

FileStatus read_inside(const rec::RecordingFile& file, std::uint8_t id,
                       std::vector<std::uint8_t>& out) {
    // A missing block gives an empty vector and ok, so callers cannot tell it apart from an empty
    // block; any other read failure is reported as not valid.
    const rec::RecStatus status = file.read_block(id, out);
    if (status == rec::RecStatus::Ok) return {};
    if (status == rec::RecStatus::BlockNotFound) {
        out.clear();
        return {};
    }
    return not_valid();
}

// Writes `bytes` at the block's offset, whatever its size field says.
FileStatus write_at_block(rec::RecordingFile& file, std::uint8_t id,
                          std::span<const std::uint8_t> bytes) {
    // A missing block is reported as success with nothing written. The length of `bytes` is not
    // checked against the block's size field, only against the end of the file and the store's
    // OutOfRange answer.
    const rec::BlockLocation where = file.find_block(id);
    if (!where.found) return {};
    return write_inside(file, where.file_offset, bytes);
}

FileStatus set_size(rec::RecordingFile& file, std::uint8_t id, std::uint32_t size_bytes) {
    // A missing block again counts as success; only a failure of set_block_size is an error.
    if (!file.find_block(id).found) return {};
    if (file.set_block_size(id, size_bytes) != rec::RecStatus::Ok) return not_valid();
    return {};
}

// Overwrites the six raw directory bytes starting at the size field (24-bit size, then 24-bit
// offset). An offset above kMaxU24 cannot fit the field and is refused before anything is written.
FileStatus set_location(rec::RecordingFile& file, std::uint8_t id, std::uint32_t size_bytes,
                        std::uint64_t offset) {
    const rec::BlockLocation where = file.find_block(id);
    if (!where.found) return {};
    if (offset > rec::kMaxU24) return not_valid();
    std::array<std::uint8_t, 6> field{};
    put_u24(field.data(), size_bytes);
    put_u24(field.data() + 3, static_cast<std::uint32_t>(offset));
    const FileStatus written = write_inside(file, where.size_field_offset, field);
    if (!written.ok) return written;
    // The directory is reloaded from the bytes just written; without this, find_block would still
    // return the old location.
    return file.read_directory() == rec::RecStatus::Ok ? FileStatus{} : not_valid();
}

std::uint32_t with_class(std::uint32_t word, std::uint32_t beat_class) {
    return with_beat_class(word, beat_class);
}
std::uint32_t class_of(std::uint32_t word) {
    // Only the low two bits of the class code are kept, so the result is always 0..3.
    return beat_class_code(word) & 3u;
}


} // namespace

// ---- flag resets

void reset_all_flag_bits(std::span<std::uint8_t> flags) {
    // Excluded points get every bit set, which also sets every mark bit, so later searches skip
    // them. All other points get every bit cleared.
    for (std::uint8_t& f : flags)
        f = (f & kFlagExcluded) ? 0xFF : 0;
}

void reset_hr_flag_bits(std::span<std::uint8_t> flags) {
    // Only the two HR bits change. They are cleared on ordinary points and set on excluded ones,
    // so an excluded point always looks already taken.
    const std::uint8_t hr = kFlagHrMinimum | kFlagHrMaximum;
    for (std::uint8_t& f : flags)
        f = static_cast<std::uint8_t>((f & ~hr) | ((f & kFlagExcluded) ? hr : 0));
}

void reset_st_flag_bits(std::span<std::uint8_t> flags) {
    // Same rule as the HR reset, applied to the ST mark bits.
    for (std::uint8_t& f : flags)
        f = static_cast<std::uint8_t>((f & ~kFlagStMarks) |
                                      ((f & kFlagExcluded) ? kFlagStMarks : 0));
}

void clear_flags_but_excluded(std::span<std::uint8_t> flags) {
    // Every bit except kFlagExcluded is dropped, so this leaves no marks on excluded points,
    // unlike the resets above.
    for (std::uint8_t& f : flags)
        f &= kFlagExcluded;
}

// ---- HR extremes

std::optional<std::size_t> find_hr_extreme(std::span<const std::uint8_t> hr_trend,
                                           std::span<const std::uint8_t> flags, HrExtreme which) {
    // The scan covers only points present in both spans and below kTrendPoints; empty input gives
    // no result.
    const std::size_t points = std::min({hr_trend.size(), flags.size(), kTrendPoints});
    const std::uint8_t skip = kFlagExcluded | kFlagHrMinimum | kFlagHrMaximum;
    std::optional<std::size_t> best;
    for (std::size_t p = 0; p < points; ++p) {
        if (flags[p] & skip) continue;
        const std::uint8_t hr = hr_trend[p];
        if (which == HrExtreme::kMaximum) {
            // Maximum ignores zero rates. Minimum accepts only rates above 10. A tie never
            // replaces the current best, so the earliest point wins. Points that are excluded or
            // already marked for either extreme are skipped.
            if (hr > 0 && (!best || hr > hr_trend[*best])) best = p;
        } else if (hr > 10 && (!best || hr < hr_trend[*best])) {
            best = p;
        }
    }
    return best;
}

void mark_hr_extreme(std::span<std::uint8_t> flags, std::size_t point, HrExtreme which) {
    const std::uint8_t bit = which == HrExtreme::kMinimum ? kFlagHrMinimum : kFlagHrMaximum;
    if (flags.empty()) return;
    // Marks from three points before to two after, clipped at 0 and at the last valid index. Point
    // 1 marks 0..3, point 100 marks 97..102. A point more than two past the end leaves first above
    // last, so nothing is marked.
    const std::size_t first = point >= 3 ? point - 3 : 0;
    const std::size_t last = std::min({point + 2, flags.size() - 1, kTrendPoints - 1});
    for (std::size_t p = first; p <= last; ++p)
        flags[p] |= bit;
}

void unmark_hr_extreme(std::span<std::uint8_t> flags, HrExtreme which) {
    // Clears the bit everywhere except on excluded points, where it is set again, the same rule as
    // reset_hr_flag_bits for one extreme.
    const std::uint8_t bit = which == HrExtreme::kMinimum ? kFlagHrMinimum : kFlagHrMaximum;
    for (std::uint8_t& f : flags)
        f = static_cast<std::uint8_t>((f & ~bit) | ((f & kFlagExcluded) ? bit : 0));
}

ClockTime recording_start_clock(std::span<const std::uint8_t> block13) {
    if (block13.size() < 6) return {};
    // Bytes 5, 4 and 3 become hour, minute and second. A block shorter than six bytes gives a
    // default ClockTime.
    return {block13[5], block13[4], block13[3]};
}

ClockTime clock_after(ClockTime start, std::uint32_t event_time_01s) {
    // Tenths of a second are cut to whole seconds, and the hour wraps at midnight: 23:59:30 plus
    // 450 tenths is 86415 s, which gives 00:00:15.
    const std::uint32_t seconds =
        static_cast<std::uint32_t>(start.hour * 3600 + start.minute * 60 + start.second) +
        event_time_01s / 10;
    return {static_cast<int>((seconds / 3600) % 24), static_cast<int>((seconds / 60) % 60),
            static_cast<int>(seconds % 60)};
}

namespace {
EventRecord event_record(std::uint8_t byte0, std::uint8_t kind, std::uint32_t start_01s,
                         std::uint32_t end_01s, ClockTime start) {
    return rec::make_event_record(byte0, kind, clock_after(start, start_01s), start_01s, end_01s);
}
} // namespace

EventRecord hr_event_record(HrExtreme which, std::size_t point, ClockTime start) {
    const std::uint8_t kind = which == HrExtreme::kMinimum ? kEventHrMinimum : kEventHrMaximum;
    // Each trend point is 100 tenths, i.e. 10 s. The event spans 5 s either side of the point's
    // centre: point 7 gives 650..750.
    const std::uint32_t centre_01s = static_cast<std::uint32_t>(point) * 100;
    // Point 0 would start 5 s before the recording: the event starts at 0.
    const std::uint32_t start_01s = centre_01s >= 50 ? centre_01s - 50 : 0;
    // The first byte is the kind with its top bit set.
    return event_record(static_cast<std::uint8_t>(kind | 0x80), kind, start_01s, centre_01s + 50,
                        start);
}

std::array<std::uint8_t, kHrEventBlockBytes>
hr_event_block(const std::optional<EventRecord>& event) {
    // The placeholder takes its fields from the real event when there is one, otherwise from a
    // default rec::Event. It is then made an artefact, with matching previous kind and no print
    // mark.
    rec::Event copy;
    if (event) rec::decode_event(*event, copy);
    copy.previous_kind = copy.kind = kEventArtefact;
    copy.print_mark = false;
    const EventRecord placeholder = rec::encode_event(copy);
    std::array<std::uint8_t, kHrEventBlockBytes> block{};
    for (int i = 0; i < kHrEventRecords; ++i) {
        // Only record 0 can hold the real event; every other record, and record 0 when there is no
        // event, is the placeholder.
        const EventRecord& r = (i == 0 && event) ? *event : placeholder;
        std::copy(r.begin(), r.end(), block.begin() + i * kEventRecordBytes);
    }
    return block;
}

namespace {

bool tail_in_use(const rec::RecordingFile& file, std::uint64_t tail_start) {
    for (const rec::DirectoryEntry& e : file.directory()) {
        // Entries of size 0 or kMaxU24 do not count. Any other block reaching past tail_start
        // means the tail is in use.
        if (e.size_bytes == 0 || e.size_bytes == rec::kMaxU24) continue;
        if (std::uint64_t{e.file_offset} + e.size_bytes > tail_start) return true;
    }
    return false;
}

} // namespace

FileStatus add_missing_hr_event_blocks(rec::RecordingFile& file) {
    std::vector<std::uint8_t> ids;
    for (std::uint8_t id : {rec::kBlockHrMinEvents, rec::kBlockHrMaxEvents})
        if (!file.find_block(id).found) ids.push_back(id);
    if (ids.empty()) return {};
    const std::size_t count = file.directory().size() + ids.size();
    // Refused when the directory would exceed kMaxDirectoryEntries, or when the last missing id is
    // above the new entry count.
    if (count > static_cast<std::size_t>(rec::kMaxDirectoryEntries) || ids.back() > count)
        return not_valid();

    // Both blocks sit in the last 300 bytes: the minimum block at length minus 300, the maximum
    // block at length minus 160. If the file is shorter than that, or a block reaches into that
    // space, 300 0xFF bytes are appended first.
    constexpr std::uint64_t kTailBytes = 300;
    if (file_bytes(file) < kTailBytes || tail_in_use(file, file_bytes(file) - kTailBytes)) {
        const std::vector<std::uint8_t> room(kTailBytes, 0xFF);
        if (file.write_bytes(file_bytes(file), room) != rec::RecStatus::Ok)
            return {false, "Write error: virovu.mem"};
    }
    const std::uint64_t length = file_bytes(file);
    if (length > rec::kMaxU24) return not_valid();
    const auto block = hr_event_block(std::nullopt);
    // New entries follow the existing ones, starting at byte 1 with one entry per
    // kDirectoryEntryBytes. The count in byte 0 is written only after every block and entry is in
    // place, then the directory is reloaded.
    std::size_t n = file.directory().size();
    for (std::uint8_t id : ids) {
        const std::uint64_t offset = length - (id == rec::kBlockHrMinEvents ? 300 : 160);
        std::array<std::uint8_t, rec::kDirectoryEntryBytes> entry{};
        entry[0] = id;
        put_u24(entry.data() + rec::kEntrySizeField, kHrEventBlockBytes);
        put_u24(entry.data() + rec::kEntryOffsetField, static_cast<std::uint32_t>(offset));
        // The block's bytes are written before its directory entry, so an entry is only written
        // once its block is in place.
        FileStatus s = write_inside(file, offset, block);
        if (s.ok) s = write_inside(file, 1 + n * rec::kDirectoryEntryBytes, entry);
        if (!s.ok) return s;
        ++n;
    }
    const std::array<std::uint8_t, 1> counter{static_cast<std::uint8_t>(n)};
    const FileStatus s = write_inside(file, 0, counter);
    if (!s.ok) return s;
    return file.read_directory() == rec::RecStatus::Ok ? FileStatus{} : not_valid();
}

FileStatus pick_hr_extremes(rec::RecordingFile& file, bool minimum, bool maximum) {
    // Missing blocks read as empty. An empty start-time block gives a default clock, and an empty
    // flags block makes every search find nothing.
    std::vector<std::uint8_t> hr, flags, start;
    for (auto [id, out] :
         {std::pair{rec::kBlockHrTrend, &hr}, std::pair{rec::kBlockFurtherTrend, &flags},
          std::pair{rec::kBlockStartTime, &start}}) {
        const FileStatus s = read_inside(file, id, *out);
        if (!s.ok) return s;
    }
    const ClockTime clock = recording_start_clock(start);
    // The marks of the extremes picked before are dropped first: they are
    // this function's own output, and skipped as taken they would make every
    // re-pick find the next extreme instead of the same one.
    for (HrExtreme which : {HrExtreme::kMinimum, HrExtreme::kMaximum})
        if (which == HrExtreme::kMinimum ? minimum : maximum) unmark_hr_extreme(flags, which);
    // Each requested extreme gets its own event block: the real event plus placeholders, or only
    // placeholders when no point qualifies. The marked flags are written after both event blocks.
    for (HrExtreme which : {HrExtreme::kMinimum, HrExtreme::kMaximum}) {
        if (!(which == HrExtreme::kMinimum ? minimum : maximum)) continue;
        const std::optional<std::size_t> point = find_hr_extreme(hr, flags, which);
        std::optional<EventRecord> event;
        if (point) {
            mark_hr_extreme(flags, *point, which);
            event = hr_event_record(which, *point, clock);
        }
        const auto block = hr_event_block(event);
        const std::uint8_t id =
            which == HrExtreme::kMinimum ? rec::kBlockHrMinEvents : rec::kBlockHrMaxEvents;
        const FileStatus s = write_at_block(file, id, block);
        if (!s.ok) return s;
    }
    return write_at_block(file, rec::kBlockFurtherTrend, flags);
}

FileStatus update_flags(rec::RecordingFile& file,
                        const std::function<void(std::span<std::uint8_t>)>& reset) {
    std::vector<std::uint8_t> flags;
    const FileStatus s = read_inside(file, rec::kBlockFurtherTrend, flags);
    // A missing or empty flags block is returned as ok, without calling `reset`.
    if (!s.ok || flags.empty()) return s;
    reset(flags);
    return write_at_block(file, rec::kBlockFurtherTrend, flags);
}

// ---- full analysis

FileStatus clear_trends(rec::RecordingFile& file) {
    // The HR trend becomes zeros. Every block id from kBlockSt1Level through kBlockSt2Slope gets
    // the level 127. The loop stops at the first failed write.
    const std::vector<std::uint8_t> zeros(kTrendPoints, 0), level(kTrendPoints, 127);
    FileStatus s = write_at_block(file, rec::kBlockHrTrend, zeros);
    for (std::uint8_t id = rec::kBlockSt1Level; s.ok && id <= rec::kBlockSt2Slope; ++id)
        s = write_at_block(file, id, level);
    if (!s.ok) return s;
    const rec::BlockLocation flags_at = file.find_block(rec::kBlockFurtherTrend);
    if (!flags_at.found) return {};
    std::vector<std::uint8_t> flags(kTrendPoints);
    // The flags are read as kTrendPoints raw bytes from the block's offset, whatever its size
    // field says, and only their excluded bits are kept.
    if (std::uint64_t{flags_at.file_offset} + kTrendPoints > file_bytes(file) ||
        file.read_bytes(flags_at.file_offset, flags) != rec::RecStatus::Ok)
        return not_valid();
    clear_flags_but_excluded(flags);
    return write_inside(file, flags_at.file_offset, flags);
}

FileStatus set_trend_block_sizes(rec::RecordingFile& file, std::uint32_t size_bytes) {
    // Stops at the first failure; sizes already set stay changed.
    for (std::uint8_t id : {rec::kBlockHrTrend, rec::kBlockSt1Level, rec::kBlockSt1Slope,
                            rec::kBlockSt2Level, rec::kBlockSt2Slope, rec::kBlockFurtherTrend}) {
        const FileStatus s = set_size(file, id, size_bytes);
        if (!s.ok) return s;
    }
    return {};
}

// ---- first analysis

FileStatus prepare_result_blocks(rec::RecordingFile& file, bool extended, bool* prepared) {
    // Acts only when the events block exists and its size field holds kMaxU24. Otherwise it
    // returns ok and `prepared` stays false.
    if (prepared) *prepared = false;
    const rec::BlockLocation events = file.find_block(rec::kBlockEvents);
    if (!events.found || events.size_bytes != rec::kMaxU24) return {};
    const std::uint64_t old_length = file_bytes(file);
    // 600000 bytes of 0xFF are appended, or 2400000 when extended. The 24-bit check covers the
    // farthest new offset: old length plus 810000 when extended, otherwise plus 1.
    const std::uint64_t appended = (extended ? 1200 : 300) * std::uint64_t{2000};
    if (old_length + (extended ? 810000 : 1) > rec::kMaxU24) return not_valid();
    const std::vector<std::uint8_t> fill(appended, 0xFF);
    if (file.write_bytes(old_length, fill) != rec::RecStatus::Ok)
        return {false, "Write error: virovu.mem"};
    // The events block moves to one byte past the old end with size 0. In extended mode, average
    // ECG and beats are placed 630000 and 810000 bytes past the old end.
    FileStatus s = set_location(file, rec::kBlockEvents, 0, old_length + 1);
    if (s.ok && extended) s = set_location(file, rec::kBlockAverageEcg, 0, old_length + 630000);
    if (s.ok && extended) s = set_location(file, rec::kBlockBeats, 0, old_length + 810000);
    if (s.ok && prepared) *prepared = true;
    return s;
}

FileStatus rebuild_directory_sizes(rec::RecordingFile& file) {
    struct Rule {
        std::uint8_t id;
        std::uint32_t size;
        bool limit_only; // true: only lowered to `size`
    };
    // A rule with limit_only only lowers a size. A segment index of 30000 becomes 25920, while one
    // of 20000 is left as it is. Every other listed block is set to its size whatever it held.
    static constexpr Rule kRules[] = {
        {rec::kBlockSegmentIndex, 25920, true},
        {rec::kBlockHrTrend, 8640, false},
        {rec::kBlockSt1Level, 8640, false},
        {rec::kBlockSt1Slope, 8640, false},
        {rec::kBlockSt2Level, 8640, false},
        {rec::kBlockSt2Slope, 8640, false},
        {rec::kBlockFurtherTrend, 8640, false},
        {rec::kBlockPatient, 760, false},
        {rec::kBlockAverageEcg, 177120, false},
        {rec::kBlockLeadOff, 1440, true},
        {rec::kBlockStartTime, 30, false},
        {rec::kBlockSignature, 255, false},
        {rec::kBlockTen, 10, false},
        {rec::kBlockManualMarks, 400, true},
    };
    for (const Rule& r : kRules) {
        const rec::BlockLocation where = file.find_block(r.id);
        if (!where.found || (r.limit_only && where.size_bytes <= r.size)) continue;
        const FileStatus s = set_size(file, r.id, r.size);
        if (!s.ok) return s;
    }
    return {};
}

FileStatus check_blocks_inside(const rec::RecordingFile& file, std::span<const std::uint8_t> ids) {
    for (std::uint8_t id : ids) {
        const rec::BlockLocation where = file.find_block(id);
        // Missing blocks are skipped. A found block fails when its offset plus size field passes
        // the end of the file.
        if (where.found && std::uint64_t{where.file_offset} + where.size_bytes > file_bytes(file))
            return not_valid();
    }
    return {};
}

std::uint64_t block_capacity(const rec::RecordingFile& file, std::uint8_t id) {
    const rec::BlockLocation where = file.find_block(id);
    // Capacity reaches from the block's offset to the nearest entry starting strictly after it, or
    // to the end of the file. A block at 5000 with the next entry at 9000 in a 20000-byte file
    // holds 4000 bytes.
    if (!where.found || where.file_offset > file_bytes(file)) return 0;
    std::uint64_t end = file_bytes(file);
    for (const rec::DirectoryEntry& e : file.directory())
        if (e.file_offset > where.file_offset) end = std::min<std::uint64_t>(end, e.file_offset);
    return end - where.file_offset;
}

FileStatus write_beat_table(rec::RecordingFile& file, std::span<const std::uint32_t> words) {
    const Bytes bytes = encode_u32_list(words);
    if (!file.find_block(rec::kBlockBeats).found ||
        bytes.size() > block_capacity(file, rec::kBlockBeats) || bytes.size() > rec::kMaxU24)
        return not_valid();
    // The size field is set to the encoded length before the bytes are written, so a later read
    // returns exactly these words.
    const FileStatus s = set_size(file, rec::kBlockBeats, static_cast<std::uint32_t>(bytes.size()));
    if (!s.ok) return s;
    return write_at_block(file, rec::kBlockBeats, bytes);
}

FileStatus read_beat_table(const rec::RecordingFile& file, std::vector<std::uint32_t>& words) {
    std::vector<std::uint8_t> bytes;
    const FileStatus s = read_inside(file, rec::kBlockBeats, bytes);
    words.clear();
    // Words are read four bytes at a time, and 1 to 3 trailing bytes are ignored. A missing block
    // yields an empty list.
    for (std::size_t i = 0; s.ok && i + 4 <= bytes.size(); i += 4)
        words.push_back(rec::detail::get_u32(&bytes[i]));
    return s;
}

// ---- modes 3 and 8

bool event_kind_matches(std::uint8_t kind_byte, int requested_kind) {
    // The top bit of the kind byte is dropped. Both catch-all requests match any kind whose bits
    // 3..5 are 100 or 110, i.e. 0x20..0x27 or 0x30..0x37.
    const int kind = kind_byte & 0x7F;
    if (requested_kind == kReclassifyAllVentricular ||
        requested_kind == kReclassifyAllSupraventricular)
        return (kind & 0x38) == 0x20 || (kind & 0x38) == 0x30;
    return kind == requested_kind;
}

BeatRange beats_of_event(std::span<const std::uint32_t> beats, std::uint32_t start_01s,
                         std::uint32_t end_01s) {
    // Example: an event from 12.3 s to 13.0 s (123..130) takes the beats at
    // 2455..2600 in 1/200 s.
    const std::int64_t from = std::int64_t{start_01s} * 20 - 5, to = std::int64_t{end_01s} * 20;
    const auto position_below = [](std::uint32_t word, std::int64_t at) {
        return std::int64_t{beat_position_units(word)} < at;
    };
    // lower_bound needs `beats` sorted by position. Searching for `to + 1` keeps a beat exactly at
    // the end, such as 2600 in the example. The result is the half-open index range [first, last).
    const auto first = std::lower_bound(beats.begin(), beats.end(), from, position_below);
    const auto last = std::lower_bound(first, beats.end(), to + 1, position_below);
    return {static_cast<std::size_t>(first - beats.begin()),
            static_cast<std::size_t>(last - beats.begin())};
}

int reclassify_event_beats(std::span<const std::uint8_t> events, std::span<std::uint32_t> beats,
                           int requested_kind, const std::function<void(int)>& progress) {
    const std::size_t count = events.size() / kEventRecordBytes;
    int matched = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const rec::EventView e = rec::event_at(events, i);
        if (event_kind_matches(e.kind(), requested_kind)) {
            ++matched;
            const BeatRange r = beats_of_event(beats, e.start_01s(), e.end_01s());
            for (std::size_t b = r.first; b < r.last; ++b)
                beats[b] = with_class(beats[b], kExcluded);
        }
        // Progress is reported every ten events as a percentage, then 100 at the end. With no
        // events only the final call runs, so there is no division by zero.
        if (progress && (i + 1) % 10 == 0) progress(static_cast<int>((i + 1) * 100 / count));
    }
    if (progress) progress(100);
    return matched;
}

namespace {
bool is_ventricular_edit(std::uint8_t kind) {
    return kind == 32 || kind == 33 || kind == 34 || kind == 37;
}
bool is_supraventricular_edit(std::uint8_t kind) {
    return kind == 48 || kind == 49 || kind == 50 || kind == 53;
}

std::uint32_t edited_class(std::uint32_t word, std::uint8_t kind) {
    const std::uint32_t c = class_of(word);
    // Artefact edits exclude the beat. A ventricular edit turns supraventricular beats, and normal
    // beats with a class code below 0x78, into ventricular ones. A supraventricular edit turns
    // ventricular beats into normal ones. Any other case keeps the beat's class.
    if (kind == kEventArtefact) return kExcluded;
    if (is_ventricular_edit(kind) &&
        (c == kSupraventricular || (c == kNormal && beat_class_code(word) < 0x78)))
        return kVentricular;
    if (is_supraventricular_edit(kind) && c == kVentricular) return kNormal;
    return c;
}
} // namespace

int apply_event_edits(std::span<const std::uint8_t> events, std::span<std::uint32_t> beats) {
    const std::size_t count = events.size() / kEventRecordBytes;
    int edited = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const rec::EventView e = rec::event_at(events, i);
        // Only events whose kind differs from their previous kind count as edits.
        if (e.previous_kind() == e.kind()) continue;
        ++edited;
        const BeatRange r = beats_of_event(beats, e.start_01s(), e.end_01s());
        for (std::size_t b = r.first; b < r.last; ++b)
            beats[b] = with_class(beats[b], edited_class(beats[b], e.kind()));
    }
    return edited;
}

namespace {
template <typename Edit> FileStatus edit_beats_by_events(rec::RecordingFile& file, Edit edit) {
    std::vector<std::uint8_t> events;
    std::vector<std::uint32_t> beats;
    FileStatus s = read_inside(file, rec::kBlockEvents, events);
    if (s.ok) s = read_beat_table(file, beats);
    if (!s.ok) return s;
    edit(std::span<const std::uint8_t>(events), std::span<std::uint32_t>(beats));
    // The beats go back at the block's offset without a size change. A missing events block reads
    // as empty, so no beats change, yet the beat table is still rewritten.
    return write_at_block(file, rec::kBlockBeats, encode_u32_list(beats));
}
} // namespace

FileStatus reclassify_event_kind(rec::RecordingFile& file, int requested_kind,
                                 const std::function<void(int)>& progress) {
    return edit_beats_by_events(file, [&](auto events, auto beats) {
        reclassify_event_beats(events, beats, requested_kind, progress);
    });
}

FileStatus apply_event_kind_edits(rec::RecordingFile& file) {
    return edit_beats_by_events(file,
                                [](auto events, auto beats) { apply_event_edits(events, beats); });
}

// ---- forms.mem

std::vector<FormsMemSlot> forms_mem_slots_from_beats(std::span<const FormRecord> forms,
                                                     std::span<const std::uint32_t> beats) {
    // At most kFormsMemSlots forms. A beat's form index is its class code shifted right by two;
    // noise-marked beats and indexes past the slots are skipped.
    const std::size_t n = std::min<std::size_t>(forms.size(), kFormsMemSlots);
    std::vector<std::uint32_t> members(n, 0), ventricular(n, 0);
    for (std::uint32_t w : beats) {
        if (is_noise_marked(w)) continue;
        const std::size_t form = beat_class_code(w) >> 2;
        if (form >= n) continue;
        ++members[form];
        ventricular[form] += class_of(w) == kVentricular;
    }
    std::vector<FormsMemSlot> slots(n);
    for (std::size_t f = 0; f < n; ++f)
        slots[f] = {members[f], ventricular[f] * 2 > members[f], forms[f]};
    return slots;
}

FileStatus close_forms_mem(const rec::RecordingFile& file, const std::string& data_dir,
                           std::span<const FormsMemSlot> slots) {
    std::uint8_t scale = 0;
    std::array<std::uint8_t, 1> byte511{};
    // The scale code and byte 511 must both be readable; byte 511 decides whether reprf.qrs is
    // appended to forms.mem.
    if (file.read_scale_code(scale) != rec::RecStatus::Ok ||
        file.read_bytes(511, byte511) != rec::RecStatus::Ok)
        return not_valid();
    // A regular file of at most 1 MB, never waited on (a FIFO is no reprf.qrs).
    const std::optional<std::string> text = cfg::read_text_file(data_dir + "/reprf.qrs");
    const bool in = text.has_value();
    const Bytes reprf = in ? Bytes(text->begin(), text->end()) : Bytes{};
    const bool appends = forms_mem_appends_reprf(byte511[0]);
    std::vector<FormsMemSlot> own;
    // With no slots given, the slots are built from reprf.qrs and the beat table, so reprf.qrs
    // must exist and parse. Given slots need reprf.qrs only when it is appended; otherwise a
    // missing file simply reads as no bytes.
    if (slots.empty()) {
        std::vector<FormRecord> forms;
        std::vector<std::uint32_t> beats;
        if (!in || parse_reprf_qrs(reprf, forms) != ParseStatus::kValid)
            return {false, "Error while opening file: reprf.qrs"};
        const FileStatus s = read_beat_table(file, beats);
        if (!s.ok) return s;
        own = forms_mem_slots_from_beats(forms, beats);
        slots = own;
    } else if (appends && !in) {
        return {false, "Error while opening file: reprf.qrs"};
    }
    return write_forms_mem(data_dir + "/forms.mem", scale, slots,
                           appends ? std::span<const std::uint8_t>(reprf)
                                   : std::span<const std::uint8_t>());
}

} // namespace engine
