#pragma once
// Byte layout of the recording file virovu.mem: the directory, the fixed-offset
// fields the analysis uses, and the ECG segment record. All numbers little-endian.
#include <cstddef>
#include <cstdint>

namespace rec {

// Directory: byte 0 holds the entry count N, then N entries of 16 bytes.
inline constexpr int kMaxDirectoryEntries = 25;
inline constexpr std::size_t kDirectoryEntryBytes = 16;
inline constexpr std::size_t kEntryTimeStepField = 1; // u16, seconds
inline constexpr std::size_t kEntrySizeField = 6;     // u24, bytes
inline constexpr std::size_t kEntryOffsetField = 9;   // u24, file offset
inline constexpr std::uint32_t kMaxU24 = 0xFFFFFF;

// Fixed-offset fields.
inline constexpr std::uint64_t kChangeCounterOffset = 516; // u32, below
inline constexpr std::uint64_t kScaleCodeOffset = 847;     // u8, 0..3
inline constexpr std::uint64_t kJPointOffset = 849;        // u8, ms
inline constexpr std::uint64_t kResultAreaOffset = 1504;
inline constexpr std::size_t kResultAreaBytes = 643;
inline constexpr std::uint64_t kCommentOffset = 4096; // NUL-terminated text

// The change counter at 516: bits 0-30 count the changes made by hand since
// the ST trends were last computed (the routine analysis computes them again
// at 100 and sets the count back to 0). Bit 31 stays set while the recording
// holds any edit by hand (relabelled or excluded beats, events turned into
// artefacts): only a new analysis, which throws the edits away, clears it.
inline constexpr std::uint32_t kChangeCountMask = 0x7FFFFFFF;
inline constexpr std::uint32_t kHandEditedFlag = 0x80000000;
constexpr std::uint32_t change_count(std::uint32_t counter) {
    return counter & kChangeCountMask;
}
constexpr bool hand_edited(std::uint32_t counter) {
    return (counter & kHandEditedFlag) != 0;
}
// `changes` more (the count stops at its largest value), and the flag set.
constexpr std::uint32_t with_changes_added(std::uint32_t counter, std::uint32_t changes) {
    const std::uint32_t count = change_count(counter);
    const std::uint32_t room = kChangeCountMask - count;
    return kHandEditedFlag | (count + (changes < room ? changes : room));
}
// The count back to 0 once the ST trends are computed again; the flag stays.
constexpr std::uint32_t with_count_reset(std::uint32_t counter) {
    return counter & kHandEditedFlag;
}

// ECG segment record: 10 s of both channels at 50 samples/s.
inline constexpr std::size_t kSegmentHeaderBytes = 9;     // skipped by every reader
inline constexpr std::size_t kChannelHeaderBytes = 3;     // u16 code bits, u8 first sample
inline constexpr std::size_t kSegmentIndexEntryBytes = 3; // u24 file offset per segment
inline constexpr int kSamplesPerChannel = 500;
inline constexpr std::uint8_t kMidScaleSample = 128;

// Limits of one channel record as the readers apply them.
inline constexpr std::size_t kMaxCodeBytes = 796;
inline constexpr std::uint32_t kMaxCodeBits = kMaxCodeBytes * 8; // 6368
inline constexpr int kMaxSymbols = 510;
inline constexpr int kMaxCodeLengthBits = 12;

// The code table: one entry per first difference -255..+255.
inline constexpr int kCodeTableEntries = 511;
inline constexpr int kSymbolOffset = 255; // symbol s stands for the difference s - 255

// Block ids the analysis engine uses.
enum BlockId : std::uint8_t {
    kBlockPatient = 1,
    kBlockHrTrend = 2,
    kBlockSt1Level = 3,
    kBlockSt1Slope = 4,
    kBlockSt2Level = 5,
    kBlockSt2Slope = 6,
    kBlockRrHr = 7,
    kBlockAverageEcg = 8,
    kBlockFurtherTrend = 9,
    kBlockBattery = 10,
    kBlockLeadOff = 11,
    kBlockHourlyTable = 12,
    kBlockStartTime = 13,
    kBlockTen = 15,
    kBlockRrHr2 = 16,
    kBlockSignature = 17,
    kBlockSegmentIndex = 18,
    kBlockEvents = 19,
    kBlockManualMarks = 20,
    kBlockBeats = 21,
    kBlockHrMinEvents = 22,
    kBlockHrMaxEvents = 23,
    kBlockAfEpisodes = 24,
};

// ST trend bytes (blocks 3-6): signed, one per 10-s trend point, -120..120,
// 127 = no value. Every reader takes a level byte as 0.00625 mV and a slope
// byte as 0.0625 mV/s, so the analysis stores them in these units.
inline constexpr double kStLevelUnitMv = 0.00625;
inline constexpr double kStSlopeUnitMvPerS = 0.0625;
inline constexpr std::int8_t kStNoValue = 127;

} // namespace rec
