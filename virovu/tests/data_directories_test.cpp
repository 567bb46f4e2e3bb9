#include "shell/data_directories.h"
#include "temp_dir.h"

#include <common/path_files.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace virovu {
namespace {

namespace fs = std::filesystem;

class DataDirectoriesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* old = std::getenv("XDG_DATA_HOME");
        old_home_ = old ? old : "";
        had_home_ = old != nullptr;
        ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    }
    void TearDown() override {
        if (had_home_)
            ::setenv("XDG_DATA_HOME", old_home_.c_str(), 1);
        else
            ::unsetenv("XDG_DATA_HOME");
    }

    test::TempDir program{"virovu-prog"};
    test::TempDir work{"virovu-work"};
    test::TempDir home{"virovu-data-home"};

  private:
    std::string old_home_;
    bool had_home_ = false;
};

// The first start's data directory is a private folder of the user's data
// home, not the system's temporary directory that every user can write to.
TEST_F(DataDirectoriesTest, FirstStartTakesTheDataSubdirectoryAndAPrivateDataFolder) {
    fs::create_directory(work.file("data"));
    DataDirectories dirs = set_up_directories(program.with_slash(), work.path());
    EXPECT_EQ(dirs.database_dir, work.file("data"));
    const std::string expected = home.path() + "/holter-workstation/data";
    EXPECT_EQ(dirs.data_dir, expected);
    EXPECT_EQ(fs::status(expected).permissions(), fs::perms::owner_all);
    EXPECT_EQ(cfg::read_path_dat(program.with_slash()).tokens,
              std::vector<std::string>{work.file("data")});
    EXPECT_EQ(cfg::read_path_tmp(program.with_slash(), cfg::kMainTokenChars).token, expected);
}

// A default data folder that another user made (or opened to others) is
// refused with a message and never written into path.tmp.
TEST_F(DataDirectoriesTest, ForeignOrOpenDefaultDataFolderIsRefused) {
    struct Case {
        const char* what;
        bool foreign;
        const char* refusal;
    };
    for (const Case c : {Case{"open to others", false, "open to other users"},
                         Case{"another user's", true, "belongs to another user"}}) {
        if (c.foreign && ::geteuid() != 0) {
            std::printf("skipped \"%s\": needs root to give a folder to another user\n", c.what);
            continue;
        }
        test::TempDir prog{"virovu-prog"};
        const std::string data = home.path() + "/holter-workstation/data";
        fs::remove_all(home.path() + "/holter-workstation");
        fs::create_directories(data);
        fs::permissions(data, c.foreign ? fs::perms::owner_all : fs::perms::all);
        if (c.foreign) {
            ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
        }
        std::string problem;
        const DataDirectories dirs = set_up_directories(prog.with_slash(), work.path(), &problem);
        EXPECT_EQ(dirs.data_dir, "") << c.what;
        EXPECT_NE(problem.find(c.refusal), std::string::npos) << c.what << ": " << problem;
        EXPECT_NE(cfg::read_path_tmp(prog.with_slash(), cfg::kMainTokenChars).status,
                  cfg::TokenStatus::Ok)
            << c.what;
    }
}

TEST_F(DataDirectoriesTest, WithoutDataSubdirectoryTheWorkingDirectoryIsTheDatabase) {
    DataDirectories dirs = set_up_directories(program.with_slash(), work.with_slash());
    EXPECT_EQ(dirs.database_dir, work.path());
}

TEST_F(DataDirectoriesTest, AktpDatWinsOverPathDat) {
    cfg::write_path_dat(program.with_slash(), {"/db/one", "/db/two"});
    EXPECT_EQ(set_up_directories(program.with_slash(), work.path()).database_dir, "/db/one");
    cfg::write_aktp_dat(program.with_slash(), "/db/two");
    EXPECT_EQ(set_up_directories(program.with_slash(), work.path()).database_dir, "/db/two");
}

TEST_F(DataDirectoriesTest, DataDirectoryIsCreatedAndKeepsItsCase) {
    std::string data = work.file("Recordings/Current");
    cfg::write_path_tmp(program.with_slash(), data);
    DataDirectories dirs = set_up_directories(program.with_slash(), work.path());
    EXPECT_EQ(dirs.data_dir, data);
    EXPECT_TRUE(fs::is_directory(data));
    test::write_file(data + "/virovu.mem", "x");
    EXPECT_EQ(dirs.data_file("Virovu.Mem"), data + "/virovu.mem"); // found whatever its case
    EXPECT_EQ(dirs.data_file("Forms.Mem"), data + "/Forms.Mem");
}

TEST_F(DataDirectoriesTest, AktpDatWrittenAtExit) {
    DataDirectories dirs{"/data", "/db/chosen"};
    write_database_choice(program.with_slash(), dirs);
    EXPECT_EQ(cfg::read_aktp_dat(program.with_slash()).token, "/db/chosen");
}

} // namespace
} // namespace virovu
