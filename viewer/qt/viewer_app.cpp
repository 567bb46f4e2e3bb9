/*
 * Runs a viewer program from the command line to exit: parses the arguments, reads the start-up
 * files in a fixed order, builds the view state and the program's window through the factory, then
 * either saves a picture or runs the event loop. Any start failure passes through end_early, which
 * shows the message and, unless a picture was asked for, still runs the exit path or broadcasts
 * kCompanionFinished. Closing the window runs the program's own close hook, then run_exit_path,
 * then ends the loop. run_actions drives the window from environment variables for scripted runs.
 */
#include "viewer_app.h"

#include "core/beat_labels.h"
#include "core/viewer_texts.h"

#include <platform/headless.h>
#include <platform/language_files.h>
#include <common/color_ini.h>
#include <common/colour_tokens.h>
#include <common/path_files.h>
#include <platform/files.h>
#include <platform/message_box.h>
#include <platform/program_info.h>
#include <platform/qt_adapter.h>
#include <platform/stop_signals.h>

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

namespace viewer {

namespace {

// printer_index stays 0 unless a bare number is given; error holds the last unknown argument.
struct CommandLine {
    int printer_index = 0;
    std::optional<std::string> pdf, grab;
    std::string error;
};

// Accepts both --pdf FILE and --pdf=FILE, and the same for --grab; a later option overwrites an
// earlier one. A trailing --pdf with no value falls through to the unknown-argument case.
CommandLine parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "--pdf" || a == "--grab") && i + 1 < argc) {
            (a == "--pdf" ? c.pdf : c.grab) = std::string(argv[++i]);
        } else if (a.rfind("--pdf=", 0) == 0) {
            c.pdf = a.substr(6);
        } else if (a.rfind("--grab=", 0) == 0) {
            c.grab = a.substr(7);
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
            c.printer_index = std::atoi(a.c_str());
        } else {
            c.error = "unknown argument: " + a;
        }
    }
    return c;
}

constexpr int kExitColorIniMissing = 255; // -1, as every program without color.ini

// Called before QApplication exists, because Qt chooses its platform plugin when QApplication is
// constructed.
bool prepare_platform() {
    return plat::qt::fall_back_to_offscreen();
}

QColor to_q(const cfg::Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

void fatal(std::string_view text) {
    plat::message_box(text, texts::kError, plat::MbButtons::Ok, plat::MbIcon::Stop);
}

// HOLTER_VIEWER_ACTIONS, for the process tests: comma-separated steps run
// once the window is up: "select=SAMPLE" (the beat nearest that 50 Hz
// sample), "key=N|V|A|PageDown|PageUp|Down|Up|Left|Right|Delete",
// "button=ID", "caliper=A:B", "wait=MS", "close". HOLTER_VIEWER_GRAB_ACTIONS does the
// same before --grab paints (for the README's pictures).
void run_actions(ViewerWindow& w, const std::string& actions) {
    std::stringstream in(actions);
    std::string step;
    while (std::getline(in, step, ',')) {
        // A step without '=' is a bare verb with an empty argument, like "close".
        const auto eq = step.find('=');
        const std::string verb = step.substr(0, eq);
        const std::string arg = eq == std::string::npos ? "" : step.substr(eq + 1);
        if (verb == "select") {
            // Centres the magnified strip on the sample, then selects at most the first beat
            // within ±25 samples (half a second). show_sample clears the selection, so the
            // selection must be set after it.
            const std::int64_t s = std::atoll(arg.c_str());
            w.show_sample(s, true);
            const auto near = beats_between(w.recording().beats(), s - 25, s + 25);
            w.state().selected.assign(near.begin(),
                                      near.begin() + std::min<std::size_t>(1, near.size()));
            w.refresh();
        } else if (verb == "key") {
            // Single-letter keys carry their text, as a real key press would; the named keys carry
            // none.
            static const std::pair<const char*, int> keys[] = {
                {"N", Qt::Key_N},           {"V", Qt::Key_V},
                {"A", Qt::Key_A},           {"PageDown", Qt::Key_PageDown},
                {"PageUp", Qt::Key_PageUp}, {"Down", Qt::Key_Down},
                {"Up", Qt::Key_Up},         {"Left", Qt::Key_Left},
                {"Right", Qt::Key_Right},   {"Delete", Qt::Key_Delete}};
            for (auto [name, key] : keys)
                if (arg == name)
                    send_key(&w, key, arg.size() == 1 ? QString::fromStdString(arg) : QString());
        } else if (verb == "caliper") { // "caliper=A:B", columns of the magnified strip
            // With no ':', find gives npos, npos+1 wraps to 0, and both ends get the same column.
            w.state().caliper_a = std::atoi(arg.c_str());
            w.state().caliper_b = std::atoi(arg.substr(arg.find(':') + 1).c_str());
            w.refresh();
        } else if (verb == "button") {
            // The same ids as the buttons; negative ids scroll.
            w.command(std::atoi(arg.c_str()));
        } else if (verb == "wait") { // "wait=MS": let the window be shown and painted
            QElapsedTimer waited;
            waited.start();
            // Keeps events running, 20 ms at a time, until MS have passed.
            while (waited.elapsed() < std::atoi(arg.c_str()))
                QApplication::processEvents(QEventLoop::AllEvents, 20);
        } else if (verb == "close") {
            // Returns at once; any later steps are ignored.
            w.close();
            return;
        }
        // Lets each step's repaint and queued work run before the next step.
        QApplication::processEvents();
    }
}

// The picture of the window as it opens: without a display at 1600 x 1000
// (the screen of 1600 x 1200 it is laid out for), on a display at the size a
// maximised window gets there (the screen less the desktop's panels).
int grab(ViewerWindow& w, const std::string& file, const char* name, bool headless) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QSize size = headless || !screen ? QSize(1600, 1000) : screen->availableGeometry().size();
    w.resize(size);
    w.show();
    QApplication::processEvents();
    if (const char* actions = std::getenv("HOLTER_VIEWER_GRAB_ACTIONS")) run_actions(w, actions);
    // Renders the widget tree into an image the size of the window, RGB32 without alpha.
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    // A failed save prints to stderr and returns 1, which viewer_main returns as the exit status.
    if (!image.save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "%s: cannot write the picture %s\n", name, file.c_str());
        return 1;
    }
    return 0;
}

} // namespace

std::string caption_with_date(const char* prefix, int year, int month, int day) {
    char buf[64];
    // year % 100 keeps two digits and each field is zero-padded to two, giving yymmdd; snprintf
    // truncates a prefix too long for the buffer.
    std::snprintf(buf, sizeof buf, "%s%02d%02d%02d", prefix, year % 100, month, day);
    return buf;
}

// Converts the top shown segment to 50 Hz samples; the magnified strip's start is not part of the
// exit state.
ExitState exit_state_of(ViewerWindow& w, int doef_fields, bool events_changed) {
    ExitState s;
    s.position_samples50 = std::int64_t{w.state().position} * kSamplesPerSegment;
    s.change_kind = w.state().change_kind;
    s.events_changed = events_changed;
    s.zoom = w.state().zoom;
    s.amplitude = w.state().amplitude;
    s.doef_fields = doef_fields;
    return s;
}

int viewer_main(int argc, char** argv, const ViewerProgram& program, const WindowFactory& make) {
    // --help and --version are answered before any file is read.
    if (const auto done = plat::answer_help_or_version(argc, argv, program.name, program.usage))
        return *done;
    plat::keep_new_files_private();
    const CommandLine cl = parse(argc, argv);
    // Argument errors exit with 2, with no window and no exit path.
    if (!cl.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.name, cl.error.c_str());
        return 2;
    }
    const bool headless = prepare_platform();
    QApplication app(argc, argv);
    // Native integration only when a real display is present.
    if (!headless) plat::qt::install();

    ViewerStart start;
    start.program_dir = plat::program_directory();
    start.printer_index = cl.printer_index;
    start.pdf_file = cl.pdf;
    start.grab_file = cl.grab;
    // The layout follows the screen the window opens on; a picture made
    // without a display is made for a 1600x1200 screen.
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !headless) {
        // Without a screen, or when headless, ViewerStart keeps its 1600x1200 defaults.
        start.screen_width = screen->size().width();
        start.screen_height = screen->size().height();
    }

    // A start that fails shows its message and ends through the exit path;
    // doef.mem is handed back only when it was read (a made-up position would
    // move the main application's cursor).
    ViewerRecording rec;
    // end_early reads this by reference, so the value counts at the moment a failure happens.
    bool doef_read = false;
    auto end_early = [&](std::string_view text) {
        fatal(text);
        // With --grab, nothing is written back and nothing is broadcast.
        if (!cl.grab) {
            ExitState s;
            s.position_samples50 = start.doef.position;
            s.zoom = start.doef.strip_scale_a;
            s.amplitude = start.doef.strip_scale_b;
            // The doef fields go back only when doef.mem was read; otherwise only the finish
            // broadcast is sent.
            s.doef_fields = doef_read ? program.doef_fields : 0;
            if (doef_read)
                run_exit_path(start.program_dir, nullptr, s);
            else
                plat::bus_broadcast(kCompanionFinished, 0, 0);
        }
        return 1;
    };

    // doef.mem is read before path.tmp, so even a missing path.tmp can hand back the doef
    // position.
    const cfg::DoefRead doef = cfg::read_doef(start.program_dir);
    // Counts as read when the file exists and at least one field was read from it.
    doef_read = doef.status != cfg::HandoffStatus::FileMissing && doef.fields_read >= 1;
    start.doef = doef.fields;
    const cfg::TokenRead path = cfg::read_path_tmp(start.program_dir, cfg::kViewerTokenChars);
    if (path.status != cfg::TokenStatus::Ok)
        return end_early("File not found \"" + start.program_dir + "path.tmp\" !");
    start.data_dir = path.token;
    OpenResult opened;
    // bad_alloc during open ends the start with the memory message instead of terminating the
    // process.
    try {
        opened = rec.open(start.program_dir, start.data_dir);
    } catch (const std::bad_alloc&) {
        // A beat table or event list larger than memory (a damaged directory).
        return end_early(texts::kNotEnoughMemory);
    }
    if (!opened.ok) return end_early(opened.message);
    // Checked after the recording has opened, so a recording error is reported first.
    if (!doef_read) return end_early(texts::kDoefNotFound);
    const cfg::SettingsFileRead color_ini = cfg::read_color_ini(start.program_dir);
    if (color_ini.status != cfg::SettingsFileStatus::ok) {
        // Runs the failure path but exits with kExitColorIniMissing rather than 1.
        end_early(cfg::color_ini_problem_text(color_ini.status));
        return kExitColorIniMissing;
    }
    const cfg::TbColourRead tb = cfg::read_tbcolor_first_entry(start.program_dir);
    // Only a missing TBcolor.ini is fatal; any other non-Ok status keeps the default marks colour.
    if (tb.status == cfg::TbColourStatus::FileMissing)
        return end_early(cfg::kTbColorIniNotFoundText);
    // Optional check for each program; a returned message ends the start.
    if (program.further_check)
        if (auto message = program.further_check(start.data_dir)) return end_early(*message);
    start.language = cfg::read_companion_language(start.program_dir).language;
    // The language files are set up before the window is built, so its texts are translated.
    plat::qt::use_language_files(start.program_dir);
    plat::qt::select_language(ui::companion_language(start.language));
    const cfg::ColourTable colours = cfg::colours_by_position(color_ini.text);
    start.colours.background = to_q(colours[cfg::ColourKey::Background]);
    start.colours.trace = to_q(colours[cfg::ColourKey::EctopicEcgCh1]);
    start.colours.ventricular = to_q(colours[cfg::ColourKey::AktEctEcgCh1]);
    start.colours.supra = to_q(colours[cfg::ColourKey::AktEctEcgCh2]);
    start.colours.text = to_q(colours[cfg::ColourKey::Table1]);
    start.colours.bar = to_q(colours[cfg::ColourKey::Bar]);
    if (tb.status == cfg::TbColourStatus::Ok) start.colours.marks = to_q(tb.first_entry);

    ViewState state;
    // Rows from the screen size; the window's constructor sets them again from the same size.
    state.shape.rows = layout_for_screen(start.screen_width, start.screen_height).rows;
    // The start segment comes from the doef.mem position, fitted to the recording and the layout;
    // the magnified strip starts at that segment.
    state.position = start_segment(start.doef.position, rec.segment_count(), state.shape);
    state.zoom = valid_zoom(start.doef.strip_scale_a);
    state.amplitude = valid_amplitude(start.doef.strip_scale_b);
    state.mag_start = std::int64_t{state.position} * kSamplesPerSegment;

    std::unique_ptr<ViewerWindow> window = make(start, rec, state);
    // The caption carries the executable's last-modified date.
    const QDate date = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    window->setWindowTitle(QString::fromStdString(
        caption_with_date(program.caption_prefix, date.year(), date.month(), date.day())));
    // --grab never enters the event loop or the exit path.
    if (cl.grab) return grab(*window, *cl.grab, program.name, headless);

    const int fields = program.doef_fields;
    ViewerWindow* w = window.get();
    // The program's own close handler is chained before the shared exit path.
    const auto base_close = w->on_close_request;
    // start and rec are captured by reference; both live in this frame until app.exec returns.
    w->on_close_request = [w, &start, fields, base_close, &rec] {
        if (base_close) base_close(); // the program's own part (event list write-back)
        // A dynamic property that the program sets on the window; it reads false when absent.
        const bool events_changed = w->property("events_changed").toBool();
        run_exit_path(start.program_dir, &rec, exit_state_of(*w, fields, events_changed));
        // exit(), not quit(): quit() would ask every window to close first.
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    };
    // Stop signals close the window, so they take the same exit path as the Close button.
    plat::qt::on_stop_signals(&app, [w] { w->close(); });
    // Without a display the window gets a fixed size before it is maximised.
    if (headless) w->resize(1600, 1000);
    w->showMaximized();
    w->setFocus();
    if (const char* actions = std::getenv("HOLTER_VIEWER_ACTIONS")) {
        const std::string steps = actions;
        // A zero-delay single shot, so the actions start once the loop is running and the window
        // is shown.
        QTimer::singleShot(0, w, [w, steps] { run_actions(*w, steps); });
    }
    return app.exec();
}

} // namespace viewer
