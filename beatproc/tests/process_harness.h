#pragma once
// Runs the real beatproc in a sandbox: a temporary root with its own program
// directory (a copy of the program, the code table and color.ini), a data
// directory, and HOME, XDG and bus directories, so that nothing of the real
// user is touched. The environment of the calling process is pointed at the
// sandbox (the child inherits it).
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace beatproc::test {

class Sandbox {
  public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& root() const { return root_; }
    std::string program_dir() const { return root_ + "/program/"; }
    std::string data_dir() const { return root_ + "/data"; }
    std::string recording() const { return data_dir() + "/virovu.mem"; }

    // Copies beatproc and huffman.ko2 from the build's program directory;
    // color.ini with the language unless `language` is empty.
    bool install_program(std::optional<int> language = 2);
    // do.mem "%.1f %d %d %d %d %d %d" with the usual limits.
    bool write_do_mem(int mode, int argument = 32, int j_point_ms = 60);
    bool write_path_tmp();

  private:
    std::string root_;
};

// Starts beatproc of the sandbox with `args`; -1 when it cannot be started.
// Its stderr goes to `stderr_path` when one is given.
pid_t start_beatproc(const Sandbox& sandbox, const std::vector<std::string>& args,
                     const std::string& stderr_path = {});
// The exit code, or -1 when it did not end within `timeout_ms` (it is then
// killed) or ended by a signal.
int wait_exit(pid_t pid, int timeout_ms);
// start + wait.
int run_beatproc(const Sandbox& sandbox, const std::vector<std::string>& args,
                 int timeout_ms = 120000, const std::string& stderr_path = {});

} // namespace beatproc::test
