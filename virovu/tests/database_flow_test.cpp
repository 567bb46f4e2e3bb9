#include "shell/database_flow.h"

#include "fake_platform.h"
#include "temp_dir.h"

#include <common/path_files.h>
#include <database/store.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace virovu::dbflow {
namespace {

using virovu::test::TempDir;

db::RecordBytes patient(const std::string& name) {
    db::PatientRecord r;
    r.name = name;
    r.born = {1, 2, 1950};
    r.type = db::kTypeEvaluated;
    return db::encode_record(r);
}

TEST(DatabaseFlow, FreeSpaceMessage) {
    struct Case {
        std::uint64_t free_mb;
        int stored;
        const char* text;
    };
    const Case cases[] = {
        {150, 10, "Free space 50 MByte for 5 patient data."},
        {10100, 995, "Free space 10000 MByte for 4 patient data."},
        {90, 0, "Free space 0 MByte for 0 patient data."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(free_space_message(c.free_mb * 1048576, c.stored), c.text);
}

TEST(DatabaseFlow, SaveChecksSpaceWriteAccessAndNumber) {
    TempDir dir;
    test::FakePlatform platform;
    db::Database full;
    for (int i = 0; i < db::kMaxRecords; ++i) {
        std::string name = "P";
        name += std::to_string(i); // not "P" + ...: GCC 12 warns wrongly (-Wrestrict)
        db::PatientRecord r = db::decode_record(patient(name));
        full.decoded.push_back(r);
        full.name_index.push_back(static_cast<std::uint16_t>(i));
    }
    EXPECT_EQ(check_save(platform, dir.path(), full, patient("New")), SaveCheck::TooMany);
    EXPECT_EQ(check_save(platform, dir.path(), full, patient("P7")), SaveCheck::Ok); // stored
    full.decoded.pop_back();
    EXPECT_EQ(check_save(platform, dir.path(), full, patient("New")), SaveCheck::Ok);
    platform.free = 100ull * 1048576;
    EXPECT_EQ(check_save(platform, dir.path(), full, patient("New")), SaveCheck::NotWritable);
    platform.free = 200ull * 1048576;
    platform.writable = false;
    EXPECT_EQ(check_save(platform, dir.path(), full, patient("New")), SaveCheck::NotWritable);
}

TEST(DatabaseFlow, TheStoredRecordTakesTypeAndDateOfTheRecording) {
    const db::RecordBytes r = record_for_save(patient("A"), db::kTypeTemporary,
                                              rec::RecordingStart{24, 12, 2026, 0, 0, 8});
    const db::PatientRecord d = db::decode_record(r);
    EXPECT_EQ(d.type, db::kTypeTemporary);
    EXPECT_EQ(d.recorded, (db::Date{24, 12, 2026}));
    EXPECT_EQ(d.name, "A");
}

TEST(DatabaseFlow, LoadTakesTheFormsAndRepairsTheDirectoryCount) {
    TempDir data, base;
    std::string recording(100, 'r');
    recording[0] = 40; // block-directory count too high
    test::write_file(base.file("Virovu.007"), recording);
    std::string forms(1400, 'f');
    forms.replace(1242, 5, "REPRF");
    test::write_file(base.file("Forms.007"), forms);
    test::write_file(data.file("Virovu.Mem"), "old");
    test::write_file(data.file("Forms.Mem"), "old forms");

    db::FileCopy copy;
    ASSERT_TRUE(begin_load(data.path(), base.path(), 7, copy).ok);
    while (copy.step(16) == db::FileCopy::Step::More) {
    }
    ASSERT_TRUE(finish_load(data.path(), base.path(), 7, copy).ok);
    EXPECT_EQ(test::read_file(data.file("Virovu.Mem"))[0], 23);
    EXPECT_EQ(test::read_file(data.file("Virovu.Mem")).substr(1), recording.substr(1));
    EXPECT_EQ(test::read_file(data.file("Forms.Mem")), forms);
    EXPECT_EQ(test::read_file(data.file("reprf.qrs")).substr(0, 5), "REPRF");
    EXPECT_EQ(test::read_file(data.file("reprf.qrs")).size(), 1400u - 1242u);

    // Without Forms.NNN the old forms file goes; a missing recording changes nothing.
    std::filesystem::remove(base.file("Forms.007"));
    ASSERT_TRUE(begin_load(data.path(), base.path(), 7, copy).ok);
    while (copy.step(1 << 20) == db::FileCopy::Step::More) {
    }
    ASSERT_TRUE(finish_load(data.path(), base.path(), 7, copy).ok);
    EXPECT_FALSE(test::file_exists(data.file("Forms.Mem")));
    const LoadResult missing = begin_load(data.path(), base.path(), 8, copy);
    EXPECT_FALSE(missing.ok);
    EXPECT_NE(missing.message.find("Virovu.008"), std::string::npos);
    EXPECT_EQ(test::read_file(data.file("Virovu.Mem")).size(), 100u);
}

TEST(DatabaseFlow, AcceptableDatabaseDirectories) {
    TempDir root;
    std::filesystem::create_directories(root.file("empty/sub"));
    std::filesystem::create_directories(root.file("db"));
    test::write_file(root.file("db/patient.dat"), "");
    std::filesystem::create_directories(root.file("other"));
    test::write_file(root.file("other/notes.txt"), "x");
    EXPECT_TRUE(acceptable_database_dir(root.file("empty")));
    EXPECT_TRUE(acceptable_database_dir(root.file("db")));
    EXPECT_FALSE(acceptable_database_dir(root.file("other")));
    EXPECT_FALSE(acceptable_database_dir(root.file("missing")));
}

TEST(DatabaseFlow, DirectoryListKeepsPathDatInStep) {
    TempDir prog, root;
    std::filesystem::create_directories(root.file("a"));
    std::filesystem::create_directories(root.file("b"));
    std::filesystem::create_directories(root.file("with blank"));
    cfg::write_path_dat(prog.with_slash(), {root.file("a")});
    DirectoryList list(prog.with_slash(), root.file("a"));
    EXPECT_EQ(list.selected(), 0);
    EXPECT_FALSE(list.remove_selected()); // the last one stays
    std::string error;
    EXPECT_FALSE(list.add(root.file("with blank"), error));
    EXPECT_NE(error.find("blanks"), std::string::npos);
    ASSERT_TRUE(list.add(root.file("b") + "/", error));
    EXPECT_EQ(list.selected(), 1);
    EXPECT_EQ(cfg::read_path_dat(prog.with_slash()).tokens,
              (std::vector<std::string>{root.file("a"), root.file("b")}));
    ASSERT_TRUE(list.add(root.file("a"), error)); // listed already: selected only
    EXPECT_EQ(list.dirs().size(), 2u);
    EXPECT_EQ(list.selected(), 0);
    ASSERT_TRUE(list.remove_selected());
    EXPECT_EQ(cfg::read_path_dat(prog.with_slash()).tokens,
              std::vector<std::string>{root.file("b")});
}

} // namespace
} // namespace virovu::dbflow
