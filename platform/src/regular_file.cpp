// Non-blocking, checked opening and reading of named files.
#include "platform/regular_file.h"

#include "platform/ui_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

RegularFileOpen open_regular_file(const std::string& path, std::uint64_t max_bytes) {
    RegularFileOpen r;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer that may never come.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        r.status = errno == ENOENT || errno == ENOTDIR ? RegularFileStatus::missing
                                                       : RegularFileStatus::unreadable;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = RegularFileStatus::unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = RegularFileStatus::not_regular;
    } else if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        r.status = RegularFileStatus::too_large;
    } else {
        // A regular file never blocks; plain reads from here on.
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        r.fd = fd;
        r.size = static_cast<std::uint64_t>(st.st_size);
        r.status = RegularFileStatus::ok;
        return r;
    }
    ::close(fd);
    return r;
}

RegularFileRead read_regular_file(const std::string& path, std::uint64_t max_bytes) {
    RegularFileRead r;
    const RegularFileOpen f = open_regular_file(path, max_bytes);
    r.status = f.status;
    r.opened = f.fd >= 0 || f.status == RegularFileStatus::not_regular ||
               f.status == RegularFileStatus::too_large;
    if (f.fd < 0) return r;
    r.bytes.reserve(static_cast<std::size_t>(f.size));
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.status = RegularFileStatus::unreadable;
            break;
        }
        if (n == 0) break;
        r.bytes.append(buf, static_cast<std::size_t>(n));
        if (r.bytes.size() > max_bytes) { // grew while being read
            r.status = RegularFileStatus::too_large;
            break;
        }
    }
    ::close(f.fd);
    if (r.status != RegularFileStatus::ok) r.bytes.clear();
    return r;
}

std::string regular_file_problem(RegularFileStatus status, std::uint64_t max_bytes) {
    switch (status) {
    case RegularFileStatus::ok: return {};
    case RegularFileStatus::missing: return ui::text(UI_TEXT("Files", "does not exist"));
    case RegularFileStatus::not_regular:
        return ui::text(UI_TEXT("Files", "is not a regular file (a folder, a pipe or a device)"));
    case RegularFileStatus::too_large:
        return ui::format(UI_TEXT("Files", "is larger than such a file can be (%llu bytes)"),
                          static_cast<unsigned long long>(max_bytes));
    case RegularFileStatus::unreadable: return ui::text(UI_TEXT("Files", "cannot be read"));
    }
    return {};
}

} // namespace plat
