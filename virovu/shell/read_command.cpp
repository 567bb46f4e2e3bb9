// Read (172): the checks before a download, recpull for the fast IrDA
// recorder, the download dialog for the older kinds, and recpull's result.
#include "command_ids.h"
#include "patient_count.h"
#include "shell.h"
#include "shell_texts.h"

#include <platform/files.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace virovu {

namespace {

// A download needs this much free space on the database directory's file system.
constexpr std::uint64_t kMinFreeBytesForRead = 101ull * 1024 * 1024;

} // namespace

bool Shell::read_checks_pass() {
    const int lang = ctx_.settings.language;
    const std::string& db = ctx_.dirs.database_dir;
    std::optional<std::uint64_t> free = ports_.platform.free_bytes(db);
    if (!free || *free < kMinFreeBytesForRead || !ports_.platform.probe_writable(db)) {
        say(text(Text::DataDirNotWritable, lang), text(Text::Attention, lang));
        return false;
    }
    if (count_recordings_in_use(db) > kMaxRecordingsBeforeRead) {
        say(text(Text::DatabaseFull, lang), text(Text::Attention, lang));
        return false;
    }
    return true;
}

// recpull's dump file, spelt exactly: a name found without regard to case
// could be beatproc's backup virovu.tmp, an older state of the recording.
std::string Shell::download_target() const {
    return ctx_.dirs.data_dir + "/Virovu.Tmp";
}

// The download replaces the recording of the data directory: changes made to
// it since it was analysed are lost unless the user says so.
bool Shell::read_may_replace_recording() {
    if (!state_.data_modified && !ports_.hooks.review_modified()) return true;
    const int lang = ctx_.settings.language;
    return ports_.platform.message_box(text(Text::ReadReplacesEdits, lang),
                                       text(Text::Attention, lang), BoxButtons::YesNo,
                                       BoxIcon::Exclamation) == BoxAnswer::Yes;
}

void Shell::read_recorder() {
    if (!read_checks_pass() || !read_may_replace_recording()) return;
    const int kind = ctx_.settings.recorder_kind;
    if (kind == cfg::recorder_kind::kFastIrda) {
        if (ctx_.ports.com_index < 0) {
            // No port chosen yet (missing or invalid sioport.dat): no port to name.
            const int lang = ctx_.settings.language;
            say(text(Text::SerialPortBusy, lang), text(Text::Attention, lang));
            return;
        }
        char params[600];
        std::snprintf(params, sizeof params, "%d %d %s", ports_.platform.own_handle(),
                      recpull_port_byte(ctx_.ports), download_target().c_str());
        int result = ports_.platform.open_program(ctx_.companions.path(Companion::Recpull), params);
        if (result > 32) // a failed start is not reported
            state_.companion_running = state_.download_running = true;
        return;
    }
    if (refuse_without_port_io()) return;
    if (!ports_.hooks.recorder_download_dialog(kind)) return;
    write_run_parameters(cfg::kAnalysisRunMarker, cfg::run_mode::kFirstAnalysis,
                         cfg::kAnalysisRunArgument);
    start_beatproc(companion_kind::kLptRead);
}

// recpull wrote Virovu.Tmp: it takes the place of Virovu.Mem in one rename,
// so a missing or unusable download never costs the recording already there.
void Shell::download_finished() {
    namespace fs = std::filesystem;
    const std::string downloaded = download_target();
    const std::string recording = ctx_.dirs.data_file("Virovu.Mem");
    std::error_code ec;
    if (!fs::is_regular_file(downloaded, ec) || (fs::rename(downloaded, recording, ec), ec)) {
        state_.companion_running = false;
        say(text(Text::ReadError, ctx_.settings.language), fixed_text::kError);
        return;
    }
    fs::remove(ctx_.dirs.data_file("Forms.Mem"), ec); // the forms of the old recording
    write_run_parameters(cfg::kAnalysisRunMarker, cfg::run_mode::kFirstAnalysis,
                         cfg::kAnalysisRunArgument);
    if (!start_beatproc(companion_kind::kDownload)) state_.companion_running = false;
}

void Shell::download_failed() {
    state_.companion_running = false;
}

} // namespace virovu
