/*
 * Checks an opened recording for damage and turns the findings into text. check_recording fills
 * one RecordingCheck in a fixed order. It first lists blocks whose stated extent runs past the end
 * of the file and notes whether any directory entry holds data. check_segments then sorts each ECG
 * segment index entry into corrupt, past the end or inside the file, and check_placement flags
 * blocks that lie over the directory, another block or an ECG segment record. describe renders the
 * findings as lines, and unusable_reason and unusable_message join a chosen subset of them into
 * one reason.
 */
#include "common/recording_check.h"

#include "common/decoded_ecg.h"
#include "common/le_bytes.h"
#include "common/recording_layout.h"
#include "common/recording_messages.h"
#include "common/segment_reader.h"

#include <algorithm>

namespace rec {

namespace {

// The smallest segment record: header, and two channel records of one code byte.
constexpr std::uint64_t kMinRecordBytes = kSegmentHeaderBytes + 2 * (kChannelHeaderBytes + 1);

// Gives the bracketed suffix for a known block id, so messages read "block N (name)"; any other id
// gets an empty suffix and only its number is shown.
const char* block_name(std::uint8_t id) {
    switch (id) {
    case kBlockPatient: return " (patient record)";
    case kBlockHrTrend: return " (HR trend)";
    case kBlockSegmentIndex: return " (ECG segment index)";
    case kBlockEvents: return " (event list)";
    case kBlockBeats: return " (beat table)";
    case kBlockHrMinEvents: return " (HR minimum events)";
    case kBlockHrMaxEvents: return " (HR maximum events)";
    case kBlockAfEpisodes: return " (AF episodes)";
    default: return "";
    }
}

// Fills segments, segments_past_end and corrupt_segments from the segment index; c is left
// untouched when the directory has no index.
void check_segments(const RecordingFile& file, RecordingCheck& c) {
    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    if (!index.found) return;
    const std::uint64_t file_bytes = file.store()->size();
    c.segments = std::max(0, file.segment_count());
    // Only whole entries inside the file are read: an index at offset 1000 with 30 bytes in a
    // 1020-byte file leaves 20 bytes, which gives 20 / kSegmentIndexEntryBytes entries rounded
    // down; an index starting at or past the end gives none.
    const std::uint64_t readable =
        index.file_offset < file_bytes
            ? std::min<std::uint64_t>(index.size_bytes, file_bytes - index.file_offset) / kSegmentIndexEntryBytes
            : 0;
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(readable * kSegmentIndexEntryBytes));
    // A failed read drops every entry, so all the segments then count as past the end.
    if (file.read_bytes(index.file_offset, entries) != RecStatus::Ok) entries.clear();
    const int in_file = static_cast<int>(entries.size() / kSegmentIndexEntryBytes);
    // Entries the index claims but the file no longer holds are counted as past the end straight
    // away.
    c.segments_past_end = c.segments - in_file;
    const RecordingFile::SegmentStarts starts = file.segment_starts();
    int last = -1; // the plausible record that starts last
    std::uint32_t last_start = 0;
    int last_inside = -1; // the last entry whose record starts inside the file
    std::vector<int> past_end;
    for (int k = 0; k < in_file; ++k) {
        const std::uint32_t start = detail::get_u24(&entries[static_cast<std::size_t>(k) * 3]);
        // The entry points where no ECG record can start, so it is corrupt whatever the file size.
        if (!starts.plausible(start)) {
            ++c.corrupt_segments;
        } else if (start + kMinRecordBytes > file_bytes) {
            past_end.push_back(k);
        } else {
            last_inside = k;
            // The >= keeps the later entry on equal starts, so last ends as the highest start and,
            // among equal ones, the last entry with it.
            if (last < 0 || start >= last_start) {
                last = k;
                last_start = start;
            }
        }
    }
    // A file cut short loses the tail of its ECG: entries past its end that
    // come before one inside it are damaged entries, not a cut.
    for (int k : past_end)
        ++(k < last_inside ? c.corrupt_segments : c.segments_past_end);
    SegmentRecord record;
    // The record that starts last fitted the minimum size but may still run past the end once its
    // real code sizes are read, and is then counted as past the end too.
    if (last >= 0 && is_outside_file(read_segment_record(file, last, record))) ++c.segments_past_end;
}

// [from, to) of a block that holds data, clipped to the file.
struct Extent {
    std::uint64_t from = 0, to = 0;
    // Half-open test: [0,10) and [10,20) share no byte and do not overlap.
    bool overlaps(const Extent& o) const { return from < o.to && o.from < to; }
};

// A size of 0 or the kMaxU24 mark means the entry holds no data.
bool holds_data(const DirectoryEntry& e) {
    return e.size_bytes != 0 && e.size_bytes != kMaxU24;
}

// Both ends are clipped to the file, and the sum is taken in 64 bits; a block that starts past the
// end becomes an empty extent at file_bytes.
Extent extent_of(const DirectoryEntry& e, std::uint64_t file_bytes) {
    const std::uint64_t from = std::min<std::uint64_t>(e.file_offset, file_bytes);
    return {from, std::min<std::uint64_t>(std::uint64_t{e.file_offset} + e.size_bytes, file_bytes)};
}

// The plausible segment starts of the index, sorted.
std::vector<std::uint32_t> sorted_segment_starts(const RecordingFile& file) {
    std::vector<std::uint32_t> out;
    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    const std::uint64_t file_bytes = file.store()->size();
    if (!index.found || index.file_offset >= file_bytes) return out;
    std::vector<std::uint8_t> entries(static_cast<std::size_t>(
        std::min<std::uint64_t>(index.size_bytes, file_bytes - index.file_offset) /
        kSegmentIndexEntryBytes * kSegmentIndexEntryBytes));
    if (file.read_bytes(index.file_offset, entries) != RecStatus::Ok) return out;
    const RecordingFile::SegmentStarts starts = file.segment_starts();
    for (std::size_t at = 0; at < entries.size(); at += kSegmentIndexEntryBytes) {
        const std::uint32_t start = detail::get_u24(&entries[at]);
        if (starts.plausible(start) && start < file_bytes) out.push_back(start);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// True when the block shares a byte with any ECG record. starts must be sorted. A start at or
// after block.from but before block.to begins inside the block. Otherwise earlier starts are
// walked backwards until one lies kMaxSegmentRecordBytes or more before the block, since neither
// it nor any earlier record can reach it. The closer ones are measured with segment_record_end.
bool over_ecg(const RecordingFile& file, const std::vector<std::uint32_t>& starts, Extent block) {
    if (block.to <= block.from) return false;
    const auto first = std::lower_bound(starts.begin(), starts.end(), block.from);
    if (first != starts.end() && *first < block.to) return true;
    for (auto before = first; before != starts.begin();) {
        --before;
        if (*before + kMaxSegmentRecordBytes <= block.from) break;
        if (segment_record_end(file, *before) > block.from) return true;
    }
    return false;
}

// Each data-holding block, clipped to the file, is tested against the directory's own bytes, the
// ECG records and every other data-holding block; each id is listed at most once even when the
// directory names it twice.
void check_placement(const RecordingFile& file, RecordingCheck& c) {
    const std::uint64_t file_bytes = file.store()->size();
    const std::vector<DirectoryEntry>& dir = file.directory();
    const std::vector<std::uint32_t> starts = sorted_segment_starts(file);
    // Covers only the entries the directory actually has, not its full capacity.
    const Extent directory{0, directory_bytes(dir.size())};
    for (std::size_t i = 0; i < dir.size(); ++i) {
        if (!holds_data(dir[i])) continue;
        const Extent mine = extent_of(dir[i], file_bytes);
        if (mine.to <= mine.from) continue; // wholly past the end: cut short
        bool misplaced = mine.overlaps(directory) || over_ecg(file, starts, mine);
        for (std::size_t j = 0; j < dir.size() && !misplaced; ++j)
            misplaced = j != i && holds_data(dir[j]) && mine.overlaps(extent_of(dir[j], file_bytes));
        if (misplaced && std::find(c.misplaced_blocks.begin(), c.misplaced_blocks.end(),
                                   dir[i].id) == c.misplaced_blocks.end())
            c.misplaced_blocks.push_back(dir[i].id);
    }
}

} // namespace

// Without a store, the check is returned with its default values. The first loop lists each block
// id whose offset plus size, taken in 64 bits, runs past the end of the file, at most once per id.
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
    // Set only when every entry is empty or marked, including when the directory has no entries.
    c.no_blocks = std::none_of(file.directory().begin(), file.directory().end(),
                               [](const DirectoryEntry& e) { return holds_data(e); });
    check_segments(file, c);
    check_placement(file, c);
    return c;
}

// Lines come in a fixed order: segments past the end, cut blocks, corrupt segments, misplaced
// blocks. Zero counts add nothing, so a clean check gives an empty list. Example: 3 past the end
// of 10 gives "file cut short: 3 of 10 ECG segments lie past its end", and 1 of 1 gives "... 1 of
// 1 ECG segment lies past its end".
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
    for (std::uint8_t id : c.misplaced_blocks)
        out.push_back("block " + std::to_string(id) + block_name(id) +
                      " lies over the directory, another block or the ECG");
    return out;
}

// Joins the findings with "; " and gives an empty string when none apply. Corrupt segments are
// never reported here, and misplaced blocks count only for analysis. "No ECG" is added only for
// analysis and only when the file is not already reported as empty.
std::string unusable_reason(const RecordingCheck& c, bool for_analysis) {
    std::string out;
    const auto add = [&out](const std::string& s) { out += (out.empty() ? "" : "; ") + s; };
    if (c.no_blocks) add("empty: no block of the directory holds data");
    if (for_analysis && c.no_ecg() && !c.no_blocks)
        add("no ECG: the segment index (block 18) is missing or empty");
    RecordingCheck listed = c; // only the findings asked about
    listed.corrupt_segments = 0;
    if (!for_analysis) listed.misplaced_blocks.clear();
    for (const std::string& s : describe(listed)) add(s);
    return out;
}

// The reason follows kEngineDatafileNotValid and " - ".
std::string unusable_message(const RecordingCheck& c, bool for_analysis) {
    return std::string(messages::kEngineDatafileNotValid) + " - " + unusable_reason(c, for_analysis);
}

} // namespace rec
