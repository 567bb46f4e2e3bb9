// The layout guard of a recording opened for the analysis: which writes a
// damaged directory can no longer turn into the destruction of the file.
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

namespace rec {
namespace {

TEST(RecLayoutGuard, WritesThatWouldBreakTheLayoutAreRefused) {
    const std::vector<BlockContent> blocks{{kBlockPatient, 0, std::vector<std::uint8_t>(760, 1)},
                                           {kBlockHrTrend, 10, std::vector<std::uint8_t>(8640, 70)},
                                           {kBlockSt1Level, 10, std::vector<std::uint8_t>(100, 127)}};
    const std::vector<std::vector<std::uint8_t>> segments(2, std::vector<std::uint8_t>(40, 0));
    std::vector<std::uint8_t> image;
    ASSERT_EQ(assemble_recording(blocks, segments, image), RecStatus::Ok);
    RecordingFile file;
    ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok);
    const std::uint64_t entries = file.directory().size();
    const std::uint64_t patient = file.find_block(kBlockPatient).file_offset;
    const std::uint64_t trend = file.find_block(kBlockHrTrend).file_offset;
    const std::uint64_t index = file.find_block(kBlockSegmentIndex).file_offset;
    std::uint32_t segment = 0;
    ASSERT_EQ(file.segment_offset(1, segment), RecStatus::Ok);
    file.guard_layout();

    struct Case {
        const char* name;
        std::uint64_t offset;
        std::size_t bytes;
        bool allowed;
    };
    const Case cases[] = {
        {"the count byte", 0, 1, true},
        {"a size field", 1 + 16 + kEntrySizeField, 3, true},
        {"a size and offset field", 1 + 16 + kEntrySizeField, 6, true},
        {"a new entry after the last", 1 + 16 * entries, 16, true},
        {"the change counter", kChangeCounterOffset, 4, true},
        {"a block within its own room", trend, 8640, true},
        {"past the end of the file", image.size(), 600, true},
        {"a block at offset 0", 0, 120, false},
        {"a block at offset 1", 1, 177120, false},
        {"an entry's id byte alone", 1 + 16, 1, false},
        {"a whole entry in use", 1 + 16, 16, false},
        {"into the patient block", patient + 100, 10, false},
        {"from one block into the next", trend, 8640 + 200, false},
        {"from inside a block", trend + 10, 10, false},
        {"over the segment index", index, 3, false},
        {"over an ECG segment record", segment - 4, 8, false},
        // A record of 0 code bits: 9 header bytes, two channels of 3 + 1.
        {"inside an ECG segment record", segment + 5, 4, false},
        {"the last byte of an ECG segment record", segment + 16, 1, false},
        {"just past an ECG segment record", segment + 17, 4, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> bytes(c.bytes, 0xAA);
        const RecStatus status = file.write_bytes(c.offset, bytes);
        EXPECT_EQ(status == RecStatus::Ok, c.allowed) << c.name;
        if (!c.allowed) {
            EXPECT_EQ(status, RecStatus::OutOfRange) << c.name;
        }
        ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok);
        file.guard_layout();
    }
}

// An index that runs past the end of the file still names the records
// before the cut: they are protected as the records of a whole index are.
TEST(RecLayoutGuard, RecordsOfAnIndexCutShortAreProtectedToo) {
    const std::vector<BlockContent> blocks{{kBlockPatient, 0, std::vector<std::uint8_t>(760, 1)},
                                           {kBlockHrTrend, 10, std::vector<std::uint8_t>(100, 70)}};
    const std::vector<std::vector<std::uint8_t>> segments(2, std::vector<std::uint8_t>(40, 0));
    std::vector<std::uint8_t> image;
    ASSERT_EQ(assemble_recording(blocks, segments, image), RecStatus::Ok);
    RecordingFile file;
    ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok);
    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    // Segment 0's record at 5000 (in no block), and an index that claims a
    // million entries: it reaches far past the file's end.
    std::vector<std::uint8_t> cut = image;
    constexpr std::uint32_t kRecord = 5000;
    cut[index.file_offset] = kRecord & 0xFF, cut[index.file_offset + 1] = kRecord >> 8;
    cut[index.file_offset + 2] = 0;
    cut[index.size_field_offset] = 0x00, cut[index.size_field_offset + 1] = 0x00,
    cut[index.size_field_offset + 2] = 0x30;
    ASSERT_EQ(file.attach(test::memory(cut)), RecStatus::Ok);
    file.guard_layout();
    const std::vector<std::uint8_t> bytes(4, 0xAA);
    EXPECT_EQ(file.write_bytes(kRecord + 5, bytes), RecStatus::OutOfRange);
    EXPECT_EQ(file.write_bytes(kRecord, bytes), RecStatus::OutOfRange);
    EXPECT_EQ(file.write_bytes(kRecord + 17, bytes), RecStatus::Ok); // past its 17 bytes
}

} // namespace
} // namespace rec
