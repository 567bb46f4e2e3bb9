#pragma once
// Window messages between processes: our stand-in for window handles,
// PostMessage and SendMessage(HWND_BROADCAST).
//
// Every top-level window that can receive messages owns a BusEndpoint: a Unix
// datagram socket bound in the per-user bus directory under the name of its
// handle. The handle is a positive 32-bit number; it travels on a command line
// as "%d" and names the endpoint for bus_post().
//
// Bus directory: $HOLTER_BUS_DIR when set (tests), else
// $XDG_RUNTIME_DIR/holter-bus, else /tmp/holter-bus-<uid>. It is created with
// mode 0700 and must belong to the user. The receiver also checks the sender's
// uid on every datagram (SCM_CREDENTIALS) and drops messages of other users.
//
// A message is (message number, wParam, lParam), 32 bits each, lParam signed.
// Posting never waits for the receiver to handle the message. A post to an
// endpoint whose process has ended fails at once (and removes the dead
// endpoint's socket file). When the receiver's queue is full (the kernel
// queues few datagrams per socket) the sender waits up to
// kBusFullQueueWaitMs for room, then reports failure.
#include <cstdint>
#include <optional>
#include <string>

namespace plat {

using BusHandle = std::int32_t; // positive; 0 = no endpoint

struct BusMessage {
    std::uint32_t message = 0;
    std::uint32_t wparam = 0;
    std::int32_t lparam = 0;
    BusHandle sender = 0; // the posting endpoint, 0 when posted without one
};

// Message numbers the programs exchange (Windows numbering).
inline constexpr std::uint32_t kWmCommand = 0x0111;            // WM_COMMAND
inline constexpr std::uint32_t kMsgCompanionFinished = 0x0221; // end of a companion
inline constexpr std::uint32_t kMsgMainWindowGone = 0x0222;    // Virovu's window destroyed

inline constexpr int kBusFullQueueWaitMs = 2000;

// The bus directory (see above), created if missing; "" when it cannot be
// created or is not safe (not a directory, or another user's).
std::string bus_directory();

// Where the bus directory is (or would be), whether or not it can be used:
// for the message that says why it cannot.
std::string bus_directory_location();

// Removes the endpoints of the bus directory that nobody is bound to any
// more (their programs were killed: SIGKILL, SIGTERM without a handler); a
// living endpoint is never touched. Returns how many went.
int remove_dead_endpoints();

class BusEndpoint {
  public:
    // A new endpoint with a fresh handle, or nothing when the bus directory or
    // the socket cannot be set up.
    static std::optional<BusEndpoint> open();

    BusEndpoint(BusEndpoint&& other) noexcept;
    BusEndpoint& operator=(BusEndpoint&& other) noexcept;
    BusEndpoint(const BusEndpoint&) = delete;
    BusEndpoint& operator=(const BusEndpoint&) = delete;
    ~BusEndpoint(); // closes the socket and removes its file

    BusHandle handle() const { return handle_; }
    // Readable when a message may be waiting: for poll() or QSocketNotifier.
    int fd() const { return fd_; }

    // The next message of this user, waiting up to timeout_ms (0: do not
    // wait; negative: wait without limit). Nothing on time-out.
    std::optional<BusMessage> receive(int timeout_ms);

    // Like bus_post() and bus_broadcast(), with this endpoint as the sender.
    bool post(BusHandle to, std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) const;
    int broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam) const;

  private:
    BusEndpoint(int fd, BusHandle handle, std::string path);
    void close_now();

    int fd_ = -1;
    BusHandle handle_ = 0;
    std::string path_;
};

// PostMessage: queue a message for the endpoint `to`. False when `to` is not
// a live endpoint of this user or its queue stayed full.
bool bus_post(BusHandle to, std::uint32_t message, std::uint32_t wparam, std::int32_t lparam);

// SendMessage(HWND_BROADCAST, ...) without the wait: post to every live
// endpoint (the sender's own included); dead endpoints are removed. Returns
// the number of endpoints that took the message.
int bus_broadcast(std::uint32_t message, std::uint32_t wparam, std::int32_t lparam);

} // namespace plat
