/*
 * Saves, edits, removals and reads of a patient database in a scratch directory, checked through
 * the files they leave on disk. Patient.dat holds one fixed-size record per slot. The index files
 * _Name.X and _Born.X list slot numbers as two-byte little-endian values in their sort order. Each
 * record's recording and forms files are named by the record number, which is the slot plus one.
 * Most tests save through the fixture, then read the database back with read_database and
 * list_records and compare names, numbers and raw bytes. Hooks make temporary files fail.
 * Hand-edited files stand in for damaged databases.
 */
#include "database/database.h"
#include "database/store.h"

#include "db_fixture.h"

#include <gtest/gtest.h>

namespace db {
namespace {

using test::exists;
using test::person;
using test::read_bytes;
using test::ScratchDir;
using test::write_bytes;

// base holds the database under test. data holds the source files a save copies from.
class Store : public ::testing::Test {
  protected:
    // Saves a recording whose file holds `content`, with a forms file when
    // `forms` is not empty.
    ChangeResult save(const PatientRecord& r, const std::string& content,
                      const std::string& forms = "") {
        write_bytes(data.file("Virovu.Mem"), content);
        // The forms file is removed first so that one left by an earlier save is not carried into
        // a save that was given none. The path is still passed in, so a save without forms passes
        // the path of a file that is missing.
        std::filesystem::remove(data.file("Forms.Mem"));
        if (!forms.empty()) write_bytes(data.file("Forms.Mem"), forms);
        return insert_recording(base.path(), encode_record(r), data.file("Virovu.Mem"),
                                data.file("Forms.Mem"));
    }
    // Reads the database from disk on each call, so the result reflects what the last change
    // wrote.
    std::vector<std::string> names(Order order) {
        std::vector<std::string> out;
        for (const ListEntry& e : list_records(read_database(base.path()), order, {}))
            out.push_back(e.record.name);
        return out;
    }
    ScratchDir base, data;
};

// The first record is number 1 in slot 0. Each index is a single zero slot number, two bytes long,
// and Patient.dat is exactly one record long.
TEST_F(Store, TheFirstSaveCreatesTheDatabase) {
    const ChangeResult r = save(person("Kiss Anna", {2, 3, 2026}), "REC-1", "FORMS-1");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(read_bytes(base.file("Patient.dat")).size(), kRecordBytes);
    EXPECT_EQ(read_bytes(base.file("_Name.X")), std::string("\0\0", 2));
    EXPECT_EQ(read_bytes(base.file("_Born.X")), std::string("\0\0", 2));
    EXPECT_EQ(read_bytes(base.file("Virovu.001")), "REC-1");
    EXPECT_EQ(read_bytes(base.file("Forms.001")), "FORMS-1");
    // After a successful save none of the temporary names may remain.
    for (const char* temp : {"Virovu.Tmp", "Forms.Tmp", "Patient.Tmp", "_Name.Tmp", "_Born.Tmp"})
        EXPECT_FALSE(exists(base.file(temp))) << temp;
}

// The plain A name sorts before the accented Á name. The two equal names follow them.
TEST_F(Store, IndexesKeepNameAndDateOrder) {
    save(person("Nagy B\xe9la", {5, 1, 2026}), "A");
    save(person("\xc1"
                "bel Ede",
                {3, 1, 2026}),
         "B");
    save(person("Nagy B\xe9la", {1, 1, 2026}), "C");
    save(person("Antal Ida", {4, 1, 2026}), "D");
    EXPECT_EQ(names(Order::Name), (std::vector<std::string>{"Antal Ida",
                                                            "\xc1"
                                                            "bel Ede",
                                                            "Nagy B\xe9la", "Nagy B\xe9la"}));
    const std::vector<ListEntry> by_name =
        list_records(read_database(base.path()), Order::Name, {});
    // Record 3 was recorded earlier than record 1 under the same name, so it comes first among
    // them.
    EXPECT_EQ(by_name[2].number(), 3); // the earlier recording of the same name first
    // In date order the oldest recording comes first, whatever the name.
    EXPECT_EQ(names(Order::Date), (std::vector<std::string>{"Nagy B\xe9la",
                                                            "\xc1"
                                                            "bel Ede",
                                                            "Antal Ida", "Nagy B\xe9la"}));
}

// Removing record 2 deletes its recording and forms files at once.
TEST_F(Store, ARemovedSlotIsReusedAndDroppedFromTheIndexes) {
    save(person("A", {1, 1, 2026}), "R1", "F1");
    save(person("B", {2, 1, 2026}), "R2", "F2");
    save(person("C", {3, 1, 2026}), "R3");
    std::vector<ListEntry> list = list_records(read_database(base.path()), Order::Name, {});
    ASSERT_TRUE(remove_records(base.path(), {list[1]}).ok);
    EXPECT_FALSE(exists(base.file("Virovu.002")));
    EXPECT_FALSE(exists(base.file("Forms.002")));
    EXPECT_EQ(names(Order::Name), (std::vector<std::string>{"A", "C"}));
    // The indexes keep the removed entry until the next save.
    EXPECT_EQ(read_bytes(base.file("_Name.X")).size(), 6u);

    // The freed slot 1 is the first free one, so the new save gets number 2. It was given no
    // forms, so no Forms.002 appears.
    const ChangeResult r = save(person("D", {4, 1, 2026}), "R4");
    EXPECT_EQ(r.number, 2);
    EXPECT_EQ(read_bytes(base.file("Virovu.002")), "R4");
    EXPECT_FALSE(exists(base.file("Forms.002")));
    // Slots 0, 2 and 1 hold A, C and D. D went into slot 1, yet it sorts last by name.
    EXPECT_EQ(read_bytes(base.file("_Name.X")), std::string("\0\0\2\0\1\0", 6));
    EXPECT_EQ(names(Order::Date), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_EQ(read_bytes(base.file("Virovu.001")), "R1");
    EXPECT_EQ(read_bytes(base.file("Virovu.003")), "R3");
}

// store_record with slot 0 overwrites record 1 in place rather than taking a new slot. Both
// indexes keep two entries.
TEST_F(Store, ARecordSavedAgainReplacesItsSlot) {
    save(person("A", {1, 1, 2026}), "R1");
    save(person("B", {2, 1, 2026}), "R2");
    Database d = read_database(base.path());
    write_bytes(data.file("Virovu.Mem"), "R1 edited");
    std::string error;
    // The edited recording is copied over record 1's file through the temporary name, before the
    // record itself is stored.
    ASSERT_TRUE(copy_file_replacing(data.file("Virovu.Mem"),
                                    DatabaseFiles{base.path()}.recording(1), "Virovu.Tmp", error));
    const ChangeResult r = store_record(
        base.path(), d, 0, encode_record(person("A", {1, 1, 2026}, kTypeTemporary)), "");
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(read_bytes(base.file("_Name.X")), std::string("\0\0\1\0", 4));
    EXPECT_EQ(read_bytes(base.file("_Born.X")), std::string("\0\0\1\0", 4));
    EXPECT_EQ(read_bytes(base.file("Virovu.001")), "R1 edited");
    // decoded is indexed by slot, so entry 0 is record 1.
    EXPECT_EQ(read_database(base.path()).decoded[0].type, kTypeTemporary);
}

// A temporary file the hook refuses stands for a file that cannot be created
// (the tests may run as root, for whom permissions do not count; temporary
// names are unique, so no file in the way can stand for it).
TEST_F(Store, FilesThatCannotBeWrittenAreNamedAndLoseNothing) {
    save(person("A", {1, 1, 2026}), "R1");
    const std::string patient_before = read_bytes(base.file("Patient.dat"));
    // When Patient.Tmp cannot be created, the save fails with that one message and Patient.dat
    // keeps its old bytes.
    set_temp_file_hook([](const std::string& name) { return name != "Patient.Tmp"; });
    ChangeResult r = save(person("B", {2, 1, 2026}), "R2");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.messages, std::vector<std::string>{kCantCreatePatient});
    EXPECT_EQ(read_bytes(base.file("Patient.dat")), patient_before);
    // The hook is cleared before the next step, so later saves are not refused by the Patient.Tmp
    // rule.
    set_temp_file_hook({});

    // When only the index temporaries fail, the record is still stored and both messages come
    // back, name first. The next read rebuilds the indexes and lists both records.
    set_temp_file_hook(
        [](const std::string& name) { return name != "_Name.Tmp" && name != "_Born.Tmp"; });
    r = save(person("B", {2, 1, 2026}), "R2");
    set_temp_file_hook({});
    EXPECT_TRUE(r.ok); // the record is in; the indexes lack it until they are rebuilt
    EXPECT_EQ(r.messages, (std::vector<std::string>{kCantCreateName, kCantCreateBorn}));
    const Database d = read_database(base.path());
    EXPECT_TRUE(d.indexes_rebuilt);
    EXPECT_EQ(list_records(d, Order::Name, {}).size(), 2u);
}

// The listed entry no longer matches the stored record, so removal skips it. The call still
// reports success and the recording stays.
TEST_F(Store, ARecordChangedSinceTheListWasShownIsNotRemoved) {
    save(person("A", {1, 1, 2026}), "R1");
    std::vector<ListEntry> list = list_records(read_database(base.path()), Order::Name, {});
    list[0].record.name = "Other";
    ASSERT_TRUE(remove_records(base.path(), list).ok);
    EXPECT_TRUE(exists(base.file("Virovu.001")));
    EXPECT_EQ(names(Order::Name), std::vector<std::string>{"A"});
}

// count and bytes are indexed by type: the temporary record lands at 0 and the evaluated records
// at 2. Record 3's file is gone, so it adds a count but no bytes. 1572864 bytes is 1.5 times
// 1048576, shown with one decimal.
TEST_F(Store, StatisticsCountRecordsInUseAndTheirRecordingSizes) {
    save(person("A", {1, 1, 2026}, kTypeTemporary), std::string(1000, 'x'));
    save(person("B", {2, 1, 2026}, kTypeEvaluated), std::string(3000, 'x'));
    save(person("C", {3, 1, 2026}, kTypeEvaluated), std::string(5000, 'x'));
    std::filesystem::remove(base.file("Virovu.003")); // still counted, size 0
    const Statistics s = scan_statistics(base.path(), read_database(base.path()));
    EXPECT_EQ(s.count, (std::array<int, 3>{1, 0, 2}));
    EXPECT_EQ(s.bytes, (std::array<std::uint64_t, 3>{1000, 0, 3000}));
    EXPECT_EQ(s.total_count(), 3);
    EXPECT_EQ(format_mbyte(1572864), "1.5");
}

// The upper-case partial name matches both names that start in mixed case. The type mask then
// keeps only the third type. A two-digit year parses, and so does a four-digit one, but a day and
// month alone do not.
TEST_F(Store, ListsAreNarrowedByTypeNameAndExamDate) {
    save(person("Kov\xe1"
                "cs P\xe9ter",
                {1, 1, 2026}, kTypeTemporary),
         "1");
    save(person("Kov\xe1"
                "cs Anna",
                {2, 1, 2026}, kTypeEvaluated),
         "2");
    save(person("Szab\xf3 Ede", {2, 1, 2026}, kTypeEvaluated), "3");
    const Database d = read_database(base.path());
    ListFilter f;
    f.name = "KOV\xc1";
    EXPECT_EQ(list_records(d, Order::Name, f).size(), 2u);
    f.types = {false, false, true};
    EXPECT_EQ(list_records(d, Order::Name, f).size(), 1u);
    f.name.clear();
    f.exam = parse_exam_date("02-01-26");
    EXPECT_EQ(list_records(d, Order::Date, f).size(), 2u);
    EXPECT_FALSE(parse_exam_date("2-1"));
    EXPECT_EQ(parse_exam_date("02-01-2026"), (Date{2, 1, 2026}));
}

// Default-constructed records count as in use, so a full table has no slot. Marking slot 500 free
// makes it the answer, counted from 0.
TEST_F(Store, AFullDatabaseHasNoSlot) {
    Database d;
    d.decoded.resize(kMaxRecords);
    EXPECT_FALSE(free_slot(d));
    d.decoded[500].free_mark = 1;
    EXPECT_EQ(free_slot(d), 500);
}

// Damaged databases: the user is told, nothing else is lost.
TEST_F(Store, APatientFileOfABadSizeIsShownButNotWritten) {
    // Four extra bytes make the size no longer a multiple of the record size. The whole record
    // still decodes, but saves and removals are refused and both the patient file and the
    // recording stay as they were.
    save(person("A", {1, 1, 2026}), "R1");
    std::string bytes = read_bytes(base.file("Patient.dat")) + "junk";
    write_bytes(base.file("Patient.dat"), bytes);
    const Database d = read_database(base.path());
    EXPECT_EQ(d.decoded.size(), 1u);
    EXPECT_FALSE(d.writable());
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_NE(d.problems[0].find("not a multiple of 532"), std::string::npos);
    const ChangeResult r = save(person("B", {2, 1, 2026}), "R2");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(read_bytes(base.file("Patient.dat")), bytes);
    EXPECT_FALSE(remove_records(base.path(), list_records(d, Order::Name, {})).ok);
    EXPECT_TRUE(exists(base.file("Virovu.001")));
}

// Each case damages only the name index. It must be rebuilt as slots 1 then 0, since A is in slot
// 1, with one problem reported.
TEST_F(Store, IndexesThatDisagreeWithThePatientFileAreRebuilt) {
    save(person("B", {1, 1, 2026}), "R1");
    save(person("A", {2, 1, 2026}), "R2");
    struct Case {
        const char* what;
        std::string name_index;
    };
    const Case cases[] = {
        {"entry past the end", std::string("\1\0\7\0", 4)},
        {"record missing", std::string("\1\0", 2)},
        {"entry twice", std::string("\1\0\1\0\0\0", 6)},
        {"no file", ""},
    };
    for (const Case& c : cases) {
        if (c.name_index.empty())
            std::filesystem::remove(base.file("_Name.X"));
        else
            write_bytes(base.file("_Name.X"), c.name_index);
        const Database d = read_database(base.path());
        EXPECT_TRUE(d.indexes_rebuilt) << c.what;
        EXPECT_EQ(d.name_index, (std::vector<std::uint16_t>{1, 0})) << c.what;
        EXPECT_EQ(d.problems.size(), 1u) << c.what;
    }
    // Written back, they read without a repair.
    ASSERT_TRUE(save_rebuilt_indexes(base.path(), read_database(base.path())));
    EXPECT_FALSE(read_database(base.path()).indexes_rebuilt);
    EXPECT_EQ(read_bytes(base.file("_Name.X")), std::string("\1\0\0\0", 4));
    // The next save writes whole indexes again.
    std::filesystem::remove(base.file("_Born.X"));
    save(person("C", {3, 1, 2026}), "R3");
    EXPECT_EQ(read_bytes(base.file("_Name.X")), std::string("\1\0\0\0\2\0", 6));
    EXPECT_FALSE(read_database(base.path()).indexes_rebuilt);
}

// The problem names the record by number, counted from 1, and the name is listed cut to 30
// characters.
TEST_F(Store, ANameWithoutItsEndMarkIsReported) {
    save(person("A", {1, 1, 2026}), "R1");
    std::string bytes = read_bytes(base.file("Patient.dat"));
    std::fill_n(bytes.begin(), kNameField, 'N');
    write_bytes(base.file("Patient.dat"), bytes);
    const Database d = read_database(base.path());
    ASSERT_EQ(d.problems.size(), 1u);
    EXPECT_NE(d.problems[0].find("record 1"), std::string::npos);
    EXPECT_EQ(list_records(d, Order::Name, {}).at(0).record.name, std::string(30, 'N'));
}

// A missing patient file is not reported as a problem. The database reads as empty with zero
// counts.
TEST_F(Store, AMissingPatientFileMeansAnEmptyDatabase) {
    const Database d = read_database(base.path());
    EXPECT_FALSE(d.patient_dat_found);
    EXPECT_TRUE(d.problems.empty());
    EXPECT_EQ(scan_statistics(base.path(), d).total_count(), 0);
}

// DatabaseFiles returns each file's spelling as found on disk. Statistics still find the recording
// of two bytes under the default type's index 2.
TEST_F(Store, FileNamesAreFoundWhateverTheirCase) {
    save(person("A", {1, 1, 2026}), "R1");
    std::filesystem::rename(base.file("Patient.dat"), base.file("patient.dat"));
    std::filesystem::rename(base.file("Virovu.001"), base.file("VIROVU.001"));
    const DatabaseFiles files{base.path()};
    EXPECT_EQ(files.patient_dat(), base.file("patient.dat"));
    EXPECT_EQ(files.recording(1), base.file("VIROVU.001"));
    EXPECT_EQ(scan_statistics(base.path(), read_database(base.path())).bytes[2], 2u);
}

} // namespace
} // namespace db
