// serial_ports.ini that is there but is no port map is named as what it is,
// before any port is opened (it used to read as an empty map, and the missing
// infrared adapter was blamed).
#include "platform/serial_map.h"

#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(SerialMap, LinesThatAreNoPortAreNamed) {
    struct Case {
        const char* text;
        const char* problem; // nullptr: a sound map
    };
    const Case cases[] = {
        {"", nullptr},
        {"COM1=/dev/ttyUSB0\n", nullptr},
        {"# adapters\n\n  com2 = /dev/pts/3\r\nCOM12=/dev/ttyS11", nullptr},
        {"COM1=/dev/ttyUSB0\ngarbage\n", "line 2 is not COMn=DEVICE"},
        {"COM1=\n", "line 1 is not COMn=DEVICE"},
        {"COM0=/dev/ttyS0\n", "line 1 is not COMn=DEVICE"},
        {"COMX=/dev/ttyS0\n", "line 1 is not COMn=DEVICE"},
        {"COM1=/dev/tty S0\n", "line 1 is not COMn=DEVICE"},
        {"\x7f" "ELF\x02\x01\x01", "line 1 is not COMn=DEVICE"},
        {"\n\n\xff\xfe=\x01\n", "line 3 is not COMn=DEVICE"},
    };
    for (const Case& c : cases) {
        const auto problem = plat::serial_map_text_problem(c.text);
        EXPECT_EQ(problem.has_value(), c.problem != nullptr) << c.text;
        if (problem && c.problem) {
            EXPECT_EQ(*problem, c.problem) << c.text;
        }
    }
}

TEST(SerialMap, AFileThatIsNoMapSaysWhatIsWrong) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* problem; // nullptr: none
    };
    const Case cases[] = {
        {"missing", [](const std::string&) {}, nullptr},
        {"sound", [](const std::string& p) { std::ofstream(p) << "COM1=/dev/ttyUSB0\n"; }, nullptr},
        {"garbage",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string("\0\1\2\3zz", 6); },
         "serial_ports.ini cannot be read: line 1 is not COMn=DEVICE"},
        {"directory", [](const std::string& p) { fs::create_directory(p); },
         "serial_ports.ini cannot be read: not a regular file (a directory, FIFO or device)"},
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
         "serial_ports.ini cannot be read: not a regular file (a directory, FIFO or device)"},
        {"link to /dev/zero", [](const std::string& p) { ::symlink("/dev/zero", p.c_str()); },
         "serial_ports.ini cannot be read: not a regular file (a directory, FIFO or device)"},
        {"3 GB", [](const std::string& p) {
             std::ofstream(p) << "COM1=/dev/ttyUSB0\n";
             fs::resize_file(p, std::uint64_t{3} << 30);
         },
         "serial_ports.ini cannot be read: larger than a port map (3221225472 bytes)"},
    };
    for (const Case& c : cases) {
        plat::test::TempDir dir;
        c.make(dir / plat::kSerialMapName);
        const auto problem = plat::serial_map_problem(dir.path());
        EXPECT_EQ(problem.has_value(), c.problem != nullptr) << c.what;
        if (problem && c.problem) {
            EXPECT_EQ(*problem, c.problem) << c.what;
        }
    }
}

} // namespace
