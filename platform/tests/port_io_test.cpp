#include "platform/port_io.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PortIo, DirectIoNeedsAnExplicitOptIn) {
    plat::test::TempDir dir;
    ::unsetenv("HOLTER_DIRECT_IO");
    EXPECT_FALSE(plat::direct_io_enabled(dir.path()));
    plat::test::write_file(dir / "direct_io.allow", "");
    EXPECT_TRUE(plat::direct_io_enabled(dir.path()));
}

TEST(PortIo, EnvironmentOptInMustSayOne) {
    plat::test::TempDir dir;
    ::setenv("HOLTER_DIRECT_IO", "yes", 1);
    EXPECT_FALSE(plat::direct_io_enabled(dir.path()));
    ::setenv("HOLTER_DIRECT_IO", "1", 1);
    EXPECT_TRUE(plat::direct_io_enabled(dir.path()));
    ::unsetenv("HOLTER_DIRECT_IO");
}

TEST(PortIo, WithoutOptInThereIsNoDirectIo) {
    ::unsetenv("HOLTER_DIRECT_IO");
    // The test binary's program directory holds no direct_io.allow.
    if (plat::direct_io_enabled()) GTEST_SKIP() << "direct I/O enabled on this machine";
    EXPECT_EQ(plat::open_direct_port_io(0x3F0, 2), nullptr);
}

TEST(SimulatedPortIo, HandlersLatchAndLog) {
    plat::SimulatedPortIo io;
    std::uint8_t index = 0;
    io.attach(0x3F0, nullptr, [&](std::uint16_t, std::uint8_t v) { index = v; });
    io.attach(
        0x3F1, [&](std::uint16_t) { return std::uint8_t(index + 1); }, nullptr);
    EXPECT_EQ(io.in8(0x378), 0xFF);
    io.out8(0x378, 0x12);
    EXPECT_EQ(io.in8(0x378), 0x12);
    io.out8(0x3F0, 0x20);
    EXPECT_EQ(io.in8(0x3F1), 0x21);
    ASSERT_EQ(io.log().size(), 5u);
    EXPECT_TRUE(io.log()[3].write);
    EXPECT_EQ(io.log()[3].port, 0x3F0);
    EXPECT_EQ(io.log()[4].value, 0x21);
}

TEST(ParallelPorts, DevicesInNumberOrderAndTheirStandIns) {
    plat::test::TempDir dir;
    for (const char* name : {"parport10", "parport2", "parportx", "parport", "ttyS0"})
        plat::test::write_file(dir / name, "");
    ::setenv("HOLTER_PARPORT_DIR", dir.path().c_str(), 1);
    EXPECT_EQ(plat::parallel_port_devices(),
              (std::vector<std::string>{dir / "parport2", dir / "parport10"}));
    EXPECT_EQ(plat::parallel_port_device(1), dir / "parport1");
    ::setenv("HOLTER_LPT2", "/dev/usb/lp0-standin", 1);
    EXPECT_EQ(plat::parallel_port_device(1), "/dev/usb/lp0-standin");
    ::unsetenv("HOLTER_LPT2");
    ::unsetenv("HOLTER_PARPORT_DIR");
    EXPECT_EQ(plat::parallel_port_device(-1), "");
}

TEST(ParallelPorts, PpdevRefusesWhatIsNoParallelPort) {
    plat::test::TempDir dir;
    plat::test::write_file(dir / "parport0", ""); // a plain file: PPCLAIM fails
    EXPECT_EQ(plat::open_ppdev_port_io(dir / "parport0", 0x378), nullptr);
    EXPECT_EQ(plat::open_ppdev_port_io(dir / "missing", 0x378), nullptr);
    EXPECT_EQ(plat::open_ppdev_port_io("", 0x378), nullptr);
    EXPECT_TRUE(plat::parallel_port_accessible(dir / "parport0"));
    EXPECT_FALSE(plat::parallel_port_accessible(dir / "missing"));
}

TEST(SimulatedPortIo, QuietAndLost) {
    plat::SimulatedPortIo io;
    io.set_logging(false);
    io.out8(0x378, 1);
    EXPECT_EQ(io.in8(0x378), 1);
    EXPECT_TRUE(io.log().empty());
    EXPECT_FALSE(io.lost());
    io.set_lost(true);
    EXPECT_TRUE(io.lost());
}

} // namespace
