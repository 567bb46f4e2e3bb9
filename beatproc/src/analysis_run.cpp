#include "analysis_run.h"

#include "common/code_table.h"
#include "common/fast_decoder.h"
#include "common/path_files.h"
#include "common/recording_messages.h"
#include "mode_runner.h"
#include "platform/files.h"

#include <fstream>
#include <iterator>

namespace beatproc {

std::string recording_path(const std::string& data_dir) {
    return plat::resolve_nocase(data_dir, "virovu.mem");
}
std::string backup_path(const std::string& data_dir) {
    return plat::resolve_nocase(data_dir, "virovu.tmp");
}

bool copy_file_atomic(const std::string& from, const std::string& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return false;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return false;
    return plat::write_file_atomic(to, bytes);
}

AnalysisRun::AnalysisRun(RunSetup setup, ProgressBoard& board, SecondHalfStages& stages,
                         const std::atomic<bool>& abort)
    : setup_(std::move(setup)), board_(board), stages_(stages), abort_(abort) {}

Outcome AnalysisRun::read_inputs() {
    if (setup_.data_dir) {
        result_.data_dir = *setup_.data_dir;
    } else {
        const cfg::TokenRead path = cfg::read_path_tmp(setup_.program_dir, cfg::kViewerTokenChars);
        if (path.status != cfg::TokenStatus::Ok)
            return Outcome::fatal(fatal::kPathTmpMissing, kTextPathTmpMissing);
        result_.data_dir = path.token;
    }
    const cfg::DoMemRead run = cfg::read_do_mem(result_.data_dir);
    if (run.status == cfg::HandoffStatus::FileMissing)
        return Outcome::fatal(fatal::kDoMemMissing, kTextDoMemMissing);
    // An empty, garbled or out-of-range do.mem is not a request to analyse
    // with made-up limits: the run ends before the recording is touched.
    if (run.status != cfg::HandoffStatus::Ok)
        return Outcome::fatal(fatal::kDoMemData, std::string(kTextDoMemData) + ": " +
                                                     std::to_string(run.fields_read) +
                                                     " of its 7 numbers read");
    if (const auto problem = cfg::run_parameters_problem(run.parameters))
        return Outcome::fatal(fatal::kDoMemData, std::string(kTextDoMemData) + ": " + *problem);
    parameters_ = run.parameters;
    return Outcome::ok();
}

RunResult AnalysisRun::run() {
    result_.outcome = read_inputs();
    if (!result_.outcome) return result_;

    rec::CodeTable table;
    const rec::TableStatus loaded = rec::load_program_code_table(setup_.program_dir, table);
    if (loaded == rec::TableStatus::NotFound) {
        result_.outcome =
            Outcome::fatal(fatal::kTableMissing, std::string(rec::messages::kEngineTableNotFound));
        return result_;
    }
    if (loaded != rec::TableStatus::Ok) {
        result_.outcome =
            Outcome::fatal(fatal::kTableShort, std::string(rec::messages::kEngineTableDataError));
        return result_;
    }
    const rec::FastChannelDecoder decoder(table);

    const std::string path = recording_path(result_.data_dir);
    std::unique_ptr<rec::FileStore> store = rec::FileStore::open(path, true);
    if (!store) {
        result_.outcome = Outcome::fatal(fatal::kRecordingMissing, kTextRecordingMissing);
        return result_;
    }
    if (!copy_file_atomic(path, backup_path(result_.data_dir))) {
        result_.outcome = Outcome::fatal(fatal::kBackupFailed, kTextBackupFailed);
        return result_;
    }
    result_.backup_made = true;
    if (store->size() == 0) {
        result_.outcome = Outcome::fatal(fatal::kRecordingCleared, kTextRecordingCleared);
        return result_;
    }
    rec::RecordingFile file;
    const rec::RecStatus attached = file.attach(std::move(store), path);
    if (attached != rec::RecStatus::Ok) {
        const int number = attached == rec::RecStatus::InvalidDirectory ? fatal::kDatafileBadEntry
                                                                        : fatal::kDatafileNotValid;
        result_.outcome =
            Outcome::fatal(number, std::string(rec::messages::kEngineDatafileNotValid));
        return result_;
    }
    ModeRunner runner({file, decoder, board_, stages_, abort_, parameters_, result_.data_dir,
                       setup_.program_dir, setup_.segment_delay_ms});
    result_.outcome = runner.run();
    return result_;
}

} // namespace beatproc
