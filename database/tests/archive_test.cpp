/*
 * Exercises archiving on scratch directories: archivate copies the oldest recordings that fit a
 * size limit into the archive directory under new numbers with their own index and ident files.
 * validate compares a copied medium with that archive and only then removes the archived
 * recordings from the database, and the disc functions do the same through an image file. The
 * Archive fixture saves four recordings in a known order, so each test can predict which file gets
 * which number. Tests of failures take snapshots to show that the database and the archive
 * directory are left as they were. Separate tests cover the size selection, the opening checks,
 * the setup field and the restore list.
 */
#include "database/archive.h"
#include "database/archive_disc.h"
#include "database/database.h"
#include "database/store.h"

#include "db_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <unistd.h>

namespace db::archive {
namespace {

namespace fs = std::filesystem;
using test::person;
using test::read_bytes;
using test::ScratchDir;
using test::write_bytes;

// Time stamp written into the archive's ident file; with TZ fixed in SetUp its text is the same
// everywhere, and a changed minute in it makes validation fail.
constexpr std::time_t kStamp = 1797143400; // Sun Dec 13 06:30:00 2026 UTC

// Expected files kept in the source tree; the ident golden holds @DIR@ where the database path
// goes.
std::string golden(const std::string& name) {
    return read_bytes(std::string(HOLTER_SOURCE_DIR) + "/database/tests/golden/" + name);
}

// Every file of a directory (not its subdirectories) with its bytes.
std::map<std::string, std::string> snapshot(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = read_bytes(e.path().string());
    return out;
}

void copy_all(const std::string& from, const std::string& to) {
    for (const fs::directory_entry& e : fs::directory_iterator(from))
        fs::copy_file(e.path(), fs::path(to) / e.path().filename(),
                      fs::copy_options::overwrite_existing);
}

class Archive : public ::testing::Test {
  protected:
    void SetUp() override {
        // Fixes the time zone so the formatted archive time does not depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        // Saved out of date order; the long name is cut to 30 characters.
        save(person("Kiss Anna", {1, 2, 2026}), "REC-KISS", "FORMS-KISS");
        save(person("Nagy Bela Kovacs Szabo Toth Ferenc", {5, 1, 2026}), "REC-NAGY");
        save(person("Antal Ida", {3, 1, 2026}), "REC-ANTAL", "FORMS-ANTAL");
        // Saved fourth with a 3*1024*1024-byte recording, too big for a 2 MByte archive; the saves
        // get database numbers 001 Kiss, 002 Nagy, 003 Antal and 004 Zold, which the tests below
        // rely on.
        save(person("Zold Eva", {9, 3, 2026}), std::string(3 * 1024 * 1024, 'Z'));
    }
    // Clears the write hook so a failing write set up by one test never reaches the next.
    void TearDown() override { set_write_hook({}); }
    void save(const PatientRecord& r, const std::string& content, const std::string& forms = "") {
        write_bytes(data.file("Virovu.Mem"), content);
        // Forms.Mem is removed before each save so a recording without forms never picks up the
        // previous one's; Nagy and Zold have none.
        fs::remove(data.file("Forms.Mem"));
        if (!forms.empty()) write_bytes(data.file("Forms.Mem"), forms);
        ASSERT_TRUE(insert_recording(base.path(), encode_record(r), data.file("Virovu.Mem"),
                                     data.file("Forms.Mem"))
                        .ok);
    }
    // Archive size 2 MByte: the three small recordings, not Zold Eva's.
    Outcome archivate_small() { return archivate(base.path(), 2, kStamp); }
    // Names in date order, used to see which records remain after validation.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const ListEntry& e : list_records(read_database(base.path()), Order::Date, {}))
            out.push_back(e.record.name);
        return out;
    }
    std::string archiv() const { return archiv_path(base.path()); }
    ScratchDir base, data, medium;
};

TEST_F(Archive, ArchivateBuildsARenumberedDatabaseOldestFirst) {
    const auto before = snapshot(base.path());
    const Outcome o = archivate_small();
    ASSERT_TRUE(o.ok) << o.message;
    EXPECT_EQ(o.archived, 3);
    EXPECT_EQ(o.caption, "Archivation");
    EXPECT_NE(o.message.find("copy the content of the " + archiv() + " directory"), std::string::npos);
    // The menus and the button as the main window and the dialog show them.
    EXPECT_NE(o.message.find("selected in Setup > Archive setup points"), std::string::npos) << o.message;
    EXPECT_NE(o.message.find("Choose DBase > Archive and press the Validate button!"), std::string::npos)
        << o.message;

    std::string ident = golden("ident.txt");
    // The five characters of @DIR@ are replaced by the database path.
    ident.replace(ident.find("@DIR@"), 5, base.path());
    EXPECT_EQ(read_bytes(archiv() + "/ident.txt"), ident);
    EXPECT_EQ(read_bytes(base.file("counter.txt")), golden("counter.txt"));

    // Renumbered by recording date: Antal, recorded earliest, becomes 001, Nagy 002 and Kiss, the
    // latest of the three, 003; Nagy had no forms, so there is no Forms.002.
    EXPECT_EQ(read_bytes(archiv() + "/Virovu.001"), "REC-ANTAL");
    EXPECT_EQ(read_bytes(archiv() + "/Forms.001"), "FORMS-ANTAL");
    EXPECT_EQ(read_bytes(archiv() + "/Virovu.002"), "REC-NAGY");
    EXPECT_FALSE(fs::exists(archiv() + "/Forms.002"));
    EXPECT_EQ(read_bytes(archiv() + "/Virovu.003"), "REC-KISS");
    EXPECT_EQ(read_bytes(archiv() + "/Forms.003"), "FORMS-KISS");
    EXPECT_FALSE(fs::exists(archiv() + "/Virovu.004"));

    const Database a = read_database(archiv());
    EXPECT_FALSE(a.indexes_rebuilt);
    ASSERT_EQ(a.decoded.size(), 3u);
    EXPECT_EQ(a.decoded[0].name, "Antal Ida");
    EXPECT_EQ(a.born_index, (std::vector<std::uint16_t>{0, 1, 2}));
    // Sorted by name the records run Antal, Kiss, Nagy, which are archive records 0, 2 and 1.
    EXPECT_EQ(a.name_index, (std::vector<std::uint16_t>{0, 2, 1}));

    auto after = snapshot(base.path());
    // counter.txt is the only file archivating may change in the database directory.
    after.erase("counter.txt");
    EXPECT_EQ(after, before); // the database itself is unchanged
    EXPECT_TRUE(archive_complete(base.path()));
}

TEST_F(Archive, TheCounterCountsArchivesAndArchivEmptiesFirst) {
    ASSERT_TRUE(archivate_small().ok);
    // A stray file in the archive directory must be gone after the next archivate.
    write_bytes(archiv() + "/stray.bin", "x");
    ASSERT_TRUE(archivate(base.path(), 1, kStamp).ok);
    // counter.txt holds, as text, how many archives have been made.
    EXPECT_EQ(read_bytes(base.file("counter.txt")), "2");
    EXPECT_FALSE(fs::exists(archiv() + "/stray.bin"));
    EXPECT_NE(read_bytes(archiv() + "/ident.txt").find("\tCD Number: 2\n\n\n"), std::string::npos);
}

TEST(ArchiveSelect, OldestRecordingsWithinTheSizeAndNoMore) {
    ScratchDir dir;
    std::vector<PatientRecord> records;
    for (int i = 0; i < 6; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "P%d", i);
        records.push_back(person(name, {1, 1 + i, 2020}));
        std::snprintf(name, sizeof name, "Virovu.%03d", i + 1);
        write_bytes(dir.file(name), "");
        fs::resize_file(dir.file(name), 120 * kMByte); // sparse: only its size counts
    }
    // Record 1 is marked removed, so it is never taken.
    records[1].free_mark = 1;
    Database db;
    for (const PatientRecord& r : records) {
        db.records.push_back(encode_record(r));
        db.decoded.push_back(r);
    }
    db.born_index = {5, 4, 3, 2, 1, 0}; // newest first: the walk must follow it
    struct Case {
        int mbyte;
        std::vector<std::uint16_t> taken;
    };
    // Each file counts 120 MByte: 500 and 480 take four (480 in all), 479 takes three because a
    // fourth would make 480, 100 takes none, and 5000 takes every record but the removed one.
    for (const Case& c : {Case{500, {5, 4, 3, 2}}, Case{480, {5, 4, 3, 2}}, Case{479, {5, 4, 3}},
                          Case{100, {}}, Case{5000, {5, 4, 3, 2, 0}}})
        EXPECT_EQ(select_records(dir.path(), db, c.mbyte), c.taken) << c.mbyte;
}

TEST_F(Archive, ValidateOfAnIdenticalCopyRemovesTheArchivedRecords) {
    ASSERT_TRUE(archivate_small().ok);
    copy_all(archiv(), medium.path());
    const Outcome o = validate(base.path(), medium.path());
    ASSERT_TRUE(o.ok) << o.message;
    EXPECT_EQ(o.message, "Successful validation.");
    EXPECT_EQ(o.archived, 3);
    EXPECT_EQ(names(), (std::vector<std::string>{"Zold Eva"}));
    // The database's own numbers for Kiss, Nagy and Antal.
    for (const char* gone : {"Virovu.001", "Forms.001", "Virovu.002", "Virovu.003", "Forms.003"})
        EXPECT_FALSE(fs::exists(base.file(gone))) << gone;
    EXPECT_TRUE(fs::exists(base.file("Virovu.004")));
    // The archive directory is emptied once its records are removed from the database.
    EXPECT_TRUE(snapshot(archiv()).empty());
    EXPECT_EQ(snapshot(medium.path()).size(), 9u); // the medium is only read
}

TEST_F(Archive, ValidateChangesNothingWhenTheMediumDisagrees) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> spoil;
        const char* message;
    };
    const std::string error =
        "Error in validation!\n\nClose all running application and try again!\n"
        "If the validation is not successful this time either, try the archivation again!";
    const std::vector<Case> cases = {
        {"a flipped byte in a recording",
         [](const std::string& m) { write_bytes(m + "/Virovu.002", "REC-NAGZ"); }, error.c_str()},
        {"a recording missing", [](const std::string& m) { fs::remove(m + "/Forms.003"); },
         error.c_str()},
        {"another archive's time stamp",
         [](const std::string& m) {
             std::string t = read_bytes(m + "/ident.txt");
             // Same length, one minute later, so only the time stamp disagrees with the archive
             // just made.
             t.replace(t.find("06:30:00"), 8, "06:31:00");
             write_bytes(m + "/ident.txt", t);
         },
         error.c_str()},
        {"no ident.txt", [](const std::string& m) { fs::remove(m + "/ident.txt"); },
         "Not the right data directory is selected!"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(archivate_small().ok);
        // Each case starts from a fresh archive and a medium emptied and refilled from it.
        for (const auto& e : fs::directory_iterator(medium.path())) fs::remove(e.path());
        copy_all(archiv(), medium.path());
        c.spoil(medium.path());
        const auto database = snapshot(base.path());
        const auto archive = snapshot(archiv());
        const Outcome o = validate(base.path(), medium.path());
        EXPECT_FALSE(o.ok) << c.what;
        EXPECT_EQ(o.message, c.message) << c.what;
        EXPECT_EQ(snapshot(base.path()), database) << c.what;
        EXPECT_EQ(snapshot(archiv()), archive) << c.what; // validation can be tried again
    }
}

TEST_F(Archive, ValidateKeepsARecordChangedSinceArchivating) {
    ASSERT_TRUE(archivate_small().ok);
    copy_all(archiv(), medium.path());
    // Kiss Anna's recording saved again (longer) after the archive was made.
    write_bytes(base.file("Virovu.001"), "REC-KISS-REVIEWED");
    // Virovu.001 in the database is Kiss's and now differs from the archived copy, so validation
    // succeeds but keeps Kiss while the other two archived records go.
    ASSERT_TRUE(validate(base.path(), medium.path()).ok);
    EXPECT_EQ(names(), (std::vector<std::string>{"Kiss Anna", "Zold Eva"}));
}

TEST_F(Archive, AFullMediumLosesNothingAndLeavesArchivEmpty) {
    for (const char* failing :
         {"Virovu.002", "Forms.003", "Patient.dat", "_Born.X", "ident.txt", "counter.txt"}) {
        const auto database = snapshot(base.path());
        // The hook refuses writes to one file name, standing for a full medium at that file; each
        // listed file is made to fail in turn.
        set_write_hook([&](const std::string& target) {
            return fs::path(target).filename() != failing;
        });
        const Outcome o = archivate_small();
        set_write_hook({});
        EXPECT_FALSE(o.ok) << failing;
        EXPECT_EQ(o.message,
                  "Error in archivation!\n\nPlease check if there is enough space on the disk!")
            << failing;
        // After any failed write the archive directory is empty, the database directory with its
        // counter.txt is as before, and the archive does not count as complete.
        EXPECT_TRUE(snapshot(archiv()).empty()) << failing;
        EXPECT_TRUE(snapshot(base.path()) == database) << failing;
        EXPECT_FALSE(archive_complete(base.path()));
    }
}

TEST_F(Archive, AnInterruptedArchivateIsNeverValidated) {
    const auto database = snapshot(base.path());
    // The progress callback returns false as soon as it reports two recordings copied, which stops
    // archivate.
    const Outcome o = archivate(base.path(), 2, kStamp, [](int copied, int) { return copied < 2; });
    EXPECT_FALSE(o.ok);
    EXPECT_FALSE(archive_complete(base.path()));
    copy_all(archiv(), medium.path());
    // Completing the medium by hand with the database's Patient.dat and an ident line still must
    // not pass validation.
    write_bytes(medium.file("Patient.dat"), read_bytes(base.file("Patient.dat")));
    write_bytes(medium.file("ident.txt"), "\tArchived from: x\n");
    EXPECT_FALSE(validate(base.path(), medium.path()).ok);
    EXPECT_EQ(snapshot(base.path()), database);
}

TEST_F(Archive, AnEmptyDatabaseIsReported) {
    ScratchDir empty;
    write_bytes(empty.file("Patient.dat"), "");
    const Outcome o = archivate(empty.path(), 100, kStamp);
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.message, "Error in archivation!\n\nPlease check if the database is empty or damaged!");
    // No counter is written when nothing could be archived.
    EXPECT_FALSE(fs::exists(empty.file("counter.txt")));
}

TEST_F(Archive, RestoreListsTheArchivedRecordings) {
    ASSERT_TRUE(archivate_small().ok);
    copy_all(archiv(), medium.path());
    const auto list = read_patient_list(medium.path());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->archived_from, base.path());
    EXPECT_EQ(list->date, "Sun Dec 13 06:30:00 2026");
    ASSERT_EQ(list->entries.size(), 3u);
    EXPECT_EQ(list->entries[1].name, "Nagy Bela Kovacs Szabo Toth Fe");
    // Entry 2 is Kiss, third by archive number; person takes its Date as day, month, year.
    EXPECT_EQ(list->entries[2].year, 2026);
    EXPECT_EQ(list->entries[2].month, 2);
    EXPECT_EQ(list->entries[2].day, 1);
    // The data directory holds no archive, so there is no list.
    EXPECT_FALSE(read_patient_list(data.path()));
}

TEST_F(Archive, OpeningChecksInOrder) {
    // A 500 MByte archive passes with 600 MByte free and fails with 599; a passing check also
    // creates the archive directory.
    EXPECT_EQ(open_check(base.path(), 500, 600 * kMByte), std::nullopt);
    EXPECT_TRUE(fs::is_directory(archiv()));
    EXPECT_EQ(open_check(base.path(), 500, 599 * kMByte),
              "There is not enough space for safe archivation on the actual drive!");
    // With enough space, a missing index is reported next.
    fs::remove(base.file("_Born.X"));
    EXPECT_EQ(open_check(base.path(), 500, 600 * kMByte),
              "There is no database in the actual data directory or it is damaged!");
    EXPECT_EQ(open_check(base.file("none"), 500, 600 * kMByte),
              "The actual data directory cannot be written!");
    // root ignores permission bits, so the read-only case runs only for other users.
    if (::geteuid() != 0) {
        fs::remove(archiv());
        fs::permissions(base.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(open_check(base.path(), 500, 600 * kMByte),
                  "The actual data directory cannot be written!");
        fs::permissions(base.path(), fs::perms::owner_all);
    }
}

TEST(ArchiveSetup, SizeFieldAndDestination) {
    struct Case {
        const char* text;
        std::optional<std::string> message;
    };
    // Below 10 is refused even with leading zeros, a very large number is accepted, and an empty
    // text, a sign or an inner space is not a cardinal number.
    for (const Case& c : {Case{"650", std::nullopt}, Case{"10", std::nullopt},
                          Case{"9", "The minimum limit is 10 MByte!"},
                          Case{"0009", "The minimum limit is 10 MByte!"},
                          Case{"99999999999", std::nullopt},
                          Case{"", "Use only cardinal numbers here, please!"},
                          Case{"-50", "Use only cardinal numbers here, please!"},
                          Case{"6 5", "Use only cardinal numbers here, please!"}})
        EXPECT_EQ(check_size_text(c.text), c.message) << c.text;
    // A trailing separator is dropped, but a lone root slash is kept.
    EXPECT_EQ(trim_destination("/media/usb/"), "/media/usb");
    EXPECT_EQ(trim_destination("D:\\"), "D:");
    EXPECT_EQ(trim_destination("/"), "/");
}

} // namespace
} // namespace db::archive

namespace db::archive {
namespace {

// Through xorriso's image-file target instead of a drive.
TEST_F(Archive, ADiscImageIsWrittenAndReadBack) {
    if (std::system("xorriso -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xorriso";
    // The stdio: prefix names an image file, which counts as a disc target like a device path,
    // while a plain directory does not.
    const std::string disc = "stdio:" + medium.file("disc.iso");
    EXPECT_TRUE(is_disc_target(disc));
    EXPECT_TRUE(is_disc_target("/dev/sr0"));
    EXPECT_FALSE(is_disc_target("/media/usb"));
    EXPECT_FALSE(write_disc(base.path(), disc).ok); // nothing archived yet
    ASSERT_TRUE(archivate_small().ok);
    const Outcome w = write_disc(base.path(), disc);
    ASSERT_TRUE(w.ok) << w.message;
    // data.path() holds the scratch copy of the disc; afterwards only Virovu.Mem from SetUp is
    // left there, because Forms.Mem was removed before Zold's save.
    const Outcome v = validate_disc(base.path(), disc, data.path());
    ASSERT_TRUE(v.ok) << v.message;
    EXPECT_EQ(names(), (std::vector<std::string>{"Zold Eva"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1)
        << "the scratch copy of the disc is removed";
}

TEST_F(Archive, AnUnreadableDiscChangesNothing) {
    ASSERT_TRUE(archivate_small().ok);
    const auto database = snapshot(base.path());
    // Not an image: reading it fails, is reported as the wrong directory, and leaves the database
    // untouched.
    write_bytes(medium.file("disc.iso"), "not an image");
    const Outcome v = validate_disc(base.path(), "stdio:" + medium.file("disc.iso"), data.path());
    EXPECT_FALSE(v.ok);
    EXPECT_EQ(v.message, "Not the right data directory is selected!");
    EXPECT_TRUE(snapshot(base.path()) == database);
}

} // namespace
} // namespace db::archive
