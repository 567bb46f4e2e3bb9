#include "common/forms_mem.h"

#include <gtest/gtest.h>

#include <vector>

namespace rec {
namespace {

FormsMem two_forms() {
    FormsMem f;
    f.scale_code = 3;
    f.count = 2;
    f.forms[0].members = 1234;
    f.forms[0].channel1.fill(10);
    f.forms[0].channel2.fill(20);
    f.forms[1].members = 0x1234567; // more than 24 bits: stored as 0xFFFFFF
    f.forms[1].ventricular = true;
    return f;
}

TEST(RecFormsMem, EncodesTheLayoutByteForByte) {
    const std::vector<std::uint8_t> appended{7, 8, 9};
    const std::vector<std::uint8_t> b = encode_forms_mem(two_forms(), appended);
    ASSERT_EQ(b.size(), kFormsMemBytes + 3);
    EXPECT_EQ(b[0], 3);
    EXPECT_EQ(b[1], 2);
    EXPECT_EQ((std::vector<std::uint8_t>(b.begin() + 2, b.begin() + 10)),
              (std::vector<std::uint8_t>{0xD2, 0x04, 0, 0, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(b[10], 0); // unused slot: count 0
    EXPECT_EQ(b[42], 10);
    EXPECT_EQ(b[42 + 60], 20);
    EXPECT_EQ(b[42 + 2 * 120], 128); // unused slot: 128
    EXPECT_EQ(b[kFormsMemBytes], 7);
}

TEST(RecFormsMem, ParsesWhatItEncodes) {
    const std::vector<std::uint8_t> b = encode_forms_mem(two_forms(), {});
    const auto f = parse_forms_mem(b);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->scale_code, 3);
    EXPECT_EQ(f->count, 2u);
    EXPECT_EQ(f->forms[0].members, 1234u);
    EXPECT_FALSE(f->forms[0].ventricular);
    EXPECT_EQ(f->forms[1].members, 0xFFFFFFu);
    EXPECT_TRUE(f->forms[1].ventricular);
    EXPECT_EQ(f->forms[0].channel2[59], 20);

    const auto counts = parse_forms_mem_counts(std::span(b).first(kFormsMemHeaderBytes));
    ASSERT_TRUE(counts);
    ASSERT_EQ(counts->size(), 2u);
    EXPECT_TRUE((*counts)[1].ventricular);
}

TEST(RecFormsMem, RefusesWhatIsNoFormsFile) {
    std::vector<std::uint8_t> b = encode_forms_mem(two_forms(), {});
    EXPECT_FALSE(parse_forms_mem(std::span(b).first(kFormsMemBytes - 1)));
    EXPECT_FALSE(parse_forms_mem_counts(std::span(b).first(kFormsMemHeaderBytes - 1)));
    b[1] = 11;
    EXPECT_FALSE(parse_forms_mem(b));
}

TEST(RecFormsMem, AppendedRecordsFromTheFileSize) {
    const struct {
        std::uint64_t bytes;
        std::size_t records;
    } cases[] = {{0, 0}, {1242, 0}, {1442, 0}, {1501, 0}, {1502, 1}, {1442 + 600, 10}};
    for (const auto& c : cases) EXPECT_EQ(forms_mem_appended_records(c.bytes), c.records) << c.bytes;
}

} // namespace
} // namespace rec
