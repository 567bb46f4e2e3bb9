// Named files are read only when they are regular files of sane size: a
// FIFO, a link to /dev/zero, a folder or a huge file is refused at once.
#include "platform/regular_file.h"
#include "platform/temp_file.h"

#include "test_support.h"

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using plat::RegularFileStatus;
using plat::test::TempDir;

TEST(RegularFile, OnlyARegularFileOfSaneSizeIsRead) {
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
        RegularFileStatus status;
        const char* content;
    };
    const Case cases[] = {
        {"regular", [](const std::string& p) { plat::test::write_file(p, "COM10"); },
         RegularFileStatus::ok, "COM10"},
        {"empty", [](const std::string& p) { plat::test::write_file(p, ""); }, RegularFileStatus::ok,
         ""},
        {"missing", [](const std::string&) {}, RegularFileStatus::missing, ""},
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         RegularFileStatus::not_regular, ""},
        {"link to /dev/zero",
         [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); },
         RegularFileStatus::not_regular, ""},
        {"folder", [](const std::string& p) { fs::create_directory(p); },
         RegularFileStatus::not_regular, ""},
        {"3 GB", [](const std::string& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT, 0600);
             ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);
             ::close(fd);
         },
         RegularFileStatus::too_large, ""},
        {"one byte over", [](const std::string& p) { plat::test::write_file(p, std::string(65, 'x')); },
         RegularFileStatus::too_large, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string path = dir / "sioport.dat";
        c.make(path);
        auto read = std::async(std::launch::async, [&] { return plat::read_regular_file(path, 64); });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "hangs";
        const plat::RegularFileRead r = read.get();
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.bytes, c.content);
        EXPECT_EQ(plat::regular_file_problem(r.status, 64).empty(), c.status == RegularFileStatus::ok);
    }
}

void make_old(const std::string& path) {
    const timeval old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimes(path.c_str(), old), 0);
}

// What a writer killed with -9 left ("dump.dat.tmpXXXXXX") goes; a living
// writer's file, a fresh one, a link, a folder and names that are not such
// temporary files stay.
TEST(TempFile, OnlyDeadWritersLeftoversAreRemoved) {
    const TempDir dir;
    const std::string target = dir / "dump.dat";
    plat::test::write_file(target, "the last download");
    const std::string dead = target + ".tmpAb12Z9";
    plat::test::write_file(dead, "half a download");
    make_old(dead);
    plat::TempFile living = plat::create_temp_file(target + ".tmp");
    ASSERT_GE(living.fd, 0);
    make_old(living.path);
    const std::string fresh = target + ".tmpFresh1";
    plat::test::write_file(fresh, "just made");
    const std::string link = target + ".tmpLink01";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    const std::string folder = target + ".tmpFolder";
    fs::create_directory(folder);
    const std::string other = target + ".tmp-long-name";
    plat::test::write_file(other, "x");
    make_old(other);

    EXPECT_EQ(plat::remove_stale_temp_files_of(target), 1);
    EXPECT_FALSE(fs::exists(dead));
    for (const std::string& kept : {living.path, fresh, link, folder, other, target})
        EXPECT_TRUE(fs::exists(fs::symlink_status(kept))) << kept;
    ::close(living.fd);
}

TEST(TempFile, NamesAreNewPrivateAndLocked) {
    const TempDir dir;
    plat::TempFile a = plat::create_temp_file(dir / "Virovu.Tmp.");
    plat::TempFile b = plat::create_temp_file(dir / "Virovu.Tmp.");
    ASSERT_GE(a.fd, 0);
    ASSERT_GE(b.fd, 0);
    EXPECT_NE(a.path, b.path);
    struct stat st {};
    ASSERT_EQ(::fstat(a.fd, &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const int again = ::open(a.path.c_str(), O_RDONLY);
    EXPECT_NE(::flock(again, LOCK_EX | LOCK_NB), 0) << "the writer holds it";
    ::close(again);
    ::close(a.fd);
    ::close(b.fd);
}

} // namespace
