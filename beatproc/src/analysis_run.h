#pragma once
// The worker's analysis run: run parameters, code table, the backup copy
// virovu.tmp, the checks of the recording, then the mode. No GUI: the window
// only reads the progress board.
#include "outcome.h"
#include "progress_board.h"
#include "second_half_stages.h"
#include "stage_times.h"

#include <atomic>
#include <optional>
#include <string>

namespace beatproc {

struct RunSetup {
    std::string program_dir;             // ends in '/'
    std::optional<std::string> data_dir; // given on the command line; else path.tmp
    int segment_delay_ms = 0;            // test hook: pause before each segment is read
};

struct RunResult {
    Outcome outcome;
    std::string data_dir;     // where virovu.mem and virovu.tmp lie ("" before path.tmp was read)
    bool backup_made = false; // virovu.tmp holds this run's starting state
    StageTimes times;         // the worker's steps
};

class AnalysisRun {
  public:
    AnalysisRun(RunSetup setup, ProgressBoard& board, SecondHalfStages& stages,
                const std::atomic<bool>& abort);
    // Runs to the end, to an abort at the next safe point, or to a fatal condition.
    RunResult run();

  private:
    Outcome read_inputs();
    Outcome open_and_back_up();

    RunSetup setup_;
    ProgressBoard& board_;
    SecondHalfStages& stages_;
    const std::atomic<bool>& abort_;
    RunResult result_;
    cfg::RunParameters parameters_;
};

// Copies `from` to `to` through a temporary file and a rename.
bool copy_file_atomic(const std::string& from, const std::string& to);

// The recording and backup paths in a data directory (names matched without
// regard to case).
std::string recording_path(const std::string& data_dir);
std::string backup_path(const std::string& data_dir);

} // namespace beatproc
