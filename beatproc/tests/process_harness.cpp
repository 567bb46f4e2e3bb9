/*
 * Runs the real beatproc as a child process inside a throwaway directory tree. The Sandbox
 * constructor creates the tree and points HOME, XDG_CONFIG_HOME, XDG_RUNTIME_DIR and
 * HOLTER_BUS_DIR of this process at it, so a child started later inherits them through environ;
 * the destructor deletes the tree but does not restore the variables. install_program,
 * write_do_mem and write_path_tmp must run before start_beatproc, which wait_exit then polls;
 * run_beatproc does both.
 */
#include "process_harness.h"

#include "test_support/test_display.h"

#include "common/handoff_files.h"
#include "common/path_files.h"
#include "fixture_recording.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// posix_spawn is given this, so the child sees the variables set by Sandbox.
extern char** environ;

namespace beatproc::test {

namespace fs = std::filesystem;

Sandbox::Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "beatproc-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place; if it fails, root_ stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data())) root_ = pattern;
    for (const char* sub : {"program", "data", "home", "config", "runtime", "bus"})
        fs::create_directories(root_ + "/" + sub);
    // The runtime and bus directories get owner-only access; replace drops any group and other
    // bits that the umask left.
    fs::permissions(root_ + "/runtime", fs::perms::owner_all, fs::perm_options::replace);
    fs::permissions(root_ + "/bus", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("HOME", (root_ + "/home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ + "/runtime").c_str(), 1);
    ::setenv("HOLTER_BUS_DIR", (root_ + "/bus").c_str(), 1);
    plat::test::choose_test_display();
    ::unsetenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS");
}

Sandbox::~Sandbox() {
    // The error_code overload keeps the destructor from throwing.
    std::error_code ignored;
    if (!root_.empty()) fs::remove_all(root_, ignored);
}

bool Sandbox::install_program(std::optional<int> language) {
    std::error_code e;
    const std::string from = HOLTER_PROGRAM_DIR;
    // The paths are joined without a separator, so HOLTER_PROGRAM_DIR has to end in "/".
    fs::copy_file(from + "beatproc", program_dir() + "beatproc",
                  fs::copy_options::overwrite_existing, e);
    if (!e)
        fs::copy_file(from + "huffman.ko2", program_dir() + "huffman.ko2",
                      fs::copy_options::overwrite_existing, e);
    // A failed copy returns before color.ini is written; the code table is copied only after
    // beatproc succeeds.
    if (e) return false;
    if (!language) return true;
    std::ofstream ini(program_dir() + "color.ini");
    // The default language gives the line "TAROLT_LANGUAGE=2".
    ini << "TAROLT_LANGUAGE=" << *language << "\n";
    return static_cast<bool>(ini);
}

bool Sandbox::write_do_mem(int mode, int argument, int j_point_ms) {
    cfg::RunParameters p;
    p.run_marker = 1.6;
    p.mode = mode;
    p.argument = argument;
    p.j_point_code = j_point_ms;
    return cfg::write_do_mem(data_dir(), p);
}

bool Sandbox::write_path_tmp() {
    return cfg::write_path_tmp(program_dir(), data_dir()) == cfg::WriteStatus::Written;
}

pid_t start_beatproc(const Sandbox& sandbox, const std::vector<std::string>& args,
                     const std::string& stderr_path) {
    std::string program = sandbox.program_dir() + "beatproc";
    std::vector<char*> argv{program.data()};
    // Mutable copies are needed because argv takes char*, and they must outlive the posix_spawn
    // call.
    std::vector<std::string> copies(args);
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // Only the child's fd 2 is redirected; without a path, it shares the caller's stderr.
    if (!stderr_path.empty())
        ::posix_spawn_file_actions_addopen(&actions, 2, stderr_path.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns an error number instead of setting -1, so any nonzero value maps to -1.
    return spawned == 0 ? pid : -1;
}

int wait_exit(pid_t pid, int timeout_ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    int status = 0;
    // WNOHANG returns 0 while the child runs, so this polls every 10 ms until the deadline.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Death by a signal also gives -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int run_beatproc(const Sandbox& sandbox, const std::vector<std::string>& args, int timeout_ms,
                 const std::string& stderr_path) {
    const pid_t pid = start_beatproc(sandbox, args, stderr_path);
    // A child that failed to start is never waited for.
    return pid < 0 ? -1 : wait_exit(pid, timeout_ms);
}

} // namespace beatproc::test
