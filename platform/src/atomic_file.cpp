#include "platform/atomic_file.h"

#include "fs_util.h"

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
    // mkostemp creates with O_EXCL: a name someone planted is never reused.
    std::string temp = path + ".tmpXXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    fd_ = fd;
    path_ = path;
    temp_ = std::move(temp);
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
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    if (!synced || !closed || ::rename(temp_.c_str(), path_.c_str()) != 0) {
        ::unlink(temp_.c_str());
        temp_.clear();
        return false;
    }
    temp_.clear();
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
