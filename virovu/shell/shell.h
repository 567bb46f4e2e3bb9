#pragma once
// The main window's logic without a window: the command gate, the companion
// commands and their hand-off files, the reaction to a companion's end, and
// the close and shutdown steps. The Qt window routes messages here and
// handles itself only what this returns as Routed::ToWindow.
#include "companion_paths.h"
#include "data_directories.h"
#include "pending_edits.h"
#include "platform_services.h"
#include "port_files.h"
#include "shell_hooks.h"
#include "shell_state.h"

#include <common/handoff_files.h>
#include <common/settings.h>

#include <functional>
#include <string>

namespace virovu {

// The program's places and choices the commands use.
struct ShellContext {
    std::string program_dir; // ends in '/'
    std::string working_dir; // the current directory at start (patf.dat goes there)
    DataDirectories dirs;
    CompanionPaths companions;
    RecorderPorts ports;
    cfg::Settings settings;
    std::string version; // "V3.8-yymmdd" from the program file's date
};

struct ShellPorts {
    PlatformServices& platform;
    ShellHooks& hooks;
    PendingEdits& edits;
};

enum class Routed { Handled, ToWindow };
enum class CloseDecision { Stay, Destroy };

class Shell {
  public:
    Shell(ShellPorts ports, ShellContext context);

    // Where a replayed or forwarded message goes: the main window's own
    // dispatch (which comes back here). Without one, dispatch() is used.
    void set_window_sender(std::function<void(const WindowMessage&)> send);

    // The message loop's step for one message: routes it and, when the
    // handler asked for it, captures it for replay after the re-analysis.
    Routed dispatch(const WindowMessage& m);

    // WM_COMMAND through the gate (Routed::ToWindow for the commands the
    // window itself carries out: views, help, language, ...).
    Routed on_command(const WindowMessage& m);
    // Message 0x0221: a companion has ended.
    void on_companion_finished(std::uint32_t wparam);

    // The recording model's news. After every load and reload: the
    // data-loaded flag, and Print once a recording is shown.
    void recording_state_changed(bool loaded);
    // After a fresh load (not a reload of the results): a recording without
    // an AF block gets one from the engine (kind 401). Inside the reaction to
    // an end message the run starts once that reaction is over.
    void recording_loaded(bool af_block_present);

    // WM_CLOSE and WM_DESTROY.
    CloseDecision on_close();
    void on_destroy();
    // After the message loop.
    void on_exit();

    ShellState& state() { return state_; }
    const ShellState& state() const { return state_; }
    ShellContext& context() { return ctx_; }
    const ShellContext& context() const { return ctx_; }
    cfg::RunParameters run_parameters(double run_marker, int mode, int argument) const;

  private:
    Routed run_command(int command);
    bool apply_pending_edits(int command);
    void react_to_end(std::uint32_t wparam);
    void replay_captured();
    void react_to_viewer_end();
    void send_command(int command);
    void enable_print();
    void start_af_analysis();

    // Companion commands (companion_commands.cpp).
    void ecg_full();
    void event_viewer();
    void hrv();
    void forms();
    void new_analysis();
    void delete_group();
    void parameters();
    void patient();
    void start_hookup();
    void start_hookup2();
    void prepare_fast_irda();
    bool viewer_position_ok();
    void write_viewer_files(int display_mode, int do_mode);
    bool start_beatproc(int kind);
    void write_run_parameters(double run_marker, int mode, int argument);
    bool refuse_without_port_io();
    void say(const std::string& text, const std::string& caption);
    void about();

    // Read and the download result (read_command.cpp).
    void read_recorder();
    bool read_checks_pass();
    bool read_may_replace_recording();
    std::string download_target() const;
    void download_finished();
    void download_failed();

    // Hardware setup (hardware_command.cpp).
    void hardware_setup();
    void option_setup();
    void colour_setup();

    ShellPorts ports_;
    ShellContext ctx_;
    ShellState state_;
    std::function<void(const WindowMessage&)> send_;
    bool reacting_to_end_ = false;    // inside on_companion_finished
    bool af_analysis_wanted_ = false; // a load inside that reaction lacked block 24
};

// The view eventdesk opens: a sum view (101, 102, 109) is narrowed to the
// kind of the current event (117 without one, or for a kind with no view of
// its own); any other mode is passed as it is.
int eventdesk_display_mode(int display_mode, std::optional<int> current_event_kind);

} // namespace virovu
