// hookup: prepares the infrared recorder for a new recording: the patient's
// identity and the PC's clock are written into it, the live ECG shows how
// the electrodes sit, and Yes starts the recording.
#include "ecg_area.h"
#include "instruction_window.h"
#include "main_window.h"
#include "patient_dialog.h"
#include "preparation_exchange.h"
#include "texts.h"

#include "common/color_ini.h"
#include "common/colour_tokens.h"
#include "common/patf_files.h"
#include "common/settings_file_io.h"
#include "link/port.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/language_files.h"
#include "platform/message_box.h"
#include "platform/program_info.h"
#include "platform/qt_adapter.h"
#include "platform/stop_signals.h"
#include "platform/ui_text.h"

#include <QApplication>
#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

// Exit codes: 255 when the companion language file is not found, and 1 when the link fails to come
// up or dies, or the --grab PNG cannot be written.
constexpr int kExitColorIniMissing = 255;
constexpr int kExitLinkFailed = 1;
constexpr int kExitGrabFailed = 1;

constexpr const char* kUsage =
    "usage: hookup [PORT] [--grab FILE.png]\n"
    "       hookup --help | --version\n"
    "\n"
    "Prepares the infrared recorder for a new recording over the adapter on a serial\n"
    "port: asks for the patient (the dialog starts with PATF1.DAT of the current\n"
    "directory, which Virovu writes), writes the patient and the PC's clock into the\n"
    "recorder, shows the live two-channel ECG with the battery and electrode state,\n"
    "and starts the recording when Yes is pressed. Virovu starts it for Patient.\n"
    "\n"
    "  PORT            the COM index (0 = COM1, the default)\n"
    "  --grab FILE     once the live ECG has filled part of the window, write the\n"
    "                  window as a PNG and end without starting the recording\n"
    "\n"
    "COM port n is /dev/ttyS<n-1> unless HOLTER_COMn or a \"COMn=DEVICE\" line of\n"
    "serial_ports.ini in the program directory names another device. ffi.ini and\n"
    "Pictures/Comp1.bmp are read from the current directory. HOLTER_HOOKUP_TIMING=FILE\n"
    "writes \"ecg_delay_us N\" per live ECG block (from the complete answer to the\n"
    "paint that showed it) and \"t MS EVENT\" for the steps of the preparation\n"
    "(milliseconds since the program started).\n";

// Counts of drawn live ECG blocks. With --grab, the window is saved once 60 have been drawn. In
// the test mode, Yes is pressed after 20, once the identity is shown.
constexpr int kGrabAfterBlocks = 60;
constexpr int kAutoStartAfterBlocks = 20;

// Qt's offscreen and minimal platforms have no display; main then skips plat::qt::install and lets
// the patient dialog take its default answer.
bool is_headless() {
    const QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

// A settings file; never waited on (a FIFO) nor read without end: only a
// regular file of settings size, else nothing.
std::string read_text(const std::string& path) {
    return cfg::read_text_file(path).value_or(std::string());
}

// last_ecg_posted_ns is also steady-clock nanoseconds, so ecg_delay can subtract the two.
std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ECG colours: the background comes from the first color.ini entry, the pen from the tenth, and
// the grid from tbcolor's first entry.
hookup::WindowColours read_colours(const std::string& program_dir) {
    hookup::WindowColours c;
    const std::string color_ini = read_text(plat::resolve_nocase(program_dir, "color.ini"));
    auto q = [](cfg::Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); };
    c.background = q(cfg::colour_by_position(color_ini, 1));
    c.pen = q(cfg::colour_by_position(color_ini, 10));
    c.grid = q(cfg::read_tbcolor_first_entry(program_dir).first_entry);
    return c;
}

// Copies the PATF record of `dir` field by field; when none can be read, the dialog gets nullopt.
std::optional<hookup::PatientEntry> handed_over_patient(const std::string& dir) {
    const auto p = cfg::read_patf_patient(dir);
    if (!p) return std::nullopt;
    hookup::PatientEntry e;
    e.name = p->name;
    e.birth_day = p->birth_day;
    e.birth_month = p->birth_month;
    e.birth_year = p->birth_year;
    e.male = p->male;
    e.height_cm = p->height_cm;
    e.weight_kg = p->weight_kg;
    e.id_number = p->id_number;
    return e;
}

// HOLTER_HOOKUP_TIMING: the steps of the preparation and the live ECG's
// delay, for the benchmark. Written from both threads, one line per call.
class TimingLog {
  public:
    // Times count from this construction. Without HOLTER_HOOKUP_TIMING, or with it empty, no file
    // is opened and every call below returns at once.
    TimingLog() : start_ns_(steady_ns()) {
        if (const char* path = std::getenv("HOLTER_HOOKUP_TIMING"); path && *path)
            file_ = std::fopen(path, "w");
    }
    ~TimingLog() {
        if (file_) std::fclose(file_);
    }
    // A code of 0 or more is written as "code N" instead of `what`, so the default -1 selects the
    // text. Example: 1,234,567 ns after the start gives "t 1.2 link_up".
    void event(const char* what, int code = -1) {
        if (!file_) return;
        const double ms = double(steady_ns() - start_ns_) / 1e6;
        if (code >= 0)
            std::fprintf(file_, "t %.1f code %d\n", ms, code);
        else
            std::fprintf(file_, "t %.1f %s\n", ms, what);
        std::fflush(file_);
    }
    // Whole microseconds from `posted_ns` to now: a block posted 2,500,400 ns ago gives
    // "ecg_delay_us 2500".
    void ecg_delay(std::int64_t posted_ns) {
        if (!file_) return;
        std::fprintf(file_, "ecg_delay_us %lld\n",
                     static_cast<long long>((steady_ns() - posted_ns) / 1000));
        std::fflush(file_);
    }

  private:
    std::int64_t start_ns_;
    std::FILE* file_ = nullptr;
};

// Posts the worker's messages to the window on the GUI thread.
class WindowReporter : public hookup::WorkerReporter {
  public:
    WindowReporter(hookup::MainWindow& window, TimingLog& log) : window_(window), log_(log) {}
    // This runs on the worker thread, and the frequent live ECG and status messages are not
    // logged. The queued call copies `m` into the lambda and runs handle later on the GUI thread,
    // so the window is touched only there; main joins the worker before the window goes.
    void post(const hookup::WorkerMessage& m) override {
        if (m.code != hookup::code::kLiveEcg && m.code != hookup::code::kStatus)
            log_.event("", m.code);
        QMetaObject::invokeMethod(&window_, [w = &window_, m] { w->handle(m); },
                                  Qt::QueuedConnection);
    }

  private:
    hookup::MainWindow& window_;
    TimingLog& log_;
};

struct Options {
    int port_index = 0;
    std::string grab;
};

// args[0] is skipped. "--grab" takes the next argument; the first other argument is the port, and
// later ones are ignored. For example, "hookup 2 --grab a.png" gives port 2. A trailing "--grab"
// with nothing after it is taken as the port, and atoi makes it 0.
Options parse_options(const QStringList& args) {
    Options o;
    bool port_seen = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--grab" && i + 1 < args.size()) {
            o.grab = args[++i].toStdString();
        } else if (!port_seen) {
            // Unreadable means COM1, as a missing one does.
            o.port_index = std::max(0, std::atoi(args[i].toLatin1().constData()));
            port_seen = true;
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv) {
    // `done` holds the exit code when --help or --version was answered, before any Qt object
    // exists.
    if (const auto done = plat::answer_help_or_version(argc, argv, "hookup", kUsage)) return *done;
    plat::keep_new_files_private();
    plat::qt::fall_back_to_offscreen();
    QApplication app(argc, argv);
    QApplication::setApplicationName("main");
    // The program ends only through the explicit exit in on_closed.
    QApplication::setQuitOnLastWindowClosed(false);
    const bool headless = is_headless();
    if (!headless) plat::qt::install();

    const std::string program_dir = plat::program_directory();
    const auto language = cfg::read_companion_language(program_dir);
    // The program stops here, before the port is opened.
    if (!language.file_found) {
        plat::message_box(language.problem, "Error", plat::MbButtons::Ok,
                          plat::MbIcon::Stop);
        return kExitColorIniMissing;
    }
    plat::qt::use_language_files(program_dir);
    plat::qt::select_language(ui::companion_language(language.language));
    const hookup::TextTable& texts = hookup::texts_for_language(language.language);
    const Options options = parse_options(QApplication::arguments());
    // The current directory with a trailing slash; ffi.ini, PATF1.DAT and the pictures are looked
    // up there.
    const std::string here = std::filesystem::current_path().string() + "/";

    TimingLog timing;
    // The link comes up before any window exists.
    irlink::SerialLinkPort port(irlink::kPreparationReadTimeout);
    const hookup::BringUp up = hookup::bring_up_link(port, options.port_index, {});
    // A busy port and a missing adapter get different messages, and both end with code 1 before
    // the patient dialog.
    if (up != hookup::BringUp::ok) {
        const int t = up == hookup::BringUp::port_failed ? hookup::text::kPortBusy
                                                         : hookup::text::kNoAdapter;
        plat::message_box(texts[std::size_t(t)], texts[hookup::text::kError], plat::MbButtons::Ok,
                          plat::MbIcon::Exclamation);
        return kExitLinkFailed;
    }
    timing.event("link_up");

    // Filled inside the block below, so the dialog and the instruction window are gone before the
    // main window is built.
    hookup::PatientEntry entry;
    {
        const auto config = hookup::parse_ffi_ini(read_text(plat::resolve_nocase(here, "ffi.ini")),
                                                  language.language);
        hookup::InstructionWindow instructions(config, here);
        hookup::PatientDialog dialog(texts, language.language, handed_over_patient(here),
                                     &instructions);
        // Without a display nobody can type: the dialog takes its default
        // answer, OK when what Virovu handed over passes the checks.
        bool accepted;
        if (headless && plat::test_auto_answer_ms() <= 0)
            accepted = !dialog.refusal() && (dialog.accept(), true);
        else
            accepted = dialog.exec() == QDialog::Accepted;
        // Cancel ends with 0; no frame has been built, so nothing reaches the recorder.
        if (!accepted) return 0;
        entry = dialog.entry();
    }
    timing.event("dialog_done");
    // The PC clock is read after the dialog, so the recorder gets the time the patient was
    // confirmed.
    const QDateTime now = QDateTime::currentDateTime();
    const hookup::PatientFrame frame = hookup::build_patient_frame(
        entry, {now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                now.time().minute(), now.time().second()});

    // Shared by both threads: the window sets start_wanted and the per-message flags, while
    // on_closed and the end of main set stop.
    hookup::Handshake flags;
    hookup::MainWindow window(texts, flags, read_colours(program_dir), here,
                              plat::installation_build_stamp(program_dir));
    WindowReporter reporter(window, timing);
    hookup::PreparationExchange exchange(port, frame, flags, reporter);

    // The window ends the program; exit(), not quit(), so no window is asked
    // whether it may close.
    window.on_closed = [&flags] {
        flags.stop = true;
        QCoreApplication::exit(0);
    };
    // A stop signal closes the window, which goes through closeEvent and on_closed just as Exit
    // does.
    plat::qt::on_stop_signals(&app, [&window] { window.close(); });
    int exit_code = 0;
    // A dead line: "Communication error!" (on stderr without a display), and
    // the program ends instead of waiting for answers that never come.
    window.on_link_dead = [&] {
        plat::message_box(texts[std::size_t(hookup::text::kStatusFirst + hookup::band::kCommError)],
                          texts[hookup::text::kError], plat::MbButtons::Ok,
                          plat::MbIcon::Exclamation);
        // This is set before close(), which ends the event loop through on_closed; main returns
        // it, not exec()'s 0.
        exit_code = kExitLinkFailed;
        window.close();
    };

    // A positive auto answer time is the test mode; the watcher then ticks at that interval
    // instead of 100 ms.
    const int auto_ms = plat::test_auto_answer_ms();
    QTimer watcher;
    watcher.setInterval(auto_ms > 0 ? auto_ms : 100);
    // The grab takes priority, and with --grab Yes is never pressed, so no recording starts; a
    // failed save still closes the window. The start_wanted check keeps the test from pressing Yes
    // on every tick before the worker acts.
    QObject::connect(&watcher, &QTimer::timeout, &window, [&] {
        const auto& m = window.model();
        if (!options.grab.empty() && window.ecg_blocks_drawn() >= kGrabAfterBlocks) {
            if (!window.grab().save(QString::fromStdString(options.grab), "PNG")) {
                std::fprintf(stderr, "hookup: cannot write %s\n", options.grab.c_str());
                exit_code = kExitGrabFailed;
            }
            window.close();
            return;
        }
        // Test hook: the operator who judges the ECG and presses Yes.
        if (options.grab.empty() && auto_ms > 0 && m.identity_shown &&
            window.ecg_blocks_drawn() >= kAutoStartAfterBlocks && !flags.start_wanted) {
            timing.event("yes_pressed");
            window.press_start();
        }
    });
    watcher.start();
    // Each paint of new ECG points logs how long after the worker had that block complete it
    // reached the screen.
    window.ecg_area()->on_points_painted = [&] { timing.ecg_delay(window.last_ecg_posted_ns()); };
    window.showMaximized();
    // The worker starts only once every handler is set, so its first queued message finds them in
    // place.
    std::thread worker([&exchange] { exchange.run(); });
    app.exec();
    // stop is set again for any other way out of the loop. The worker is joined before the port
    // closes, so it never uses a closed port.
    flags.stop = true;
    worker.join();
    port.close();
    return exit_code;
}
