// A file written piece by piece appears under its name only when committed.
#include "platform/atomic_file.h"

#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <ctime>
#include <sys/time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::size_t entries(const std::string& dir) {
    return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

TEST(AtomicFileWriter, OnlyACommittedFileAppears) {
    plat::test::TempDir dir;
    const std::string target = dir / "Virovu.Tmp";
    {
        plat::AtomicFileWriter w;
        ASSERT_TRUE(w.open(target));
        ASSERT_TRUE(w.write(Bytes{1, 2, 3}));
        EXPECT_FALSE(plat::test::file_exists(target));
        EXPECT_EQ(entries(dir.path()), 1u); // the temporary file only
    } // not committed: gone
    EXPECT_EQ(entries(dir.path()), 0u);

    plat::AtomicFileWriter w;
    ASSERT_TRUE(w.open(target));
    ASSERT_TRUE(w.write(Bytes{'a', 'b'}));
    ASSERT_TRUE(w.write(Bytes{'c'}));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(plat::test::read_file(target), "abc");
    EXPECT_EQ(entries(dir.path()), 1u);
}

// A link planted at the target is replaced, never written through.
TEST(AtomicFileWriter, LinkAtTheTargetIsReplacedNotFollowed) {
    plat::test::TempDir dir;
    const std::string victim = dir / "victim";
    plat::test::write_file(victim, "keep");
    ASSERT_EQ(::symlink(victim.c_str(), (dir / "dump").c_str()), 0);
    plat::AtomicFileWriter w;
    ASSERT_TRUE(w.open(dir / "dump"));
    ASSERT_TRUE(w.write(Bytes{'n', 'e', 'w'}));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(plat::test::read_file(victim), "keep");
    EXPECT_FALSE(fs::is_symlink(dir / "dump"));
    EXPECT_EQ(plat::test::read_file(dir / "dump"), "new");
}

TEST(AtomicFileWriter, UnwritableDirectoryFailsAtOpen) {
    plat::AtomicFileWriter w;
    EXPECT_FALSE(w.open("/nonexistent-dir/dump"));
    EXPECT_FALSE(w.open(""));
    EXPECT_FALSE(w.write(Bytes{1}));
    EXPECT_FALSE(w.commit());
}

// A download killed with -9 leaves "dump.dat.tmpXXXXXX"; the next writer of
// dump.dat removes it (it is this user's and no writer holds it).
TEST(AtomicFileWriter, NextWriterRemovesWhatAKilledOneLeft) {
    plat::test::TempDir dir;
    const std::string target = dir / "dump.dat";
    const std::string left = target + ".tmpQ7xK2p";
    plat::test::write_file(left, "half a download");
    const timeval old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimes(left.c_str(), old), 0);
    plat::AtomicFileWriter w;
    ASSERT_TRUE(w.open(target));
    EXPECT_FALSE(plat::test::file_exists(left));
    ASSERT_TRUE(w.write(Bytes{'o', 'k'}));
    ASSERT_TRUE(w.commit());
    EXPECT_EQ(entries(dir.path()), 1u);
}

} // namespace
