// The event viewer's categories built from the recording's blocks.
#include "core/beat_labels.h"
#include "core/event_categories.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace viewer {
namespace {

// Builds one 12-byte event record: flags in byte 0, start and end as 24-bit little-endian values
// in 0.1 s (bytes 4-6 and 7-9), and the kind in byte 10.
std::array<std::uint8_t, 12> record(std::uint8_t flags, std::uint8_t kind, std::uint32_t start01,
                                    std::uint32_t end01) {
    return {flags,
            10,
            0,
            0,
            static_cast<std::uint8_t>(start01),
            static_cast<std::uint8_t>(start01 >> 8),
            static_cast<std::uint8_t>(start01 >> 16),
            static_cast<std::uint8_t>(end01),
            static_cast<std::uint8_t>(end01 >> 8),
            static_cast<std::uint8_t>(end01 >> 16),
            kind,
            0};
}

// Concatenates the records into one block, in the given order.
std::vector<std::uint8_t> list(std::initializer_list<std::array<std::uint8_t, 12>> records) {
    std::vector<std::uint8_t> out;
    for (const auto& r : records)
        out.insert(out.end(), r.begin(), r.end());
    return out;
}

// Finds the category by its short name in category_table() and returns its entry count; -1 when no
// category has that name, so a renamed category fails the expectation instead of indexing out of
// range.
int count(const std::array<Category, kCategoryCount>& cats, std::string_view short_name) {
    for (int i = 0; i < kCategoryCount; ++i)
        if (category_table()[static_cast<std::size_t>(i)].short_name == short_name)
            return static_cast<int>(cats[static_cast<std::size_t>(i)].entries.size());
    return -1;
}

// There are two kind-33 records, one 47, one 52, and 34 with bit 7 set in its kind byte. That bit
// is masked off for the category, yet it still marks the record for the printer.
TEST(EventCategories, RecordsGoToTheirKindAndMarkedOnesToThePrinterListToo) {
    const auto events =
        list({record(0x80, 33, 100, 120), record(0, 33, 200, 220), record(0, 47, 300, 300),
              record(0, 52, 400, 440), record(0, 0x80 | 34, 500, 560)});
    EventSources src;
    src.events = events;
    const auto cats = build_categories(src);
    EXPECT_EQ(count(cats, "VCPL"), 2);
    EXPECT_EQ(count(cats, "To printer"), 2); // bit 7 of byte 0, and bit 7 of the kind
    EXPECT_EQ(count(cats, "VRUN"), 1);
    EXPECT_EQ(count(cats, "PAUSE"), 1);
    EXPECT_EQ(count(cats, "Manual"), 0); // block 20 empty; kind 47 is not listed
    // Category 1 holds the couplets. Its first entry comes from record 0: 100 and 120 (0.1 s)
    // times 5 give samples 500 and 600.
    const EventEntry& first = cats[1].entries[0];
    EXPECT_EQ(first.start, 500); // 0.1 s x 5 = samples at 50 Hz
    EXPECT_EQ(first.end, 600);
    EXPECT_EQ(first.record, 0);
}

TEST(EventCategories, LeadOffBeatsManualMarksAndHeartRateExtremes) {
    // A normal beat at 800 and a lead-off beat (code 125) at 1200, both in 1/200 s.
    const std::vector<std::uint32_t> beats{(800u) | (std::uint32_t{0} << 25),
                                           (1200u) | (std::uint32_t{125} << 25)};
    const std::vector<std::uint8_t> manual{0x10, 0x00, 0x00, 0x20, 0x00, 0x00}; // 1.6 s, 3.2 s
    const auto hr_min = list({record(0, 36, 1000, 1200)});
    EventSources src;
    src.beats = beats;
    src.manual = manual;
    src.hr_minimum = hr_min;
    const auto cats = build_categories(src);
    ASSERT_EQ(count(cats, "Lead off"), 1);
    // The lead-off entry starts 5 samples (0.1 s) before the beat: 1200 / 4 - 5 = 295.
    EXPECT_EQ(cats[16].entries[0].start, 1200 / 4 - 5);
    ASSERT_EQ(count(cats, "Manual"), 2);
    // The manual block holds 3-byte values in 0.1 s: 0x20 is 32, so 3.2 s times 50 gives 160.
    EXPECT_EQ(cats[14].entries[1].start, 160);
    ASSERT_EQ(count(cats, "HRmin"), 1);
    // (1000 + 1200) / 2 = 1100 tenths of a second, times 5 gives 5500 samples.
    EXPECT_EQ(cats[10].entries[0].start, 5500); // the middle of 1000..1200 (0.1 s)
    EXPECT_EQ(cats[10].entries[0].time_of_day_s, 36000u);
}

TEST(EventCategories, DisplayModeChoosesTheCategory) {
    std::array<Category, kCategoryCount> cats;
    cats[9].entries.push_back({});
    // Modes 104 and 114 map to fixed categories. 117 takes the first category that has entries,
    // and here only category 9 has any.
    EXPECT_EQ(category_for_display_mode(104, cats), 1); // VES couplets
    EXPECT_EQ(category_for_display_mode(114, cats), 9); // pauses
    EXPECT_EQ(category_for_display_mode(117, cats), 9); // the first with entries
}

TEST(EventCategories, AnEventTurnedIntoAnArtefactExcludesItsBeats) {
    // The event spans 10..20 tenths of a second, which is samples 50..100. The beats at 200, 240,
    // 280 and 320 fall on samples 50, 60, 70 and 80; 1000 falls on 250.
    auto events = list({record(0, 33, 10, 20)}); // samples 50..100
    std::vector<std::uint32_t> beats{200u | 0u << 25, 240u | 2u << 25, 280u | 125u << 25,
                                     320u | 3u << 25, 1000u};
    // The kind byte (index 10) becomes 59. Only the beats that were changed to artefact (code 3)
    // are returned. The lead-off beat and the beat that was already an artefact are left out.
    const auto excluded = event_to_artefact(events, 0, beats);
    EXPECT_EQ(events[10], 59);
    EXPECT_EQ(excluded, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(class_code(beats[1]), 3);
    EXPECT_EQ(class_code(beats[2]), 125); // lead-off stays
    EXPECT_EQ(class_code(beats[4]), 0);   // outside the span
}

} // namespace
} // namespace viewer

namespace viewer {
namespace {

// The printer-marked couplet covers samples 50..100 and contains the beats at 200 and 240 (samples
// 50 and 60); the pause starts at sample 500.
TEST(EventCategories, ARemovedEventLeavesEveryListAndItsBeatsBecomeArtefactEntries) {
    const auto events = list({record(0x80, 33, 10, 20), record(0, 52, 100, 140)});
    const std::vector<std::uint32_t> beats{200u, 240u | 2u << 25, 2000u};
    EventSources src;
    src.events = events;
    src.beats = beats;
    auto cats = build_categories(src);
    ASSERT_EQ(cats[kToPrinterCategory].entries.size(), 1u);
    ASSERT_EQ(cats[kAllEventsCategory].entries.size(), 2u); // couplet and pause, in time order
    EXPECT_EQ(cats[kAllEventsCategory].entries[1].kind, 52);
    const std::size_t excluded[] = {0, 1};
    // Removes entry 0 of category 1 together with its copy in the printer list. Each excluded beat
    // becomes its own artefact entry, and those entries join the all-events list ahead of the
    // pause.
    remove_as_artefact(cats, 1, 0, excluded, beats);
    EXPECT_TRUE(cats[1].entries.empty());
    EXPECT_TRUE(cats[kToPrinterCategory].entries.empty());
    ASSERT_EQ(cats[kArtefactCategory].entries.size(), 2u);
    EXPECT_EQ(cats[kArtefactCategory].entries[1].start, 60); // beat at 240/200 s
    EXPECT_EQ(cats[kAllEventsCategory].entries.size(), 3u);  // two artefacts and the pause
}

} // namespace
} // namespace viewer
