#pragma once
// The worker's analysis run: run parameters, code table, the backup copy
// virovu.tmp, the checks of the recording, then the mode. No GUI: the window
// only reads the progress board.
#include "common/channel_code.h"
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
    Outcome outcome; // Ok only once the analysed recording has replaced virovu.mem
    std::string data_dir; // where virovu.mem lies ("" before path.tmp was read)
    int corrupt_segments = 0; // ECG segments that could not be decoded (analysed as flat or repeated)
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
    Outcome analyse(const rec::ChannelDecoder& decoder);

    RunSetup setup_;
    ProgressBoard& board_;
    SecondHalfStages& stages_;
    const std::atomic<bool>& abort_;
    RunResult result_;
    cfg::RunParameters parameters_;
};

} // namespace beatproc
