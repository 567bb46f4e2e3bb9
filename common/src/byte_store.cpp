#include "common/byte_store.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rec {

namespace {
// A recording addresses at most 16 MiB (u24 offsets); refuse to grow far beyond.
constexpr std::uint64_t kMaxMemoryBytes = std::uint64_t{1} << 31;
} // namespace

bool MemoryStore::read_at(std::uint64_t offset, std::span<std::uint8_t> dst) const {
    if (offset > bytes_.size() || dst.size() > bytes_.size() - offset) return false;
    if (!dst.empty()) std::memcpy(dst.data(), bytes_.data() + offset, dst.size());
    return true;
}

bool MemoryStore::write_at(std::uint64_t offset, std::span<const std::uint8_t> src) {
    if (!writable_) return false;
    if (offset > kMaxMemoryBytes || src.size() > kMaxMemoryBytes - offset) return false;
    if (offset + src.size() > bytes_.size()) bytes_.resize(offset + src.size(), 0);
    if (!src.empty()) std::memcpy(bytes_.data() + offset, src.data(), src.size());
    return true;
}

std::unique_ptr<FileStore> FileStore::open(const std::string& path, bool writable) {
    // O_NONBLOCK: a FIFO in the recording's place must not hang the open;
    // only a regular file is a recording (a device such as /dev/zero would
    // read as endless zeros).
    const int fd = ::open(path.c_str(), (writable ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::unique_ptr<FileStore>(new FileStore(fd, writable));
}

FileStore::~FileStore() {
    ::close(fd_);
}

std::uint64_t FileStore::size() const {
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || st.st_size < 0) return 0;
    return static_cast<std::uint64_t>(st.st_size);
}

bool FileStore::read_at(std::uint64_t offset, std::span<std::uint8_t> dst) const {
    std::size_t done = 0;
    while (done < dst.size()) {
        const ssize_t n =
            ::pread(fd_, dst.data() + done, dst.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // error or end of file
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileStore::write_at(std::uint64_t offset, std::span<const std::uint8_t> src) {
    if (!writable_) return false;
    std::size_t done = 0;
    while (done < src.size()) {
        const ssize_t n =
            ::pwrite(fd_, src.data() + done, src.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool FileStore::sync() {
    return ::fsync(fd_) == 0;
}

} // namespace rec
