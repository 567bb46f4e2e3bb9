// The message bus: Unix datagram sockets in a per-user directory.
#include "platform/message_bus.h"

#include "fs_util.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <poll.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace plat {
namespace {

// One datagram on the wire (host byte order: sender and receiver share the
// machine). The magic word rejects stray datagrams.
struct Wire {
    std::uint32_t magic;
    std::uint32_t message;
    std::uint32_t wparam;
    std::int32_t lparam;
    std::int32_t sender;
};
constexpr std::uint32_t kWireMagic = 0x53554248; // "HBUS"

// Handles are drawn at random from [kFirstHandle, 2^31 - 1]; small numbers
// stay free so that a handle is never mistaken for 0, 1 or HWND_BROADCAST.
constexpr std::uint32_t kFirstHandle = 0x10000;

// Ensures `dir` exists as a directory of this user that nobody else can
// enter (mode 0700). Refuses symbolic links and other users' directories.
bool ensure_private_directory(const std::string& dir) {
    if (!detail::make_dirs(dir, 0700)) return false;
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 077) == 0 || ::chmod(dir.c_str(), 0700) == 0;
}

bool make_address(const std::string& path, sockaddr_un& addr) {
    if (path.size() >= sizeof addr.sun_path) return false;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    return true;
}

std::string endpoint_path(const std::string& dir, BusHandle h) {
    return dir + "/" + std::to_string(h);
}

// The handle a bus-directory entry names, or 0 when it names none.
BusHandle handle_of_entry(const char* name) {
    if (*name < '1' || *name > '9') return 0;
    long long v = 0;
    for (const char* p = name; *p; ++p) {
        if (*p < '0' || *p > '9' || v > 0x7FFFFFFF) return 0;
        v = v * 10 + (*p - '0');
    }
    return v <= 0x7FFFFFFF ? static_cast<BusHandle>(v) : 0;
}

BusHandle random_handle() {
    std::uint32_t r = 0;
    if (::getrandom(&r, sizeof r, 0) != sizeof r) r = static_cast<std::uint32_t>(::getpid()) << 8;
    r &= 0x7FFFFFFF;
    return static_cast<BusHandle>(r < kFirstHandle ? r + kFirstHandle : r);
}

enum class SendResult { Delivered, Dead, Failed };

// Waits up to kBusFullQueueWaitMs for room in the peer's queue.
bool send_waiting_for_room(int fd, const Wire& wire) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusFullQueueWaitMs);
    for (;;) {
        if (::send(fd, &wire, sizeof wire, MSG_DONTWAIT | MSG_NOSIGNAL) == sizeof wire) return true;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, static_cast<int>(left.count()));
    }
}

SendResult send_to(const std::string& dir, BusHandle to, const Wire& wire) {
    sockaddr_un addr{};
    if (to <= 0 || !make_address(endpoint_path(dir, to), addr)) return SendResult::Failed;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return SendResult::Failed;
    SendResult result = SendResult::Failed;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        // ECONNREFUSED: the file is there but nobody is bound to it any more.
        if (errno == ECONNREFUSED) result = SendResult::Dead;
    } else if (send_waiting_for_room(fd, wire)) {
        result = SendResult::Delivered;
    } else if (errno == ECONNREFUSED) {
        result = SendResult::Dead;
    }
    ::close(fd);
    if (result == SendResult::Dead) ::unlink(addr.sun_path);
    return result;
}

bool post_from(BusHandle sender, BusHandle to, std::uint32_t message, std::uint32_t wparam,
               std::int32_t lparam) {
    const std::string dir = bus_directory();
    if (dir.empty()) return false;
    const Wire wire{kWireMagic, message, wparam, lparam, sender};
    return send_to(dir, to, wire) == SendResult::Delivered;
}

int broadcast_from(BusHandle sender, std::uint32_t message, std::uint32_t wparam,
                   std::int32_t lparam) {
    const std::string dir = bus_directory();
    if (dir.empty()) return 0;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    const Wire wire{kWireMagic, message, wparam, lparam, sender};
    int delivered = 0;
    while (const dirent* e = ::readdir(d)) {
        const BusHandle h = handle_of_entry(e->d_name);
        if (h != 0 && send_to(dir, h, wire) == SendResult::Delivered) ++delivered;
    }
    ::closedir(d);
    return delivered;
}

enum class ReadStatus { Message, Rejected, Empty, Error };

// Reads one datagram without waiting. A datagram that is not a well-formed
// message of this user is Rejected (the caller reads on).
ReadStatus read_one(int fd, BusMessage& out) {
    Wire wire{};
    iovec iov{&wire, sizeof wire};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
    msghdr msg{};
    msg.msg_iov = &iov;
    msg.msg_iovlen = 1;
    msg.msg_control = control;
    msg.msg_controllen = sizeof control;
    const ssize_t n = ::recvmsg(fd, &msg, MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
    if (n < 0) {
        if (errno == EAGAIN || errno == EWOULDBLOCK) return ReadStatus::Empty;
        return errno == EINTR ? ReadStatus::Rejected : ReadStatus::Error;
    }
    if (n != sizeof wire || (msg.msg_flags & (MSG_TRUNC | MSG_CTRUNC)) || wire.magic != kWireMagic)
        return ReadStatus::Rejected;
    const cmsghdr* c = CMSG_FIRSTHDR(&msg);
    if (!c || c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_CREDENTIALS)
        return ReadStatus::Rejected;
    ucred cred{};
    std::memcpy(&cred, CMSG_DATA(c), sizeof cred);
    if (cred.uid != ::getuid()) return ReadStatus::Rejected; // another user's message
    out = BusMessage{wire.message, wire.wparam, wire.lparam, wire.sender};
    return ReadStatus::Message;
}

} // namespace

int remove_dead_endpoints() {
    const std::string dir = bus_directory();
    if (dir.empty()) return 0;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return 0;
    int removed = 0;
    while (const dirent* e = ::readdir(d)) {
        if (handle_of_entry(e->d_name) == 0) continue;
        sockaddr_un addr{};
        if (!make_address(endpoint_path(dir, handle_of_entry(e->d_name)), addr)) continue;
        struct stat st {};
        if (::lstat(addr.sun_path, &st) != 0 || !S_ISSOCK(st.st_mode)) continue;
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0) break;
        // ECONNREFUSED: the socket file is there but nobody is bound to it
        // (its program was killed); a living endpoint accepts the connect.
        const bool dead = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 &&
                          errno == ECONNREFUSED;
        ::close(fd);
        if (dead && ::unlink(addr.sun_path) == 0) ++removed;
    }
    ::closedir(d);
    return removed;
}

std::string bus_directory_location() {
    std::string dir = detail::env_or_empty("HOLTER_BUS_DIR");
    if (dir.empty()) {
        const std::string runtime = detail::env_or_empty("XDG_RUNTIME_DIR");
        dir = !runtime.empty() ? runtime + "/holter-bus"
                               : "/tmp/holter-bus-" + std::to_string(::getuid());
    }
    return dir;
}

std::string bus_directory() {
    const std::string dir = bus_directory_location();
    return ensure_private_directory(dir) ? dir : std::string();
}

std::optional<BusEndpoint> BusEndpoint::open() {
    const std::string dir = bus_directory();
    if (dir.empty()) return std::nullopt;
    const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    const int on = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_PASSCRED, &on, sizeof on) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    // A taken handle (live or a crashed process's file) is skipped, never
    // unlinked here: only a failed post proves an endpoint dead.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const BusHandle h = random_handle();
        const std::string path = endpoint_path(dir, h);
        sockaddr_un addr{};
        if (!make_address(path, addr)) break;
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
            return BusEndpoint(fd, h, path);
        if (errno != EADDRINUSE) break;
    }
    ::close(fd);
    return std::nullopt;
}

BusEndpoint::BusEndpoint(int fd, BusHandle handle, std::string path)
    : fd_(fd), handle_(handle), path_(std::move(path)) {}

BusEndpoint::BusEndpoint(BusEndpoint&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), handle_(std::exchange(other.handle_, 0)),
      path_(std::move(other.path_)) {
    other.path_.clear();
}

BusEndpoint& BusEndpoint::operator=(BusEndpoint&& other) noexcept {
    if (this != &other) {
        close_now();
        fd_ = std::exchange(other.fd_, -1);
        handle_ = std::exchange(other.handle_, 0);
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

BusEndpoint::~BusEndpoint() {
    close_now();
}

void BusEndpoint::close_now() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
    handle_ = 0;
}

std::optional<BusMessage> BusEndpoint::receive(int timeout_ms) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(timeout_ms < 0 ? 0 : timeout_ms);
    for (;;) {
        BusMessage m;
        const ReadStatus status = read_one(fd_, m);
        if (status == ReadStatus::Message) return m;
        if (status == ReadStatus::Error) return std::nullopt;
        if (status == ReadStatus::Rejected) continue; // look at the next one
        int wait_ms = -1;
        if (timeout_ms >= 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
            if (left.count() <= 0) return std::nullopt;
            wait_ms = static_cast<int>(left.count());
        }
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, wait_ms) < 0 && errno != EINTR) return std::nullopt;
    }
}

bool BusEndpoint::post(BusHandle to, std::uint32_t message, std::uint32_t wparam,
                       std::int32_t lparam) const {
    return post_from(handle_, to, message, wparam, lparam);
}

int BusEndpoint::broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) const {
    return broadcast_from(handle_, message, wparam, lparam);
}

bool bus_post(BusHandle to, std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) {
    return post_from(0, to, message, wparam, lparam);
}

int bus_broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) {
    return broadcast_from(0, message, wparam, lparam);
}

} // namespace plat
