// Single instance: two flock'ed lock files and a POSIX shared-memory record.
#include "platform/single_instance.h"

#include "platform/regular_file.h"
#include "platform/temp_file.h"
#include "platform/ui_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/random.h>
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
        errno = 0; // not a system error: the object is not this user's alone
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

namespace {

constexpr std::size_t kKeyChars = 16;

bool valid_key(const std::string& key) {
    return key.size() == kKeyChars &&
           key.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string read_key(const std::string& path) {
    std::string key = read_regular_file(path, 64).bytes;
    while (!key.empty() && (key.back() == '\n' || key.back() == '\r'))
        key.pop_back();
    return valid_key(key) ? key : std::string();
}

std::string new_key() {
    std::uint64_t r = 0;
    if (::getrandom(&r, sizeof r, 0) != sizeof r) return {};
    char text[kKeyChars + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(r));
    return text;
}

// The record's secret part: 16 random hex digits kept in "<record>.key" in
// the bus directory (this user's alone, checked by bus_directory()), made by
// the first start that needs it. Other users can neither read nor guess it,
// so they cannot make an object of the record's name before this user does.
// Empty when it can be neither read nor made.
std::string record_key(const std::string& bus_dir, const std::string& record_name) {
    const std::string path = bus_dir + "/" + os_name(record_name) + ".key";
    if (std::string key = read_key(path); !key.empty()) return key;
    const std::string key = new_key();
    if (key.empty()) return {};
    // Written whole under a new name, then linked: a start running beside
    // this one reads either no key or the whole of one.
    TempFile t = create_temp_file(path + ".tmp");
    if (t.fd < 0) return {};
    const std::string text = key + "\n";
    const bool written = ::write(t.fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(t.fd);
    if (written && ::link(t.path.c_str(), path.c_str()) != 0 && errno != EEXIST) {
        ::unlink(t.path.c_str());
        return {};
    }
    if (written && read_key(path).empty()) ::rename(t.path.c_str(), path.c_str()); // a damaged key
    ::unlink(t.path.c_str());
    return read_key(path);
}

} // namespace

// The record belongs to the bus directory whose handles it names (two
// sessions with different HOLTER_BUS_DIR never see each other's) and has a
// name only this user can know: uid, then the key kept in the bus directory.
std::string SingleInstance::record_object_name(const std::string& bus_dir,
                                               const std::string& record_name) {
    const std::string key = record_key(bus_dir, record_name);
    if (key.empty()) return {};
    return "/holter-" + std::to_string(::getuid()) + "-" + key + "-" + os_name(record_name);
}

SingleInstance SingleInstance::start(const std::string& mutex_name,
                                     const std::string& record_name) {
    SingleInstance inst;
    const std::string dir = bus_directory();
    if (dir.empty()) {
        inst.problem_ = ui::format(
            UI_TEXT("Instance", "The folder of the programs' messages and instance lock, %s, "
                                "cannot be used (it belongs to another user, others may use it, or "
                                "it cannot be created)."),
            bus_directory_location().c_str());
        return inst;
    }
    const std::string base = dir + "/" + os_name(mutex_name);
    inst.mutex_fd_ = open_lock_file(base + ".lock");
    inst.alive_fd_ = open_lock_file(base + ".alive");
    if (inst.mutex_fd_ < 0 || inst.alive_fd_ < 0 || !lock(inst.mutex_fd_, LOCK_EX)) {
        inst.problem_ = ui::format(
            UI_TEXT("Instance", "The instance lock file %s cannot be made or locked (%s)."),
            (base + (inst.mutex_fd_ < 0 ? ".lock" : ".alive")).c_str(), std::strerror(errno));
        inst.release();
        return inst;
    }
    // Under the mutex: the key is made once, by one start.
    inst.record_shm_name_ = record_object_name(dir, record_name);
    if (inst.record_shm_name_.empty()) {
        inst.problem_ = ui::format(
            UI_TEXT("Instance", "The key of the instance record, %s, cannot be read or made."),
            (dir + "/" + os_name(record_name) + ".key").c_str());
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
    // No instance runs: what a killed one left of its bus endpoints goes.
    remove_dead_endpoints();
    inst.record_fd_ = create_record(inst.record_shm_name_);
    if (inst.record_fd_ < 0) {
        inst.problem_ = ui::format(
            UI_TEXT("Instance", "The shared-memory record of the running instance, /dev/shm%s, "
                                "cannot be used: it belongs to another user or others may use it "
                                "(%s). Remove it, or log in again, before starting again."),
            inst.record_shm_name_.c_str(),
            errno == 0 ? "not private" : std::strerror(errno));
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
      record_shm_name_(std::move(other.record_shm_name_)), problem_(std::move(other.problem_)) {}

SingleInstance& SingleInstance::operator=(SingleInstance&& other) noexcept {
    if (this != &other) {
        release();
        role_ = std::exchange(other.role_, Role::Failed);
        other_handle_ = std::exchange(other.other_handle_, 0);
        mutex_fd_ = std::exchange(other.mutex_fd_, -1);
        alive_fd_ = std::exchange(other.alive_fd_, -1);
        record_fd_ = std::exchange(other.record_fd_, -1);
        record_shm_name_ = std::move(other.record_shm_name_);
        problem_ = std::move(other.problem_);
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
