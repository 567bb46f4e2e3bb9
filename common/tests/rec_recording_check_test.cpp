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
        bool unusable;
        std::vector<std::uint8_t> misplaced;
        const char* finding; // in unusable_reason() or describe(); nullptr: none
    };
    const Case cases[] = {
        {"sound", [](auto&) {}, false, {}, nullptr},
        {"truncate -s 400", [](auto& i) { i.resize(400); }, true, {}, "file cut short"},
        {"cut inside the last segment", [](auto& i) { i.resize(i.size() - 30); }, true, {},
         "1 of 3 ECG segments lie past its end"},
        {"all zero", [](auto& i) { std::fill(i.begin(), i.end(), 0); }, true, {},
         "no ECG: the segment index (block 18) is missing or empty"},
        {"segment index of size 0",
         [](auto& i) { edit_directory(i, [](auto& e) { entry(e, kBlockSegmentIndex).size_bytes = 0; }); },
         true, {}, "no ECG"},
        {"block 22 inside an ECG segment record", move(kBlockHrMinEvents, second + 5, 20), false,
         {kBlockHrMinEvents}, "block 22 (HR minimum events) lies over the directory, another block or the ECG"},
        {"block 23 from the last byte of one", move(kBlockHrMaxEvents, second + 16, 10), false,
         {kBlockHrMaxEvents}, "block 23 (HR maximum events) lies over"},
        {"block 23 on block 22", [](auto& i) {
             edit_directory(i, [](auto& e) {
                 entry(e, kBlockHrMaxEvents).file_offset = entry(e, kBlockHrMinEvents).file_offset + 60;
             });
         },
         false, {kBlockHrMinEvents, kBlockHrMaxEvents}, "block 22 (HR minimum events) lies over"},
        {"the HR trend over the directory", move(kBlockHrTrend, 40, 360), false, {kBlockHrTrend},
         "block 2 (HR trend) lies over"},
        {"never analysed (0xFFFFFF) over the ECG", move(kBlockEvents, second + 3, kMaxU24), false, {},
         nullptr},
        {"empty block at an ECG record", move(kBlockEvents, second + 3, 0), false, {}, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> image = sound;
        c.damage(image);
        RecordingFile file;
        ASSERT_EQ(file.attach(test::memory(image)), RecStatus::Ok) << c.name;
        const RecordingCheck check = check_recording(file);
        EXPECT_EQ(check.unusable(), c.unusable) << c.name;
        EXPECT_EQ(check.misplaced_blocks, c.misplaced) << c.name;
        std::string all = unusable_reason(check);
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
