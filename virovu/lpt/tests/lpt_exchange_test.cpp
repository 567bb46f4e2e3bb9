#include "lpt_exchange.h"
#include "lpt_test_image.h"

#include <lptsim/older_recorder_sim.h>

#include <gtest/gtest.h>

namespace virovu::lpt {
namespace {

constexpr std::uint16_t kBase = 0x378;
constexpr std::chrono::milliseconds kShortWait{10};

struct PortCase {
    lptsim::SimPortKind sim;
    LptMode detected; // what mode detection says of that port
    LptMode used;     // the exchange the recorder speaks
    double handshakes_per_probe;
};

TEST(LptExchange, ProbeAnsweredInEveryMode) {
    const PortCase cases[] = {
        // Probe: three bytes out (two strobe cycles each), one byte in.
        {lptsim::SimPortKind::Nibble, LptMode::Nibble, LptMode::Nibble, 7},
        {lptsim::SimPortKind::Bidirectional, LptMode::Bidirectional, LptMode::Nibble, 7},
        {lptsim::SimPortKind::Lcd, LptMode::Nibble, LptMode::Lcd, 8},
    };
    for (const PortCase& c : cases) {
        plat::SimulatedPortIo io;
        lptsim::LptSimOptions opt;
        opt.image = fixture::test_image(1);
        opt.port = c.sim;
        lptsim::OlderRecorderSim sim(opt, io, kBase);
        EXPECT_EQ(detect_lpt_mode(io, kBase), c.detected);
        LptExchange link(io, kBase, c.used, kShortWait);
        ASSERT_TRUE(link.command(kCmdProbe));
        auto answer = link.receive_byte();
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, 0x56);
        EXPECT_EQ(link.handshakes(), c.handshakes_per_probe);
        EXPECT_EQ(link.last_error(), 0);
    }
}

TEST(LptExchange, BytesGoOutLowNibbleFirstOnDataBits4To7) {
    plat::SimulatedPortIo io;
    io.attach(
        kBase + 1,
        [&](std::uint16_t) -> std::uint8_t {
            return (io.in8(kBase + 2) & kControlStrobe) ? 0x80 : 0x00; // echo the strobe
        },
        nullptr);
    LptExchange link(io, kBase, LptMode::Nibble, kShortWait);
    ASSERT_TRUE(link.send_byte(0xA7));
    std::vector<std::uint8_t> data;
    for (const auto& a : io.log())
        if (a.write && a.port == kBase) data.push_back(a.value);
    EXPECT_EQ(data, (std::vector<std::uint8_t>{0x70, 0xA0, 0xFF}));
}

TEST(LptExchange, TimeOutsNameTheWaitThatFailed) {
    struct Case {
        const char* what;
        std::uint8_t status; // what the status register reads, always
        LptMode mode;
        bool send;
        int code;
    };
    const Case cases[] = {
        {"LCD recorder busy before a byte", 0x80, LptMode::Lcd, true, 1},
        {"no acknowledge of the first nibble", 0x00, LptMode::Nibble, true, 2},
        {"acknowledge never dropped", 0x80, LptMode::Nibble, true, 3},
        {"nothing to receive", 0x00, LptMode::Nibble, false, 6},
        {"first nibble never taken back", 0x80, LptMode::Nibble, false, 7},
        {"word never taken back", 0x80, LptMode::Bidirectional, false, 7},
    };
    for (const Case& c : cases) {
        plat::SimulatedPortIo io;
        io.attach(
            kBase + 1, [&](std::uint16_t) { return c.status; }, nullptr);
        LptExchange link(io, kBase, c.mode, kShortWait);
        const bool ok = c.send
                            ? link.send_byte(0x12)
                            : (c.mode == LptMode::Bidirectional ? link.receive_word().has_value()
                                                                : link.receive_byte().has_value());
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(link.last_error(), c.code) << c.what;
        EXPECT_EQ(io.in8(kBase), 0xFF) << c.what;
        EXPECT_EQ(io.in8(kBase + 2) & kControlStrobe, 0) << c.what << ": strobe dropped";
    }
}

TEST(LptExchange, ModeDetectionLeavesTheDataLinesAsOutputs) {
    plat::SimulatedPortIo io; // a plain port reads back what was written
    EXPECT_EQ(detect_lpt_mode(io, kBase), LptMode::Nibble);
    EXPECT_EQ(io.in8(kBase + 2) & kControlReverse, 0);
}

} // namespace
} // namespace virovu::lpt
