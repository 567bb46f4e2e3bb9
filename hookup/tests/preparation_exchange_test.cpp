// The worker's exchange against the recorder simulator, in process, on a
// virtual clock: every wait and every read time-out moves the clock, so a
// case that would take seconds on a line runs in microseconds.
#include "preparation_exchange.h"

#include "recsim/frame_parser.h"
#include "recsim/recorder_sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Fault = recsim::SimOptions::PrepFault;

// The simulator behind the LinkPort interface. A read that finds fewer bytes
// than asked for lasts its whole time-out (10 ms per byte + 100 ms); an
// answer later than that arrives after the read gave up.
class SimLink : public irlink::LinkPort {
  public:
    // now refers to the test's clock, the same counter that run_exchange's sleep_ms and now_ms
    // move, so reads and waits share one time line.
    SimLink(recsim::SimOptions o, std::int64_t& clock) : sim(std::move(o)), now(clock) {}
    // Records the port number asked for; setting open_ok = false makes the open fail, as
    // BringUpFailures needs.
    bool open(int com) override {
        opened_com = com;
        return open_ok;
    }
    void close() override { closed = true; }
    bool set_baud(std::uint32_t) override { return true; }
    void set_dtr(bool) override {}
    // Any purge other than a transmit-only one drops the buffered received bytes; a held late
    // answer survives it.
    void purge(plat::SerialPurge what) override {
        if (what != plat::SerialPurge::transmit) rx.clear();
    }
    std::size_t write(std::span<const std::uint8_t> bytes) override {
        // Bytes that are not a valid frame are reported as written, but they get no answer and are
        // not counted as commands.
        if (recsim::parse_frame(bytes).status != recsim::ParseStatus::valid) return bytes.size();
        commands.push_back(bytes[1]);
        if (on_frame) on_frame(bytes[1]);
        // late is overwritten on every valid frame. A delayed answer is held there instead of in
        // rx, and any earlier answer not yet released is dropped.
        const Bytes answer = sim.answer(bytes);
        late = sim.answer_delay_ms() > 0 ? answer : Bytes{};
        if (late.empty()) rx.insert(rx.end(), answer.begin(), answer.end());
        return bytes.size();
    }
    // Hands over whatever is buffered. A short read then costs 10 ms of clock per byte asked plus
    // 100 ms; asking for 10 bytes from an empty buffer, for example, moves now by 200. Only after
    // that does a held late answer become readable, for the next read.
    std::size_t read(std::span<std::uint8_t> into) override {
        const std::size_t n = std::min(into.size(), rx.size());
        std::copy_n(rx.begin(), n, into.begin());
        rx.erase(rx.begin(), rx.begin() + static_cast<std::ptrdiff_t>(n));
        if (n < into.size()) {
            now += 10 * std::int64_t(into.size()) + 100;
            rx.insert(rx.end(), late.begin(), late.end()); // too late for this read
            late.clear();
        }
        return n;
    }
    std::string last_error() const override { return "no port"; }

    // Number of valid frames written with this command byte.
    std::size_t count(std::uint8_t command) const {
        return std::size_t(std::count(commands.begin(), commands.end(), command));
    }

    recsim::RecorderSim sim;
    std::int64_t& now;
    std::deque<std::uint8_t> rx;
    Bytes late;
    std::vector<std::uint8_t> commands;
    // Called before each answer; run_exchange raises the stop flag here once the give-up time has
    // passed.
    std::function<void(std::uint8_t)> on_frame;
    bool open_ok = true;
    bool closed = false;
    int opened_com = 0;
};

// The window: uses every answer at once and asks for the next, presses Yes
// after `start_after_ecg` ECG blocks, and gives up at `give_up_ms`.
struct Window : hookup::WorkerReporter {
    explicit Window(hookup::Handshake& f) : flags(f) {}
    // Status and ECG posts ask for the next answer straight away. The start_after_ecg-th ECG block
    // also asks for the start, and it does so once, because the counter moves past that value.
    void post(const hookup::WorkerMessage& m) override {
        codes.push_back(m.code);
        if (m.code == hookup::code::kStatus) flags.status_wanted = true;
        if (m.code == hookup::code::kLiveEcg) {
            flags.ecg_wanted = true;
            if (++ecg_blocks == start_after_ecg) flags.start_wanted = true;
        }
        // Keeps the last identity or area patient, so tests can compare names.
        if (m.code == hookup::code::kIdentity || m.code == hookup::code::kAreaPatient)
            patient = m.patient;
    }
    int count(int c) const { return int(std::count(codes.begin(), codes.end(), c)); }

    hookup::Handshake& flags;
    std::vector<int> codes;
    int ecg_blocks = 0;
    int start_after_ecg = 400; // 10 ms a block: a few patient-area polls happen first
    hookup::PatientIdentity patient;
};

// A fixed birth date and clock make two frames for the same name equal byte for byte, so a test
// can compare the recorder's stored frame with a fresh one.
hookup::PatientFrame patient_frame(const std::string& name) {
    hookup::PatientEntry e;
    e.name = name;
    e.birth_day = 2;
    e.birth_month = 3;
    e.birth_year = 1944;
    return hookup::build_patient_frame(e, {2026, 12, 13, 6, 0, 0});
}

struct Outcome {
    bool started = false;
    bool gave_up = false;
    std::int64_t ms = 0;
};

// Runs the exchange to its end on the virtual clock and returns whether it started the recorder,
// whether it gave the line up, and the clock at the end. The stop flag is raised past give_up_ms
// both on every sleep and on every frame sent, so an exchange that only writes and reads is
// stopped too.
Outcome run_exchange(SimLink& link, hookup::Handshake& flags, Window& window, std::int64_t& now,
                 std::int64_t give_up_ms = 60000) {
    hookup::ExchangeClock clock;
    clock.sleep_ms = [&](int ms) {
        now += ms;
        if (now > give_up_ms) flags.stop = true;
    };
    clock.now_ms = [&] { return now; };
    link.on_frame = [&](std::uint8_t) {
        if (now > give_up_ms) flags.stop = true;
    };
    hookup::PreparationExchange ex(link, patient_frame("Szabo Ilona"), flags, window, clock);
    Outcome r;
    r.started = ex.run();
    r.gave_up = ex.gave_up();
    r.ms = now;
    return r;
}

// With full set, the simulated recorder gets a 4000-byte image of zeros;
// FullRecorderIsReportedAndTheAreaHoldsTheNewPatient relies on this for a recorder that is not
// empty.
recsim::SimOptions recorder(bool full = false) {
    recsim::SimOptions o;
    if (full) o.image.assign(4000, 0);
    return o;
}

// With no faults, the recorder ends in state 1 holding exactly the frame sent, and the patient and
// start commands each go out once.
TEST(PreparationExchange, CleanRunWritesReadsBackMonitorsAndStarts) {
    std::int64_t now = 0;
    SimLink link(recorder(), now);
    hookup::Handshake flags;
    Window window(flags);
    const Outcome r = run_exchange(link, flags, window, now);
    ASSERT_TRUE(r.started);
    EXPECT_EQ(link.sim.recorder_state(), 1);
    ASSERT_TRUE(link.sim.has_patient());
    EXPECT_EQ(link.sim.patient_frame(), patient_frame("Szabo Ilona"));
    // Presence, initialising, identity, the link fine, ... started.
    ASSERT_GE(window.codes.size(), 5u);
    EXPECT_EQ((std::vector<int>(window.codes.begin(), window.codes.begin() + 4)),
              (std::vector<int>{2, 5, 10, 0}));
    EXPECT_EQ(window.codes.back(), hookup::code::kStarted);
    EXPECT_EQ(window.patient.name, "Szabo Ilona");
    EXPECT_EQ(window.count(hookup::code::kCommError), 0);
    EXPECT_EQ(link.count(0x14), 1u) << "the patient is written once";
    EXPECT_EQ(link.count(0x12), 1u);
}

// Faults on the line, as a table: what the window sees and what the recorder
// ends up holding.
TEST(PreparationExchange, FaultsAsATable) {
    struct Case {
        const char* name;
        Fault fault;
        std::uint8_t command;
        // Which answers to that command the fault hits: counting from first, for count answers.
        long first, count;
        bool started;
        int comm_errors_at_least;
        int restored_after_error; // kLinkRestored posts beyond the one after the read-back
        std::size_t patient_writes;
        std::size_t starts;
    };
    // A lost patient-write ACK makes the patient go out again, so two losses give three writes and
    // one corruption gives two. A lost start ACK gives a second start. Six bad read-backs post no
    // identity, yet the start still happens.
    const std::vector<Case> cases = {
        {"presence status lost twice", Fault::lose, 0x11, 0, 2, true, 0, 0, 1, 1},
        {"patient write ACK lost twice", Fault::lose, 0x14, 0, 2, true, 0, 0, 3, 1},
        {"patient write ACK corrupted", Fault::corrupt, 0x14, 0, 1, true, 0, 0, 2, 1},
        {"read-back corrupted six times", Fault::corrupt, 0x13, 0, 6, true, 0, 0, 1, 1},
        {"live ECG corrupted", Fault::corrupt, 0x10, 3, 4, true, 1, 1, 1, 1},
        {"live ECG late", Fault::late, 0x10, 3, 2, true, 1, 1, 1, 1},
        {"start ACK lost: resent next pass", Fault::lose, 0x12, 0, 1, true, 0, 0, 1, 2},
        {"patient area lost", Fault::lose, 0xF1, 0, 1, true, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t now = 0;
        auto o = recorder();
        o.prep_fault = c.fault;
        o.prep_fault_command = c.command;
        o.prep_fault_first = c.first;
        o.prep_fault_count = c.count;
        SimLink link(o, now);
        hookup::Handshake flags;
        Window window(flags);
        const Outcome r = run_exchange(link, flags, window, now);
        EXPECT_EQ(r.started, c.started);
        EXPECT_GE(window.count(hookup::code::kCommError), c.comm_errors_at_least);
        // One kLinkRestored always follows the read-back, so any extra ones count recoveries after
        // errors.
        EXPECT_EQ(window.count(hookup::code::kLinkRestored) - 1, c.restored_after_error);
        EXPECT_EQ(link.count(0x14), c.patient_writes);
        EXPECT_EQ(link.count(0x12), c.starts);
        // Every case must end with the recorder in state 1, started.
        EXPECT_EQ(link.sim.recorder_state(), 1);
        if (c.command == 0x13) {
            EXPECT_EQ(window.count(hookup::code::kIdentity), 0) << "no identity after 6 failures";
        }
    }
}

// Five lost ECG answers in a row give a single communication error. The restore that follows is
// not the last code posted, so the window hears more after it.
TEST(PreparationExchange, CommunicationErrorReportedOnceThenClearedBeforeTheNextCode) {
    std::int64_t now = 0;
    auto o = recorder();
    o.prep_fault = Fault::lose;
    o.prep_fault_command = 0x10;
    o.prep_fault_first = 2;
    o.prep_fault_count = 5; // five lost ECG answers in a row
    SimLink link(o, now);
    hookup::Handshake flags;
    Window window(flags);
    ASSERT_TRUE(run_exchange(link, flags, window, now).started);
    EXPECT_EQ(window.count(hookup::code::kCommError), 1);
    const auto error = std::find(window.codes.begin(), window.codes.end(), hookup::code::kCommError);
    const auto restored = std::find(error, window.codes.end(), hookup::code::kLinkRestored);
    ASSERT_NE(restored, window.codes.end());
    EXPECT_NE(restored + 1, window.codes.end());
}

// The test's stop at 10 s ends the search; at least ten presence requests (0x11) must go out
// first.
TEST(PreparationExchange, RecorderThatNeverAnswersIsSearchedUntilStopped) {
    std::int64_t now = 0;
    auto o = recorder();
    o.silent_recorder = true;
    SimLink link(o, now);
    hookup::Handshake flags;
    Window window(flags);
    const Outcome r = run_exchange(link, flags, window, now, 10000);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(window.codes.empty()) << "nothing to report while the search goes on";
    EXPECT_EQ(link.count(0x14), 0u) << "no patient written to a recorder never seen";
    EXPECT_GE(link.count(0x11), 10u);
}

// A dead or garbling line ends the worker by itself: bounded searching and
// retries, then "Communication error!" (code 1, once) and the line given up
// (code 6), within the limits on the exchange's clock; nobody has to stop it.
// A slow but working line is not given up.
TEST(PreparationExchange, DeadLineIsGivenUpWithinItsLimits) {
    // Default limits; the bounds below are given relative to presence_ms and silence_ms.
    const hookup::ExchangeLimits limits;
    struct Case {
        const char* name;
        void (*setup)(recsim::SimOptions&);
        bool gives_up;
        std::int64_t within_ms; // on the exchange's clock
    };
    // The first six cases must end with the worker giving up within their bound. Having half the
    // answers 3 s late only slows the line, and the recorder still starts.
    const Case cases[] = {
        {"recorder silent", [](recsim::SimOptions& o) { o.silent_recorder = true; }, true,
         limits.presence_ms + 1000},
        // The read-back (at most about 6 s) and then the silence limit.
        {"gone after 3 answers", [](recsim::SimOptions& o) { o.die_after_prep = 3; }, true,
         limits.silence_ms + 10000},
        {"gone after 20 answers", [](recsim::SimOptions& o) { o.die_after_prep = 20; }, true,
         limits.silence_ms + 10000},
        {"every answer lost",
         [](recsim::SimOptions& o) {
             o.prep_fault = Fault::lose;
             o.prep_fault_first = 0;
             o.prep_fault_count = 1L << 40;
         },
         true, limits.presence_ms + 1000},
        {"every answer corrupted",
         [](recsim::SimOptions& o) {
             o.prep_fault = Fault::corrupt;
             o.prep_fault_first = 0;
             o.prep_fault_count = 1L << 40;
         },
         true, limits.presence_ms + 1000},
        {"start never acknowledged",
         [](recsim::SimOptions& o) {
             o.prep_fault = Fault::lose;
             o.prep_fault_command = 0x12;
             o.prep_fault_first = 0;
             o.prep_fault_count = 1L << 40;
         },
         true, 60000},
        {"half the answers late",
         [](recsim::SimOptions& o) {
             o.prep_fault = Fault::late;
             o.prep_fault_percent = 50;
             o.late_ms = 3000;
         },
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::int64_t now = 0;
        auto o = recorder();
        c.setup(o);
        SimLink link(o, now);
        hookup::Handshake flags;
        Window window(flags);
        // Yes comes after 50 ECG blocks instead of 400, so on a working line the start comes
        // early.
        window.start_after_ecg = 50;
        // The stop at 600 s lies beyond every bound, so each give-up here is the worker's own.
        const Outcome r = run_exchange(link, flags, window, now, 600000);
        EXPECT_EQ(r.gave_up, c.gives_up);
        if (c.gives_up) {
            EXPECT_FALSE(r.started);
            EXPECT_LE(r.ms, c.within_ms);
            ASSERT_FALSE(window.codes.empty());
            // kLinkDead must be posted exactly once and be the last thing the window hears.
            EXPECT_EQ(window.codes.back(), hookup::code::kLinkDead);
            EXPECT_EQ(window.count(hookup::code::kLinkDead), 1);
            EXPECT_GE(window.count(hookup::code::kCommError), 1);
        } else {
            EXPECT_TRUE(r.started);
            EXPECT_EQ(window.count(hookup::code::kLinkDead), 0);
        }
    }
}

// The line dies after 1, 3 or 10 answers. The exchange is stopped at 20 s and must not leave the
// recorder started.
TEST(PreparationExchange, LineDyingMidwayStartsNothing) {
    for (long after : {1L, 3L, 10L}) {
        SCOPED_TRACE(after);
        std::int64_t now = 0;
        auto o = recorder();
        o.die_after_prep = after;
        SimLink link(o, now);
        hookup::Handshake flags;
        Window window(flags);
        const Outcome r = run_exchange(link, flags, window, now, 20000);
        EXPECT_FALSE(r.started);
        EXPECT_NE(link.sim.recorder_state(), 1);
        // The recorder holds the whole frame or nothing.
        if (link.sim.has_patient()) {
            EXPECT_EQ(link.sim.patient_frame(), patient_frame("Szabo Ilona"));
        }
        // Only the case that dies after 10 answers is checked for exactly one communication error.
        if (after >= 10) {
            EXPECT_EQ(window.count(hookup::code::kCommError), 1);
        }
    }
}

// A recorder that already holds data still starts, and the area answer then reports the patient
// just written.
TEST(PreparationExchange, FullRecorderIsReportedAndTheAreaHoldsTheNewPatient) {
    std::int64_t now = 0;
    SimLink link(recorder(true), now);
    hookup::Handshake flags;
    Window window(flags);
    ASSERT_TRUE(run_exchange(link, flags, window, now).started);
    EXPECT_GE(window.count(hookup::code::kAreaPatient), 1);
    EXPECT_EQ(window.patient.name, "Szabo Ilona");
}

// Each block uses a fresh link; the clock is given only sleep_ms here.
TEST(PreparationExchange, BringUpFailures) {
    std::int64_t now = 0;
    hookup::ExchangeClock clock;
    clock.sleep_ms = [&](int ms) { now += ms; };
    {
        SimLink link(recorder(), now);
        link.open_ok = false;
        // A failing open gives port_failed; asked for port 2, the link is opened as 3.
        EXPECT_EQ(hookup::bring_up_link(link, 2, clock), hookup::BringUp::port_failed);
        EXPECT_EQ(link.opened_com, 3);
    }
    {
        auto o = recorder();
        o.silent_adapter = true;
        SimLink link(o, now);
        // An adapter that never answers gets two connect frames (0x1A); then the port is closed
        // and adapter_failed is returned.
        EXPECT_EQ(hookup::bring_up_link(link, 0, clock), hookup::BringUp::adapter_failed);
        EXPECT_TRUE(link.closed);
        EXPECT_EQ(link.count(0x1A), 2u) << "two connect attempts";
    }
    {
        SimLink link(recorder(), now);
        EXPECT_EQ(hookup::bring_up_link(link, 0, clock), hookup::BringUp::ok);
    }
}

} // namespace
