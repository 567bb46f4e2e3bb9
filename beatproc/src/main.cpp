// beatproc: the analysis program. Start-up on the main thread (program
// directory, language, AF constants, progress window), the analysis on one
// worker thread, then the end: restore after an abort, broadcast 545.
#include "analysis_run.h"
#include "command_line.h"
#include "common/af_registry.h"
#include "common/color_ini.h"
#include "language_texts.h"
#include "platform/headless.h"
#include "platform/beep_sleep.h"
#include "platform/files.h"
#include "platform/language_files.h"
#include "platform/message_box.h"
#include "platform/message_bus.h"
#include "platform/program_info.h"
#include "platform/qt_adapter.h"
#include "platform/stop_signals.h"
#include "platform/ui_text.h"
#include "progress_window.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <atomic>
#include <memory>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr const char* kUsage =
    "usage: beatproc [--data DIR]\n"
    "       beatproc --help | --version\n"
    "\n"
    "Analyses the recording virovu.mem of the data directory in place, as do.mem in\n"
    "that directory asks, then tells every window of the workstation that it has\n"
    "finished. Virovu and the viewers start it; it can be run by hand.\n"
    "\n"
    "  --data DIR   the data directory (default: the one named by path.tmp in the\n"
    "               program directory)\n"
    "\n"
    "do.mem is one line of seven numbers, for example \"1.6 5 32 150 480 20 60\":\n"
    "  unused (1.6), mode (0..9; 5 = first analysis of a download, 4 = after edits,\n"
    "  3 = reclassify one event kind), the event kind for mode 3, tachycardia limit\n"
    "  (beats/min), pause limit (units of 5 ms), prematurity limit (%), J point (ms).\n"
    "\n"
    "Exit codes: 0 done (or aborted: the recording stays as it was), 200 fatal error\n"
    "(message on stderr and in the window; the recording stays as it was), 255\n"
    "color.ini missing. The analysis works on a copy that replaces virovu.mem only\n"
    "once it is complete, so a run that is stopped in any way never leaves a\n"
    "half-analysed recording; virovu.tmp holds the starting state while it runs.\n"
    "Without a display the window is not shown. With HOLTER_BEATPROC_TIMES set in the\n"
    "environment the CPU and wall time of each step go to stderr at the end.\n"
    "Files used: color.ini, path.tmp and\n"
    "huffman.ko2 in the program directory; virovu.mem, do.mem, forms.mem and the\n"
    "backup virovu.tmp in the data directory.\n";

constexpr int kExitColorIniMissing = 255;
constexpr int kExitFatal = 200;
constexpr int kFatalWaitMs = 2000;

// Without a display the offscreen platform stands in, so that batch runs and
// tests never need one and nothing waits for a user.
bool prepare_platform() {
    return plat::qt::fall_back_to_offscreen();
}

QString title_for(int language) {
    const QDate date = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    return QString::fromStdString(
        beatproc::window_title(language, date.year(), date.month(), date.day()));
}

// The fatal routine: the message in the window and on stderr, a beep, two
// seconds, exit code 200. No broadcast; virovu.tmp is left as it is.
// No window without a display.
int fatal_end(beatproc::ProgressWindow* window, const beatproc::Outcome& outcome) {
    std::fprintf(stderr, "beatproc: fatal error %d: %s\n", outcome.number, outcome.message.c_str());
    if (window) window->show_fatal(QString::fromStdString(outcome.message));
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
    if (const auto done = plat::answer_help_or_version(argc, argv, "beatproc", kUsage))
        return *done;
    plat::keep_new_files_private();
    const std::string program_dir = plat::program_directory();
    const beatproc::CommandLine command = beatproc::parse_command_line({argv + 1, argv + argc});
    if (!command.error.empty()) {
        std::fprintf(stderr, "%s\n", command.error.c_str());
        return 2;
    }
    const bool headless = prepare_platform();
    QCoreApplication::setApplicationName("CLEANER"); // the X11 window class
    // Without a display no window is shown, so no GUI is started either:
    // the event loop of a core application carries the worker's end and the
    // stop signals (the GUI's start, its platform plugin and fonts, cost more
    // CPU than the analysis of an hour of ECG).
    const std::unique_ptr<QCoreApplication> app =
        headless ? std::make_unique<QCoreApplication>(argc, argv)
                 : std::make_unique<QApplication>(argc, argv);
    if (!headless) plat::qt::install();

    const cfg::CompanionLanguage language = cfg::read_companion_language(program_dir);
    if (!language.file_found) {
        plat::message_box(language.problem, "Error!");
        return kExitColorIniMissing;
    }
    if (command.registration_only) return 0;
    if (!cfg::write_af_registry())
        std::fprintf(stderr, "beatproc: registry store: AF values not written\n");
    const cfg::AfSettingsRead af = cfg::read_af_settings();
    if (!af.warning.empty()) std::fprintf(stderr, "beatproc: registry store: %s\n", af.warning.c_str());

    beatproc::ProgressBoard board;
    std::unique_ptr<beatproc::ProgressWindow> window;
    // The texts come from the language files only where a window shows them.
    beatproc::LanguageTexts texts;
    if (!headless) {
        plat::qt::use_language_files(program_dir);
        plat::qt::select_language(ui::companion_language(language.language));
        texts = beatproc::language_texts(language.language);
        window = std::make_unique<beatproc::ProgressWindow>(board, texts);
        window->show();
        window->setWindowTitle(title_for(language.language));
    }

    std::atomic<bool> abort{false}, finished{false};
    bool aborted = false;
    const auto request_abort = [&] {
        if (finished.load() || aborted) return;
        aborted = true;
        abort = true;
        if (window) window->hide();
    };
    if (window)
        QObject::connect(window.get(), &beatproc::ProgressWindow::closeRequested, request_abort);
    // SIGTERM and SIGINT abort the run as the close button does.
    plat::qt::on_stop_signals(app.get(), request_abort);

    auto stages = beatproc::engine_second_half_stages(af.parameters);
    beatproc::RunResult result;
    std::thread worker([&] {
        beatproc::AnalysisRun run({program_dir, command.data_dir, segment_delay_ms()}, board,
                                  *stages, abort);
        result = run.run();
        finished = true;
        // exit(), not quit(): a QGuiApplication's quit() first asks every
        // window to close, and the progress window refuses (closing it means
        // abort), so the loop would never end on a real display.
        QMetaObject::invokeMethod(app.get(), [] { QCoreApplication::exit(0); },
                                  Qt::QueuedConnection);
    });

    app->exec();
    worker.join();
    if (std::getenv("HOLTER_BEATPROC_TIMES"))
        std::fprintf(stderr, "beatproc: %s\n", result.times.report().c_str());

    if (result.outcome.kind == beatproc::Outcome::kFatal)
        return fatal_end(window.get(), result.outcome);
    if (window) window->hide();
    if (result.corrupt_segments > 0)
        std::fprintf(stderr, "beatproc: %s (analysed as the segment before)\n",
                     beatproc::corrupt_segments_text(result.corrupt_segments,
                                                     cfg::language::kEnglish)
                         .c_str());
    // An abort that came after the analysed copy replaced the recording is
    // no abort: the results stand and Virovu must reload them.
    const bool undone = result.outcome.kind == beatproc::Outcome::kAborted;
    plat::bus_broadcast(plat::kMsgCompanionFinished, undone ? 1 : 0, 0);
    return 0;
}
