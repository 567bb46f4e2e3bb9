// The commands that start the viewers, Hrv, the forms editors, the analysis
// engine and the recorder preparation programs.
#include "command_ids.h"
#include "hookup_errors.h"
#include "patient_hand_off.h"
#include "shell.h"
#include "shell_texts.h"

#include <common/color_ini.h>
#include <common/recording_file.h>
#include <platform/files.h>
#include <platform/ui_text.h>

#include <cstdio>
#include <string>

namespace virovu {

namespace {

// do.mem for a viewer or forms editor: the engine is not run by it.
constexpr int kModeViewer = cfg::run_mode::kReanalysisAfterViewer;
constexpr int kModeEventViewer = cfg::run_mode::kReanalysisAfterEdits;
constexpr std::uint64_t kFormsEditorMarkerOffset = 511; // 255 selects the second forms program

bool started(int shell_result) {
    return shell_result > 32;
}

std::string format_int(const char* format, int value) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, value);
    return buf;
}

// Byte 511 of the recording chooses the forms editor; a recording that
// cannot be read counts as below 255.
bool wants_second_forms_editor(const std::string& recording_path) {
    rec::RecordingFile file;
    if (file.open(recording_path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return false;
    std::uint8_t marker = 0;
    if (file.read_bytes(kFormsEditorMarkerOffset, {&marker, 1}) != rec::RecStatus::Ok) return false;
    return marker == 255;
}

} // namespace

int eventdesk_display_mode(int display_mode, std::optional<int> event_kind) {
    if (display_mode != cmd::kHrEventSum && display_mode != cmd::kHrVesSum &&
        display_mode != cmd::kHrSvesSum)
        return display_mode;
    if (!event_kind) return cmd::kHrFullDisclosure;
    switch (*event_kind) {
    case 32:
        return cmd::kHrVesIso;
    case 33:
        return cmd::kHrVesCpl;
    case 34:
        return cmd::kHrVesRun;
    case 35:
        return cmd::kHrVesBig;
    case 37:
        return cmd::kHrVesTch;
    case 48:
        return cmd::kHrSvesIso;
    case 49:
        return cmd::kHrSvesCpl;
    case 50:
        return cmd::kHrSvesRun;
    case 52:
        return cmd::kHrPause;
    case 53:
        return cmd::kHrSvesTch;
    default:
        return cmd::kHrFullDisclosure; // a kind with no view of its own
    }
}

void Shell::say(const std::string& body, const std::string& caption) {
    ports_.platform.message_box(body, caption, BoxButtons::Ok, BoxIcon::None);
}

bool Shell::viewer_position_ok() {
    if (state_.review.display_position_50hz != 0) return true;
    say(fixed_text::kRulerZero, fixed_text::kRulerZeroCaption);
    return false;
}

void Shell::write_viewer_files(int display_mode, int do_mode) {
    const ReviewPosition& r = state_.review;
    cfg::write_doef_viewer_start(ctx_.program_dir, {r.display_position_50hz, display_mode,
                                                    r.strip_scale_a, r.strip_scale_b});
    write_run_parameters(0.0, do_mode, 0);
}

bool Shell::start_beatproc(int kind) {
    const std::string& path = ctx_.companions.path(Companion::Beatproc);
    if (path.empty() || !ports_.platform.start_program(path)) {
        // Nothing is said; without a run there is no end message to wait for.
        state_.companion_kind = companion_kind::kNone;
        return false;
    }
    state_.companion_kind = kind;
    state_.companion_running = true; // one writer of the recording at a time
    return true;
}

void Shell::ecg_full() {
    ports_.hooks.fill_review_position(state_.review);
    if (!viewer_position_ok()) return;
    write_viewer_files(0, kModeViewer);
    int result = ports_.platform.open_program(ctx_.companions.path(Companion::Stripdesk),
                                              format_int("%d", ctx_.settings.printer_index));
    if (!started(result)) {
        say(fixed_text::kCannotExecuteStripdesk, fixed_text::kFatalError);
        return;
    }
    state_.companion_running = true;
}

void Shell::event_viewer() {
    ports_.hooks.fill_review_position(state_.review);
    if (!viewer_position_ok()) return;
    const ReviewPosition& r = state_.review;
    write_viewer_files(eventdesk_display_mode(r.display_mode, r.current_event_kind),
                       kModeEventViewer);
    int result = ports_.platform.open_program(ctx_.companions.path(Companion::Eventdesk),
                                              format_int("%d", ctx_.settings.printer_index));
    if (!started(result)) say(fixed_text::kCannotExecuteEventdesk, fixed_text::kFatalError);
    // The event viewer leaves the menu usable: the flag stays clear.
}

void Shell::hrv() {
    std::string params = plat::resolve_nocase(ctx_.dirs.data_dir, "virovu.mem") + " 0 " +
                         std::to_string(ctx_.settings.printer_index);
    int result = ports_.platform.open_program(ctx_.companions.path(Companion::Hrv), params);
    if (!started(result)) {
        say(format_int(fixed_text::kCannotExecuteHrvFormat, result), fixed_text::kError);
        return;
    }
    state_.companion_running = true;
}

void Shell::forms() {
    if (!state_.data_loaded) return;
    ports_.hooks.fill_review_position(state_.review);
    write_viewer_files(0, kModeViewer);
    Companion editor = wants_second_forms_editor(ctx_.dirs.data_file("Virovu.Mem"))
                           ? Companion::Templarx
                           : Companion::Forms;
    if (!started(ports_.platform.open_program(ctx_.companions.path(editor), ""))) {
        char text[96];
        std::snprintf(text, sizeof text, fixed_text::kCannotExecuteFormsFormat, companion_file_name(editor));
        say(text, fixed_text::kError);
        return;
    }
    state_.companion_running = true;
}

void Shell::new_analysis() {
    if (!state_.data_loaded) {
        say(text(Text::LoadPatientData, ctx_.settings.language),
            text(Text::Attention, ctx_.settings.language));
        return;
    }
    // A new analysis classifies every beat again: the physician's relabels
    // and artefacts are gone afterwards. Nothing happens unless the user agrees.
    if (ports_.hooks.recording_holds_edits()) {
        const int lang = ctx_.settings.language;
        if (ports_.platform.message_box(text(Text::NewAnalysisDropsEdits, lang),
                                        text(Text::Attention, lang), BoxButtons::YesNo,
                                        BoxIcon::Exclamation) != BoxAnswer::Yes)
            return;
        // Edits not yet handed to the engine go with the others.
        if (ports_.edits.has_pending_edits()) ports_.edits.hand_over();
    }
    write_run_parameters(cfg::kAnalysisRunMarker, cfg::run_mode::kNewAnalysis,
                         cfg::kAnalysisRunArgument);
    start_beatproc(companion_kind::kNewAnalysis);
}

void Shell::delete_group() {
    if (!state_.data_loaded) {
        say(text(Text::LoadPatientData, ctx_.settings.language),
            text(Text::Attention, ctx_.settings.language));
        return;
    }
    std::optional<int> event_kind = ports_.hooks.delete_group_dialog();
    if (!event_kind) return;
    write_run_parameters(cfg::kAnalysisRunMarker, cfg::run_mode::kReclassifyEventKind, *event_kind);
    start_beatproc(companion_kind::kDeleteGroup);
}

// The dialog stores nothing itself: the values go into the settings and
// color.ini here, and a changed set is analysed again.
void Shell::parameters() {
    std::optional<cfg::Settings> chosen = ports_.hooks.parameters_dialog(ctx_.settings);
    if (!chosen) return;
    const bool changed = !(*chosen == ctx_.settings);
    ctx_.settings = *chosen;
    cfg::write_settings(ctx_.program_dir, ctx_.settings);
    ports_.hooks.repaint(); // the hourly table shows the limits
    if (!changed || !state_.data_loaded) return;
    write_run_parameters(cfg::kAnalysisRunMarker, cfg::run_mode::kJPointChanged,
                         cfg::kAnalysisRunArgument);
    start_beatproc(companion_kind::kParameters);
}

bool Shell::refuse_without_port_io() {
    if (ports_.platform.direct_port_io_available()) return false;
    say(fixed_text::kNoDirectPortIo, fixed_text::kError);
    return true;
}

void Shell::patient() {
    const int kind = ctx_.settings.recorder_kind;
    if (kind == cfg::recorder_kind::kFastIrda) {
        prepare_fast_irda();
        return;
    }
    if (kind == cfg::recorder_kind::kLcdDisplay) {
        ports_.hooks.patient_dialog(); // the LCD recorder takes its data from the dialog only
        return;
    }
    // Without direct port I/O the box test goes through the serial driver's
    // modem lines (the hook decides), so no refusal here as for Read.
    const int lang = ctx_.settings.language;
    std::optional<int> box = ports_.hooks.irda_box_test(ctx_.ports.com_index);
    if (!box) return;
    if (*box == kIrdaPortBusy) {
        say(text(Text::SerialPortBusy, lang), text(Text::Attention, lang));
        return;
    }
    if (*box != kIrdaBoxPresent) {
        say(text(Text::IrdaBoxNotFound, lang), text(Text::Attention, lang));
        return;
    }
    if (!ports_.hooks.patient_dialog() || state_.data_loaded) return;
    start_hookup();
}

// The fast IrDA recorder talks over the same infrared adapter on the COM
// port as its download (recpull): hookup prepares it there when its own
// preparation program (hookup2, installed apart) is not in the program
// directory. Without either the user is told what to do instead.
void Shell::prepare_fast_irda() {
    if (!ctx_.companions.path(Companion::Hookup2).empty()) {
        start_hookup2();
        return;
    }
    if (ctx_.companions.path(Companion::Hookup).empty()) {
        say(ui::format(UI_TEXT("Shell",
                               "The recorder cannot be prepared from here: the preparation program "
                               "hookup is not in the program folder %s.\nInstall the workstation "
                               "again, or prepare the recorder with its own preparation program."),
                       ctx_.program_dir.c_str()),
            text(Text::Attention, ctx_.settings.language));
        return;
    }
    if (!ports_.hooks.patient_dialog()) return;
    start_hookup();
}

// The COM index goes along: the box was found on that port, and hookup
// without it would take COM1.
void Shell::start_hookup() {
    int result = ports_.platform.open_program(ctx_.companions.path(Companion::Hookup),
                                              format_int("%d", ctx_.ports.com_index));
    if (!started(result)) say(start_failure_text(result, companion_file_name(Companion::Hookup)), fixed_text::kErrorBang);
}

void Shell::start_hookup2() {
    // patf.dat goes to the current directory; it stays empty without a recording.
    std::string patf;
    if (state_.data_loaded) {
        if (auto record = ports_.hooks.patient_record()) {
            std::vector<std::uint8_t> bytes = format_patf(*record);
            patf.assign(bytes.begin(), bytes.end());
        }
    }
    plat::write_file_atomic(plat::resolve_nocase(ctx_.working_dir, "patf.dat"), patf);
    int result = ports_.platform.open_program(ctx_.companions.path(Companion::Hookup2),
                                              format_int("%d", ctx_.ports.com_index));
    if (!started(result)) say(start_failure_text(result, companion_file_name(Companion::Hookup2)), fixed_text::kErrorBang);
}

} // namespace virovu
