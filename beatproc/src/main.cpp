// beatproc: the analysis program. Start-up on the main thread (program
// directory, language, AF constants, progress window), the analysis on one
// worker thread, then the end: restore after an abort, broadcast 545.
#include "analysis_run.h"
#include "command_line.h"
#include "common/af_registry.h"
#include "common/color_ini.h"
#include "language_texts.h"
#include "platform/beep_sleep.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/message_bus.h"
#include "platform/qt_adapter.h"
#include "progress_window.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int kExitColorIniMissing = 255;
constexpr int kExitFatal = 200;
constexpr int kExitRestoreFailed = 1;
constexpr int kFatalWaitMs = 2000;
constexpr int kWorkerPollMs = 50;

volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_stop_signal(int) {
    g_stop_signal = 1;
}

// Without a display the offscreen platform stands in, so that batch runs and
// tests never need one and nothing waits for a user.
bool prepare_platform() {
    const bool has_display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!has_display && !std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform &&
           (std::string_view(platform) == "offscreen" || std::string_view(platform) == "minimal");
}

QString title_for(int language) {
    const QDate date = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    return QString::fromStdString(
        beatproc::window_title(language, date.year(), date.month(), date.day()));
}

// The fatal routine: the message in the window and on stderr, a beep, two
// seconds, exit code 200. No broadcast; virovu.tmp is left as it is.
int fatal_end(beatproc::ProgressWindow& window, const beatproc::Outcome& outcome) {
    std::fprintf(stderr, "beatproc: fatal error %d: %s\n", outcome.number, outcome.message.c_str());
    window.show_fatal(QString::fromStdString(outcome.message));
    plat::beep();
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kFatalWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return kExitFatal;
}

// Test hook: HOLTER_BEATPROC_SEGMENT_DELAY_MS slows the reading of every ECG
// segment, so that a test can stop a run on a small recording while it is
// surely still running.
int segment_delay_ms() {
    const char* text = std::getenv("HOLTER_BEATPROC_SEGMENT_DELAY_MS");
    return text ? std::max(0, std::atoi(text)) : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string program_dir = plat::program_directory();
    const beatproc::CommandLine command = beatproc::parse_command_line({argv + 1, argv + argc});
    if (!command.error.empty()) {
        std::fprintf(stderr, "%s\n", command.error.c_str());
        return 2;
    }
    const bool headless = prepare_platform();
    QApplication::setApplicationName("CLEANER"); // the X11 window class
    QApplication app(argc, argv);
    if (!headless) plat::qt::install();

    const cfg::CompanionLanguage language = cfg::read_companion_language(program_dir);
    if (!language.file_found) {
        plat::message_box(cfg::kColorIniNotFoundText, "Error!");
        return kExitColorIniMissing;
    }
    if (command.registration_only) return 0;
    if (!cfg::write_af_registry())
        std::fprintf(stderr, "beatproc: registry store: AF values not written\n");
    const cfg::AfSettingsRead af = cfg::read_af_settings();
    if (!af.warning.empty()) std::fprintf(stderr, "beatproc: registry store: %s\n", af.warning.c_str());

    beatproc::ProgressBoard board;
    beatproc::ProgressWindow window(board, beatproc::language_texts(language.language));
    if (!headless) window.show();
    window.setWindowTitle(title_for(language.language));

    std::signal(SIGTERM, on_stop_signal);
    std::signal(SIGINT, on_stop_signal);

    std::atomic<bool> abort{false}, finished{false};
    bool aborted = false;
    const auto request_abort = [&] {
        if (finished.load() || aborted) return;
        aborted = true;
        abort = true;
        window.hide();
    };
    QObject::connect(&window, &beatproc::ProgressWindow::closeRequested, request_abort);

    auto stages = beatproc::engine_second_half_stages(af.parameters);
    beatproc::RunResult result;
    std::thread worker([&] {
        beatproc::AnalysisRun run({program_dir, command.data_dir, segment_delay_ms()}, board,
                                  *stages, abort);
        result = run.run();
        finished = true;
    });

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (g_stop_signal) request_abort();
        if (finished.load()) app.quit();
    });
    poll.start(kWorkerPollMs);
    app.exec();
    worker.join();

    if (!aborted && result.outcome.kind == beatproc::Outcome::kFatal)
        return fatal_end(window, result.outcome);
    window.hide();
    int exit_code = 0;
    if (aborted && result.backup_made &&
        !beatproc::copy_file_atomic(beatproc::backup_path(result.data_dir),
                                    beatproc::recording_path(result.data_dir))) {
        std::fprintf(stderr, "beatproc: restore failed: virovu.tmp to virovu.mem in %s\n",
                     result.data_dir.c_str());
        exit_code = kExitRestoreFailed;
    }
    plat::bus_broadcast(plat::kMsgCompanionFinished, aborted ? 1 : 0, 0);
    return exit_code;
}
