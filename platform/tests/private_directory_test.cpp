// Directories for a user's private files: created 0700, taken only when
// they are this user's alone, refused otherwise (never repaired).
#include "platform/files.h"

#include "test_support.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(PrivateDirectory, TakenOnlyWhenTheUsersAlone) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
        const char* refusal; // in the problem text; nullptr: taken
    };
    const Case cases[] = {
        {"absent: created with its parents", [](const std::string&) {}, nullptr},
        {"own, 0700", [](const std::string& p) { ::mkdir(p.c_str(), 0700); }, nullptr},
        {"own, 0755",
         [](const std::string& p) {
             ::mkdir(p.c_str(), 0700);
             ::chmod(p.c_str(), 0755);
         },
         "open to other users (mode 0755)"},
        {"own, 0770",
         [](const std::string& p) {
             ::mkdir(p.c_str(), 0700);
             ::chmod(p.c_str(), 0770);
         },
         "open to other users"},
        {"a symbolic link to an own 0700 directory",
         [](const std::string& p) {
             ::mkdir((p + ".real").c_str(), 0700);
             ::symlink((p + ".real").c_str(), p.c_str());
         },
         "symbolic link"},
        {"a file", [](const std::string& p) { plat::test::write_file(p, "x"); },
         "not a directory"},
    };
    for (const auto& c : cases) {
        plat::test::TempDir root;
        const std::string dir = c.refusal ? root / "d" : root / "a/b/d";
        c.make(dir);
        const plat::PrivateDirectory r = plat::private_directory(dir);
        if (!c.refusal) {
            EXPECT_EQ(r.path, dir) << c.what;
            EXPECT_TRUE(r.problem.empty()) << c.what;
            struct stat st {};
            ASSERT_EQ(::lstat(dir.c_str(), &st), 0) << c.what;
            EXPECT_EQ(st.st_mode & 0777, 0700u) << c.what;
        } else {
            EXPECT_TRUE(r.path.empty()) << c.what;
            EXPECT_NE(r.problem.find(c.refusal), std::string::npos) << c.what << ": " << r.problem;
            EXPECT_NE(r.problem.find(dir), std::string::npos) << c.what;
        }
    }
}

// Another user's directory in the place: refused, even though its mode is
// 0700. Only root can make one here.
TEST(PrivateDirectory, AnotherUsersDirectoryIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    plat::test::TempDir root;
    const std::string dir = root / "foreign";
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::chown(dir.c_str(), 65534, 65534), 0); // nobody's
    const plat::PrivateDirectory r = plat::private_directory(dir);
    EXPECT_TRUE(r.path.empty());
    EXPECT_NE(r.problem.find("belongs to another user (uid 65534)"), std::string::npos) << r.problem;
}

TEST(PrivateDirectory, TempLocationIsPerUserAndNeverTheSharedTemp) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    EXPECT_EQ(plat::private_temp_location(), "/run/user/1000/holter-workstation");
    ::unsetenv("XDG_RUNTIME_DIR");
    std::string own = "/holter-workstation-";
    own += std::to_string(::getuid());
    EXPECT_TRUE(plat::private_temp_location().ends_with(own)) << plat::private_temp_location();
    if (saved) ::setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

} // namespace
