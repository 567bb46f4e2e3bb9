// What another program, another user or a damaged disk may leave in the
// database folder: records with unknown marks, special files in the place of
// Patient.dat and the indexes, links planted at the temporary names, and the
// temporary files of a save that was killed.
#include "database/archive.h"
#include "database/database.h"
#include "database/store.h"

#include "db_fixture.h"

#include <platform/temp_file.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

namespace db {
namespace {

namespace fs = std::filesystem;
using test::exists;
using test::person;
using test::read_bytes;
using test::ScratchDir;
using test::write_bytes;

struct Folder {
    ScratchDir base, data;
    ChangeResult save(const PatientRecord& r, const std::string& content) {
        write_bytes(data.file("Virovu.Mem"), content);
        return insert_recording(base.path(), encode_record(r), data.file("Virovu.Mem"), "");
    }
};

// Record `index` of Patient.dat with bytes 43 (type) and 44-45 (free mark) set.
void patch_record(const std::string& patient_dat, std::size_t index, int type, int free_mark) {
    std::string bytes = read_bytes(patient_dat);
    RecordBytes r;
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordBytes), kRecordBytes,
                r.begin());
    set_type(r, type);
    set_free_mark(r, free_mark);
    std::copy(r.begin(), r.end(), bytes.begin() + static_cast<std::ptrdiff_t>(index * kRecordBytes));
    write_bytes(patient_dat, bytes);
}

// A record whose free mark or type is none of the known values is damage:
// it is reported, and the next save neither takes its place nor overwrites
// its recording. A removed record (free mark 1) is still a free place.
TEST(DamagedRecords, AreReportedAndTheirPlaceAndFilesKept) {
    struct Case {
        const char* name;
        int type, free_mark;
        bool damaged;
    };
    const Case cases[] = {
        {"free mark 2", kTypeEvaluated, 2, true},
        {"free mark FFFF", kTypeEvaluated, 0xFFFF, true},
        {"free mark 0100", kTypeEvaluated, 0x0100, true},
        {"type 9, in use", 9, 0, true},
        {"type 9, removed", 9, 1, true},
        {"type 0, in use", 0, 0, true},
        {"type 0, removed", 0, 1, false},
        {"removed record", kTypeTemporary, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Folder f;
        ASSERT_TRUE(f.save(person("Elso Anna", {1, 1, 2026}), "REC-1").ok);
        ASSERT_TRUE(f.save(person("Masodik Bela", {2, 1, 2026}), "REC-2").ok);
        patch_record(f.base.file("Patient.dat"), 0, c.type, c.free_mark);

        const Database db = read_database(f.base.path());
        EXPECT_EQ(db.damaged.size(), c.damaged ? 1u : 0u);
        bool reported = false;
        for (const std::string& p : db.problems)
            reported = reported || p.find("Record 1 of Patient.dat is damaged") != std::string::npos;
        EXPECT_EQ(reported, c.damaged);
        EXPECT_EQ(list_records(db, Order::Name, {}).size(), 1u) << "only the good record listed";
        EXPECT_TRUE(db.writable()) << "the other records can still be saved and removed";

        const ChangeResult r = f.save(person("Harmadik Cecil", {3, 1, 2026}), "REC-3");
        ASSERT_TRUE(r.ok);
        EXPECT_EQ(r.number, c.damaged ? 3 : 1);
        if (c.damaged) {
            EXPECT_EQ(read_bytes(f.base.file("Virovu.001")), "REC-1");
            const Database after = read_database(f.base.path());
            ASSERT_EQ(after.decoded.size(), 3u);
            // The free mark decodes as a signed 16-bit value.
            EXPECT_EQ(after.decoded[0].free_mark, static_cast<std::int16_t>(c.free_mark))
                << "the damaged record is kept";
            EXPECT_EQ(after.decoded[0].type, c.type);
        }
    }
}

// Patient.dat, _Name.X or _Born.X as a FIFO, a link to /dev/zero, a folder
// or a huge (sparse) file: the database is read at once, the file is named
// in a problem, nothing hangs or throws; a Patient.dat that cannot be read
// is never written over.
TEST(SpecialFiles, InTheDatabaseAreRefusedWithAMessage) {
    enum class Kind { fifo, dev_zero, folder, huge };
    struct Case {
        const char* file;
        Kind kind;
    };
    const Case cases[] = {
        {"Patient.dat", Kind::fifo}, {"Patient.dat", Kind::dev_zero},
        {"Patient.dat", Kind::folder}, {"Patient.dat", Kind::huge},
        {"_Name.X", Kind::fifo},     {"_Name.X", Kind::dev_zero},
        {"_Born.X", Kind::folder},   {"_Born.X", Kind::huge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + std::to_string(int(c.kind)));
        Folder f;
        ASSERT_TRUE(f.save(person("Elso Anna", {1, 1, 2026}), "REC-1").ok);
        const std::string path = f.base.file(c.file);
        fs::remove(path);
        switch (c.kind) {
        case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::dev_zero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
        case Kind::folder: fs::create_directory(path); break;
        case Kind::huge: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0); // 3 GB, sparse
            ::close(fd);
            break;
        }
        }
        auto read = std::async(std::launch::async, [&] { return read_database(f.base.path()); });
        ASSERT_EQ(read.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "hangs";
        const Database db = read.get();
        bool named = false;
        for (const std::string& p : db.problems)
            named = named || p.find(path) != std::string::npos;
        EXPECT_TRUE(named);
        const bool patient = std::string(c.file) == "Patient.dat";
        EXPECT_EQ(db.writable(), !patient);
        if (patient) {
            const ChangeResult r = f.save(person("Masodik Bela", {2, 1, 2026}), "REC-2");
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.messages.empty());
            EXPECT_EQ(read_bytes(f.base.file("Virovu.001")), "REC-1");
        }
    }
}

// The archive's own small files (ident.txt on the medium, counter.txt in the
// database folder) as a FIFO, a link to /dev/zero or a folder: read at once
// as missing, never waited on, never an exception.
TEST(SpecialFiles, InTheArchiveAreNeverWaitedOn) {
    enum class Kind { fifo, dev_zero, folder };
    for (const Kind kind : {Kind::fifo, Kind::dev_zero, Kind::folder}) {
        SCOPED_TRACE(int(kind));
        Folder f;
        ASSERT_TRUE(f.save(person("Elso Anna", {1, 1, 2026}), "REC-1").ok);
        ScratchDir medium;
        for (const std::string& path : {medium.file("ident.txt"), f.base.file("counter.txt")}) {
            switch (kind) {
            case Kind::fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
            case Kind::dev_zero: ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); break;
            case Kind::folder: fs::create_directory(path); break;
            }
        }
        auto list = std::async(std::launch::async,
                               [&] { return archive::read_patient_list(medium.path()); });
        ASSERT_EQ(list.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "hangs";
        EXPECT_FALSE(list.get());
        auto made = std::async(std::launch::async,
                               [&] { return archive::archivate(f.base.path(), 650, 0); });
        ASSERT_EQ(made.wait_for(std::chrono::seconds(20)), std::future_status::ready) << "hangs";
        (void)made.get();
        EXPECT_EQ(read_bytes(f.base.file("Virovu.001")), "REC-1");
    }
}

// The temporary files of a save are new files of our own: a link another
// user planted at the old fixed names (Virovu.Tmp, Forms.Tmp, Patient.Tmp,
// _Name.Tmp, _Born.Tmp) in a shared database folder is never written
// through, and nothing is left at the temporary names afterwards.
TEST(TemporaryFiles, PlantedLinksAreNeverFollowed) {
    for (const char* name : {"Virovu.Tmp", "Forms.Tmp", "Patient.Tmp", "_Name.Tmp", "_Born.Tmp"}) {
        SCOPED_TRACE(name);
        Folder f;
        const std::string victim = f.data.file("victim");
        write_bytes(victim, "the victim's own file");
        ::chmod(victim.c_str(), 0644);
        ASSERT_EQ(::symlink(victim.c_str(), f.base.file(name).c_str()), 0);
        write_bytes(f.data.file("Forms.Mem"), "FORMS");
        write_bytes(f.data.file("Virovu.Mem"), "the recording");
        ASSERT_TRUE(insert_recording(f.base.path(), encode_record(person("Elso Anna", {1, 1, 2026})),
                                     f.data.file("Virovu.Mem"), f.data.file("Forms.Mem"))
                        .ok);
        EXPECT_EQ(read_bytes(victim), "the victim's own file");
        EXPECT_EQ(read_bytes(f.base.file("Virovu.001")), "the recording");
        EXPECT_EQ(read_bytes(f.base.file("Forms.001")), "FORMS");
        struct stat st {};
        ASSERT_EQ(::stat(victim.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        std::size_t entries = 0;
        for (const auto& e : fs::directory_iterator(f.base.path())) {
            const std::string n = e.path().filename().string();
            EXPECT_EQ(n.find(".Tmp."), std::string::npos) << "left behind: " << n;
            ++entries;
        }
        // Patient.dat, both indexes, Virovu.001, Forms.001 and the planted link.
        EXPECT_EQ(entries, 6u);
    }
}

// A save killed with -9 leaves its temporary file; the next save removes it
// when it is this user's and no writer holds it, never a living writer's.
TEST(TemporaryFiles, WhatAKilledSaveLeftGoesAtTheNextSave) {
    Folder f;
    ASSERT_TRUE(f.save(person("Elso Anna", {1, 1, 2026}), "REC-1").ok);
    const std::string dead = f.base.file("Virovu.Tmp.aB3dE9");
    write_bytes(dead, "half a recording");
    const timeval old[2] = {{std::time(nullptr) - 60, 0}, {std::time(nullptr) - 60, 0}};
    ASSERT_EQ(::utimes(dead.c_str(), old), 0);
    plat::TempFile living = plat::create_temp_file(f.base.file("Patient.Tmp."));
    ASSERT_GE(living.fd, 0);
    ASSERT_EQ(::utimes(living.path.c_str(), old), 0);

    ASSERT_TRUE(f.save(person("Masodik Bela", {2, 1, 2026}), "REC-2").ok);
    EXPECT_FALSE(exists(dead));
    EXPECT_TRUE(exists(living.path)) << "a writer still holds it";
    ::close(living.fd);
    ::unlink(living.path.c_str());
}

} // namespace
} // namespace db
