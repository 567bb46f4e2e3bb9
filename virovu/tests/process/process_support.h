#pragma once
// What the process tests share: starting and ending the real programs,
// bounded waits, taking turns for the per-user instance record, and an
// environment of the test's own (HOME, XDG directories, bus, TMPDIR).
#include <platform/message_bus.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace virovu::test {

using Clock = std::chrono::steady_clock;

// Upper bound of every wait: a broken start fails the test instead of hanging it.
inline constexpr auto kPatience = std::chrono::seconds(60);

bool wait_until_for(Clock::duration patience, const std::function<bool()>& done);
bool wait_until(const std::function<bool()>& done);

// A child process with its working directory, its stdout and stderr sent to
// files (empty: the test's own); killed with SIGKILL when it still runs at
// the end.
class ChildProcess {
  public:
    struct Launch {
        std::vector<std::string> argv; // argv[0] is the program path
        std::string working_dir;       // empty: the test's own
        std::string stdout_path;
        std::string stderr_path;
    };
    explicit ChildProcess(const Launch& child);
    ChildProcess(const std::string& program, const std::string& working_dir);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // The exit code once the process has ended (128 + signal when killed).
    std::optional<int> poll();
    // Waits up to kPatience for the end.
    std::optional<int> wait_exit();
    // SIGTERM, then the end (SIGKILL when it does not come).
    void terminate();

  private:
    pid_t pid_ = -1;
    std::optional<int> exit_code_;
};

// The instance record is one per user, not one per bus directory: tests
// that start Virovu take turns (CTest may run them in parallel).
class ProcessTestTurn {
  public:
    ProcessTestTurn();
    ~ProcessTestTurn();
    ProcessTestTurn(const ProcessTestTurn&) = delete;
    ProcessTestTurn& operator=(const ProcessTestTurn&) = delete;

  private:
    int fd_ = -1;
};

// Points HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR, HOLTER_BUS_DIR and TMPDIR
// into `home` (creating bus/ and tmp/ there), sets the offscreen platform
// and clears the direct-I/O switch; the destructor gives TMPDIR back.
class IsolatedEnvironment {
  public:
    explicit IsolatedEnvironment(const std::string& home);
    ~IsolatedEnvironment();
    IsolatedEnvironment(const IsolatedEnvironment&) = delete;
    IsolatedEnvironment& operator=(const IsolatedEnvironment&) = delete;

    std::string bus_dir() const { return home_ + "/bus"; }

  private:
    std::string home_;
    std::optional<std::string> saved_tmpdir_;
};

// True once a bus endpoint (a socket) exists in `bus_dir`.
bool endpoint_appeared(const std::string& bus_dir);

// The running Virovu's bus handle, from the instance record, as a second
// start would read it; 0 when no Virovu runs.
plat::BusHandle virovu_handle();

// The pseudo-terminal the recorder simulator prints as its first line into
// `stdout_path`, waiting up to 10 s; empty when none came.
std::string wait_for_recsim_terminal(const std::string& stdout_path);

// The next message `message` that reaches `endpoint` within `patience`
// (others are dropped).
std::optional<plat::BusMessage> wait_for_message(plat::BusEndpoint& endpoint,
                                                 std::uint32_t message,
                                                 Clock::duration patience = kPatience);

} // namespace virovu::test
