#include "analysis_run.h"

#include "common/code_table.h"
#include "common/fast_decoder.h"
#include "common/path_files.h"
#include "common/recording_messages.h"
#include "mode_runner.h"
#include "run_files.h"


namespace beatproc {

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
    if (run.status == cfg::HandoffStatus::FileMissing) {
        // There but unusable (a directory, a FIFO ...) is not "not found".
        const std::string problem = cfg::handoff_file_problem(cfg::kDoMemName, run.file);
        return Outcome::fatal(fatal::kDoMemMissing, problem.empty() ? std::string(kTextDoMemMissing)
                                                                    : "File error: " + problem);
    }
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
    result_.outcome = analyse(decoder);
    return result_;
}

Outcome AnalysisRun::analyse(const rec::ChannelDecoder& decoder) {
    RunCopy copy;
    switch (result_.times.time("backup copy", [&] { return copy.start(result_.data_dir); })) {
    case OpenProblem::None:
        break;
    case OpenProblem::Missing:
        return Outcome::fatal(fatal::kRecordingMissing, kTextRecordingMissing);
    case OpenProblem::NotARecording:
        return Outcome::fatal(fatal::kDatafileNotValid,
                              std::string(rec::messages::kEngineDatafileNotValid));
    case OpenProblem::Empty:
        return Outcome::fatal(fatal::kRecordingCleared, kTextRecordingCleared);
    case OpenProblem::BackupFailed:
        return Outcome::fatal(fatal::kBackupFailed, kTextBackupFailed);
    }
    // From here every way out but the commit leaves virovu.mem and the side
    // files as they were (the destructors of `copy` and `side`).
    SideFiles side(result_.data_dir, setup_.program_dir);
    side.keep();
    rec::RecordingFile file;
    const rec::RecStatus attached =
        file.attach(rec::FileStore::open(copy.work_path(), true), copy.recording_path());
    if (attached != rec::RecStatus::Ok) {
        const int number = attached == rec::RecStatus::InvalidDirectory ? fatal::kDatafileBadEntry
                                                                        : fatal::kDatafileNotValid;
        return Outcome::fatal(number, std::string(rec::messages::kEngineDatafileNotValid));
    }
    file.guard_layout();
    ModeRunner runner({file, decoder, board_, stages_, abort_, parameters_, result_.data_dir,
                       setup_.program_dir, setup_.segment_delay_ms, &result_.times});
    Outcome outcome = runner.run();
    result_.corrupt_segments = runner.corrupt_segments();
    if (!outcome) return outcome;
    // The last step: the complete, durable copy replaces the recording. A
    // run killed before this point leaves the recording as it was.
    const bool committed = result_.times.time("commit", [&] {
        return file.sync() == rec::RecStatus::Ok && (file.close(), copy.commit());
    });
    if (!committed) return Outcome::fatal(fatal::kCommitFailed, kTextCommitFailed);
    side.drop();
    return Outcome::ok();
}

} // namespace beatproc
