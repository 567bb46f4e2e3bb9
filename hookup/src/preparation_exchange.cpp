/*
 * Runs the worker's conversation with the recorder over the link port. bring_up_link opens the
 * port and connects the adapter. run() then goes through the presence search, the patient write,
 * the read-back and the monitoring loop, in that order. Each step sends a command frame, reads the
 * answer into the shared answer_ buffer and passes parsed results to the reporter as
 * WorkerMessages. The Handshake flags govern what monitoring asks for: the window sets
 * status_wanted and ecg_wanted when it wants the next answer, start_wanted to start, and stop to
 * end the worker. Waits go through the optional ExchangeClock, and ExchangeLimits bounds each one.
 */
#include "preparation_exchange.h"

#include "link/adapter.h"
#include "link/frames.h"

#include <chrono>
#include <thread>

namespace hookup {

namespace {

constexpr int kCommandPauseMs = 10;
constexpr int kPresenceRetryMs = 300;
constexpr int kPatientWriteRetryMs = 200;
constexpr int kReadBackDelayMs = 2000;
constexpr int kReadBackAttempts = 6;
constexpr int kReadBackPauseMs = 100;
constexpr int kStatusEveryPasses = 20;
constexpr int kAreaEveryMs = 1000;
constexpr int kStatusErrorWaitMs = 500;
constexpr int kEcgErrorWaitMs = 300;
constexpr int kAreaErrorWaitMs = 500;
constexpr int kConnectAttempts = 2;
// A pass that asked nothing (the window has not drawn yet) waits this long,
// so the loop does not spin a core while it waits for the window.
constexpr int kIdlePassMs = 2;

void real_sleep(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

BringUp bring_up_link(irlink::LinkPort& port, int com_index, const ExchangeClock& clock) {
    // Port numbers are 1-based: com_index 0 opens port 1.
    if (!port.open(com_index + 1)) return BringUp::port_failed;
    const auto sleep = clock.sleep_ms ? clock.sleep_ms : real_sleep;
    for (int attempt = 0; attempt < kConnectAttempts; ++attempt)
        if (irlink::connect_adapter_once(port, irlink::kPreparationConnectTiming, sleep))
            return BringUp::ok;
    // After both connect attempts fail, the port is closed, so a failed bring-up never leaves it
    // open.
    port.close();
    return BringUp::adapter_failed;
}

PreparationExchange::PreparationExchange(irlink::LinkPort& port, const PatientFrame& patient,
                                         Handshake& flags, WorkerReporter& reporter,
                                         ExchangeClock clock, ExchangeLimits limits)
    : port_(port), patient_(patient), flags_(flags), reporter_(reporter),
      clock_(std::move(clock)), limits_(limits) {}

void PreparationExchange::sleep(int ms) {
    if (clock_.sleep_ms)
        clock_.sleep_ms(ms);
    else
        real_sleep(ms);
}

std::int64_t PreparationExchange::now() const {
    if (clock_.now_ms) return clock_.now_ms();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PreparationExchange::deliver(WorkerMessage m) {
    // posted_ns always comes from the real steady clock, even when a test clock drives now().
    m.posted_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
    reporter_.post(m);
}

void PreparationExchange::post(int c) {
    WorkerMessage m;
    m.code = c;
    deliver(std::move(m));
}

// Every command frame but the patient frame is followed by a 10 ms pause.
void PreparationExchange::send(const irlink::Bytes& frame, bool pause) {
    // Bytes left from an earlier late or partial answer are dropped before each command, so the
    // read that follows sees only this command's answer.
    port_.purge(plat::SerialPurge::receive);
    port_.write(frame);
    if (pause) sleep(kCommandPauseMs);
}

std::size_t PreparationExchange::read(std::size_t count, std::size_t at) {
    // The at offset lets the ECG body be read in after its head in the same buffer. count plus at
    // must stay within the 64-byte buffer.
    return port_.read(std::span(answer_).subspan(at, count));
}

std::span<const std::uint8_t> PreparationExchange::got(std::size_t count) const {
    // got(read(n)) yields only the bytes that actually arrived, so a short answer reaches its
    // parser short and fails there.
    return std::span(answer_).first(count);
}

bool PreparationExchange::run() {
    // The patient is written only after a valid status answer. read_back() reports nothing on
    // failure, so stop is checked after it, and kLinkRestored is posted before monitoring begins.
    if (!presence()) return false;
    post(code::kInitialising);
    if (!write_patient()) return false;
    read_back();
    if (stopping()) return false;
    post(code::kLinkRestored);
    return monitor();
}

bool PreparationExchange::past(std::int64_t since, int limit_ms) {
    // The comparison is strict. With a limit of 60000, an elapsed time of exactly 60000 ms is not
    // yet past.
    return now() - since > limit_ms;
}

// The line is given up: the communication error shows (once) and the window
// is told that the worker has ended.
void PreparationExchange::give_up() {
    // If the error is already shown, only kLinkDead is posted. gave_up_ lets the caller of run()
    // tell a give-up apart from a stop.
    if (!error_shown_) post(code::kCommError);
    error_shown_ = true;
    gave_up_ = true;
    post(code::kLinkDead);
}

bool PreparationExchange::presence() {
    const std::int64_t since = now();
    while (!stopping()) {
        if (past(since, limits_.presence_ms)) {
            give_up();
            return false;
        }
        send(irlink::rec_status());
        if (const auto s = parse_status(got(read(kStatusAnswerBytes)), false)) {
            WorkerMessage m;
            m.code = code::kStatus;
            m.status = *s;
            // The first status is delivered without the window asking. Clearing the flag makes
            // monitoring wait for the window to ask for the next one.
            flags_.status_wanted = false;
            deliver(m);
            return true;
        }
        sleep(kPresenceRetryMs);
    }
    return false;
}

bool PreparationExchange::write_patient() {
    const irlink::Bytes frame(patient_.begin(), patient_.end());
    const std::int64_t since = now();
    while (!stopping()) {
        if (past(since, limits_.patient_write_ms)) {
            give_up();
            return false;
        }
        // The patient frame is sent without the command pause, and its 3-byte acknowledgement is
        // read directly.
        send(frame, false);
        if (irlink::is_ack(got(read(3)))) return true;
        sleep(kPatientWriteRetryMs);
    }
    return false;
}

void PreparationExchange::read_back() {
    // The read-back waits 2 s, then makes up to 6 attempts 100 ms apart. If none parses, no
    // identity message is posted and monitoring starts anyway.
    sleep(kReadBackDelayMs);
    for (int attempt = 0; attempt < kReadBackAttempts && !stopping(); ++attempt) {
        sleep(kReadBackPauseMs);
        send(irlink::rec_patient_read());
        if (const auto p = parse_patient_read(got(read(kPatientAnswerBytes)))) {
            WorkerMessage m;
            m.code = code::kIdentity;
            m.patient = *p;
            deliver(m);
            return;
        }
    }
}

// A complete answer of any kind ends a shown communication error.
void PreparationExchange::answer_arrived() {
    // The silence limit in monitor() counts from this time.
    last_answer_ms_ = now();
    if (!error_shown_) return;
    error_shown_ = false;
    post(code::kLinkRestored);
}

// A missing answer is reported once, after a wait, until one arrives again.
void PreparationExchange::answer_missing(int wait_ms) {
    // The extra wait happens only when a new error is announced. While the error stays shown,
    // failed polls repeat without it.
    if (error_shown_) return;
    sleep(wait_ms);
    post(code::kCommError);
    error_shown_ = true;
}

bool PreparationExchange::monitor() {
    // area_at starts at the current time, so the first patient-area read comes about one second
    // into monitoring.
    std::int64_t area_at = now();
    last_answer_ms_ = now();
    for (int pass = 0; !stopping(); ++pass) {
        if (past(last_answer_ms_, limits_.silence_ms) ||
            (start_asked_ms_ >= 0 && past(start_asked_ms_, limits_.start_ms))) {
            give_up();
            return false;
        }
        bool asked = false;
        // The status is asked for at most once every 21 passes. pass keeps growing while status is
        // not wanted, so a request that comes after a long wait is served on the next pass.
        if (pass > kStatusEveryPasses && flags_.status_wanted) {
            pass = 0;
            poll_status();
            asked = true;
        }
        if (flags_.ecg_wanted) {
            poll_live_ecg();
            asked = true;
        }
        if (now() - area_at > kAreaEveryMs) {
            poll_patient_area();
            area_at = now();
            asked = true;
        }
        if (flags_.start_wanted) {
            // Only an acknowledged start ends monitoring with true. A failed attempt leaves the
            // flag set, so the next pass tries again.
            if (try_start()) return true;
            asked = true;
        }
        if (!asked) sleep(kIdlePassMs);
    }
    return false;
}

void PreparationExchange::poll_status() {
    send(irlink::rec_status());
    const auto s = parse_status(got(read(kStatusAnswerBytes)), true);
    if (!s) {
        answer_missing(kStatusErrorWaitMs);
        return;
    }
    answer_arrived();
    flags_.status_wanted = false;
    WorkerMessage m;
    m.code = code::kStatus;
    m.status = *s;
    deliver(m);
}

void PreparationExchange::poll_live_ecg() {
    send(irlink::rec_live_ecg());
    const std::size_t head = read(kLiveEcgHeadBytes);
    std::optional<LiveEcgBlock> block;
    // The head gives the total length n, and the remaining n minus head bytes are read in behind
    // it. If either read comes up short, no block is parsed and the answer counts as missing.
    if (const auto n = live_ecg_length(got(head)))
        if (read(*n - kLiveEcgHeadBytes, kLiveEcgHeadBytes) == *n - kLiveEcgHeadBytes)
            block = parse_live_ecg(got(*n));
    if (!block) {
        answer_missing(kEcgErrorWaitMs);
        return;
    }
    answer_arrived();
    // ecg_wanted is cleared only after a good block. A failed poll leaves it set, so the next pass
    // asks again.
    flags_.ecg_wanted = false;
    WorkerMessage m;
    m.code = code::kLiveEcg;
    m.ecg = std::move(*block);
    deliver(m);
}

void PreparationExchange::poll_patient_area() {
    send(irlink::rec_read_at(irlink::kPatientAreaAddress));
    const auto area = parse_patient_area(got(read(kPatientAnswerBytes)));
    if (!area) {
        answer_missing(kAreaErrorWaitMs);
        return;
    }
    answer_arrived();
    WorkerMessage m;
    // The patient field is copied even when the area is empty.
    m.code = area->empty ? code::kAreaEmpty : code::kAreaPatient;
    m.patient = area->patient;
    deliver(m);
}

// Not acknowledged: `start wanted` stays and the next pass sends it again.
bool PreparationExchange::try_start() {
    // The time is set on the first attempt of a request and kept through retries, so start_ms
    // measures from that first attempt. It is reset to -1 on the acknowledgement.
    if (start_asked_ms_ < 0) start_asked_ms_ = now();
    send(irlink::rec_start());
    if (!irlink::is_ack(got(read(3)))) return false;
    start_asked_ms_ = -1;
    flags_.start_wanted = false;
    post(code::kStarted);
    return true;
}

} // namespace hookup
