#include "platform/single_instance.h"
#include "platform/message_bus.h"

#include "test_support.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using plat::SingleInstance;
using plat::test::Child;
using plat::test::helper_command;
using plat::test::now_ms;

namespace {

constexpr std::uint32_t kStopMessage = 0x7777; // ends the helper's message loop

// Names of our own per test, so that tests never meet each other or a real
// Virovu (the shared-memory namespace is shared by all of the user's processes).
struct Names {
    std::string mutex, record;
};
Names unique_names() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string tag = std::string(info->name()) + " " + std::to_string(::getpid());
    return {"Test Mutex " + tag, "Test Global Info " + tag};
}

// The handle in bytes 0-3 of the record named n.record (-1 if it is missing).
plat::BusHandle record_handle(const Names& n) {
    const std::string shm = SingleInstance::record_object_name(plat::bus_directory(), n.record);
    const int fd = ::shm_open(shm.c_str(), O_RDONLY, 0);
    if (fd < 0) return -1;
    struct stat st {};
    plat::BusHandle h = -1;
    if (::fstat(fd, &st) == 0 && st.st_size == 1024 && ::pread(fd, &h, 4, 0) != 4) h = -1;
    ::close(fd);
    return h;
}

std::vector<std::string> instance_cmd(const Names& n, int startup_ms) {
    return helper_command({"instance", n.mutex, n.record, std::to_string(startup_ms)});
}

// Reads "first H" from a helper; returns H (0 on failure).
plat::BusHandle read_first(Child& c) {
    const auto line = c.read_line(10000);
    if (!line || line->rfind("first ", 0) != 0) return 0;
    return std::atoi(line->c_str() + 6);
}

TEST(SingleInstance, FirstInstanceInProcess) {
    const Names n = unique_names();
    auto inst = SingleInstance::start(n.mutex, n.record);
    ASSERT_EQ(inst.role(), SingleInstance::Role::First);
    EXPECT_TRUE(inst.publish_handle(123456));
    inst.ready();
    EXPECT_EQ(record_handle(unique_names()), 123456); // 1024 bytes, handle in bytes 0-3
}

TEST(SingleInstance, RecordIsRemovedWhenTheFirstInstanceEnds) {
    const Names n = unique_names();
    {
        auto inst = SingleInstance::start(n.mutex, n.record);
        ASSERT_EQ(inst.role(), SingleInstance::Role::First);
        EXPECT_EQ(record_handle(n), 0);
    }
    EXPECT_EQ(record_handle(n), -1);
    // The next start is first again, in the same process.
    auto again = SingleInstance::start(n.mutex, n.record);
    EXPECT_EQ(again.role(), SingleInstance::Role::First);
}

TEST(SingleInstance, SecondInstanceActivatesTheFirstAndEndsWithZero) {
    const Names n = unique_names();
    Child first(instance_cmd(n, 0));
    const plat::BusHandle h = read_first(first);
    ASSERT_GT(h, 0);
    ASSERT_EQ(first.read_line(10000), "ready");

    Child second(instance_cmd(n, 0));
    EXPECT_EQ(second.read_line(10000), "activated " + std::to_string(h));
    EXPECT_EQ(second.wait_exit(10000), 0);
    EXPECT_EQ(first.read_line(10000), "activate");

    ASSERT_TRUE(plat::bus_post(h, kStopMessage, 0, 0));
    EXPECT_EQ(first.read_line(10000), std::nullopt); // exactly one activation
    EXPECT_EQ(first.wait_exit(10000), 0);
}

// A second start while the first is still starting waits for it.
TEST(SingleInstance, SecondWaitsWhileTheFirstIsStarting) {
    const Names n = unique_names();
    constexpr int kStartupMs = 800;
    Child first(instance_cmd(n, kStartupMs));
    const plat::BusHandle h = read_first(first);
    ASSERT_GT(h, 0);
    Child second(instance_cmd(n, 0));
    // The second says nothing until the first is ready.
    EXPECT_EQ(second.read_line(kStartupMs / 2), std::nullopt);
    ASSERT_EQ(first.read_line(10000), "ready");
    EXPECT_EQ(second.read_line(10000), "activated " + std::to_string(h));
    EXPECT_EQ(second.wait_exit(10000), 0);
    EXPECT_EQ(first.read_line(10000), "activate");
    ASSERT_TRUE(plat::bus_post(h, kStopMessage, 0, 0));
    EXPECT_EQ(first.wait_exit(10000), 0);
}

// A first instance that crashed while running leaves neither a lock nor a
// record that blocks or misleads the next start.
TEST(SingleInstance, CrashedRunningInstanceDoesNotBlock) {
    const Names n = unique_names();
    Child crashed(instance_cmd(n, 0));
    const plat::BusHandle old = read_first(crashed);
    ASSERT_GT(old, 0);
    ASSERT_EQ(crashed.read_line(10000), "ready");
    crashed.kill_hard();
    ASSERT_EQ(crashed.wait_exit(10000), 128 + SIGKILL);

    Child next(instance_cmd(n, 0));
    const plat::BusHandle h = read_first(next);
    ASSERT_GT(h, 0);
    EXPECT_NE(h, old);
    ASSERT_EQ(next.read_line(10000), "ready");
    Child second(instance_cmd(n, 0));
    EXPECT_EQ(second.read_line(10000), "activated " + std::to_string(h));
    EXPECT_EQ(second.wait_exit(10000), 0);
    ASSERT_TRUE(plat::bus_post(h, kStopMessage, 0, 0));
    EXPECT_EQ(next.wait_exit(10000), 0);
}

// A first instance that crashed while still starting (holding the mutex)
// releases the start that waits for it, which becomes the first instance.
TEST(SingleInstance, CrashWhileStartingHandsOverToTheWaitingStart) {
    const Names n = unique_names();
    Child crashed(instance_cmd(n, 60000));
    ASSERT_GT(read_first(crashed), 0);
    Child waiting(instance_cmd(n, 0));
    EXPECT_EQ(waiting.read_line(300), std::nullopt); // blocked on the mutex
    crashed.kill_hard();
    const plat::BusHandle h = read_first(waiting);
    EXPECT_GT(h, 0);
    EXPECT_EQ(waiting.read_line(10000), "ready");
    ASSERT_TRUE(plat::bus_post(h, kStopMessage, 0, 0));
    EXPECT_EQ(waiting.wait_exit(10000), 0);
}

// A crashed first instance leaves its record with its dead handle; the next
// first instance clears it before anyone can read it.
TEST(SingleInstance, StaleRecordIsClearedByTheNextFirstInstance) {
    const Names n = unique_names();
    Child crashed(instance_cmd(n, 0));
    const plat::BusHandle old = read_first(crashed);
    ASSERT_GT(old, 0);
    ASSERT_EQ(crashed.read_line(10000), "ready");
    crashed.kill_hard();
    ASSERT_EQ(crashed.wait_exit(10000), 128 + SIGKILL);
    EXPECT_EQ(record_handle(n), old); // stale

    auto inst = SingleInstance::start(n.mutex, n.record);
    ASSERT_EQ(inst.role(), SingleInstance::Role::First);
    EXPECT_EQ(record_handle(n), 0);
}

// A record or a bus directory that another user made, or may use, is never
// adopted: such a start fails instead of handing its window handle over.
TEST(SingleInstance, RecordOpenToOthersIsRefused) {
    const Names n = unique_names();
    const std::string shm = SingleInstance::record_object_name(plat::bus_directory(), n.record);
    const int fd = ::shm_open(shm.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, 0666), 0);
    auto inst = SingleInstance::start(n.mutex, n.record);
    EXPECT_EQ(inst.role(), SingleInstance::Role::Failed);
    ::close(fd);
    ::shm_unlink(shm.c_str());
}

TEST(SingleInstance, BusDirectoryOfAnotherUserIsRefused) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    const std::string saved = plat::bus_directory_location();
    char templ[] = "/tmp/holter-foreign-XXXXXX";
    ASSERT_NE(::mkdtemp(templ), nullptr);
    ASSERT_EQ(::chown(templ, 65534, 65534), 0); // nobody's
    ::setenv("HOLTER_BUS_DIR", templ, 1);
    EXPECT_EQ(plat::bus_directory(), "");
    const Names n = unique_names();
    EXPECT_EQ(SingleInstance::start(n.mutex, n.record).role(), SingleInstance::Role::Failed);
    ::setenv("HOLTER_BUS_DIR", saved.c_str(), 1);
    ::rmdir(templ);
}

// The first instance is ready but has no handle to give (no window yet): the
// second start cannot activate it and says so.
TEST(SingleInstance, FirstWithoutHandleLeavesSecondAsOther) {
    const Names n = unique_names();
    auto first = SingleInstance::start(n.mutex, n.record);
    ASSERT_EQ(first.role(), SingleInstance::Role::First);
    first.ready();
    Child second(instance_cmd(n, 0));
    EXPECT_EQ(second.read_line(10000), "other");
    EXPECT_EQ(second.wait_exit(10000), 0);
}

// Another user who makes an object of the record's name before Virovu does
// (mode 0666, here made by us with the rights another user's would have)
// must not keep Virovu from starting: the name holds a key only this user
// can read, so the name that could be foreseen from the uid and the bus
// folder alone is not the record's.
TEST(SingleInstance, ObjectAtAForeseeableNameDoesNotBlockTheStart) {
    const Names n = unique_names();
    std::string os_record = n.record;
    for (char& c : os_record)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016zx", std::hash<std::string>{}(plat::bus_directory()));
    const std::vector<std::string> foreseeable = {
        "/holter-" + std::to_string(::getuid()) + "-" + os_record,
        "/holter-" + std::to_string(::getuid()) + "-" + hash + "-" + os_record};
    std::vector<int> fds;
    for (const std::string& name : foreseeable) {
        const int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0) << name;
        ASSERT_EQ(::fchmod(fd, 0666), 0);
        fds.push_back(fd);
    }
    {
        auto inst = SingleInstance::start(n.mutex, n.record);
        EXPECT_EQ(inst.role(), SingleInstance::Role::First) << inst.problem();
        EXPECT_EQ(std::count(foreseeable.begin(), foreseeable.end(),
                             SingleInstance::record_object_name(plat::bus_directory(), n.record)),
                  0);
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
        ::close(fds[i]);
        ::shm_unlink(foreseeable[i].c_str());
    }
}

// When the record cannot be used the start says what is wrong, naming the
// record, not the bus folder.
TEST(SingleInstance, RefusedRecordIsNamedInTheProblem) {
    const Names n = unique_names();
    const std::string shm = SingleInstance::record_object_name(plat::bus_directory(), n.record);
    ASSERT_FALSE(shm.empty());
    const int fd = ::shm_open(shm.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::fchmod(fd, 0666), 0);
    auto inst = SingleInstance::start(n.mutex, n.record);
    EXPECT_EQ(inst.role(), SingleInstance::Role::Failed);
    EXPECT_NE(inst.problem().find("/dev/shm" + shm), std::string::npos) << inst.problem();
    EXPECT_EQ(inst.problem().find("folder"), std::string::npos) << inst.problem();
    ::close(fd);
    ::shm_unlink(shm.c_str());
}

// A program killed without a chance to clean up (SIGKILL, SIGTERM without a
// handler) leaves its bus endpoint; the next first instance removes it, and
// never a living one.
TEST(SingleInstance, FirstStartRemovesDeadEndpoints) {
    const Names n = unique_names();
    auto living = plat::BusEndpoint::open();
    ASSERT_TRUE(living);
    const std::string dead = plat::bus_directory() + "/1234567";
    {
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", dead.c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
        ::close(fd); // as a killed program leaves it: the file stays, nobody bound
    }
    ASSERT_TRUE(plat::test::file_exists(dead));
    auto inst = SingleInstance::start(n.mutex, n.record);
    ASSERT_EQ(inst.role(), SingleInstance::Role::First);
    EXPECT_FALSE(plat::test::file_exists(dead));
    EXPECT_TRUE(plat::test::file_exists(plat::bus_directory() + "/" + std::to_string(living->handle())));
}

} // namespace
