#pragma once
// How the recorder lays out a fresh recording (virovu.mem as it leaves the
// recorder, never analysed). The table in tools/README.md shows the same.
//
//   0        directory: 21 entries, ids 1..21 in id order (byte 0 = 21, byte 1 = 1)
//   516      change counter 0;  847 scale code;  849 J-point offset 0 (no ST results yet)
//   971      recording identity, 14 bytes, NUL-padded
//   1504     643 bytes of 0xFF (result area, as a new analysis leaves it)
//   4096     comment text: empty
//   8192     blocks 1..17 and 20, each with the room the analysis writes into,
//            then block 18 (segment index), the ECG segment records and, in
//            the ordinary kind, the room of block 21 (beat table, size 0)
//   end      block 19 (size field 0xFFFFFF: never analysed) points at the end
//            of the file; in the extended kind blocks 8 and 21 too (size 0):
//            the first analysis moves them into the area it appends
#include "vmemtool/calendar_time.h"

#include "common/code_table.h"
#include "common/recording_patient.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vmem {

enum class RecorderKind { Ordinary, Extended };

// Block 17 texts. The extended text is one the analysis recognises ("V3");
// the ordinary text begins with "RecVer:4." so that the main application
// takes the recording identity from block 1.
inline constexpr const char* kOrdinarySignature = "RecVer:4.20 vmemtool";
inline constexpr const char* kExtendedSignature = "V3";

// Block 13 byte 12, the end-point criterion.
inline constexpr std::uint8_t kEndTimeIsUp = 1;
inline constexpr std::uint8_t kEndStopOrder = 3;

inline constexpr int kSamplesPerSecond = 50;
inline constexpr int kSegmentSeconds = 10;
inline constexpr int kMaxSegments = 8640; // 24 hours: block 18 holds at most 25920 bytes

// Sizes and the room each block gets (room >= size; the analysis writes up
// to the room without being told it).
inline constexpr std::uint32_t kPatientBlockBytes = 760;
inline constexpr std::uint32_t kTrendRoomBytes = 8704;  // analysis clears 8640, sizes to points + 1
inline constexpr std::uint32_t kRrHistogramBytes = 900; // block 7: 225 x u32
inline constexpr std::uint32_t kAverageEcgBytes = 177120; // block 8: 1440 x 123
inline constexpr std::uint32_t kCurveRoomBytes = 1440;    // blocks 10, 11: one byte a minute
inline constexpr std::uint32_t kHourlyRecordBytes = 33;
inline constexpr std::uint32_t kHourlyRoomBytes = 858; // 25 hours + the total record
inline constexpr std::uint32_t kStartBlockBytes = 30;  // block 13
inline constexpr std::uint32_t kBlock15Bytes = 10;
inline constexpr std::uint32_t kRrVariabilityBytes = 4115; // block 16 as the analysis writes it
inline constexpr std::uint32_t kRrVariabilityRoomBytes = 4400;
inline constexpr std::uint32_t kSignatureBlockBytes = 255;  // block 17
inline constexpr std::uint32_t kManualMarksRoomBytes = 400; // block 20
// Block 21 room in the ordinary kind: 50 beats (u32) per 10-s segment, a mean
// rate of 300/min over the whole recording.
inline constexpr std::uint32_t kBeatRoomBytesPerSegment = 200;

// What the first analysis appends (0xFF) before it places block 19 at the
// old length + 1, and in the extended kind blocks 8 and 21 further in.
inline constexpr std::uint32_t kOrdinaryAppendBytes = 300 * 2000;
inline constexpr std::uint32_t kExtendedAppendBytes = 1200 * 2000;
inline constexpr std::uint32_t kExtendedBlock8Shift = 630000;
inline constexpr std::uint32_t kExtendedBlock21Shift = 810000;

inline constexpr std::uint64_t kIdentityOffset = 971;
inline constexpr std::size_t kIdentityBytes = 14;

// Block 1 (the patient record of the recording).
inline constexpr std::size_t kPatientNameBytes = 31;     // at 0, at most 30 characters
inline constexpr std::size_t kBlock1IdentityOffset = 48; // 10 characters + NUL at 58
inline constexpr std::size_t kBlock1IdentityChars = 10;
inline constexpr std::size_t kBlock1GainOffset = 100;   // recorder gain 0..3
inline constexpr std::size_t kBlock1JPointOffset = 102; // ms in bits 0-6, bit 7 adaptive
inline constexpr std::uint8_t kDefaultJPointMs = 60;

// One electrode-off stretch on one channel, in seconds from the start.
struct LeadOffSpan {
    double start_s = 0.0;
    double end_s = 0.0;
    int channel = 1; // 1 or 2
};

// Block 1's patient fields but the name as the recorder leaves them when
// nobody gave them: empty, and "male" (the recorder does not know the sex;
// male is the stored default).
inline rec::RecordingPatient unknown_patient() {
    rec::RecordingPatient p;
    p.male = true;
    return p;
}

struct RecorderInput {
    RecorderKind kind = RecorderKind::Ordinary;
    CalendarTime start;
    int scale_code = 1; // 0..3; also the recorder gain of block 1
    std::string patient_name;
    std::string identity;                   // at most 10 characters
    // Birth date, height, weight, sex and ID number of block 1 (the name is
    // patient_name); without an ID number block 1 carries the identity there.
    rec::RecordingPatient patient = unknown_patient();
    std::span<const std::uint8_t> channel1; // 8-bit samples at 50 Hz, 128 = baseline
    std::span<const std::uint8_t> channel2; // same length as channel1
    std::vector<LeadOffSpan> lead_off;
    std::uint8_t end_criterion = kEndTimeIsUp;
};

// Number of 10-s segments for a number of samples per channel (the last one may be short).
inline int segment_count_for(std::size_t samples) {
    return static_cast<int>((samples + 499) / 500);
}

// Builds the whole memory image. False with a message naming the problem
// (no samples, channels of different lengths, more than 24 hours, a scale
// code outside 0..3, a difference the code table cannot code, offsets past
// 24 bits).
bool build_recorder_image(const RecorderInput& input, const rec::CodeTable& table,
                          std::vector<std::uint8_t>& image, std::string& error);

} // namespace vmem
