// The check every reader makes of a recording before it shows, prints or
// analyses it: cut short, without ECG, segments that name no ECG, and blocks
// laid over the directory, over each other or over the ECG.
#include "common/directory.h"
#include "common/recording_check.h"
#include "common/recording_layout.h"
#include "rec_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace rec {
namespace {

// Patient block, HR trend and blocks 22 and 23 (120 bytes each), then three ECG segment records of 17 bytes (0 code
// bits a channel) padded to 40.
std::vector<std::uint8_t> sound_recording() {
    // Every other id up to 23 gets an empty block; the index comes with the segments.
    const std::vector<BlockContent> blocks{{kBlockPatient, 0, std::vector<std::uint8_t>(760, 1)},
                                           {kBlockHrTrend, 10, std::vector<std::uint8_t>(360, 70)},
                                           {kBlockHrMinEvents, 0, std::vector<std::uint8_t>(120, 59)},
                                           {kBlockHrMaxEvents, 0, std::vector<std::uint8_t>(120, 59)}};
    const std::vector<std::vector<std::uint8_t>> segments(3, std::vector<std::uint8_t>(40, 0));
    std::vector<std::uint8_t> image;
    EXPECT_EQ(assemble_recording(blocks, segments, image), RecStatus::Ok);
    return image;
}

// Rewrites the directory of `image` through `change`.
void edit_directory(std::vector<std::uint8_t>& image,
                    const std::function<void(std::vector<DirectoryEntry>&)>& change) {
    std::vector<DirectoryEntry> entries;
    ASSERT_EQ(parse_directory(image, entries), RecStatus::Ok);
    change(entries);
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(serialise_directory(entries, bytes), RecStatus::Ok);
    std::copy(bytes.begin(), bytes.end(), image.begin());
}

DirectoryEntry& entry(std::vector<DirectoryEntry>& entries, std::uint8_t id) {
    for (DirectoryEntry& e : entries)
        if (e.id == id) return e;
    ADD_FAILURE() << "no block " << int(id);
    return entries.front();
}

std::uint32_t segment_start(const std::vector<std::uint8_t>& image, int k) {
    RecordingFile file;
    EXPECT_EQ(file.attach(test::memory(image)), RecStatus::Ok);
    std::uint32_t at = 0;
    EXPECT_EQ(file.segment_offset(k, at), RecStatus::Ok);
    return at;
}

TEST(RecRecordingCheck, FindingsOfDamagedRecordings) {
    const std::vector<std::uint8_t> sound = sound_recording();
    const std::uint32_t second = segment_start(sound, 1);
    std::uint32_t index_at = 0;
    {
        RecordingFile f;
        ASSERT_EQ(f.attach(test::memory(sound)), RecStatus::Ok);
        index_at = f.find_block(kBlockSegmentIndex).file_offset;
    }
    const auto move = [](std::uint8_t id, std::uint32_t offset, std::uint32_t size) {
        return [=](std::vector<std::uint8_t>& image) {
            edit_directory(image, [&](std::vector<DirectoryEntry>& e) {
                entry(e, id).file_offset = offset;
                entry(e, id).size_bytes = size;
            });
        };
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        bool unusable;     // by every reader
        bool unanalysable; // by the analysis
        std::vector<std::uint8_t> misplaced;
        const char* finding; // in unusable_reason(, true) or describe(); nullptr: none
    };
    const Case cases[] = {
        {"sound", [](auto&) {}, false, false, {}, nullptr},
        {"truncate -s 400", [](auto& i) { i.resize(400); }, true, true, {}, "file cut short"},
        {"cut inside the last segment", [](auto& i) { i.resize(i.size() - 30); }, true, true, {},
         "1 of 3 ECG segments lie past its end"},
        {"all zero", [](auto& i) { std::fill(i.begin(), i.end(), 0); }, true, true, {},
         "empty: no block of the directory holds data"},
        {"segment index of size 0",
         [](auto& i) { edit_directory(i, [](auto& e) { entry(e, kBlockSegmentIndex).size_bytes = 0; }); },
         false, true, {}, "no ECG: the segment index (block 18) is missing or empty"},
        {"block 22 inside an ECG segment record", move(kBlockHrMinEvents, second + 5, 20), false, true,
         {kBlockHrMinEvents}, "block 22 (HR minimum events) lies over the directory, another block or the ECG"},
        {"block 23 from the last byte of one", move(kBlockHrMaxEvents, second + 16, 10), false, true,
         {kBlockHrMaxEvents}, "block 23 (HR maximum events) lies over"},
        {"block 23 on block 22", [](auto& i) {
             edit_directory(i, [](auto& e) {
                 entry(e, kBlockHrMaxEvents).file_offset = entry(e, kBlockHrMinEvents).file_offset + 60;
             });
         },
         false, true, {kBlockHrMinEvents, kBlockHrMaxEvents}, "block 22 (HR minimum events) lies over"},
        {"the HR trend over the directory", move(kBlockHrTrend, 40, 360), false, true, {kBlockHrTrend},
         "block 2 (HR trend) lies over"},
        {"one entry past the end, later ones inside",
         [=](auto& i) { i[index_at] = i[index_at + 1] = i[index_at + 2] = 0xF0; }, false, false, {},
         "1 of 3 ECG segments corrupt"},
        {"never analysed (0xFFFFFF) over the ECG", move(kBlockEvents, second + 3, kMaxU24), false, false,
         {}, nullptr},
        {"empty block at an ECG record", move(kBlockEvents, second + 3, 0), false, false, {}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = sound;
        c.damage(image);
        RecordingFile file;
        ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok) << c.name;
        const RecordingCheck check = check_recording(file);
        EXPECT_EQ(check.unusable(), c.unusable) << c.name;
        EXPECT_EQ(check.unanalysable(), c.unanalysable) << c.name;
        EXPECT_EQ(check.misplaced_blocks, c.misplaced) << c.name;
        EXPECT_EQ(unusable_reason(check).empty(), !c.unusable) << c.name;
        EXPECT_EQ(unusable_reason(check, true).empty(), !c.unanalysable) << c.name;
        std::string all = unusable_reason(check, true);
        for (const std::string& d : describe(check)) all += "|" + d;
        if (c.finding) {
            EXPECT_NE(all.find(c.finding), std::string::npos) << c.name << ": " << all;
        } else {
            EXPECT_EQ(all, "") << c.name;
        }
        if (c.unusable) {
            EXPECT_EQ(unusable_message(check).rfind("Datafile not valid: virovu.mem - ", 0), 0u)
                << c.name;
        }
    }
}

} // namespace
} // namespace rec
