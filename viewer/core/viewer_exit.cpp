#include "viewer_exit.h"

#include <common/handoff_files.h>
#include <platform/message_bus.h>
#include <platform/process.h>

#include <cstdio>

namespace viewer {

ExitOutcome run_exit_path(const std::string& program_dir, ViewerRecording* recording,
                          const ExitState& s) {
    ExitOutcome out;
    const bool changed = s.change_kind != 0 || s.events_changed;
    cfg::DoefFields d;
    d.position = s.position_samples50;
    d.edited = changed ? 1 : 0;
    d.display_mode = -1;
    d.strip_scale_a = s.zoom;
    d.strip_scale_b = s.amplitude;
    out.doef_written = cfg::write_doef_viewer_end(program_dir, d, s.doef_fields);
    if (recording && changed) {
        out.recording_written = recording->write_beats();
        if (s.events_changed)
            out.recording_written = recording->write_events() && out.recording_written;
        // The recording now holds edits by hand: a new analysis asks first.
        if (out.recording_written) out.recording_written = recording->mark_hand_edited();
    }
    if (changed && out.recording_written) {
        // An event-only change re-runs the statistics as a plain edit.
        cfg::write_dore(program_dir, s.change_kind != 0 ? s.change_kind : 2);
        const std::string beatproc = plat::find_program_file(program_dir, "beatproc.exe");
        if (!beatproc.empty() && plat::start_process(beatproc).ok) {
            out.end = ExitEnd::BeatprocStarted;
            return out;
        }
        std::fprintf(stderr, "viewer: beatproc could not be started\n");
        out.end = ExitEnd::BeatprocFailed;
    }
    // Without a beatproc run the main application must still hear the end.
    plat::bus_broadcast(kCompanionFinished, 0, 0);
    return out;
}

} // namespace viewer
