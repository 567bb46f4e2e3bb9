#include "startup.h"

#include "database_commands.h"
#include "print_commands.h"
#include "review_panels.h"
#include "grab.h"
#include "print_report.h"
#include "main_window.h"
#include "window_hooks.h"

#include "shell/caption.h"
#include "shell/command_ids.h"
#include "shell/platform_bridge.h"
#include "shell/shell_texts.h"

#include <model/model_pending_edits.h>
#include <model/model_shell_hooks.h>
#include <model/recording_model.h>
#include <model/shell_callbacks.h>

#include <common/af_registry.h>
#include <common/code_table.h>
#include <common/color_ini.h>
#include <common/recording_messages.h>
#include <platform/beep_sleep.h>
#include <platform/files.h>
#include <platform/headless.h>
#include <platform/language_files.h>
#include <platform/message_box.h>
#include <platform/message_bus.h>
#include <platform/process.h>
#include <platform/program_info.h>
#include <platform/qt_adapter.h>
#include <platform/single_instance.h>

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>

namespace virovu {

namespace {

// No display to show a dialog on: a box would wait for an answer nobody can
// give, so it goes to stderr with its default answer instead.
bool is_headless() {
    const QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

// The hardware setup asked for at start waits for a person: never without a
// display, nor in the test runs on a display where every wait ends by itself.
bool setup_dialog_may_open() {
    return !is_headless() && plat::test_auto_answer_ms() == 0;
}

// The splash program lies outside the system: started when present, and
// only then is its time waited for.
constexpr unsigned kSplashWaitMs = 3500;

std::string current_directory() {
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    return ec ? std::string(".") : cwd;
}

std::string program_file() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).string();
}

void show_splash_then_window(const std::string& program_dir, MainWindow& window) {
    std::string splash = plat::find_program_file(program_dir, kSplashProgram);
    if (!splash.empty() && plat::shell_open(splash) > 32) plat::sleep_ms(kSplashWaitMs);
    window.showMaximized();
    if (is_headless()) return; // nothing to raise on the offscreen platform
    window.raise();
    window.activateWindow();
}

WindowMessage from_bus(const plat::BusMessage& b) {
    WindowMessage m;
    m.window = b.sender;
    m.message = b.message;
    m.wparam = b.wparam;
    m.lparam = b.lparam;
    return m;
}

constexpr int kExitNotPrivate = 255;

std::string not_private_message(const std::string& dir) {
    return "Virovu cannot start: the folder of its messages and instance lock, " + dir +
           ", cannot be used (it belongs to another user, others may use it, or it cannot be "
           "created).";
}

constexpr const char* kUsage =
    "usage: Virovu\n"
    "       Virovu [--pdf FILE]\n"
    "       Virovu --grab FILE.png [--size WxH] [--command N ...]\n"
    "       Virovu --print-report DATA_DIR OUT.pdf [--sections LIST]\n"
    "       Virovu --help | --version\n"
    "\n"
    "The Holter workstation's main window: Read downloads a recording, the analysis\n"
    "runs in beatproc, the review shows the result. One Virovu runs per user; a\n"
    "second start brings the first to the front.\n"
    "\n"
    "  --pdf FILE       the file the \"PDF file\" printer writes (else asked for)\n"
    "  --grab FILE.png  open the analysed recording of the data directory, lay the\n"
    "                   window out at 1600x1000, save it as a picture and end\n"
    "  --size WxH       with --grab: the window's size instead (1366x740: what a\n"
    "                   1366x768 screen leaves it)\n"
    "  --command N      with --grab: give the window menu or window command N\n"
    "                   first (repeatable; 143 the hourly table, 132 the ectopic\n"
    "                   ECG, 2014 the next event, ...)\n"
    "  --print-report DATA_DIR OUT.pdf  write the report of the analysed recording\n"
    "                   in DATA_DIR (virovu.mem) to OUT.pdf, no window; --sections\n"
    "                   summary,diagrams,forms,halfhour,fullecg (default all)\n"
    "\n"
    "Files in the program directory (the directory of this program): color.ini\n"
    "(settings), path.tmp (the data directory), path.dat and aktp.dat (database\n"
    "directories), huffman.ko2 (the ECG code table), serial_ports.ini (COMn=DEVICE\n"
    "lines). Environment: HOLTER_COMn names the device of COM port n (default\n"
    "/dev/ttyS<n-1>); HOLTER_CONFIG_DIR the folder of the settings store (default\n"
    "$XDG_CONFIG_HOME/holter-workstation); HOLTER_BUS_DIR the folder of the\n"
    "programs' message endpoints (default $XDG_RUNTIME_DIR/holter-bus);\n"
    "HOLTER_LPTn the device of parallel port n (default /dev/parport<n-1>);\n"
    "HOLTER_LPT_SIM=FILE reads the older recorders from a simulated recorder holding\n"
    "the recording FILE, HOLTER_LPT_SIM_FAULTS its faults (see the README).\n"
    "Files in the directory Virovu starts in: sioport.dat and lptport.dat (the\n"
    "recorder ports of the hardware setup).\n";

// `--pdf FILE`: the file of the "PDF file" printer.
std::optional<std::string> pdf_option(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--pdf") return std::string(argv[i + 1]);
    return std::nullopt;
}

// The code table the ECG views decode with; a missing or short table is
// reported and the program goes on without it (the trends need no table).
std::unique_ptr<rec::CodeTable> load_code_table(const std::string& program_dir,
                                                PlatformBridge& platform) {
    auto table = std::make_unique<rec::CodeTable>();
    if (rec::load_program_code_table(program_dir, *table) == rec::TableStatus::Ok) return table;
    platform.message_box(std::string(rec::messages::kMainTableOpenError),
                         std::string(rec::messages::kMainTableOpenErrorTitle), BoxButtons::Ok,
                         BoxIcon::None);
    return nullptr;
}

} // namespace

int run_virovu(int argc, char** argv) {
    if (const auto done = plat::answer_help_or_version(argc, argv, "Virovu", kUsage)) return *done;
    plat::keep_new_files_private();
    // "VirovuApp" is the window class: WM_CLASS on X11, the desktop file name elsewhere.
    QApplication::setApplicationName("VirovuApp");
    QGuiApplication::setDesktopFileName("VirovuApp");
    plat::qt::fall_back_to_offscreen();
    QApplication app(argc, argv);
    plat::qt::install();
    if (is_headless()) plat::set_message_box_presenter({});
    if (const auto report = run_print_report(argc, argv)) return *report;

    // A picture of the window: no second instance to activate, no bus, no
    // splash, no companion started, no settings written.
    const std::optional<std::string> grab = grab_target(argc, argv);

    // 1. One Virovu per user: a second start activates the first and ends.
    std::optional<plat::SingleInstance> instance;
    if (!grab) {
        instance = plat::SingleInstance::start();
        if (instance->role() == plat::SingleInstance::Role::Activated ||
            instance->role() == plat::SingleInstance::Role::Other)
            return 0;
        // Without its private folder and record a second Virovu could run
        // beside the first, and another user could talk to this one: refuse,
        // saying which of them is wrong.
        if (instance->role() == plat::SingleInstance::Role::Failed) {
            const std::string problem = instance->problem().empty()
                                            ? not_private_message(plat::bus_directory_location())
                                            : "Virovu cannot start: " + instance->problem();
            plat::message_box(problem, fixed_text::kError, plat::MbButtons::Ok, plat::MbIcon::Stop);
            return kExitNotPrivate;
        }
    }

    // 2. The AF constants, written from their built-in values.
    if (!grab) cfg::write_af_registry();

    // 4.-5. Program directory and settings.
    ShellContext ctx;
    ctx.program_dir = plat::program_directory();
    ctx.working_dir = current_directory();
    ctx.settings = cfg::read_settings(ctx.program_dir).settings;
    const int language = ctx.settings.language;

    // 6.-8. The version of the caption; the language's file (a missing one is
    // said; the built-in English texts serve); the panel font is the panels'
    // own. The window makes its caption once the language is loaded.
    ctx.version = version_text(file_write_time(program_file()));
    plat::qt::use_language_files(ctx.program_dir);
    PlatformBridge platform;
    const std::unique_ptr<rec::CodeTable> code_table = load_code_table(ctx.program_dir, platform);

    // 9. Main window and its bus endpoint; the handle goes to the shared record.
    // The recording model holds the review and its edits; its hooks stand in
    // front of the window's.
    WindowHooks window_hooks;
    // The language first: the refusal below is told in it.
    load_language_file(ctx.program_dir, language);
    const plat::PrivateDirectory image_dir = download_image_directory();
    if (!image_dir.problem.empty())
        platform.message_box(image_dir.problem, fixed_text::kError, BoxButtons::Ok, BoxIcon::None);
    model::RecordingModel model({image_dir.path, plat::beep});
    model::ModelPendingEdits edits(model);
    model::ModelShellHooks hooks(model, window_hooks, {});
    Shell shell(ShellPorts{platform, hooks, edits}, ctx);
    MainWindow window(shell, language);
    window.attach_model(&model);
    window.set_code_table(code_table.get());
    window_hooks.attach(&window);
    window_hooks.attach(&shell.context());
    model::ModelHookCallbacks callbacks = model::shell_callbacks(
        shell, model,
        {[&window](bool) { window.recording_changed(); },
         [&platform](const std::string& message) {
             platform.message_box(message, fixed_text::kError, BoxButtons::Ok, BoxIcon::None);
         }});
    if (grab) callbacks.recording_loaded = nullptr; // no engine run for a missing AF block
    hooks.set_callbacks(std::move(callbacks));
    shell.set_window_sender([&window](const WindowMessage& m) { window.deliver(m); });
    plat::qt::BusNotifier* bus = grab ? nullptr : plat::qt::BusNotifier::open(&window);
    if (bus) {
        platform.set_own_handle(bus->handle());
        instance->publish_handle(bus->handle());
        bus->set_callback([&window](const plat::BusMessage& b) { window.deliver(from_bus(b)); });
        plat::qt::activate_on_request(*bus, &window);
    }

    // 10. Data and database directories; the D&Base commands.
    std::string data_dir_problem;
    shell.context().dirs = set_up_directories(ctx.program_dir, ctx.working_dir, &data_dir_problem);
    if (!data_dir_problem.empty())
        platform.message_box(data_dir_problem, fixed_text::kError, BoxButtons::Ok, BoxIcon::None);
    DatabaseCommands database(shell, platform, &window,
                              [&hooks] { return hooks.open_current_recording(); });
    window.set_database_commands(&database);
    window_hooks.attach_database(&database);
    database.install_export_item(window.menuBar(), ctx.working_dir,
                                 [&window](int id) { window.post_command(id); });
    PrintCommands printing(shell, platform, &window, model,
                           [&window] { return window.panels().cursor_position_50hz(); });
    printing.set_code_table(code_table.get());
    if (const auto pdf = pdf_option(argc, argv)) {
        printing.set_pdf_file(*pdf);
        database.set_pdf_file(*pdf);
    }
    window.set_print_commands(&printing);
    if (grab) {
        const auto commands = grab_commands(argc, argv);
        if (!commands) {
            std::fprintf(stderr, "Virovu: --command needs a command number\n");
            return 2;
        }
        const auto size = grab_size(argc, argv);
        if (!size) {
            std::fprintf(stderr, "Virovu: --size needs WIDTHxHEIGHT (200 to 10000 each)\n");
            return 2;
        }
        hooks.open_current_recording();
        return grab_window(
            window, *grab,
            [&] {
                for (int id : *commands)
                    window.post_command(id);
            },
            *size);
    }

    // 11.-13. Print stays greyed until a recording is shown; splash; window.
    window.set_print_enabled(false);
    show_splash_then_window(ctx.program_dir, window);

    // 14.-15. Recorder ports (a missing or invalid port file calls for the
    // hardware setup) and the companion programs.
    shell.context().ports = read_recorder_ports(ctx.working_dir, ctx.settings.recorder_kind);
    shell.context().companions = CompanionPaths::find(ctx.program_dir);

    // The analysed recording of the data directory is shown (one without
    // its AF block gets it from the engine, which is found by now).
    hooks.open_current_recording();
    if (shell.context().ports.setup_needed && setup_dialog_may_open()) {
        QTimer::singleShot(0, &window, [&window] {
            window.deliver(WindowMessage{0, msg::kCommand, cmd::kHardwareSetup, 0});
        });
    }

    // 16. Ready: a waiting second start goes on now.
    instance->ready();
    const int exit_code = app.exec();
    shell.on_exit();
    return exit_code;
}

} // namespace virovu
