// Display modes, event navigation, the print mark and the menu counts.
#include "recording_builder.h"

#include <model/hr_trend_counts.h>
#include <model/recording_model.h>

#include <engine/result_blocks.h>
#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using test::event;
using test::RecordingBuilder;
using test::TempDir;

// Main list: a mix of kinds, two of them marked for the printer.
std::vector<std::uint8_t> mixed_list() {
    // Ten records of mixed kinds; records 3 and 7 carry the printer mark.
    return test::event_list({
        event(32, 100, 110),
        event(48, 200, 210),
        event(59, 300, 400),
        event(33, 500, 520, true),
        event(52, 600, 640),
        event(37, 700, 800),
        event(0, 900, 1000),
        event(53, 1100, 1200, true),
        event(70, 1300, 1310),
        event(34, 1400, 1500),
    });
}

// beeps counts calls of the model's beep callback. The file also gets block 20 with one manual
// mark at 0x002710 = 10000 tenths, and block 22 with the HR minimum event at trend point 360.
struct Fixture {
    TempDir dir;
    int beeps = 0;
    RecordingModel model{ModelOptions{dir.path(), [this] { ++beeps; }}};
    std::string path;
    explicit Fixture(RecordingBuilder b = RecordingBuilder()) {
        engine::EventRecord hr_min = engine::hr_event_record(engine::HrExtreme::kMinimum, 360, {});
        b.set(19, mixed_list()).set(20, {0x10, 0x27, 0}).set(22, [&] {
            const auto block = engine::hr_event_block(hr_min);
            return std::vector<std::uint8_t>(block.begin(), block.end());
        }());
        path = b.write(dir.path());
        EXPECT_TRUE(model.load(path).ok);
    }
};

// Each pair is a mode and the number of records it accepts: 101 takes 9 of the 10, leaving out the
// kind 0 record, and 102 takes the VES kinds 32, 33, 37 and 34.
TEST(ModelModes, AcceptedCountsPerModeAgainstTheEventList) {
    Fixture f;
    const std::pair<int, std::size_t> cases[] =
        {
            {101, 9}, {102, 4}, {103, 1}, {104, 1}, {105, 1}, {106, 0},
            {108, 1}, {109, 2} /* 48, 53: the pause is 114's */, {110, 1}, {111, 0}, {114, 1}, {115, 1},
            {117, 1}, {118, 1}, {119, 2}, {107, 1}, // block 22: the HR minimum; its nine kind-59
                                                    // copies are not shown
            {116, 1},                               // block 20: one manual mark
            {113, 0},                               // block 23 absent
            {250, 0}, {251, 0},                     // no ST series: no extreme
            {120, 0}, {5, 0},                       // not a mode
        };
    for (auto [mode, expected] : cases) {
        f.model.select_display_mode(mode);
        EXPECT_EQ(f.model.accepted_count(), expected) << "mode " << mode;
    }
    // Mode 107 switches the current list to block 22, whose 10 records are the minimum and the
    // nine copies the count leaves out.
    f.model.select_display_mode(107);
    EXPECT_EQ(f.model.current_list_block(), 22);
    EXPECT_EQ(f.model.current_list_records(), 10u);
}

TEST(ModelModes, NextAndPreviousOverAMixedListBeepAtTheEnds) {
    Fixture f;
    f.model.select_display_mode(102); // VES kinds: records 0, 3, 5, 9
    // Selecting a mode leaves no current event (−1) until next_event picks the first accepted
    // record.
    EXPECT_EQ(f.model.current_event(), -1);
    EXPECT_TRUE(f.model.next_event());
    EXPECT_EQ(f.model.current_event(), 0);
    for (int expected : {3, 5, 9}) {
        EXPECT_TRUE(f.model.next_event());
        EXPECT_EQ(f.model.current_event(), expected);
    }
    EXPECT_EQ(f.beeps, 0);
    // At either end the call fails, keeps the current event and beeps once.
    EXPECT_FALSE(f.model.next_event());
    EXPECT_EQ(f.model.current_event(), 9);
    EXPECT_EQ(f.beeps, 1);
    for (int expected : {5, 3, 0}) {
        EXPECT_TRUE(f.model.previous_event());
        EXPECT_EQ(f.model.current_event(), expected);
    }
    EXPECT_FALSE(f.model.previous_event());
    EXPECT_EQ(f.model.current_event(), 0);
    EXPECT_EQ(f.beeps, 2);

    f.model.select_display_mode(119); // printer marks: 3 and 7
    EXPECT_TRUE(f.model.next_event());
    EXPECT_TRUE(f.model.next_event());
    EXPECT_EQ(f.model.current_event(), 7);

    // A number that is no mode accepts nothing, so next_event fails and beeps.
    f.model.select_display_mode(120); // not a mode: nothing, a beep
    EXPECT_FALSE(f.model.next_event());
    EXPECT_EQ(f.beeps, 3);
}

TEST(ModelModes, DisplayPositionIsTheStartOrTheMiddleOfExtremes) {
    Fixture f;
    f.model.select_display_mode(103);
    f.model.next_event();
    // The position is in 1/50 s, so 5 × the start in tenths: 100 tenths give 500.
    EXPECT_EQ(f.model.current_display_position(), 100u * 5u); // start x 5
    f.model.select_display_mode(107);
    f.model.next_event();
    // Point 360 of the HR trend: 35950..36050 tenths, middle at 36000 tenths.
    EXPECT_EQ(f.model.current_display_position(), 36000u * 5u);
    f.model.select_display_mode(101);
    // After a fresh mode selection no event is current, so there is no position.
    EXPECT_FALSE(f.model.current_display_position());
}

TEST(ModelModes, TogglePrintMarkChangesOneByteOnDisk) {
    Fixture f;
    const std::vector<std::uint8_t> before = test::read_file(f.path);
    f.model.select_display_mode(102);
    f.model.next_event();
    f.model.next_event(); // record 3, marked
    EXPECT_EQ(f.model.data().counts.printer_marks, 2u);
    ASSERT_EQ(f.model.toggle_print_mark(), ToggleResult::Toggled);
    const std::vector<std::uint8_t> after = test::read_file(f.path);
    ASSERT_EQ(before.size(), after.size());
    std::size_t differing = 0, where = 0;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i]) ++differing, where = i;
    EXPECT_EQ(differing, 1u);
    // Records are 12 bytes, so record 3 begins 36 bytes into block 19; the mark is bit 0x80 of
    // that first byte, and only it is flipped on disk.
    EXPECT_EQ(where, f.model.block(19).file_offset + 3 * 12);
    EXPECT_EQ(before[where] ^ after[where], 0x80);
    EXPECT_TRUE(f.model.modified());
    EXPECT_EQ(f.model.data().counts.printer_marks, 1u);
}

TEST(ModelModes, PrintMarkRefusedWhereItCannotBeStored) {
    Fixture f;
    const std::vector<std::uint8_t> before = test::read_file(f.path);
    // The HR extreme, 117 and ST modes refuse the mark; the manual marks of block 20 are derived
    // records with nowhere to store it; in 101 no event is chosen. The file and the modified flag
    // stay untouched.
    const std::pair<int, ToggleResult> cases[] = {
        {107, ToggleResult::NotAllowed}, {117, ToggleResult::NotAllowed},
        {250, ToggleResult::NotAllowed}, {116, ToggleResult::NotStorable},
        {101, ToggleResult::NoEvent},
    };
    for (auto [mode, expected] : cases) {
        f.model.select_display_mode(mode);
        if (expected != ToggleResult::NoEvent) f.model.next_event();
        EXPECT_EQ(f.model.toggle_print_mark(), expected) << "mode " << mode;
    }
    EXPECT_EQ(test::read_file(f.path), before);
    EXPECT_FALSE(f.model.modified());
}

TEST(ModelModes, HrTrendCountsComeFromTheHourlyTotal) {
    // Two 33-byte hourly records and no total: counter slot 0 (kind 32) gives 4 + 6 = 10 for mode
    // 103, slot 6 at offset 8 + 2 × 6 = 20 (kind 48) gives 9 for mode 110, 101 sums both to 19,
    // and the manual bytes give 2 + 1 = 3 for mode 116.
    std::vector<std::uint8_t> table(66, 0);
    table[8] = 4, table[8 + 33] = 6;   // kind 32
    table[20] = 9;                     // kind 48 (slot 6)
    table[32] = 2, table[32 + 33] = 1; // manual marks
    Fixture f(RecordingBuilder().set(12, table));
    const auto counts = hr_trend_counts(f.model);
    ASSERT_TRUE(counts);
    EXPECT_EQ(hr_trend_count(103, *counts), 10u);
    EXPECT_EQ(hr_trend_count(110, *counts), 9u);
    EXPECT_EQ(hr_trend_count(101, *counts), 19u);
    EXPECT_EQ(hr_trend_count(116, *counts), 3u);
    EXPECT_EQ(hr_trend_count(118, *counts), 1u);
    EXPECT_EQ(hr_trend_count(119, *counts), 2u);
    // Once the model is freed there is nothing to count.
    f.model.free();
    EXPECT_FALSE(hr_trend_counts(f.model));
}

TEST(ModelModes, ReloadKeepsModeAndCurrentEventAndSeesTheNewList) {
    Fixture f;
    f.model.select_display_mode(102);
    f.model.next_event();
    f.model.next_event();
    // A companion rewrote the file: one more VES event at the end.
    RecordingBuilder b;
    auto list = mixed_list();
    const auto extra = test::event_list({event(35, 1600, 1700)});
    list.insert(list.end(), extra.begin(), extra.end());
    b.set(19, list);
    b.write(f.dir.path());
    ASSERT_TRUE(f.model.reload_results().ok);
    EXPECT_EQ(f.model.display_mode(), 102);
    EXPECT_EQ(f.model.current_event(), 3);
    EXPECT_EQ(f.model.accepted_count(), 5u);
}

} // namespace
} // namespace virovu::model
