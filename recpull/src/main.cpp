// recpull: copies a recorder's whole memory into the dump file over the
// infrared adapter on a COM port, then tells the caller by WM_COMMAND 9999.
#include "command_line.h"
#include "download_session.h"
#include "picture_window.h"
#include "status_window.h"
#include "texts.h"

#include "common/color_ini.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/language_files.h"
#include "platform/message_box.h"
#include "platform/message_bus.h"
#include "platform/port_io.h"
#include "platform/program_info.h"

#include "platform/qt_adapter.h"
#include "platform/stop_signals.h"
#include "platform/ui_text.h"

#include <QApplication>

namespace {

constexpr std::uint32_t kDownloadCommand = 9999;
constexpr std::int32_t kResultSuccess = 9999;
constexpr std::int32_t kResultFailure = 9998;
constexpr int kExitColorIniMissing = 255;

constexpr const char* kUsage =
    "usage: recpull HANDLE PORT DUMPFILE\n"
    "       recpull --help | --version\n"
    "\n"
    "Copies the recorder's whole memory into DUMPFILE over the infrared adapter on a\n"
    "serial port, then posts the result (9999 success, 9998 failure) to the window\n"
    "HANDLE on the workstation's message bus (0: nobody). Virovu starts it for Read.\n"
    "\n"
    "  HANDLE    the caller's bus handle\n"
    "  PORT      bits 0-3 the COM index (0 = COM1); bit 7 set: the UART clock of the\n"
    "            PC's Super-I/O chip is not switched by direct port I/O\n"
    "  DUMPFILE  the memory image to write (at most 300 characters)\n"
    "\n"
    "COM port n is /dev/ttyS<n-1> unless HOLTER_COMn or a \"COMn=DEVICE\" line of\n"
    "serial_ports.ini in the program directory names another device (a USB adapter,\n"
    "or the pseudo-terminal recsim prints). HOLTER_LINK_TIMEOUT_SCALE multiplies\n"
    "the answer time-outs for slow lines. Without a display no window is shown and\n"
    "messages go to stderr. Exit code 0; the result travels on the bus.\n";

bool is_headless() {
    const QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

} // namespace

int main(int argc, char** argv) {
    if (const auto done = plat::answer_help_or_version(argc, argv, "recpull", kUsage)) return *done;
    plat::keep_new_files_private();
    plat::qt::fall_back_to_offscreen();
    QApplication app(argc, argv);
    QApplication::setApplicationName("main"); // the X11 window class of the status window
    QApplication::setQuitOnLastWindowClosed(false);
    // Without a display nobody can answer a dialog: message boxes then go to
    // stderr and take their default answer.
    if (!is_headless()) plat::qt::install();

    const auto language = cfg::read_companion_language(plat::program_directory());
    if (!language.file_found) {
        plat::message_box(language.problem, "Error", plat::MbButtons::Ok,
                          plat::MbIcon::Stop);
        return kExitColorIniMissing;
    }
    plat::qt::use_language_files(plat::program_directory());
    plat::qt::select_language(ui::companion_language(language.language));
    const recpull::TextTable texts = recpull::texts_for_language(language.language);

    const auto args = QApplication::arguments();
    std::vector<std::string> fields;
    for (qsizetype i = 1; i < args.size(); ++i)
        fields.push_back(args[i].toStdString());
    const recpull::CommandLine cl = recpull::parse_command_line(fields);
    if (cl.file_missing)
        plat::message_box(recpull::kBadFilenameText, recpull::kBadFilenameCaption,
                          plat::MbButtons::Ok, plat::MbIcon::Stop);
    if (cl.path_too_long) {
        plat::message_box(ui::text(recpull::kPathTooLongText), recpull::kBadFilenameCaption,
                          plat::MbButtons::Ok, plat::MbIcon::Stop);
        if (cl.caller != 0)
            plat::bus_post(cl.caller, plat::kWmCommand, kDownloadCommand, kResultFailure);
        return 0;
    }

    // Without the port byte's bit 7 the Super-I/O ports are asked for; a
    // system that refuses them gives the same "no direct I/O" as the bit.
    std::unique_ptr<plat::PortIo> direct_io;
    if (!cl.no_direct_io_bit())
        direct_io = plat::open_direct_port_io(recpull::kSuperIoIndexPort, 2);

    recpull::PictureWindow picture;
    if (picture.has_picture()) picture.show();
    recpull::StatusWindow window(texts, picture);
    window.show();

    recpull::SerialLinkPort port;
    recpull::ExchangeSettings settings;
    settings.port_index = cl.port_index();
    settings.dump_path = cl.dump_path;
    recpull::DownloadSession session(window, port, direct_io.get(), settings, is_headless());
    // SIGTERM and SIGINT act as Cancel: the adapter is set back and the
    // caller is told, as when the user presses the button.
    plat::qt::on_stop_signals(&app, [&session] { session.cancel(); });
    // exit(), not quit(): quit() first asks every window to close, and the
    // picture window refuses, so the program would never end on a display.
    QObject::connect(&window, &recpull::StatusWindow::closed, &app,
                     [] { QCoreApplication::exit(0); });
    session.start();
    app.exec();

    const bool ok = session.succeeded();
    if (cl.caller != 0)
        plat::bus_post(cl.caller, plat::kWmCommand, kDownloadCommand,
                       ok ? kResultSuccess : kResultFailure);
    return 0;
}
