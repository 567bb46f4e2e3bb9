#include "common/event_record.h"

#include <gtest/gtest.h>

#include <vector>

namespace rec {
namespace {

// A record as stored: print-marked HR minimum (36) at 23:59:05, from 3950
// to 4050 (0.1 s), kind byte with bit 7 set, spare 0.
const EventRecord kStored{0x80 | 36, 23, 59, 5, 0x6E, 0x0F, 0, 0xD2, 0x0F, 0, 0x80 | 36, 0};

TEST(RecEventRecord, ViewAndPlainRecordReadTheSameFields) {
    const EventView v = event_at(kStored, 0);
    EXPECT_TRUE(v.print_marked());
    EXPECT_EQ(v.previous_kind(), event_kind::kHrMinimum);
    EXPECT_EQ(v.kind(), event_kind::kHrMinimum); // bit 7 is not part of the kind
    EXPECT_EQ(v.clock(), (ClockOfDay{23, 59, 5}));
    EXPECT_EQ(v.start_01s(), 3950u);
    EXPECT_EQ(v.end_01s(), 4050u);

    Event e;
    ASSERT_TRUE(decode_event(kStored, e));
    EXPECT_EQ(e, (Event{36, true, {23, 59, 5}, 3950, 4050, 0x80 | 36, 0}));
    EXPECT_EQ(encode_event(e), kStored); // byte for byte back
    EXPECT_FALSE(decode_event(std::span(kStored).first(11), e));
}

TEST(RecEventRecord, ListsCountWholeRecordsOnly) {
    std::vector<std::uint8_t> list(kStored.begin(), kStored.end());
    const EventRecord second = make_event_record(event_kind::kPause, event_kind::kPause,
                                                 {1, 2, 3}, 0xABCDEF, 0x123456);
    list.insert(list.end(), second.begin(), second.end());
    list.insert(list.end(), 5, 0xFF); // a partial record at the end
    EXPECT_EQ(event_count(list), 2u);
    const std::vector<Event> all = decode_event_list(list);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], (Event{52, false, {1, 2, 3}, 0xABCDEF, 0x123456, 52, 0}));
    EXPECT_EQ(event_at(list, 1).start_01s(), 0xABCDEFu);
}

TEST(RecEventRecord, PrintMarkAndKindBitEditsTouchOnlyTheirBit) {
    std::vector<std::uint8_t> list(kStored.begin(), kStored.end());
    list.insert(list.end(), kStored.begin(), kStored.end());
    set_event_print_mark(list, 1, false);
    EXPECT_EQ(list[12], 36);
    set_event_print_mark(list, 1, true);
    EXPECT_EQ(list[12], 0x80 | 36);
    flip_event_print_mark(list, 1);
    EXPECT_EQ(list[12], 36);
    clear_event_kind_high_bit(list, 1);
    EXPECT_EQ(list[22], 36);
    set_event_kind(list, 1, event_kind::kArtefact);
    EXPECT_EQ(list[22], 59);
    EXPECT_TRUE(std::equal(kStored.begin(), kStored.end(), list.begin())); // record 0 untouched
}

} // namespace
} // namespace rec
