#pragma once
// The single-instance rule of Virovu (the first step of its start-up): the
// instance mutex and the 1024-byte shared record holding the first instance's
// bus handle.
//
// On Linux:
//  - the mutex is a lock file "<mutex name>.lock" in the bus directory
//    (see message_bus.h), held with flock while the first instance starts;
//  - a second lock file "<mutex name>.alive" is held by the first instance for
//    its whole life: it tells a later start that an instance is running;
//  - the record is a POSIX shared-memory object
//    "/holter-<uid>-<key>-<record name>" of kInstanceRecordSize bytes; bytes
//    0-3 hold the first instance's bus handle (host byte order). The key is
//    16 random hex digits kept in "<record name>.key" in the bus directory,
//    so that no other user can know the name and take it first (an object
//    of the name that is not this user's alone is refused, never used).
// Names are made valid for the OS by replacing every character other than
// letters, digits, '.', '-' and '_' with '_'. The kernel frees both locks
// when a process dies, and every new first instance clears the record, so a
// crashed instance blocks no later start. A new first instance also removes
// the bus endpoints that killed programs left (remove_dead_endpoints).
//
// Usage (Virovu):
//   auto inst = plat::SingleInstance::start();      // may wait, see below
//   if (inst.role() != plat::SingleInstance::Role::First) return 0;
//   ... create the main window and its BusEndpoint ...
//   inst.publish_handle(endpoint.handle());
//   ... splash, menus, program lookups ...
//   inst.ready();                                    // step 16
//   ... message loop; on kMsgActivateInstance show the window maximised ...
#include "platform/message_bus.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace plat {

inline constexpr const char* kInstanceMutexName = "Dora Vedirorizi Zezive Mutex V1.01";
inline constexpr const char* kInstanceRecordName = "Dora Vedirorizi Zezive Global Info V1.01";
inline constexpr std::size_t kInstanceRecordSize = 1024;

// The message a second instance posts to the first one's handle (wParam 0,
// lParam 0): "show your main window maximised and bring it to the front".
// Chosen in the WM_APP range (0x8000-0xBFFF), which Windows leaves to
// applications, so it clashes with no system or program message.
inline constexpr std::uint32_t kMsgActivateInstance = 0xBFFE;

class SingleInstance {
  public:
    enum class Role {
        First,     // this process is the first instance and holds the mutex
        Activated, // another instance runs; it was asked to activate itself
        Other,     // another instance runs but could not be reached (no handle yet)
        Failed,    // the lock files or the record could not be set up
    };

    // Takes the instance mutex, waiting without limit while another instance
    // is starting. Then either this process becomes the first instance
    // (keeping the mutex until ready()), or it reads the first instance's
    // handle, posts kMsgActivateInstance to it and releases the mutex. When
    // that post fails because the first instance has just ended, this process
    // becomes the first instance after all.
    static SingleInstance start(const std::string& mutex_name = kInstanceMutexName,
                                const std::string& record_name = kInstanceRecordName);

    // The POSIX shared-memory name of the record `record_name` for this user
    // and the bus directory `bus_dir` (its key made when missing); empty when
    // the key can be neither read nor made.
    static std::string record_object_name(const std::string& bus_dir,
                                          const std::string& record_name);

    SingleInstance(SingleInstance&& other) noexcept;
    SingleInstance& operator=(SingleInstance&& other) noexcept;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    // The first instance removes the record; the kernel frees the locks.
    ~SingleInstance();

    Role role() const { return role_; }
    // Failed: what is wrong, naming the folder, file or object, for the user.
    const std::string& problem() const { return problem_; }
    // The first instance's handle as read from the record (Activated, Other).
    BusHandle other_handle() const { return other_handle_; }

    // First instance: store `handle` in bytes 0-3 of the record.
    bool publish_handle(BusHandle handle);
    // First instance: release the mutex; a waiting start goes on.
    void ready();

  private:
    SingleInstance() = default;
    void release();

    Role role_ = Role::Failed;
    BusHandle other_handle_ = 0;
    int mutex_fd_ = -1;
    int alive_fd_ = -1;
    int record_fd_ = -1;
    std::string record_shm_name_;
    std::string problem_;
};

} // namespace plat
