#include "run_files.h"

#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

namespace beatproc {

namespace {

constexpr const char* kWorkPrefix = "virovu.work.";

// Copies `bytes` bytes from `in` to `out` inside the kernel: copy_file_range
// (a reflink or server-side copy where the file system has one), else
// sendfile, else read and write in 64 KB pieces. Never more than 64 KB in
// memory whatever the file's size.
bool copy_contents(int in, int out, std::uint64_t bytes) {
    bool range = true, send = true;
    while (bytes > 0) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::uint64_t>(bytes, 1u << 30));
        ssize_t n = -1;
        if (range) {
            n = ::copy_file_range(in, nullptr, out, nullptr, chunk, 0);
            if (n < 0 && errno != EINTR) range = false; // EXDEV, ENOSYS, EINVAL: try the next way
        } else if (send) {
            n = ::sendfile(out, in, nullptr, chunk);
            if (n < 0 && errno != EINTR) send = false;
        } else {
            char buffer[1 << 16];
            n = ::read(in, buffer, std::min(chunk, sizeof buffer));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            for (ssize_t done = 0; done < n;) {
                const ssize_t w = ::write(out, buffer + done, static_cast<std::size_t>(n - done));
                if (w < 0 && errno == EINTR) continue;
                if (w <= 0) return false;
                done += w;
            }
        }
        if (n == 0) return false; // the source ended early (shrunk under us)
        if (n > 0) bytes -= static_cast<std::uint64_t>(n);
    }
    return true;
}

void sync_directory(const std::string& dir) {
    if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A copy of the open file `in` (`bytes` long, mode `mode`) in a new file
// from the template `pattern` (mkstemp); its path, or "" on failure.
std::string copy_to_new_file(int in, std::uint64_t bytes, mode_t mode, std::string pattern) {
    const int out = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (out < 0) return {};
    ::lseek(in, 0, SEEK_SET);
    const bool ok = ::fchmod(out, mode) == 0 && copy_contents(in, out, bytes);
    if (::close(out) != 0 || !ok) {
        ::unlink(pattern.c_str());
        return {};
    }
    return pattern;
}

// virovu.tmp as a second name of the recording's inode: nothing is copied,
// and since virovu.mem is never written in place it keeps the starting
// state. Where the file system has no hard links, a copy.
bool make_backup(int in, std::uint64_t bytes, mode_t mode, const std::string& backup) {
    const std::string staged = backup + ".new";
    ::unlink(staged.c_str());
    const std::string self = "/proc/self/fd/" + std::to_string(in);
    bool linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, staged.c_str(), AT_SYMLINK_FOLLOW) == 0;
    std::string from = staged;
    if (!linked) {
        from = copy_to_new_file(in, bytes, mode, backup + ".XXXXXX");
        if (from.empty()) return false;
    }
    // rename() between two names of one inode does nothing: the staged name
    // is removed either way.
    const bool renamed = ::rename(from.c_str(), backup.c_str()) == 0;
    ::unlink(from.c_str());
    return renamed;
}

void remove_work_leftovers(const std::string& dir) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.rfind(kWorkPrefix, 0) == 0) ::unlink((dir + "/" + name).c_str());
    }
    ::closedir(d);
}

} // namespace

RunCopy::~RunCopy() {
    if (open_) discard();
}

OpenProblem RunCopy::start(const std::string& data_dir) {
    data_dir_ = data_dir;
    recording_ = plat::resolve_nocase(data_dir, "virovu.mem");
    backup_ = plat::resolve_nocase(data_dir, "virovu.tmp");
    remove_work_leftovers(data_dir);
    const int in = ::open(recording_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return OpenProblem::Missing;
    struct stat st {};
    OpenProblem problem = OpenProblem::None;
    if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) > kMaxRecordingBytes)
        problem = OpenProblem::NotARecording;
    size_ = static_cast<std::uint64_t>(st.st_size);
    const mode_t mode = st.st_mode & 07777;
    if (problem == OpenProblem::None && !make_backup(in, size_, mode, backup_))
        problem = OpenProblem::BackupFailed;
    if (problem == OpenProblem::None) {
        // An empty recording is refused after its backup, as it always was.
        if (size_ == 0) problem = OpenProblem::Empty;
        else {
            work_ = copy_to_new_file(in, size_, mode, data_dir + "/" + kWorkPrefix + "XXXXXX");
            if (work_.empty()) problem = OpenProblem::BackupFailed;
        }
        open_ = true; // the backup exists: discard() removes it
    }
    ::close(in);
    if (problem != OpenProblem::None && open_) discard();
    return problem;
}

bool RunCopy::commit() {
    if (!open_) return false;
    if (::rename(work_.c_str(), recording_.c_str()) != 0) {
        discard();
        return false;
    }
    sync_directory(data_dir_);
    ::unlink(backup_.c_str());
    open_ = false;
    return true;
}

void RunCopy::discard() {
    if (!work_.empty()) ::unlink(work_.c_str());
    ::unlink(backup_.c_str());
    open_ = false;
}

std::string kept_side_file(const std::string& path) {
    return path + ".prev";
}

SideFiles::SideFiles(const std::string& data_dir, const std::string& program_dir) {
    for (const char* name : {"forms.mem", "reprf.qrs", "qforms.tmp"})
        files_.push_back({plat::resolve_nocase(data_dir, name), {}, false});
    for (const char* name : {"FORMS.QRS", "REPR.QRS"})
        files_.push_back({plat::resolve_nocase(program_dir, name), {}, false});
    for (File& f : files_)
        f.kept = kept_side_file(f.path);
}

SideFiles::~SideFiles() {
    if (open_) restore();
}

void SideFiles::keep() {
    for (File& f : files_) {
        // A kept name left by a killed run: that run never replaced the
        // recording, so the side files it rewrote go back first.
        struct stat st {};
        if (::lstat(f.kept.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::rename(f.kept.c_str(), f.path.c_str());
        ::unlink(f.kept.c_str()); // left when both names were one file (rename did nothing)
        f.existed = ::lstat(f.path.c_str(), &st) == 0;
        f.kept_ok = f.existed && S_ISREG(st.st_mode) && ::link(f.path.c_str(), f.kept.c_str()) == 0;
    }
    open_ = true;
}

void SideFiles::restore() {
    for (const File& f : files_) {
        if (f.kept_ok) {
            // A file the run did not rewrite is still one inode under both
            // names, and rename() then does nothing: the second name goes.
            ::rename(f.kept.c_str(), f.path.c_str());
            ::unlink(f.kept.c_str());
        } else if (!f.existed)
            ::unlink(f.path.c_str()); // written by this run only
    }
    open_ = false;
}

void SideFiles::drop() {
    for (const File& f : files_)
        if (f.kept_ok) ::unlink(f.kept.c_str());
    open_ = false;
}

} // namespace beatproc
