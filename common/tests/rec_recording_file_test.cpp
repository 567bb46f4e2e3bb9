#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace rec {
namespace {

namespace fs = std::filesystem;

class RecRecordingFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("rec_file_test_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        path_ = (dir_ / "virovu.mem").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    void write_file(const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<std::uint8_t> file_bytes() {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::vector<std::uint8_t> two_block_image() {
        std::vector<BlockContent> blocks{{kBlockPatient, 0, std::vector<std::uint8_t>(760, 1)},
                                         {kBlockHrTrend, 10, std::vector<std::uint8_t>(8640, 70)}};
        std::vector<std::uint8_t> image;
        EXPECT_EQ(assemble_recording(blocks, {}, image), RecStatus::Ok);
        return image;
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(RecRecordingFile, SetBlockSizeWritesTheFieldAndRereads) {
    write_file(two_block_image());
    RecordingFile file;
    ASSERT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::Ok);
    const BlockLocation before = file.find_block(kBlockHrTrend);
    ASSERT_TRUE(before.found);
    EXPECT_EQ(before.size_bytes, 8640u);
    ASSERT_EQ(file.set_block_size(kBlockHrTrend, 0x012345), RecStatus::Ok);
    EXPECT_EQ(file.find_block(kBlockHrTrend).size_bytes, 0x012345u);
    const auto bytes = file_bytes();
    EXPECT_EQ(bytes[before.size_field_offset], 0x45);
    EXPECT_EQ(bytes[before.size_field_offset + 1], 0x23);
    EXPECT_EQ(bytes[before.size_field_offset + 2], 0x01);
    EXPECT_EQ(file.set_block_size(kBlockHrTrend, 0x1000000), RecStatus::OutOfRange);
    EXPECT_EQ(file.set_block_size(kBlockEvents, 12), RecStatus::BlockNotFound);
}

TEST_F(RecRecordingFile, FixedFieldsAtTheirOffsets) {
    write_file(two_block_image());
    RecordingFile file;
    ASSERT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::Ok);
    ASSERT_EQ(file.write_change_counter(0x01020304), RecStatus::Ok);
    ASSERT_EQ(file.write_scale_code(2), RecStatus::Ok);
    ASSERT_EQ(file.write_j_point_offset(80), RecStatus::Ok);
    ASSERT_EQ(file.fill_result_area(0xFF), RecStatus::Ok);
    ASSERT_EQ(file.write_comment("sinus rhythm"), RecStatus::Ok);
    const auto bytes = file_bytes();
    EXPECT_EQ(bytes[516], 0x04);
    EXPECT_EQ(bytes[519], 0x01);
    EXPECT_EQ(bytes[847], 2);
    EXPECT_EQ(bytes[849], 80);
    EXPECT_EQ(bytes[1503], 0);
    EXPECT_EQ(bytes[1504], 0xFF);
    EXPECT_EQ(bytes[1504 + 642], 0xFF);
    EXPECT_EQ(bytes[1504 + 643], 0);
    std::uint32_t counter = 0;
    std::string comment;
    ASSERT_EQ(file.read_change_counter(counter), RecStatus::Ok);
    ASSERT_EQ(file.read_comment(comment, 512), RecStatus::Ok);
    EXPECT_EQ(counter, 0x01020304u);
    EXPECT_EQ(comment, "sinus rhythm");
}

// Bit 31 of the change counter marks edits by hand; the count below it is
// what the routine analysis compares with 100 and sets back to 0.
TEST_F(RecRecordingFile, ChangeCounterCountsAndMarksEditsByHand) {
    struct Case {
        std::uint32_t counter, changes, added, reset;
    } cases[] = {
        {0, 0, 0x80000000, 0},                       // a viewer's edit: marked, count 0
        {99, 1, 0x80000064, 0},                      // an old file's count, now marked
        {0x80000063, 1, 0x80000064, 0x80000000},     // the reset keeps the mark
        {0x7FFFFFF0, 0x100, 0xFFFFFFFF, 0},          // the count stops at its largest
        {0xFFFFFFFF, 5, 0xFFFFFFFF, 0x80000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(with_changes_added(c.counter, c.changes), c.added) << c.counter;
        EXPECT_EQ(with_count_reset(c.counter), c.reset) << c.counter;
        EXPECT_TRUE(hand_edited(c.added));
        EXPECT_EQ(change_count(c.added), c.added & 0x7FFFFFFF);
    }
    write_file(two_block_image());
    RecordingFile file;
    ASSERT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::Ok);
    ASSERT_EQ(file.write_change_counter(7), RecStatus::Ok);
    ASSERT_EQ(file.add_hand_edits(3), RecStatus::Ok);
    std::uint32_t counter = 0;
    ASSERT_EQ(file.read_change_counter(counter), RecStatus::Ok);
    EXPECT_EQ(counter, 0x8000000Au);
}

TEST_F(RecRecordingFile, ReadOnlyRefusesWrites) {
    write_file(two_block_image());
    RecordingFile file;
    ASSERT_EQ(file.open(path_, OpenMode::ReadOnly), RecStatus::Ok);
    EXPECT_EQ(file.write_scale_code(1), RecStatus::ReadOnly);
    EXPECT_EQ(file.set_block_size(kBlockHrTrend, 1), RecStatus::ReadOnly);
    EXPECT_NE(file.last_error().find("virovu.mem"), std::string::npos);
}

TEST_F(RecRecordingFile, OpenFailuresNameTheFile) {
    RecordingFile file;
    EXPECT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::OpenFailed);
    EXPECT_EQ(file.last_error(), "open recording: " + path_ + ": cannot open file");
    std::vector<std::uint8_t> bad(100, 0);
    bad[0] = 26;
    write_file(bad);
    EXPECT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::InvalidDirectory);
    EXPECT_FALSE(file.is_open());
    write_file({3, 1, 0});
    EXPECT_EQ(file.open(path_, OpenMode::ReadWrite), RecStatus::Truncated);
}

TEST_F(RecRecordingFile, BlocksAndFieldsBeyondTheEndAreTruncated) {
    std::vector<std::uint8_t> image;
    std::vector<DirectoryEntry> entries{{1, 0, {}, 100, 0x200000, {}}};
    ASSERT_EQ(serialise_directory(entries, image), RecStatus::Ok);
    image.resize(600);
    RecordingFile file;
    ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok);
    std::vector<std::uint8_t> block;
    std::uint8_t scale = 0;
    std::string comment;
    EXPECT_EQ(file.read_block(1, block), RecStatus::Truncated);
    EXPECT_EQ(file.read_scale_code(scale), RecStatus::Truncated);
    EXPECT_EQ(file.read_comment(comment, 100), RecStatus::Truncated);
    EXPECT_EQ(file.segment_count(), 0);
}

TEST_F(RecRecordingFile, SegmentIndex) {
    const std::vector<std::vector<std::uint8_t>> records{std::vector<std::uint8_t>(20, 1),
                                                         std::vector<std::uint8_t>(30, 2)};
    RecordingFile file;
    ASSERT_EQ(file.attach(test::memory(test::image_with_segments(records))), RecStatus::Ok);
    ASSERT_EQ(file.segment_count(), 2);
    std::uint32_t first = 0, second = 0;
    ASSERT_EQ(file.segment_offset(0, first), RecStatus::Ok);
    ASSERT_EQ(file.segment_offset(1, second), RecStatus::Ok);
    EXPECT_EQ(second - first, 20u);
    EXPECT_EQ(file.segment_offset(2, first), RecStatus::OutOfRange);
    EXPECT_EQ(file.segment_offset(-1, first), RecStatus::OutOfRange);
}

} // namespace
} // namespace rec
