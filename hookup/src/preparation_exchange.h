#pragma once
// The worker's side of the preparation: presence search, patient write and
// read-back, then the monitoring loop (status, live ECG, patient area, start)
// until the recorder acknowledges the start. It reports by messages that
// carry their answer with them; the window asks for the next status or ECG
// answer through the hand-shake flags once it has used the previous one.
#include "answers.h"
#include "link/frames.h"
#include "link/port.h"
#include "patient_frame.h"

#include <atomic>
#include <cstdint>
#include <functional>

namespace hookup {

// Message codes, as the window reads them.
namespace code {
inline constexpr int kLinkRestored = 0;
inline constexpr int kCommError = 1;
inline constexpr int kStatus = 2;
inline constexpr int kLiveEcg = 3;
inline constexpr int kStarted = 4;
inline constexpr int kInitialising = 5;
// Ours: the line stayed dead past its limit (ExchangeLimits) and the worker
// has ended; the program says "Communication error!" and ends.
inline constexpr int kLinkDead = 6;
inline constexpr int kIdentity = 10;
inline constexpr int kAreaEmpty = 1000;
inline constexpr int kAreaPatient = 1001;
} // namespace code

struct WorkerMessage {
    int code = 0;
    RecorderStatus status;   // kStatus
    LiveEcgBlock ecg;        // kLiveEcg
    PatientIdentity patient; // kIdentity, kAreaPatient
    std::int64_t posted_ns = 0; // steady clock when the answer was complete
};

class WorkerReporter {
  public:
    virtual ~WorkerReporter() = default;
    virtual void post(const WorkerMessage& message) = 0;
};

// Plain flags between the window and the worker. `stop` is ours: it lets the
// program end the worker before the port goes away.
struct Handshake {
    std::atomic<bool> status_wanted{true};
    std::atomic<bool> ecg_wanted{true};
    std::atomic<bool> start_wanted{false};
    std::atomic<bool> stop{false};
};

struct ExchangeClock {
    std::function<void(int)> sleep_ms;           // real sleep when empty
    std::function<std::int64_t()> now_ms;        // steady clock when empty
};

// How long the worker goes on without the answers it needs before it gives
// the line up (kLinkDead), so that a silent, vanished or garbling recorder
// never keeps the program waiting without end. Milliseconds on the
// exchange's clock (a virtual one in the tests).
struct ExchangeLimits {
    int presence_ms = 60000;      // searching: no valid status answer at all
    int patient_write_ms = 20000; // the patient frame never acknowledged
    int silence_ms = 30000;       // monitoring: no whole answer of any kind
    int start_ms = 10000;         // the start asked for and never acknowledged
};

enum class BringUp { ok, port_failed, adapter_failed };

// Opens "COM<index + 1>" and connects the adapter (two attempts); the port
// is closed again when the adapter does not answer.
BringUp bring_up_link(irlink::LinkPort& port, int com_index, const ExchangeClock& clock);

class PreparationExchange {
  public:
    PreparationExchange(irlink::LinkPort& port, const PatientFrame& patient, Handshake& flags,
                        WorkerReporter& reporter, ExchangeClock clock = {},
                        ExchangeLimits limits = {});

    // The whole worker; returns when the start was acknowledged (true), or
    // `stop` was set or the line was given up (false; gave_up() tells).
    bool run();
    bool gave_up() const { return gave_up_; }

  private:
    bool presence();
    bool write_patient();
    void read_back();
    bool monitor();
    void poll_status();
    void poll_live_ecg();
    void poll_patient_area();
    bool try_start();
    void answer_arrived();
    void answer_missing(int wait_ms);
    bool past(std::int64_t since, int limit_ms);
    void give_up();

    void send(const irlink::Bytes& frame, bool pause = true);
    std::size_t read(std::size_t count, std::size_t at = 0);
    std::span<const std::uint8_t> got(std::size_t count) const;
    void sleep(int ms);
    std::int64_t now() const;
    bool stopping() const { return flags_.stop.load(); }
    void post(int code);
    void deliver(WorkerMessage message);

    irlink::LinkPort& port_;
    PatientFrame patient_;
    Handshake& flags_;
    WorkerReporter& reporter_;
    ExchangeClock clock_;
    ExchangeLimits limits_;
    bool error_shown_ = false;
    bool gave_up_ = false;
    std::int64_t last_answer_ms_ = 0;   // monitoring: the last whole answer
    std::int64_t start_asked_ms_ = -1;  // the first start of the current request
    std::array<std::uint8_t, 64> answer_{};
};

} // namespace hookup
