// Unique, locked temporary files and the removal of dead writers' leftovers.
#include "platform/temp_file.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

constexpr std::size_t kUniqueChars = 6; // mkostemp's XXXXXX

bool unique_tail(const std::string& name, std::size_t start) {
    if (name.size() != start + kUniqueChars) return false;
    for (std::size_t i = start; i < name.size(); ++i) {
        const char c = name[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!ok) return false;
    }
    return true;
}

} // namespace

TempFile create_temp_file(const std::string& prefix) {
    TempFile t;
    std::string path = prefix + "XXXXXX";
    // mkostemp: O_CREAT|O_EXCL, mode 0600.
    const int fd = ::mkostemp(path.data(), O_CLOEXEC);
    if (fd < 0) return t;
    // Never fails on a file of our own just made; a failure only means a
    // sweeper could not tell this file from a dead writer's (the age rule
    // still keeps it).
    ::flock(fd, LOCK_EX | LOCK_NB);
    t.fd = fd;
    t.path = std::move(path);
    return t;
}

int remove_stale_temp_files(const std::string& dir, const std::string& start, int min_age_s) {
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return 0;
    const std::string base = dir.empty() ? std::string() : (dir.back() == '/' ? dir : dir + "/");
    const std::time_t now = std::time(nullptr);
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name.compare(0, start.size(), start) != 0 || !unique_tail(name, start.size())) continue;
        const std::string path = base + name;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
                           now - st.st_mtime >= min_age_s && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        // Unlinked while holding the lock: no writer can take the file back.
        if (stale && ::unlink(path.c_str()) == 0) ++removed;
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}

int remove_stale_temp_files_of(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return remove_stale_temp_files(".", path + ".tmp");
    return remove_stale_temp_files(slash == 0 ? "/" : path.substr(0, slash),
                                   path.substr(slash + 1) + ".tmp");
}

} // namespace plat
