#include "shell.h"

#include "command_gate.h"
#include "command_ids.h"
#include "shell_texts.h"

#include <common/af_registry.h>
#include <common/color_ini.h>

#include <utility>

namespace virovu {

Shell::Shell(ShellPorts ports, ShellContext context) : ports_(ports), ctx_(std::move(context)) {}

void Shell::set_window_sender(std::function<void(const WindowMessage&)> send) {
    send_ = std::move(send);
}

Routed Shell::dispatch(const WindowMessage& m) {
    Routed routed = Routed::ToWindow;
    if (m.message == msg::kCommand) {
        routed = on_command(m);
    } else if (m.message == msg::kCompanionFinished) {
        on_companion_finished(m.wparam);
        routed = Routed::Handled;
    }
    // The command that started the re-analysis asked for itself to be kept.
    if (state_.deferred == DeferredCommand::CaptureRequested) {
        state_.deferred = DeferredCommand::Captured;
        state_.captured = m;
    }
    return routed;
}

Routed Shell::on_command(const WindowMessage& m) {
    const int command = static_cast<int>(m.wparam & 0xFFFF);
    GateInput in{command, m.lparam, state_.companion_running, ports_.edits.has_pending_edits(),
                 state_.data_loaded};
    GateVerdict verdict = gate_command(in);
    if (verdict == GateVerdict::ApplyEditsFirst) {
        if (apply_pending_edits(command)) return Routed::Handled; // replayed after the run
        in.edits_pending = false; // the command goes on as if nothing were pending
        verdict = gate_command(in);
    }
    switch (verdict) {
    case GateVerdict::DownloadResult:
        // A result nobody asked for (a stray or forged message) would rename
        // whatever Virovu.Tmp holds onto the recording.
        if (!state_.download_running) return Routed::Handled;
        state_.download_running = false;
        if (m.lparam == download_result::kSuccess)
            download_finished();
        else
            download_failed();
        return Routed::Handled;
    case GateVerdict::Ignore:
        return Routed::Handled;
    case GateVerdict::ApplyEditsFirst:
    case GateVerdict::Run:
        break;
    }
    return run_command(command);
}

Routed Shell::run_command(int command) {
    switch (command) {
    case cmd::kBeep:
        ports_.platform.beep();
        return Routed::Handled;
    case cmd::kForms:
        forms();
        return Routed::Handled;
    case cmd::kEcgFull:
        ecg_full();
        return Routed::Handled;
    case cmd::kHrv:
        hrv();
        return Routed::Handled;
    case cmd::kEventViewer:
        event_viewer();
        return Routed::Handled;
    case cmd::kNewAnalysis:
        new_analysis();
        return Routed::Handled;
    case cmd::kDeleteGroups:
        delete_group();
        return Routed::Handled;
    case cmd::kParameters:
        parameters();
        return Routed::Handled;
    case cmd::kPatient:
        patient();
        return Routed::Handled;
    case cmd::kRead:
        read_recorder();
        return Routed::Handled;
    case cmd::kHardwareSetup:
        hardware_setup();
        return Routed::Handled;
    case cmd::kOptionSetup:
        option_setup();
        return Routed::Handled;
    case cmd::kColorSetup:
        colour_setup();
        return Routed::Handled;
    case cmd::kAbout:
        about();
        return Routed::Handled;
    default:
        return Routed::ToWindow;
    }
}

// The edits go to the analysis engine (mode 4, the edit kind in dore.mem);
// the command is dropped and replayed when the engine reports its end.
bool Shell::apply_pending_edits(int command) {
    PendingEdits& edits = ports_.edits;
    if (!edits.write_edits(ctx_.dirs.data_file("Virovu.Mem"))) return false;
    const int kind = edits.edit_kind();
    state_.reload_pending = true;
    cfg::write_dore(ctx_.program_dir, kind);
    write_run_parameters(0.0, cfg::run_mode::kReanalysisAfterEdits, 0);
    const bool started = start_beatproc(companion_kind::kPendingEdits);
    edits.hand_over();
    if (is_viewer_command(command)) state_.viewer_reanalysis_pending = false;
    if (!started) {
        // No end message will come to replay it: the command runs now.
        state_.reload_pending = false;
        return false;
    }
    state_.deferred = DeferredCommand::CaptureRequested;
    return true;
}

void Shell::enable_print() {
    state_.print_enabled = true;
    ports_.hooks.print_enabled_changed(true);
}

void Shell::on_companion_finished(std::uint32_t wparam) {
    reacting_to_end_ = true;
    react_to_end(wparam);
    reacting_to_end_ = false;
    // A recording loaded in that reaction lacked its AF block: the engine
    // runs for it now that the kind of the ended run is cleared.
    if (std::exchange(af_analysis_wanted_, false)) start_af_analysis();
}

void Shell::react_to_end(std::uint32_t wparam) {
    state_.companion_running = false;
    const int kind = state_.companion_kind;
    if (kind != companion_kind::kNone) enable_print();
    if (wparam == 1) {
        // Aborted run: the engine restored the recording; nothing to reload
        // and nothing to replay.
        state_.companion_kind = companion_kind::kNone;
        state_.reload_pending = false;
        state_.deferred = DeferredCommand::Idle;
        state_.captured.reset();
        return;
    }
    ShellHooks& h = ports_.hooks;
    switch (kind) {
    case companion_kind::kDownload:
    case companion_kind::kLptRead:
        h.set_wait_cursor(true);
        h.reload_recording();
        h.set_wait_cursor(false);
        h.rebuild_displays();
        h.repaint();
        break;
    case companion_kind::kNewAnalysis:
    case companion_kind::kParameters:
        h.rebuild_displays();
        h.repaint();
        break;
    case companion_kind::kDeleteGroup:
        h.rebuild_displays();
        h.repaint();
        h.redraw_event_panel();
        state_.data_modified = true;
        break;
    case companion_kind::kPendingEdits:
        if (state_.reload_pending) {
            h.rebuild_displays();
            h.repaint();
        }
        // The kind is cleared before the replay: a kind the replayed command
        // sets (delete group, parameters, ...) belongs to its own run and
        // must survive this reaction.
        replay_captured();
        return;
    case companion_kind::kNoAfBlock:
        if (state_.reload_pending) {
            h.rebuild_displays();
            h.repaint();
            state_.data_modified = true;
            state_.reload_pending = false;
        }
        break;
    default:
        react_to_viewer_end();
        break;
    }
    state_.companion_kind = companion_kind::kNone;
}

void Shell::recording_state_changed(bool loaded) {
    state_.data_loaded = loaded;
    if (loaded) enable_print();
}

void Shell::recording_loaded(bool af_block_present) {
    if (af_block_present) return;
    if (reacting_to_end_)
        af_analysis_wanted_ = true;
    else
        start_af_analysis();
}

// Mode 4 runs the arrhythmia stage, whose AF detector writes block 24; no
// beat was edited, so the edit kind handed over is the plain one.
void Shell::start_af_analysis() {
    if (state_.companion_running) return; // one writer of the recording at a time
    cfg::write_dore(ctx_.program_dir, edit_kind::kNormalBeats);
    write_run_parameters(0.0, cfg::run_mode::kReanalysisAfterEdits, 0);
    state_.reload_pending = true;
    if (!start_beatproc(companion_kind::kNoAfBlock)) state_.reload_pending = false;
}

void Shell::replay_captured() {
    state_.companion_kind = companion_kind::kNone;
    state_.reload_pending = false;
    std::optional<WindowMessage> captured = std::exchange(state_.captured, std::nullopt);
    state_.deferred = DeferredCommand::Idle;
    if (!captured) return;
    if (send_)
        send_(*captured);
    else
        dispatch(*captured);
}

void Shell::react_to_viewer_end() {
    ReviewPosition& r = state_.review;
    cfg::DoefRead back = cfg::read_doef(ctx_.program_dir);
    // Position and edited flag must be there (the event viewer writes only
    // these two); a display mode that is missing counts as -1, and the scales
    // are taken as far as they were read. The position is a sample index at
    // 50 Hz, as handed over.
    if (back.fields_read >= 2) {
        const cfg::DoefFields& f = back.fields;
        r.display_position_50hz = f.position < 0 ? 0u : static_cast<std::uint32_t>(f.position);
        send_command(f.display_mode == -1 ? cmd::kHrFullDisclosure : f.display_mode);
        if (back.fields_read >= 4) r.strip_scale_a = f.strip_scale_a;
        if (back.fields_read >= 5) r.strip_scale_b = f.strip_scale_b;
        if (!state_.data_modified) state_.data_modified = f.edited != 0;
    }
    ports_.hooks.rebuild_displays();
    ports_.hooks.move_cursor(r.display_position_50hz);
    ports_.hooks.redraw_strip();
}

void Shell::send_command(int command) {
    WindowMessage m;
    m.window = ports_.platform.own_handle();
    m.message = msg::kCommand;
    m.wparam = static_cast<std::uint32_t>(command);
    if (send_)
        send_(m);
    else
        dispatch(m);
}

CloseDecision Shell::on_close() {
    if (!state_.data_modified && !ports_.hooks.review_modified()) return CloseDecision::Destroy;
    const int lang = ctx_.settings.language;
    BoxAnswer answer =
        ports_.platform.message_box(text(Text::SaveChanges, lang), text(Text::Attention, lang),
                                    BoxButtons::YesNoCancel, BoxIcon::Stop);
    if (answer == BoxAnswer::Cancel) return CloseDecision::Stay;
    if (answer == BoxAnswer::No) return CloseDecision::Destroy;
    if (ports_.edits.has_pending_edits() && apply_pending_edits(0)) {
        // Nothing to replay: the program is closing.
        state_.deferred = DeferredCommand::Idle;
    }
    return ports_.hooks.save_dialog() ? CloseDecision::Destroy : CloseDecision::Stay;
}

void Shell::on_destroy() {
    ports_.platform.broadcast(msg::kShellClosing, 0, 0);
    cfg::write_settings(ctx_.program_dir, ctx_.settings); // a failure is skipped silently
    write_database_choice(ctx_.program_dir, ctx_.dirs);
}

// The About box: the program's identification line and the product line.
void Shell::about() {
    const int lang = ctx_.settings.language;
    ports_.platform.message_box("Virovu " + ctx_.version + text(Text::ProductLine, lang),
                                text(Text::About, lang), BoxButtons::Ok, BoxIcon::Information);
}

void Shell::on_exit() {
    cfg::write_af_registry();
}

cfg::RunParameters Shell::run_parameters(double run_marker, int mode, int argument) const {
    return cfg::run_parameters_from_settings(ctx_.settings, run_marker, mode, argument);
}

// do.mem is rewritten before every start of the engine, a viewer or a forms editor.
void Shell::write_run_parameters(double run_marker, int mode, int argument) {
    cfg::write_do_mem(ctx_.dirs.data_dir, run_parameters(run_marker, mode, argument));
}

} // namespace virovu
