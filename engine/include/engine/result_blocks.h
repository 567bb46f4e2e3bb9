#pragma once
// Operations of the analysis driver on the result blocks of the recording
// that are not inside a stage: flag-bit resets of block 9, the HR minimum and
// maximum events (blocks 22 and 23), the first-analysis preparation and
// directory rebuild, trend clearing, the reclassification of one event kind,
// applying edited event kinds, and closing forms.mem.
//
// Units: trend points of 10 s (8640 = 24 h), event times in 0.1 s, beat
// positions in 1/200 s. Every write checks that it stays inside the file:
// a directory that points elsewhere gives "Datafile not valid: virovu.mem".
#include "common/event_record.h"
#include "common/recording_file.h"
#include "engine/heart_rate_trend.h"
#include "engine/hourly_hr.h"
#include "engine/result_files.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

using rec::kEventRecordBytes;
inline constexpr int kHrEventRecords = 10;
inline constexpr std::size_t kHrEventBlockBytes = kEventRecordBytes * kHrEventRecords; // 120
inline constexpr std::string_view kDatafileNotValid = "Datafile not valid: virovu.mem";

// Flag byte of block 9 (one per trend point).
inline constexpr std::uint8_t kFlagHrMinimum = 0x01;
inline constexpr std::uint8_t kFlagHrMaximum = 0x02;
inline constexpr std::uint8_t kFlagStMarks = 0x7C; // bits 2-6
inline constexpr std::uint8_t kFlagExcluded = 0x80;

// Event kinds the driver writes or reads.
inline constexpr std::uint8_t kEventHrMinimum = rec::event_kind::kHrMinimum;
inline constexpr std::uint8_t kEventHrMaximum = rec::event_kind::kHrMaximum;
inline constexpr std::uint8_t kEventArtefact = rec::event_kind::kArtefact;
inline constexpr int kReclassifyAllVentricular = 38;      // kinds 32..39
inline constexpr int kReclassifyAllSupraventricular = 54; // kinds 48..55

// ---- block 9 flag resets (in place)

// Mode 0: 0xFF where the point is excluded, 0 elsewhere.
void reset_all_flag_bits(std::span<std::uint8_t> flags);
// Keeps bits 2-7; bits 0-1 set where bit 7 is set, clear elsewhere.
void reset_hr_flag_bits(std::span<std::uint8_t> flags);
// Keeps bits 0, 1 and 7; bits 2-6 set where bit 7 is set, clear elsewhere.
void reset_st_flag_bits(std::span<std::uint8_t> flags);
// Full analysis: every bit but bit 7 cleared.
void clear_flags_but_excluded(std::span<std::uint8_t> flags);

// ---- HR minimum and maximum

enum class HrExtreme { kMinimum, kMaximum };

// Over the points whose flags have none of 0x83 set: the largest HR (above 0)
// or the smallest HR above 10; the first occurrence wins. Nothing when no
// point qualifies. Points beyond either span are not looked at.
std::optional<std::size_t> find_hr_extreme(std::span<const std::uint8_t> hr_trend,
                                           std::span<const std::uint8_t> flags, HrExtreme which);

// Sets bit 0 (minimum) or bit 1 (maximum) on points p-3 .. p+2 that exist.
void mark_hr_extreme(std::span<std::uint8_t> flags, std::size_t point, HrExtreme which);
// Drops the marks of that extreme: its bit is cleared where bit 7 is clear
// and set where it is set (the HR reset for that one bit).
void unmark_hr_extreme(std::span<std::uint8_t> flags, HrExtreme which);

// Block 13: [3] second, [4] minute, [5] hour; zero when the block is shorter.
ClockTime recording_start_clock(std::span<const std::uint8_t> block13);
// Time of day `event_time_01s` (0.1 s) after the start, hour modulo 24.
ClockTime clock_after(ClockTime start, std::uint32_t event_time_01s);

using rec::EventRecord;

// The HR extreme event around `point`: kind 36 or 51, from point x 100 - 50
// (not below 0) to point x 100 + 50 in 0.1 s, print mark in byte 0.
EventRecord hr_event_record(HrExtreme which, std::size_t point, ClockTime start);
// Block 22/23 content: the event first, then nine copies that carry kind 59
// in bytes 0 and 10 (no print mark). Without an event all ten records are
// such kind-59 placeholders with zero times.
std::array<std::uint8_t, kHrEventBlockBytes>
hr_event_block(const std::optional<EventRecord>& event);

// Appends directory entries for blocks 22 and 23 when missing: id 22 at file
// length - 300, id 23 at file length - 160, 120 bytes each, filled with
// placeholders. When that tail of the file is already used by a block, 300
// bytes are appended first so that nothing is overwritten. Refused (nothing
// written) when the directory would exceed 25 entries or hold an id above
// its count.
FileStatus add_missing_hr_event_blocks(rec::RecordingFile& file);

// Reads blocks 2, 9 and 13, drops the marks that the requested extremes
// got from an earlier pick, picks them again, marks their points in block 9 and writes
// block 22 (minimum) and/or 23 (maximum). Picking again over an unchanged
// trend gives the same bytes.
FileStatus pick_hr_extremes(rec::RecordingFile& file, bool minimum, bool maximum);

// ---- block 9 on the recording

// Reads block 9, applies `reset` and writes it back.
FileStatus update_flags(rec::RecordingFile& file,
                        const std::function<void(std::span<std::uint8_t>)>& reset);

// ---- full analysis

// Block 2 becomes 8640 zero bytes, blocks 3-6 8640 bytes of 127, and block 9
// (8640 bytes) keeps only bit 7.
FileStatus clear_trends(rec::RecordingFile& file);
// Sizes of blocks 2-6 and 9 (those present).
FileStatus set_trend_block_sizes(rec::RecordingFile& file, std::uint32_t size_bytes);

// ---- first analysis (mode 5)

// Only for a recording never analysed (block 19 size 0xFFFFFF): appends
// 600000 bytes of 0xFF (2400000 for an extended recording), sets block 19 to
// size 0 at old length + 1 and, extended, block 8 to size 0 at old length +
// 630000 and block 21 to size 0 at old length + 810000. `prepared` tells
// whether anything was done.
FileStatus prepare_result_blocks(rec::RecordingFile& file, bool extended, bool* prepared = nullptr);

// Size rules of the first analysis: 18 at most 25920, 2-6 and 9 = 8640,
// 1 = 760, 8 = 177120, 11 at most 1440, 13 = 30, 17 = 255, 15 = 10, 20 at
// most 400. Missing blocks are skipped.
FileStatus rebuild_directory_sizes(rec::RecordingFile& file);

// Fails with kDatafileNotValid when a present block of `ids` reaches past the
// file's end.
FileStatus check_blocks_inside(const rec::RecordingFile& file, std::span<const std::uint8_t> ids);

// Bytes block `id` may grow to: up to the next block's start or the file's
// end, whichever comes first. 0 when the block is missing or past the end.
std::uint64_t block_capacity(const rec::RecordingFile& file, std::uint8_t id);

// Writes `words` as block 21 (size set to 4 x count); refused when they do
// not fit its capacity.
FileStatus write_beat_table(rec::RecordingFile& file, std::span<const std::uint32_t> words);
// The beat words of block 21 (empty when the block is missing).
FileStatus read_beat_table(const rec::RecordingFile& file, std::vector<std::uint32_t>& words);

// ---- modes 3 and 8 (pure, on the event list and the beat table)

// Does `kind_byte` (bit 7 ignored) match the requested kind? 38 and 54 take
// every kind with (kind & 0x38) == 0x20 or 0x30.
bool event_kind_matches(std::uint8_t kind_byte, int requested_kind);

// Beats [first, last) of the sorted beat table whose positions lie from
// start x 20 - 5 to end x 20 (times in 0.1 s, positions in 1/200 s).
struct BeatRange {
    std::size_t first = 0, last = 0;
};
BeatRange beats_of_event(std::span<const std::uint32_t> beats, std::uint32_t start_01s,
                         std::uint32_t end_01s);

// Sets class bits 3 on the beats of every event of the requested kind;
// progress every 10 events and 100 at the end. Returns the matching events.
int reclassify_event_beats(std::span<const std::uint8_t> events, std::span<std::uint32_t> beats,
                           int requested_kind, const std::function<void(int)>& progress = {});

// For every event whose kind (byte 10) differs from its previous kind
// (byte 0), bit 7 ignored in both: 59 excludes its beats; 32, 33, 34, 37
// make its supraventricular beats, and its normal beats with a top byte
// below 0xF0, ventricular; 48, 49, 50, 53 make its ventricular beats normal.
int apply_event_edits(std::span<const std::uint8_t> events, std::span<std::uint32_t> beats);

// The same on the recording: block 19 and block 21.
FileStatus reclassify_event_kind(rec::RecordingFile& file, int requested_kind,
                                 const std::function<void(int)>& progress = {});
FileStatus apply_event_kind_edits(rec::RecordingFile& file);

// ---- forms.mem

// Slots from the forms of reprf.qrs when no QRS stage ran: member counts
// from the beat table (beats not noise-marked, by form number), ventricular
// when more than half of a form's beats are ventricular.
std::vector<FormsMemSlot> forms_mem_slots_from_beats(std::span<const FormRecord> forms,
                                                     std::span<const std::uint32_t> beats);

// Writes forms.mem in `data_dir`: header and slots, and unless byte 511 of
// the recording is 255 the bytes of reprf.qrs (data directory) after them.
// `slots` empty: taken from reprf.qrs and block 21.
FileStatus close_forms_mem(const rec::RecordingFile& file, const std::string& data_dir,
                           std::span<const FormsMemSlot> slots);

} // namespace engine
