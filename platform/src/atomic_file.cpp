#include "platform/atomic_file.h"

#include "fs_util.h"
#include "platform/temp_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace plat {

bool AtomicFileWriter::open(const std::string& path) {
    abandon();
    if (path.empty() || path.back() == '/') {
        errno = EINVAL;
        return false;
    }
    // Created with O_EXCL (a name someone planted is never reused) and
    // locked while open: remove_stale_temp_files tells it from a dead
    // writer's leftover.
    remove_stale_temp_files_of(path);
    TempFile t = create_temp_file(path + ".tmp");
    if (t.fd < 0) return false;
    fd_ = t.fd;
    path_ = path;
    temp_ = std::move(t.path);
    return true;
}

bool AtomicFileWriter::write(std::span<const std::uint8_t> bytes) {
    if (fd_ < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::commit() {
    if (fd_ < 0) return false;
    // Renamed while still open and locked, so that no sweeper of dead
    // writers' files takes it between the close and the rename.
    const bool ok = ::fsync(fd_) == 0 && ::rename(temp_.c_str(), path_.c_str()) == 0;
    if (!ok) ::unlink(temp_.c_str());
    ::close(fd_);
    fd_ = -1;
    temp_.clear();
    if (!ok) return false;
    detail::fsync_directory_of(path_);
    return true;
}

void AtomicFileWriter::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

} // namespace plat
