// Hrv: heart-rate variability of an analysed recording per clock hour, shown
// as diagrams and a table, printed as one report page, or exported as CSV.
#include <platform/headless.h>
#include <platform/language_files.h>
#include <core/hrv_recording.h>
#include <core/hrv_table.h>
#include <core/hrv_texts.h>
#include <qt/hrv_print.h>
#include <qt/hrv_window.h>

#include <common/color_ini.h>
#include <common/colour_tokens.h>
#include <common/settings_file_io.h>
#include <platform/files.h>
#include <platform/message_box.h>
#include <platform/message_bus.h>
#include <platform/program_info.h>
#include <platform/qt_adapter.h>
#include <platform/stop_signals.h>

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

namespace {

// Printed for --help, and after any command-line error together with the error text.
constexpr const char* kUsage =
    "usage: Hrv RECORDING [MODE [PRINTER_INDEX [COPIES]]] [--pdf FILE] [--grab FILE.png] [--table]\n"
    "       Hrv RECORDING --csv FILE\n"
    "       Hrv --help | --version\n"
    "\n"
    "Computes the heart-rate variability of the analysed recording RECORDING\n"
    "(virovu.mem) per clock hour: total and normal beats, SDNN, SDANN, SDNNi,\n"
    "rMSSD and pNN50, and the same figures over the whole recording (summary).\n"
    "\n"
    "  MODE             0 shows the diagrams and the table (default); any other\n"
    "                   value prints COPIES report pages and ends\n"
    "  PRINTER_INDEX    position in the list of printers (default 0; the last\n"
    "                   printer of the list is \"PDF file\")\n"
    "  COPIES           pages to print (default 1)\n"
    "  --pdf FILE       the file the \"PDF file\" printer writes (else a file dialog asks)\n"
    "  --grab FILE.png  save a picture of the window (1600 x 1000) and end\n"
    "  --table          show (or grab) the table instead of the diagrams\n"
    "  --csv FILE       write the hourly table and the summary row as CSV and end\n"
    "\n"
    "color.ini in the program directory gives the colours. At its end Hrv tells\n"
    "the main application (message 0x0221).\n";

// Sent through plat::bus_broadcast by end_program, by on_end and so by fatal, so the main
// application learns that Hrv has finished.
constexpr std::uint32_t kCompanionFinished = 0x0221;
constexpr int kExitCode = -1; // every way out, as the main application expects

// The result of parsing the command line. `positional` holds the recording followed by up to three
// numbers, and a non-empty `error` means main prints usage and returns 2.
struct CommandLine {
    std::vector<std::string> positional;
    std::optional<std::string> pdf, grab, csv;
    bool table = false;
    std::string error;
};

CommandLine parse(int argc, char** argv) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option takes its value only when another argument follows. A trailing "--pdf" falls
        // through to the unknown-option branch, and a repeated option keeps its last value.
        if ((a == "--pdf" || a == "--grab" || a == "--csv") && i + 1 < argc) {
            (a == "--pdf" ? c.pdf : a == "--grab" ? c.grab : c.csv) = std::string(argv[++i]);
        } else if (a == "--table") {
            c.table = true;
        } else if (a.rfind("--", 0) == 0) {
            c.error = "unknown option: " + a;
        } else {
            c.positional.push_back(a);
        }
    }
    // A later check overwrites an earlier message, so only the last error found is reported. "no
    // recording given" is set only when no unknown option was seen.
    if (c.positional.empty() && c.error.empty()) c.error = "no recording given";
    if (c.positional.size() > 4) c.error = "too many arguments";
    // Only the numeric positions 1 to 3 (mode, printer index, copies) are checked, and each must
    // be non-empty and made of digits and minus signs. number() then reads them with atoi.
    for (std::size_t i = 1; i < c.positional.size(); ++i)
        if (c.positional[i].find_first_not_of("-0123456789") != std::string::npos || c.positional[i].empty())
            c.error = "not a number: " + c.positional[i];
    return c;
}

// A position that was not given takes `fallback`. For example, "Hrv rec 1" gives mode 1, printer
// index 0 and copies 1.
int number(const CommandLine& c, std::size_t i, int fallback) {
    return i < c.positional.size() ? std::atoi(c.positional[i].c_str()) : fallback;
}

// A small text file of the folder; never waited on (a FIFO) nor read without
// end (/dev/zero): only a regular file of settings size.
std::optional<std::string> read_text(const std::string& dir, const std::string& name) {
    return cfg::read_text_file(plat::resolve_nocase(dir, name));
}

std::string file_not_found(const std::string& path) {
    std::string text = ui::text(hrv::texts::kFileNotFound);
    // The path is spliced in with replace, not snprintf, so a '%' in a file name is never read as
    // a format field.
    return text.replace(text.find("%s"), 2, path);
}

// Its result is used as `headless` in main. It must run before QApplication is built, because Qt
// chooses its platform plugin when the application object is constructed.
bool prepare_platform() {
    return plat::qt::fall_back_to_offscreen();
}

QColor to_q(const cfg::Rgb& c) {
    return QColor(c.red, c.green, c.blue);
}

// Broadcasts the finished message and returns the exit code the main application expects. Every
// error and print path in the GUI flow returns through here.
int end_program() {
    plat::bus_broadcast(kCompanionFinished, 0, 0);
    return kExitCode;
}

// Shows a stop box and then ends through end_program, so the main application is told even when
// Hrv fails.
int fatal(std::string_view text, std::string_view caption) {
    plat::message_box(text, caption, plat::MbButtons::Ok, plat::MbIcon::Stop);
    return end_program();
}

// The CSV mode runs without Qt or a message box. It reports problems on stderr with exit code 1,
// returns 0 on success, and never broadcasts.
int write_csv(const std::string& recording, const std::string& file) {
    hrv::HrvData data;
    if (!hrv::load_recording(recording, plat::program_directory(), data)) {
        std::fprintf(stderr, "Hrv: %s\n", file_not_found(recording).c_str());
        return 1;
    }
    std::string error;
    if (!hrv::write_csv(file, data.result, error)) {
        std::fprintf(stderr, "Hrv: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version are answered before parsing, so they work even with otherwise invalid
    // arguments.
    if (const auto done = plat::answer_help_or_version(argc, argv, "Hrv", kUsage)) return *done;
    // Called before any output file (CSV, PDF or PNG) can be created.
    plat::keep_new_files_private();
    const CommandLine cl = parse(argc, argv);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "Hrv: %s\n%s", cl.error.c_str(), kUsage);
        return 2;
    }
    const std::string recording = cl.positional[0];
    // Returns before QApplication exists, so a CSV export needs no display.
    if (cl.csv) return write_csv(recording, *cl.csv);
    const int mode = number(cl, 1, 0);
    const int printer_index = number(cl, 2, 0);
    const int copies = number(cl, 3, 1);

    const bool headless = prepare_platform();
    QApplication app(argc, argv);
    // Only on_end, which calls exit, or an early return ends the event loop. Closing the last
    // window alone does not.
    app.setQuitOnLastWindowClosed(false); // the end path ends the program, with its exit code
    if (!headless) plat::qt::install();

    const std::string program_dir = plat::program_directory();
    // color.ini is checked in every mode, including printing. A bad file ends the program before
    // the language is selected, so that error text uses the language current at that point.
    const cfg::SettingsFileRead color_ini = cfg::read_color_ini(program_dir);
    if (color_ini.status != cfg::SettingsFileStatus::ok)
        return fatal(cfg::color_ini_problem_text(color_ini.status), ui::text(hrv::texts::kErrorCaption));
    plat::qt::use_language_files(program_dir);
    plat::qt::select_language(ui::companion_language(cfg::read_companion_language(program_dir).language));
    hrv::HrvData data;
    // A recording too large for memory is reported as out of memory, not as a crash.
    try {
        if (!hrv::load_recording(recording, program_dir, data))
            return fatal(file_not_found(recording), ui::text(hrv::texts::kErrorCaption));
    } catch (const std::bad_alloc&) {
        return fatal(ui::text(hrv::texts::kNotEnoughMemory), ui::text(hrv::texts::kErrorCaption));
    }
    // version.dat is looked up in the working directory, not the program directory. When it is
    // absent, version_line stays empty.
    const auto version_dat = read_text(".", "version.dat");
    std::optional<std::string> version_line;
    if (version_dat)
        version_line = hrv::first_line({version_dat->begin(), version_dat->end()}, 99);

    // Any non-zero mode prints `copies` pages with no parent window and then ends. Outcomes other
    // than PrinterFailed end normally through end_program.
    if (mode != 0) {
        if (hrv::print_pages(data, printer_index, copies, cl.pdf, version_line, nullptr) ==
            hrv::PrintOutcome::PrinterFailed)
            return fatal(ui::text(hrv::texts::kPrinterFailed), ui::text(hrv::texts::kPrinterFailedCaption));
        return end_program();
    }

    // Each colour is taken by its position in the text of color.ini.
    const cfg::ColourTable colours = cfg::colours_by_position(color_ini.text);
    hrv::DrawStyle style;
    style.background = to_q(colours[cfg::ColourKey::Background]);
    style.hr = to_q(colours[cfg::ColourKey::HrColor]);
    style.series = to_q(colours[cfg::ColourKey::EctopicEcgCh1]);
    style.second = to_q(colours[cfg::ColourKey::AktEctEcgCh1]);
    style.third = to_q(colours[cfg::ColourKey::AktEctEcgCh2]);
    style.text = to_q(colours[cfg::ColourKey::Table1]);
    style.font = QFont("Liberation Sans");
    style.font.setPixelSize(14);

    hrv::HrvWindow w(data, style);
    w.setWindowTitle("HRV");
    if (cl.table) w.command(hrv::kTable);
    // processEvents lets the shown window lay itself out before it is rendered into the picture.
    // The grab path returns 0 or 1 without the finished broadcast.
    if (cl.grab) {
        w.resize(1600, 1000);
        w.show();
        QApplication::processEvents();
        QImage image(w.size(), QImage::Format_RGB32);
        w.render(&image);
        if (!image.save(QString::fromStdString(*cl.grab), "PNG")) {
            std::fprintf(stderr, "Hrv: cannot write the picture %s\n", cl.grab->c_str());
            return 1;
        }
        return 0;
    }
    // The print button prints one copy with the window as parent. A printer failure shows a box
    // but keeps the program running.
    w.on_print = [&] {
        if (hrv::print_pages(data, printer_index, 1, cl.pdf, version_line, &w) ==
            hrv::PrintOutcome::PrinterFailed)
            plat::message_box(ui::text(hrv::texts::kPrinterFailed), ui::text(hrv::texts::kPrinterFailedCaption),
                              plat::MbButtons::Ok, plat::MbIcon::Stop);
    };
    // The broadcast happens before the exit, which is queued to run once this handler returns to
    // the event loop.
    w.on_end = [] {
        plat::bus_broadcast(kCompanionFinished, 0, 0);
        // exit(), not quit(): quit() would ask every window to close first.
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(kExitCode); }, Qt::QueuedConnection);
    };
    // A stop signal closes the window the same way a user would, rather than ending the event loop
    // directly.
    plat::qt::on_stop_signals(&app, [&w] { w.close(); });
    // Without a screen, maximizing has no size to fill, so the headless window is given the same
    // 1600 x 1000 size as --grab.
    if (headless) w.resize(1600, 1000);
    w.showMaximized();
    if (const char* actions = std::getenv("HOLTER_HRV_ACTIONS")) {
        // For the process tests: comma-separated button ids, then the window closes.
        const std::string steps = actions;
        // A zero-delay timer runs once the event loop has started and the window is shown. `steps`
        // is captured by value because the local string goes out of scope before the timer fires.
        // A non-numeric step reaches command as 0 through atoi.
        QTimer::singleShot(0, &w, [&w, steps] {
            std::stringstream in(steps);
            std::string step;
            while (std::getline(in, step, ',')) w.command(std::atoi(step.c_str()));
            w.close();
        });
    }
    // The returned value is whatever on_end passes to QCoreApplication::exit, which is kExitCode.
    return app.exec();
}
