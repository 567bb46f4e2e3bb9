// The infrared box test with the UART's registers (direct port I/O, here a
// simulated UART) and its port checks. The modem-line way needs a device
// with modem lines; the adapter's-answer way is run by Virovu's preparation
// process test against recsim.
#include "link/box_test.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// A pseudo-terminal standing for COM1 while the test runs.
class Com1OnPty {
  public:
    Com1OnPty() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
        ::setenv("HOLTER_COM1", ::ptsname(master_), 1);
    }
    ~Com1OnPty() {
        ::unsetenv("HOLTER_COM1");
        if (master_ >= 0) ::close(master_);
    }
    bool ok() const { return master_ >= 0; }

  private:
    int master_ = -1;
};

// A UART whose RI (modem status bit 6) follows RTS (modem control bit 1)
// when a box is attached.
plat::SimulatedPortIo uart(bool box, std::uint8_t& mcr) {
    plat::SimulatedPortIo io;
    io.attach(0x3F8 + 4, [&mcr](std::uint16_t) { return mcr; },
              [&mcr](std::uint16_t, std::uint8_t v) { mcr = v; });
    io.attach(0x3F8 + 6, [&mcr, box](std::uint16_t) {
        return std::uint8_t(box && (mcr & 0x02) ? 0x40 : 0x00);
    }, nullptr);
    return io;
}

TEST(BoxTest, UartRegistersWithDirectPortIo) {
    Com1OnPty com1;
    ASSERT_TRUE(com1.ok());
    int waited = 0;
    auto sleep = [&](int ms) { waited += ms; };
    for (bool box : {true, false}) {
        std::uint8_t mcr = 0x09; // DTR and OUT2, as a driver leaves them
        auto io = uart(box, mcr);
        const auto r = irlink::irda_box_test(0, &io, sleep);
        EXPECT_EQ(r.result, box ? irlink::kBoxPresent : irlink::kBoxAbsent);
        EXPECT_STREQ(r.method, "uart registers");
        EXPECT_EQ(mcr, 0x09) << "the modem control register is restored";
    }
    EXPECT_EQ(waited, 800);
}

TEST(BoxTest, PortThatCannotBeOpenedIsBusy) {
    ::setenv("HOLTER_COM2", "/nonexistent/tty", 1);
    const auto r = irlink::irda_box_test(1, nullptr, [](int) {});
    ::unsetenv("HOLTER_COM2");
    EXPECT_EQ(r.result, irlink::kBoxPortBusy);
    EXPECT_EQ(irlink::uart_base(3), 0x2E8);
    EXPECT_FALSE(irlink::uart_base(4));
}

} // namespace
