#pragma once
// The mode table of the analysis: which stages run in which order for modes
// 0..9, which progress rows they light, and the full analysis of modes 2 and 5.
#include "analysis_limits.h"
#include "common/channel_code.h"
#include "common/decoded_ecg.h"
#include "common/handoff_files.h"
#include "common/recording_file.h"
#include "engine/result_files.h"
#include "outcome.h"
#include "progress_board.h"
#include "second_half_stages.h"
#include "stage_times.h"

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace beatproc {

struct ModeContext {
    rec::RecordingFile& file;
    const rec::ChannelDecoder& decoder;
    ProgressBoard& board;
    SecondHalfStages& stages;
    const std::atomic<bool>& abort;
    const cfg::RunParameters& parameters;
    const std::string& data_dir;
    const std::string& program_dir;
    int segment_delay_ms = 0; // test hook
    StageTimes* times = nullptr; // where the steps' times go (none when null)
};

// Recorder signatures (block 17) of the extended kind.
bool is_extended_signature(std::string_view signature);

class ModeRunner {
  public:
    explicit ModeRunner(ModeContext context);
    Outcome run();
    // ECG segments this run could not decode (0 when it read no ECG).
    int corrupt_segments() const { return corrupt_segments_; }

  private:
    using Step = std::function<Outcome()>;
    Outcome run_mode(int mode);
    Outcome reanalysis(bool full_flag_reset);
    Outcome hr_rr_only();
    Outcome new_analysis();
    Outcome reclassify();
    Outcome first_analysis();
    Outcome redo_hr_extreme(bool minimum);
    Outcome event_edits();
    Outcome j_point_changed();

    Outcome full_analysis();
    Outcome qrs_detection(int row);
    Outcome hr_events_and_extremes(bool reset_hr_flags);

    // Stage calls with a row (-1: none); an abort is checked after each.
    Outcome arrhythmia(int row);
    Outcome hr_rr(int row);
    Outcome st(int row, int j_point_offset_ms);
    Outcome call_stage(int row, engine::FileStatus (SecondHalfStages::*stage)(StageContext&),
                       int j_point_ms = 60);

    Outcome checked(const engine::FileStatus& status) const;
    Outcome rec_checked(rec::RecStatus status) const;
    Outcome check_abort() const;
    void rows(const std::vector<int>& labels);
    void done(int row) { ctx_.board.mark_done(row); }
    Outcome read_fixed_fields();
    // f() timed as the step `name` when the run keeps times.
    template <typename F>
    auto timed(const char* name, F&& f) {
        if (ctx_.times) return ctx_.times->time(name, std::forward<F>(f));
        return std::forward<F>(f)();
    }
    // The segments of block 18 decoded once and shared by the passes over
    // the ECG; decoded again when block 18 changed its count. Null when the
    // recording is too large to hold: the passes then read the file.
    const rec::DecodedEcg* decoded_ecg();

    ModeContext ctx_;
    AnalysisLimits limits_;
    int scale_code_ = 0;
    std::uint8_t stored_j_point_ms_ = 0;
    bool extended_ = false;
    std::vector<engine::FormsMemSlot> forms_slots_; // from this run's QRS stage
    rec::DecodedEcg ecg_;
    bool ecg_loaded_ = false;
    int corrupt_segments_ = 0;
};

// Runs the steps in order while each is Ok.
Outcome run_steps(std::initializer_list<std::function<Outcome()>> steps);

} // namespace beatproc
