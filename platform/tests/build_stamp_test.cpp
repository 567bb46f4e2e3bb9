// The caption's build stamp: one per installation, whichever program shows it.
#include "platform/program_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

namespace {

namespace fs = std::filesystem;

std::time_t local_time(int year, int month, int day) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

TEST(BuildStamp, FormatOfALastWriteTime) {
    EXPECT_EQ(plat::build_stamp_of(local_time(2024, 3, 7)), "V3.8-240307");
    EXPECT_EQ(plat::build_stamp_of(local_time(2009, 12, 31)), "V3.8-091231");
    EXPECT_EQ(plat::build_stamp_of(std::nullopt), "V3.8");
}

// Every program of the program directory shows the main program's stamp, so
// hookup's caption and Virovu's agree even when their files differ in date.
TEST(BuildStamp, InstallationStampIsTheMainProgramsWhateverProgramAsks) {
    const fs::path dir = fs::temp_directory_path() / ("build_stamp_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string main_program = (dir / "Virovu").string();
    std::ofstream(main_program) << "x";
    const utimbuf times{local_time(2025, 1, 2), local_time(2025, 1, 2)};
    ASSERT_EQ(::utime(main_program.c_str(), &times), 0);
    EXPECT_EQ(plat::installation_build_stamp(dir.string() + "/"), "V3.8-250102");

    // Without the main program: the asking program's own file.
    fs::remove(main_program);
    struct stat own {};
    ASSERT_EQ(::stat("/proc/self/exe", &own), 0);
    EXPECT_EQ(plat::installation_build_stamp(dir.string() + "/"), plat::build_stamp_of(own.st_mtime));
    fs::remove_all(dir);
}

} // namespace
