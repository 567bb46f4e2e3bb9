// File-system services: program directory, case-blind names, free space,
// the write probe and atomic writes.
#include "platform/files.h"

#include "fs_util.h"
#include "platform/temp_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace plat {

std::string program_directory() {
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "./";
    const std::string exe(buf, static_cast<std::size_t>(n));
    const auto slash = exe.rfind('/');
    return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

namespace {

std::string join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `component` without regard to case;
// the exact spelling wins, then the first match in byte order. "" if none.
std::string find_entry_nocase(const std::string& dir, const std::string& component) {
    if (exists(join(dir, component))) return component;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return {};
    std::vector<std::string> matches;
    while (const dirent* e = ::readdir(d)) {
        const std::string entry = e->d_name;
        if (detail::equal_nocase(entry, component)) matches.push_back(entry);
    }
    ::closedir(d);
    if (matches.empty()) return {};
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::string resolve_nocase(const std::string& dir, const std::string& name) {
    // Walk `name` one component at a time; once a component is missing the
    // rest keeps the writer's spelling.
    std::string path = dir.empty() && !name.empty() && name[0] == '/' ? "/" : dir;
    std::size_t start = 0;
    bool found = true;
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        std::string component = name.substr(start, end - start);
        if (found && !component.empty() && component != "." && component != "..") {
            const std::string actual = find_entry_nocase(path, component);
            if (actual.empty())
                found = false;
            else
                component = actual;
        }
        path = component.empty() && end < name.size() ? path : join(path, component);
        if (end == name.size()) break;
        start = end + 1;
    }
    return path;
}

std::optional<std::uint64_t> free_bytes(const std::string& dir) {
    struct statvfs vfs {};
    if (::statvfs(dir.c_str(), &vfs) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(vfs.f_bavail) * static_cast<std::uint64_t>(vfs.f_frsize);
}

bool probe_writable(const std::string& dir) {
    std::string probe = join(dir, "xxxxxxxx.xxx");
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) {
        // Never delete a file of that name that someone else made: probe
        // with a unique name instead.
        probe = join(dir, "xxxxxxxx.XXXXXX");
        fd = ::mkostemp(probe.data(), O_CLOEXEC);
    }
    if (fd < 0) return false;
    ::close(fd);
    return ::unlink(probe.c_str()) == 0;
}

namespace {

bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The mode a new file gets: the target's when it exists, else 0666 & ~umask.
mode_t mode_for(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void keep_new_files_private() {
    ::umask(077);
}

std::string user_data_home() {
    std::string dir = detail::env_or_empty("XDG_DATA_HOME");
    if (dir.empty() || dir.front() != '/') {
        const std::string home = detail::env_or_empty("HOME");
        if (home.empty()) return {};
        dir = home + "/.local/share";
    }
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

namespace {

bool write_atomic_with_mode(const std::string& path, const std::string& data, mode_t mode) {
    if (path.empty() || path.back() == '/') return false;
    remove_stale_temp_files_of(path);
    TempFile t = create_temp_file(path + ".tmp");
    if (t.fd < 0) return false;
    const bool ok = ::fchmod(t.fd, mode) == 0 && write_all(t.fd, data) && ::fsync(t.fd) == 0 &&
                    ::rename(t.path.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(t.path.c_str());
    ::close(t.fd);
    if (!ok) return false;
    detail::fsync_directory_of(path);
    return true;
}

} // namespace

bool write_file_atomic(const std::string& path, const std::string& data) {
    return write_atomic_with_mode(path, data, mode_for(path));
}

bool write_new_file_atomic(const std::string& path, const std::string& data) {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return write_atomic_with_mode(path, data, 0666 & ~mask);
}

} // namespace plat
