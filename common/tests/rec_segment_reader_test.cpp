#include "common/decoded_ecg.h"
#include "common/engine_segment_reader.h"
#include "common/fast_decoder.h"
#include "common/literal_decoder.h"
#include "common/recording_layout.h"
#include "common/segment_reader.h"
#include "common/viewer_segment_reader.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace rec {
namespace {

// The ECG table with its last 12-bit code (symbol 510, +255) made unreachable:
// twelve 1 bits then decode to nothing, so all-0xFF code bytes are corrupt.
CodeTable table_with_a_hole() {
    CodeTable t = test::ecg_table();
    t.entries.back().length_bits = 13;
    return t;
}

// B = 255 bits of 1s (32 code bytes): no code within 12 bits, corrupt.
std::vector<std::uint8_t> corrupt_channel() {
    std::vector<std::uint8_t> record(3 + 255 / 8 + 1, 0xFF);
    record[1] = 0x00;
    record[2] = 100;
    return record;
}

// The recording decoded once gives, segment by segment, the status and the
// samples of the engine's reader reading the segments in order.
void expect_decoded_like_engine(const RecordingFile& file, const ChannelDecoder& decoder,
                                const char* name) {
    DecodedEcg ecg;
    ASSERT_EQ(ecg.load(file, decoder), RecStatus::Ok) << name;
    ASSERT_EQ(ecg.segment_count(), static_cast<std::size_t>(file.segment_count())) << name;
    EngineSegmentReader engine(file, decoder);
    const BlockLocation index = file.find_block(kBlockSegmentIndex);
    bool inside = index.found && std::uint64_t{index.file_offset} + index.size_bytes <=
                                     file.store()->size();
    for (std::size_t k = 0; k < ecg.segment_count(); ++k) {
        const RecStatus status = engine.read(static_cast<int>(k));
        inside = inside && !is_outside_file(status);
        EXPECT_EQ(ecg.status(k), status) << name << ", segment " << k;
        EXPECT_TRUE(std::equal(engine.channel1().begin(), engine.channel1().end(),
                               ecg.channel1(k).begin()))
            << name << ", segment " << k;
        EXPECT_TRUE(std::equal(engine.channel2().begin(), engine.channel2().end(),
                               ecg.channel2(k).begin()))
            << name << ", segment " << k;
    }
    EXPECT_EQ(ecg.all_inside(), inside) << name;
}

class RecSegmentReader : public ::testing::Test {
  protected:
    RecSegmentReader() : table_(table_with_a_hole()), encoder_(table_), decoder_(table_) {
        for (int k = 0; k < 3; ++k) {
            ch1_.push_back(test::ecg_like_samples(500, 10 + k, 0));
            ch2_.push_back(test::ecg_like_samples(500, 20 + k, 1));
        }
    }

    std::vector<std::uint8_t> segment(int k) const {
        std::vector<std::uint8_t> record;
        EXPECT_EQ(encoder_.encode_segment(ch1_[k], ch2_[k], record), EncodeStatus::Ok);
        return record;
    }
    // Header, channel 1 and channel 2 from separate records.
    static std::vector<std::uint8_t> join(std::vector<std::uint8_t> a,
                                          const std::vector<std::uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::vector<std::uint8_t> channel(const std::vector<std::uint8_t>& samples) const {
        std::vector<std::uint8_t> record;
        EXPECT_EQ(encoder_.encode_channel(samples, record), EncodeStatus::Ok);
        return record;
    }
    void open(const std::vector<std::vector<std::uint8_t>>& records) {
        ASSERT_EQ(file_.attach(test::memory(test::image_with_segments(records))), RecStatus::Ok);
    }

    CodeTable table_;
    ChannelEncoder encoder_;
    FastChannelDecoder decoder_;
    std::vector<std::vector<std::uint8_t>> ch1_, ch2_;
    RecordingFile file_;
};

TEST_F(RecSegmentReader, ReadsBackWhatWasEncoded) {
    open({segment(0), segment(1), segment(2)});
    ASSERT_EQ(file_.segment_count(), 3);
    for (int k = 0; k < 3; ++k) {
        SegmentSamples s;
        ASSERT_EQ(read_segment(file_, k, decoder_, s), RecStatus::Ok);
        EXPECT_EQ(std::vector<std::uint8_t>(s.channel1.begin(), s.channel1.end()), ch1_[k]);
        EXPECT_EQ(std::vector<std::uint8_t>(s.channel2.begin(), s.channel2.end()), ch2_[k]);
    }
}

TEST_F(RecSegmentReader, ChannelTwoStartsAfterFloorBOver8PlusOneBytes) {
    // 497 equal samples: 496 two-bit codes, B = 992, a multiple of 8, still 125 code bytes.
    const std::vector<std::uint8_t> flat(497, 90);
    const auto first = channel(flat);
    ASSERT_EQ(first[0] | first[1] << 8, 992);
    ASSERT_EQ(first.size(), 3u + 125);
    open({join(join(std::vector<std::uint8_t>(9, 0), first), channel(ch2_[0]))});
    SegmentSamples s;
    ASSERT_EQ(read_segment(file_, 0, decoder_, s), RecStatus::Ok);
    EXPECT_EQ(s.count1, 497);
    EXPECT_EQ(s.channel1[499], 90); // a short channel ends flat
    EXPECT_EQ(std::vector<std::uint8_t>(s.channel2.begin(), s.channel2.end()), ch2_[0]);
}

TEST_F(RecSegmentReader, EngineKeepsThePreviousSamplesOfAFailedChannel) {
    const auto header = std::vector<std::uint8_t>(9, 0);
    open({segment(0), join(join(header, corrupt_channel()), channel(ch2_[1])),
          join(join(header, channel(ch1_[2])), corrupt_channel())});
    EngineSegmentReader engine(file_, decoder_);
    EXPECT_EQ(engine.channel1()[0], 128);
    ASSERT_EQ(engine.read(0), RecStatus::Ok);
    // Channel 1 fails: channel 2 is not decoded either; both keep segment 0.
    EXPECT_EQ(engine.read(1), RecStatus::Corrupt);
    EXPECT_EQ(std::vector<std::uint8_t>(engine.channel1().begin(), engine.channel1().end()),
              ch1_[0]);
    EXPECT_EQ(std::vector<std::uint8_t>(engine.channel2().begin(), engine.channel2().end()),
              ch2_[0]);
    // Channel 2 fails: channel 1 is new, channel 2 keeps segment 0.
    EXPECT_EQ(engine.read(2), RecStatus::Corrupt);
    EXPECT_EQ(std::vector<std::uint8_t>(engine.channel1().begin(), engine.channel1().end()),
              ch1_[2]);
    EXPECT_EQ(std::vector<std::uint8_t>(engine.channel2().begin(), engine.channel2().end()),
              ch2_[0]);
    expect_decoded_like_engine(file_, decoder_, "corrupt channels");
}

TEST_F(RecSegmentReader, ViewerPagesPastTheEndAsMidScale) {
    const auto header = std::vector<std::uint8_t>(9, 0);
    open({segment(0), join(join(header, corrupt_channel()), channel(ch2_[1]))});
    const ViewerSegmentReader viewer(file_, decoder_);
    SegmentSamples s;
    for (int k : {2, 100000, -1}) {
        ASSERT_EQ(viewer.read(k, s), RecStatus::Ok) << k;
        EXPECT_EQ(s.count1, 0);
        EXPECT_TRUE(std::all_of(s.channel1.begin(), s.channel1.end(), [](int v) {
            return v == 128;
        })) << k;
    }
    ASSERT_EQ(viewer.read(0, s), RecStatus::Ok);
    EXPECT_EQ(s.count1, 500);
    EXPECT_EQ(viewer.read(1, s), RecStatus::Corrupt);
    EXPECT_EQ(s.channel2[7], 128);
}

// Damaged files: every read ends in a status, never past a buffer (see also
// the sanitizer build of these tests and the fuzz targets).
TEST_F(RecSegmentReader, DamagedFilesFailCleanly) {
    open({segment(0), segment(1)});
    const std::vector<std::uint8_t> good = static_cast<const MemoryStore*>(file_.store())->bytes();
    const BlockLocation index = file_.find_block(kBlockSegmentIndex);
    std::uint32_t second = 0;
    ASSERT_EQ(file_.segment_offset(1, second), RecStatus::Ok);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int segment;
        RecStatus expected;
    };
    auto with = [&](std::size_t at, std::vector<std::uint8_t> patch) {
        auto b = good;
        std::copy(patch.begin(), patch.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    auto u24 = [](std::uint32_t v) {
        return std::vector<std::uint8_t>{std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16)};
    };
    const std::uint32_t patient = file_.find_block(kBlockPatient).file_offset;
    const std::vector<Case> cases = {
        {"segment beyond block 18", good, 2, RecStatus::OutOfRange},
        {"block 18 offset beyond the file", with(index.size_field_offset + 3, {0xF0, 0xFF, 0xFF}),
         0, RecStatus::Truncated},
        {"segment offset beyond the file", with(index.file_offset, {0xFF, 0xFF, 0xFF}), 0,
         RecStatus::Truncated},
        {"file ends inside channel 2",
         std::vector<std::uint8_t>(good.begin(), good.begin() + second + 200), 1,
         RecStatus::Truncated},
        {"code bits beyond the file", with(second + 9, {0xFF, 0xFF}), 1, RecStatus::Truncated},
        {"code bits beyond the record still read", with(second + 9, {0xFF, 0x08}), 0,
         RecStatus::Ok},
        // An index entry that names the directory, the patient block or the
        // index itself holds no ECG: corrupt, never decoded as ECG.
        {"segment at the directory", with(index.file_offset + 3, u24(0)), 1, RecStatus::Corrupt},
        {"segment inside the directory", with(index.file_offset, u24(17)), 0, RecStatus::Corrupt},
        {"segment in the patient block", with(index.file_offset, u24(patient + 40)), 0,
         RecStatus::Corrupt},
        {"segment at the index itself", with(index.file_offset + 3, u24(index.file_offset)), 1,
         RecStatus::Corrupt},
    };
    for (const auto& c : cases) {
        RecordingFile file;
        ASSERT_EQ(file.attach(test::memory(c.bytes)), RecStatus::Ok) << c.name;
        SegmentSamples s;
        EXPECT_EQ(read_segment(file, c.segment, decoder_, s), c.expected) << c.name;
        EngineSegmentReader engine(file, decoder_);
        EXPECT_EQ(engine.read(c.segment), c.expected) << c.name;
        expect_decoded_like_engine(file, decoder_, c.name);
    }
}

} // namespace
} // namespace rec
