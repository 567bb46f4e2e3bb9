#include "shell/port_files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

namespace virovu {
namespace {

TEST(PortFiles, ParseSioport) {
    struct Case {
        const char* text;
        PortFileStatus status;
        int com;
        int flag;
    };
    const Case cases[] = {
        {"COM2", PortFileStatus::Valid, 1, 0}, // no fifth character: Auto speed on
        {"COM10", PortFileStatus::Valid, 0, 0},   {"COM41", PortFileStatus::Valid, 3, 1},
        {"COM5", PortFileStatus::Invalid, -1, 1}, // COM index 4 does not exist
        {"COM0", PortFileStatus::Invalid, -1, 1}, {"COM", PortFileStatus::Invalid, -1, 1},
        {"LPT1", PortFileStatus::Invalid, -1, 1}, {"COM17", PortFileStatus::Invalid, -1, 1},
    };
    for (const Case& c : cases) {
        SerialPortChoice out;
        EXPECT_EQ(parse_sioport(c.text, out), c.status) << c.text;
        EXPECT_EQ(out.com_index, c.com) << c.text;
        EXPECT_EQ(out.no_auto_speed, c.flag) << c.text;
    }
}

TEST(PortFiles, ParseLptport) {
    int lpt = -1;
    EXPECT_EQ(parse_lptport("LPT3", lpt), PortFileStatus::Valid);
    EXPECT_EQ(lpt, 2);
    EXPECT_EQ(parse_lptport("LPT4", lpt), PortFileStatus::Invalid);
    EXPECT_EQ(parse_lptport("LP", lpt), PortFileStatus::Invalid);
}

TEST(PortFiles, WrittenAsTheyAreRead) {
    struct Case {
        int com, lpt, flag;
        const char* sio;
        const char* lpt_text;
    };
    const Case cases[] = {{0, 0, 0, "COM10", "LPT1"}, {3, 2, 1, "COM41", "LPT3"}, {1, 1, 0, "COM20", "LPT2"}};
    for (const Case& c : cases) {
        test::TempDir dir;
        ASSERT_TRUE(write_port_files(dir.path(), c.com, c.lpt, c.flag));
        EXPECT_EQ(test::read_file(dir.file("sioport.dat")), c.sio);
        EXPECT_EQ(test::read_file(dir.file("lptport.dat")), c.lpt_text);
        const RecorderPorts back = read_recorder_ports(dir.path(), 1);
        EXPECT_FALSE(back.setup_needed);
        EXPECT_EQ(back.com_index, c.com);
        EXPECT_EQ(back.lpt_index, c.lpt);
        EXPECT_EQ(back.no_auto_speed, c.flag);
    }
}

TEST(PortFiles, ReadBothOrAskForSetup) {
    test::TempDir dir;
    RecorderPorts none = read_recorder_ports(dir.path(), 2);
    EXPECT_TRUE(none.setup_needed);
    EXPECT_EQ(none.com_index, -1);
    EXPECT_EQ(none.no_auto_speed, 1);

    test::write_file(dir.file("sioport.dat"), "COM31");
    test::write_file(dir.file("lptport.dat"), "LPT2");
    RecorderPorts ports = read_recorder_ports(dir.with_slash(), 2);
    EXPECT_FALSE(ports.setup_needed);
    EXPECT_EQ(ports.com_index, 2);
    EXPECT_EQ(ports.lpt_index, 1);
    EXPECT_EQ(recpull_port_byte(ports), 128 + 2); // Auto speed off sets bit 7

    EXPECT_TRUE(read_recorder_ports(dir.path(), 3).setup_needed); // no such recorder kind
}

// sioport.dat or lptport.dat as a FIFO, a link to /dev/zero, a folder or a
// huge file: read at once as no port (the setup is asked for), never waited on.
TEST(PortFiles, SpecialFilesAreNoPortsAndNeverWaitedOn) {
    enum class Kind { fifo, dev_zero, folder, huge };
    for (const char* name : {"sioport.dat", "lptport.dat"}) {
        for (const Kind kind : {Kind::fifo, Kind::dev_zero, Kind::folder, Kind::huge}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(int(kind)));
            test::TempDir dir;
            test::write_file(dir.file("sioport.dat"), "COM10");
            test::write_file(dir.file("lptport.dat"), "LPT1");
            const std::string path = dir.file(name);
            std::filesystem::remove(path);
            switch (kind) {
            case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
            case Kind::dev_zero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
            case Kind::folder: std::filesystem::create_directory(path); break;
            case Kind::huge: {
                const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
                ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
                ::close(fd);
                break;
            }
            }
            auto read = std::async(std::launch::async,
                                   [&] { return read_recorder_ports(dir.path(), 1); });
            ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "hangs";
            EXPECT_TRUE(read.get().setup_needed);
        }
    }
}

} // namespace
} // namespace virovu
