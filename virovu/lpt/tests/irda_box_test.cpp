#include "irda_box_test.h"

#include <gtest/gtest.h>

namespace virovu::lpt {
namespace {

// RI as the box (or its absence) answers RTS.
class FakeLines : public ModemLines {
  public:
    enum class Ri { FollowsRts, StuckLow, StuckHigh, Unreadable };
    explicit FakeLines(Ri ri) : ri_(ri) {}
    bool set_rts(bool on) override {
        rts_ = on;
        return true;
    }
    std::optional<bool> ring() override {
        switch (ri_) {
        case Ri::FollowsRts:
            return rts_;
        case Ri::StuckLow:
            return false;
        case Ri::StuckHigh:
            return true;
        case Ri::Unreadable:
            return std::nullopt;
        }
        return std::nullopt;
    }
    bool rts_ = false;

  private:
    Ri ri_;
};

TEST(IrdaBoxTest, TheBoxEchoesRtsOnRi) {
    const std::pair<FakeLines::Ri, int> cases[] = {
        {FakeLines::Ri::FollowsRts, kBoxPresent},
        {FakeLines::Ri::StuckLow, kBoxAbsent},
        {FakeLines::Ri::StuckHigh, kBoxAbsent},
        {FakeLines::Ri::Unreadable, kBoxAbsent},
    };
    for (const auto& [ri, expected] : cases) {
        FakeLines lines(ri);
        int waited_ms = 0;
        EXPECT_EQ(irda_box_test(&lines, [&](int ms) { waited_ms += ms; }), expected);
        EXPECT_EQ(waited_ms, 400);
        EXPECT_FALSE(lines.rts_) << "RTS is left off";
    }
    EXPECT_EQ(irda_box_test(nullptr, [](int) {}), kBoxPortBusy);
}

} // namespace
} // namespace virovu::lpt
