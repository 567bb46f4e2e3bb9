// Single instance: two flock'ed lock files and a POSIX shared-memory record.
#include "platform/single_instance.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace plat {
namespace {

std::string os_name(const std::string& name) {
    std::string out = name;
    for (char& c : out) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!ok) c = '_';
    }
    return out;
}

int open_lock_file(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

bool lock(int fd, int operation) {
    for (;;) {
        if (::flock(fd, operation) == 0) return true;
        if (errno != EINTR) return false;
    }
}

// Creates (or takes over) the record and clears it: a record left by a
// crashed instance must not name a dead handle.
// A record is trusted only when it is this user's and nobody else's: one that
// another user made (and may read or write) would hand them the window handle.
bool record_is_private(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

int create_record(const std::string& shm_name) {
    const int fd = ::shm_open(shm_name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    if (!record_is_private(fd)) {
        ::close(fd);
        return -1;
    }
    static const char zeros[kInstanceRecordSize] = {};
    if (::ftruncate(fd, kInstanceRecordSize) != 0 ||
        ::pwrite(fd, zeros, sizeof zeros, 0) != static_cast<ssize_t>(sizeof zeros)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Bytes 0-3 of the record through a read-only mapping, 0 when unavailable.
BusHandle read_record_handle(const std::string& shm_name) {
    const int fd = ::shm_open(shm_name.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) return 0;
    BusHandle h = 0;
    if (!record_is_private(fd)) {
        ::close(fd);
        return 0;
    }
    void* map = ::mmap(nullptr, kInstanceRecordSize, PROT_READ, MAP_SHARED, fd, 0);
    if (map != MAP_FAILED) {
        std::memcpy(&h, map, sizeof h);
        ::munmap(map, kInstanceRecordSize);
    }
    ::close(fd);
    return h;
}

// How long a start waits for an unreachable first instance to end: 2 s.
constexpr int kEndingRetries = 100;
constexpr useconds_t kEndingRetryUs = 20000;

} // namespace

// The record belongs to the bus directory whose handles it names: two
// sessions with different HOLTER_BUS_DIR never see each other's.
std::string SingleInstance::record_object_name(const std::string& bus_dir,
                                               const std::string& record_name) {
    char key[24];
    std::snprintf(key, sizeof key, "%016zx", std::hash<std::string>{}(bus_dir));
    return "/holter-" + std::to_string(::getuid()) + "-" + key + "-" + os_name(record_name);
}

SingleInstance SingleInstance::start(const std::string& mutex_name,
                                     const std::string& record_name) {
    SingleInstance inst;
    const std::string dir = bus_directory();
    if (dir.empty()) return inst;
    const std::string base = dir + "/" + os_name(mutex_name);
    inst.record_shm_name_ = record_object_name(dir, record_name);
    inst.mutex_fd_ = open_lock_file(base + ".lock");
    inst.alive_fd_ = open_lock_file(base + ".alive");
    if (inst.mutex_fd_ < 0 || inst.alive_fd_ < 0 || !lock(inst.mutex_fd_, LOCK_EX)) {
        inst.release();
        return inst;
    }
    // Holding the mutex: no other instance is starting. If the alive lock is
    // free, nobody runs (a crashed instance's lock went with its process).
    for (int attempt = 0; !lock(inst.alive_fd_, LOCK_EX | LOCK_NB); ++attempt) {
        if (errno != EWOULDBLOCK) {
            inst.release();
            return inst;
        }
        inst.other_handle_ = read_record_handle(inst.record_shm_name_);
        if (inst.other_handle_ == 0) {
            inst.role_ = Role::Other;
            inst.release();
            return inst;
        }
        if (bus_post(inst.other_handle_, kMsgActivateInstance, 0, 0)) {
            inst.role_ = Role::Activated;
            inst.release();
            return inst;
        }
        // The first instance is ending (its endpoint is gone): look again
        // shortly; it is either gone, so this one becomes first, or it stays
        // unreachable and this start gives up.
        if (attempt == kEndingRetries) {
            inst.role_ = Role::Other;
            inst.release();
            return inst;
        }
        ::usleep(kEndingRetryUs);
    }
    inst.record_fd_ = create_record(inst.record_shm_name_);
    if (inst.record_fd_ < 0) {
        inst.release();
        return inst;
    }
    inst.other_handle_ = 0;
    inst.role_ = Role::First;
    return inst;
}

SingleInstance::SingleInstance(SingleInstance&& other) noexcept
    : role_(std::exchange(other.role_, Role::Failed)),
      other_handle_(std::exchange(other.other_handle_, 0)),
      mutex_fd_(std::exchange(other.mutex_fd_, -1)), alive_fd_(std::exchange(other.alive_fd_, -1)),
      record_fd_(std::exchange(other.record_fd_, -1)),
      record_shm_name_(std::move(other.record_shm_name_)) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        release();
        role_ = std::exchange(other.role_, Role::Failed);
        other_handle_ = std::exchange(other.other_handle_, 0);
        mutex_fd_ = std::exchange(other.mutex_fd_, -1);
        alive_fd_ = std::exchange(other.alive_fd_, -1);
        record_fd_ = std::exchange(other.record_fd_, -1);
        record_shm_name_ = std::move(other.record_shm_name_);
    }
    return *this;
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    // Still holding the alive lock: no later instance can have recreated the
    // record yet, so removing it here cannot hit a successor's record.
    if (record_fd_ >= 0) {
        ::shm_unlink(record_shm_name_.c_str());
        ::close(record_fd_);
        record_fd_ = -1;
    }
    for (int* fd : {&mutex_fd_, &alive_fd_}) {
        if (*fd >= 0) ::close(*fd); // closing drops the flock
        *fd = -1;
    }
}

bool SingleInstance::publish_handle(BusHandle handle) {
    if (role_ != Role::First || record_fd_ < 0) return false;
    void* map =
        ::mmap(nullptr, kInstanceRecordSize, PROT_READ | PROT_WRITE, MAP_SHARED, record_fd_, 0);
    if (map == MAP_FAILED) return false;
    std::memcpy(map, &handle, sizeof handle);
    ::munmap(map, kInstanceRecordSize);
    return true;
}

void SingleInstance::ready() {
    if (role_ == Role::First && mutex_fd_ >= 0) {
        ::close(mutex_fd_);
        mutex_fd_ = -1;
    }
}

} // namespace plat
