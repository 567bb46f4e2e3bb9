#include "platform/serial_port.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A pseudo-terminal pair: the test plays the far end on the master.
class PtyPair {
  public:
    PtyPair() {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0)
            slave_path_ = ::ptsname(master_);
    }
    ~PtyPair() { close_master(); }
    const std::string& slave_path() const { return slave_path_; }
    void send(const std::string& bytes) {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    std::string receive(std::size_t count) {
        std::string out(count, '\0');
        std::size_t got = 0;
        while (got < count) {
            const ssize_t n = ::read(master_, out.data() + got, count - got);
            if (n <= 0) break;
            got += std::size_t(n);
        }
        out.resize(got);
        return out;
    }
    void close_master() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

  private:
    int master_ = -1;
    std::string slave_path_;
};

std::string read_string(plat::SerialPort& port, std::size_t count) {
    std::string out(count, '\0');
    out.resize(port.read(reinterpret_cast<std::uint8_t*>(out.data()), count));
    return out;
}

void settle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

class SerialPortTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(pty.slave_path().empty());
        ASSERT_TRUE(port.open_device(pty.slave_path())) << port.last_error();
        port.set_timeouts({0, 1, 50}, {10, 100});
    }
    PtyPair pty;
    plat::SerialPort port;
};

TEST_F(SerialPortTest, BytesTravelBothWaysUnchanged) {
    // Raw mode: CR, LF, XON/XOFF, 0xFF and 0x00 pass untouched, nothing is echoed.
    const std::string all = std::string("\r\n\x11\x13\xff", 5) + std::string(1, '\0') + "\x03";
    pty.send(all);
    EXPECT_EQ(read_string(port, all.size()), all);
    ASSERT_EQ(port.write(reinterpret_cast<const std::uint8_t*>(all.data()), all.size()),
              all.size());
    EXPECT_EQ(pty.receive(all.size()), all);
    EXPECT_EQ(read_string(port, 1), "");
}

TEST_F(SerialPortTest, TotalTimeoutReturnsWhatArrived) {
    pty.send("abc");
    EXPECT_EQ(read_string(port, 10), "abc");
}

TEST_F(SerialPortTest, IntervalTimeoutEndsReadAfterAGap) {
    port.set_timeouts({20, 0, 0}, {});
    pty.send("xy");
    EXPECT_EQ(read_string(port, 100), "xy");
}

TEST_F(SerialPortTest, PurgeReceiveDiscardsBufferedBytes) {
    pty.send("stale");
    settle();
    ASSERT_TRUE(port.purge(plat::SerialPurge::receive));
    pty.send("new");
    EXPECT_EQ(read_string(port, 3), "new");
}

TEST_F(SerialPortTest, SecondOpenOfTheSameDeviceFails) {
    plat::SerialPort second;
    EXPECT_FALSE(second.open_device(pty.slave_path()));
    EXPECT_NE(second.last_error().find(pty.slave_path()), std::string::npos);
    port.close();
    EXPECT_TRUE(second.open_device(pty.slave_path())) << second.last_error();
}

TEST_F(SerialPortTest, RatesOfTheDownloadAreAccepted) {
    for (std::uint32_t baud : {115200u, 28800u, 57600u, 230400u, 460800u, 9600u}) {
        EXPECT_TRUE(port.set_baud(baud)) << port.last_error();
        EXPECT_EQ(port.baud(), baud);
    }
}

TEST_F(SerialPortTest, ModemLinesOnAPseudoTerminalAreNoError) {
    EXPECT_TRUE(port.set_dtr(false));
    EXPECT_TRUE(port.set_dtr(true));
    EXPECT_TRUE(port.set_rts(false));
    (void)port.modem_status(); // a pseudo-terminal may or may not report lines
}

TEST_F(SerialPortTest, ClosedFarEndIsReportedAsLostLine) {
    pty.close_master();
    EXPECT_EQ(read_string(port, 4), "");
    EXPECT_TRUE(port.line_lost());
}

TEST(SerialPortOpen, MissingDeviceNamesTheDevice) {
    plat::SerialPort port;
    EXPECT_FALSE(port.open_device("/dev/no-such-serial-device"));
    EXPECT_NE(port.last_error().find("/dev/no-such-serial-device"), std::string::npos);
}

TEST(SerialPortMap, DefaultsEnvironmentAndMapFile) {
    plat::test::TempDir dir;
    ::unsetenv("HOLTER_COM1");
    ::unsetenv("HOLTER_COM2");
    ::unsetenv("HOLTER_COM3");
    EXPECT_EQ(plat::serial_device_path(1, dir.path()), "/dev/ttyS0");
    EXPECT_EQ(plat::serial_device_path(4, dir.path()), "/dev/ttyS3");
    EXPECT_EQ(plat::serial_device_path(0, dir.path()), "");
    plat::test::write_file(dir / "serial_ports.ini",
                           "# adapters\ncom2 = /dev/ttyUSB0\r\nCOM3=/dev/pts/9\n");
    EXPECT_EQ(plat::serial_device_path(2, dir.path()), "/dev/ttyUSB0");
    EXPECT_EQ(plat::serial_device_path(3, dir.path()), "/dev/pts/9");
    EXPECT_EQ(plat::serial_device_path(1, dir.path()), "/dev/ttyS0");
    ::setenv("HOLTER_COM2", "/dev/ttyACM1", 1);
    EXPECT_EQ(plat::serial_device_path(2, dir.path()), "/dev/ttyACM1");
    ::unsetenv("HOLTER_COM2");
}

// serial_ports.ini as a FIFO, a link to /dev/zero or a 3 GB file names no
// port, at once: recpull and hookup never hang on it.
TEST(SerialPortMap, SpecialMapFileNamesNoPortAndIsNeverWaitedOn) {
    ::unsetenv("HOLTER_COM2");
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        plat::test::TempDir dir;
        const std::string path = dir / "serial_ports.ini";
        if (kind == 0) {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        } else if (kind == 1) {
            ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
        } else {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
            ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
            ::close(fd);
        }
        auto path_of = std::async(std::launch::async,
                                  [&] { return plat::serial_device_path(2, dir.path()); });
        ASSERT_EQ(path_of.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "hangs";
        EXPECT_EQ(path_of.get(), "/dev/ttyS1");
    }
}

} // namespace
