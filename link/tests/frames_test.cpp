#include "link/frames.h"

#include <gtest/gtest.h>

namespace {

using irlink::Bytes;

TEST(LinkFrames, FramesByteByByte) {
    EXPECT_EQ(irlink::adapter_write_reg(0x09, 0x80), (Bytes{0x05, 0x18, 0x09, 0x80, 0xA6}));
    EXPECT_EQ(irlink::adapter_read_reg(0x0B), (Bytes{0x04, 0x19, 0x0B, 0x28}));
    for (std::uint8_t c : {10, 11, 12}) // s = c + 0x1F
        EXPECT_EQ(irlink::adapter_set_speed(c),
                  (Bytes{0x05, 0x1A, 0x00, c, std::uint8_t(c + 0x1F)}));
    EXPECT_EQ(irlink::rec_info(), (Bytes{0x03, 0xF0, 0xF3}));
    EXPECT_EQ(irlink::rec_read_next(), (Bytes{0x03, 0xF2, 0xF5}));
    EXPECT_EQ(irlink::rec_finish(), (Bytes{0x03, 0xF3, 0xF6}));
    EXPECT_EQ(irlink::rec_read_at(0x7E0000), (Bytes{0x07, 0xF1, 0x00, 0x00, 0x7E, 0x00, 0x76}));
    EXPECT_EQ(irlink::adapter_programming().size(), 16u);
}

TEST(LinkFrames, InformationAnswers) {
    struct Case {
        Bytes answer;
        bool valid;
        std::uint64_t memory_bytes;
        std::uint32_t block_bytes;
        std::uint64_t blocks;
        bool size_flag = false;
    };
    auto with_sum = [](Bytes b) {
        b.push_back(irlink::checksum8(b));
        return b;
    };
    const Case cases[] = {
        {with_sum({8, 0xE8, 0x03, 0x00, 0x00, 0x92, 0x01}), true, 1000, 400, 3},
        {with_sum({8, 0xE8, 0x03, 0x80, 0x00, 0x92, 0x01}), true, 1000, 400, 3,
         true}, // a3 bit 7 is no size, but a flag
        {with_sum({8, 0x00, 0x00, 0x40, 0x01, 0x92, 0x01}), true, 0x01400000, 400, 52429},
        {with_sum({8, 0xE8, 0x03, 0x00, 0x00, 0x02, 0x00}), true, 1000, 0, 0}, // L = 0
        {with_sum({8, 0, 0, 0, 0, 0x92, 0x01}), true, 0, 400, 0},
        {{8, 0xE8, 0x03, 0x00, 0x00, 0x92, 0x01, 0x00}, false, 0, 0, 0},
        {with_sum({8, 0xE8, 0x03, 0x00, 0x00, 0x92}), false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto info = irlink::parse_info_answer(c.answer);
        ASSERT_EQ(info.has_value(), c.valid);
        if (!info) continue;
        EXPECT_EQ(info->memory_bytes, c.memory_bytes);
        EXPECT_EQ(info->block_bytes, c.block_bytes);
        EXPECT_EQ(info->block_count(), c.blocks);
        EXPECT_EQ(info->size_flag, c.size_flag);
    }
}

TEST(LinkFrames, BlockAnswerNeedsExactLengthAndSum) {
    Bytes a = {0xF2, 1, 2, 3, 0};
    a.back() = irlink::checksum8(Bytes{0xF2, 1, 2, 3});
    EXPECT_TRUE(irlink::block_answer_valid(a, 3));
    EXPECT_FALSE(irlink::block_answer_valid(a, 4));
    EXPECT_FALSE(irlink::block_answer_valid(std::span(a).first(4), 3));
    a[2] ^= 1;
    EXPECT_FALSE(irlink::block_answer_valid(a, 3));
    EXPECT_TRUE(irlink::is_ack(Bytes{3, 5, 8}));
    EXPECT_FALSE(irlink::is_ack(Bytes{3, 5}));
}

} // namespace
