#include "file_io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wfdb::detail {

namespace {
// 24 hours of 16 signals at 1000 Hz in format 16 is 2.8 GB; nothing we read
// is near 4 GiB, and /dev/zero or a sparse file must not be read whole.
constexpr off_t kMaxFileBytes = off_t{4} << 30;

Status errno_failure(const std::string& what) {
    return Status::failure(what + ": " + std::strerror(errno));
}
} // namespace

Status read_file(const std::string& path, const std::string& what, std::vector<std::uint8_t>& out) {
    out.clear();
    // O_NONBLOCK: a FIFO in the record's place must not hang the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return errno_failure(what);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes) {
        ::close(fd);
        return Status::failure(what + ": " +
                               (S_ISREG(st.st_mode) ? "larger than a record can be"
                                                    : "not a regular file"));
    }
    out.reserve(static_cast<std::size_t>(st.st_size));
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const Status s = errno_failure(what);
            ::close(fd);
            return s;
        }
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
    }
    ::close(fd);
    return Status::success();
}

Status write_file_atomic(const std::string& path, const std::string& what,
                         std::span<const std::uint8_t> bytes) {
    // A new name of our own (never an existing file or a planted link).
    std::string temp = path + ".tmpXXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return errno_failure(what);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const Status s = errno_failure(what);
            ::close(fd);
            ::unlink(temp.c_str());
            return s;
        }
        done += static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const Status sync_status = synced ? Status::success() : errno_failure(what);
    if (::close(fd) != 0 || !synced) {
        const Status s = synced ? errno_failure(what) : sync_status;
        ::unlink(temp.c_str());
        return s;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const Status s = errno_failure(what);
        ::unlink(temp.c_str());
        return s;
    }
    return Status::success();
}

std::string join_path(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

} // namespace wfdb::detail
