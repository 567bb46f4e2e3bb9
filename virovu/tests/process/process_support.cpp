/*
 * Implements the shared helpers of the process tests: bounded polling waits, child programs
 * spawned with posix_spawn and reaped with waitpid, a machine-wide file lock that makes tests
 * starting Virovu take turns, and an environment of the test's own. ChildProcess caches the exit
 * code once waitpid reports it, so poll, wait_exit, terminate and the destructor reap a child only
 * once. Children get the current environ at spawn, so IsolatedEnvironment has to exist before any
 * ChildProcess is built.
 */
#include "process_support.h"
#include "test_support/test_display.h"

#include <platform/single_instance.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace virovu::test {

namespace fs = std::filesystem;

bool wait_until_for(Clock::duration patience, const std::function<bool()>& done) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // One more check after the deadline: a condition that turned true during the last 20 ms sleep
    // still counts, and a zero patience still checks once.
    return done();
}

bool wait_until(const std::function<bool()>& done) {
    return wait_until_for(kPatience, done);
}

ChildProcess::ChildProcess(const Launch& child) {
    // No program: pid_ stays -1, started() is false and poll() returns nothing.
    if (child.argv.empty()) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!child.working_dir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, child.working_dir.c_str());
    // The file actions run in the child only, replacing its fd 1 or 2 with a truncated file on
    // every start.
    if (!child.stdout_path.empty())
        posix_spawn_file_actions_addopen(&actions, 1, child.stdout_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!child.stderr_path.empty())
        posix_spawn_file_actions_addopen(&actions, 2, child.stderr_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : child.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // posix_spawn leaves pid_ unspecified on failure, so it is reset to -1.
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::ChildProcess(const std::string& program, const std::string& working_dir)
    : ChildProcess(Launch{{program}, working_dir, {}, {}}) {}

ChildProcess::~ChildProcess() {
    // Only a child not yet reaped is killed, and it is reaped here so no zombie stays behind.
    if (pid_ > 0 && !exit_code_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> ChildProcess::poll() {
    // Once cached, waitpid is not called again for a pid that may already belong to another
    // process.
    if (exit_code_ || pid_ <= 0) return exit_code_;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_)
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exit_code_;
}

std::optional<int> ChildProcess::wait_exit() {
    // Still running after kPatience: exit_code_ stays empty.
    wait_until([this] { return poll().has_value(); });
    return exit_code_;
}

void ChildProcess::terminate() {
    // poll() here also reaps a child that has already ended, so it is not signalled.
    if (pid_ <= 0 || poll()) return;
    ::kill(pid_, SIGTERM);
    if (!wait_until_for(std::chrono::seconds(5), [this] { return poll().has_value(); })) {
        ::kill(pid_, SIGKILL);
        wait_exit();
    }
}

ProcessTestTurn::ProcessTestTurn() {
    // The same path in every test process, so parallel test binaries contend for one lock.
    std::string path = (fs::temp_directory_path() / "virovu-process-tests.lock").string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // flock blocks until the holder closes its descriptor; when open fails the test runs without
    // waiting its turn.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
}

ProcessTestTurn::~ProcessTestTurn() {
    if (fd_ >= 0) ::close(fd_); // frees the lock
}

IsolatedEnvironment::IsolatedEnvironment(const std::string& home) : home_(home) {
    std::error_code ec;
    // Errors are ignored, so directories left from an earlier run are fine.
    fs::create_directory(home + "/bus", ec);
    fs::create_directory(home + "/tmp", ec);
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    ::setenv("HOLTER_BUS_DIR", bus_dir().c_str(), 1);
    plat::test::choose_test_display();
    ::unsetenv("HOLTER_DIRECT_IO");
    // recpull's image in the system temporary directory is read and cleared
    // after a download: the test's own.
    if (const char* t = std::getenv("TMPDIR")) saved_tmpdir_ = t;
    ::setenv("TMPDIR", (home + "/tmp").c_str(), 1);
}

IsolatedEnvironment::~IsolatedEnvironment() {
    if (saved_tmpdir_)
        ::setenv("TMPDIR", saved_tmpdir_->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

bool endpoint_appeared(const std::string& bus_dir) {
    std::error_code ec;
    // A missing or unreadable directory sets ec and yields no entries: false.
    for (const auto& entry : fs::directory_iterator(bus_dir, ec))
        if (entry.is_socket(ec)) return true;
    return false;
}

plat::BusHandle virovu_handle() {
    plat::SingleInstance second = plat::SingleInstance::start();
    // Activated means another instance already holds the record, and its handle is returned.
    return second.role() == plat::SingleInstance::Role::Activated ? second.other_handle() : 0;
}

std::optional<plat::BusMessage> wait_for_message(plat::BusEndpoint& endpoint,
                                                 std::uint32_t message,
                                                 Clock::duration patience) {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
        // Each receive waits up to 200 ms, so the deadline can be overrun by about that much.
        auto m = endpoint.receive(200);
        if (m && m->message == message) return m;
    }
    return std::nullopt;
}

std::string wait_for_recsim_terminal(const std::string& stdout_path) {
    std::string pty;
    wait_until_for(std::chrono::seconds(10), [&] {
        std::ifstream in(stdout_path);
        std::string line;
        // A line only counts once more text follows it, so a first line still being written
        // without its newline is not taken.
        if (std::getline(in, line) && !in.eof()) pty = line;
        return !pty.empty();
    });
    return pty;
}

} // namespace virovu::test
