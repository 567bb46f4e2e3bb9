// A save or a remove stopped at any step leaves a database that reads back
// whole: the records of before (and the new one only with its recording),
// every record in use listed once by each index, no recording lost. A child
// process runs the change and ends itself abruptly at step k, for every k
// until the change runs through.
#include "database/database.h"
#include "database/store.h"

#include "db_fixture.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace db {
namespace {

using test::person;
using test::read_bytes;
using test::ScratchDir;
using test::write_bytes;

constexpr int kStopped = 77;

// Runs `change` in a child that ends at its `stop_at`-th step. True when the
// change finished before reaching that step.
template <typename Change> bool run_stopped_at(int stop_at, Change change) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int steps = 0;
        set_step_hook([&](const char*) {
            if (++steps == stop_at) ::_exit(kStopped); // no clean-up, as a kill
        });
        change();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a reader finds: record number -> name and recording content.
std::map<int, std::pair<std::string, std::string>> contents(const std::string& dir) {
    const Database d = read_database(dir);
    std::map<int, std::pair<std::string, std::string>> out;
    for (const ListEntry& e : list_records(d, Order::Name, {}))
        out[e.number()] = {e.record.name, read_bytes(DatabaseFiles{dir}.recording(e.number()))};
    EXPECT_EQ(list_records(d, Order::Date, {}).size(), out.size());
    return out;
}

void copy_dir(const std::string& from, const std::string& to) {
    std::filesystem::remove_all(to);
    std::filesystem::copy(from, to);
}

class KillAtAnyPoint : public ::testing::Test {
  protected:
    void SetUp() override {
        write_bytes(data.file("Virovu.Mem"), std::string(100000, 'n'));
        write_bytes(data.file("Forms.Mem"), "forms");
        for (const auto& [name, day] : {std::pair{"Cecil", 3}, {"Adam", 1}, {"Bela", 2}}) {
            write_bytes(data.file("one"), std::string("rec ") + name);
            ASSERT_TRUE(insert_recording(start.path(), encode_record(person(name, {day, 1, 2026})),
                                         data.file("one"), "")
                            .ok);
        }
        std::vector<ListEntry> list = list_records(read_database(start.path()), Order::Name, {});
        ASSERT_TRUE(remove_records(start.path(), {list[1]}).ok); // Bela: slot 3 free
        before = contents(start.path());
        ASSERT_EQ(before.size(), 2u);
    }
    ScratchDir start, work, data;
    std::map<int, std::pair<std::string, std::string>> before;
};

TEST_F(KillAtAnyPoint, SavingLeavesTheOldOrTheNewDatabase) {
    auto after = before;
    after[3] = {"Dora", std::string(100000, 'n')};
    bool finished = false;
    int stops = 0;
    for (int k = 1; !finished && k < 200; ++k) {
        copy_dir(start.path(), work.path());
        finished = run_stopped_at(k, [&] {
            insert_recording(work.path(), encode_record(person("Dora", {4, 1, 2026})),
                             data.file("Virovu.Mem"), data.file("Forms.Mem"));
        });
        const auto found = contents(work.path());
        EXPECT_TRUE(found == before || found == after) << "stopped at step " << k;
        if (finished) {
            EXPECT_EQ(found, after);
        }
        // A later save into the stopped database works and keeps everything.
        write_bytes(data.file("late"), "late");
        const ChangeResult late = insert_recording(
            work.path(), encode_record(person("Emil", {5, 1, 2026})), data.file("late"), "");
        EXPECT_TRUE(late.ok) << "stopped at step " << k;
        auto with_late = found;
        with_late[late.number] = {"Emil", "late"};
        EXPECT_EQ(contents(work.path()), with_late) << "stopped at step " << k;
        EXPECT_FALSE(read_database(work.path()).indexes_rebuilt) << "stopped at step " << k;
        stops += finished ? 0 : 1;
    }
    EXPECT_TRUE(finished);
    EXPECT_GE(stops, 14); // both copies, both halves of every file, every rename
}

TEST_F(KillAtAnyPoint, RemovingLeavesTheRecordOrNothingOfIt) {
    bool finished = false;
    for (int k = 1; !finished && k < 50; ++k) {
        copy_dir(start.path(), work.path());
        finished = run_stopped_at(k, [&] {
            remove_records(work.path(),
                           {list_records(read_database(work.path()), Order::Name, {}).at(0)});
        });
        const auto found = contents(work.path());
        auto removed = before;
        removed.erase(2); // Adam
        EXPECT_TRUE(found == before || found == removed) << "stopped at step " << k;
        if (finished) {
            EXPECT_EQ(found, removed);
        }
    }
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace db
