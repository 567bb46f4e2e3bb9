#pragma once
// The viewers' end: doef.mem back to the main application (the position as
// a sample index at 50 Hz, the unit the main application hands over and
// reads back), the beat table (and the event list) written into the
// recording, then either dore.mem and a start of beatproc (beats or events
// were changed: the statistics must be computed again, and beatproc's end
// message tells the main application) or the end message 0x0221 at once.
#include "viewer_recording.h"

#include <cstdint>
#include <string>

namespace viewer {

inline constexpr std::uint32_t kCompanionFinished = 0x0221;

struct ExitState {
    std::int64_t position_samples50 = 0; // the shown page's start
    int change_kind = 0;                 // 0 none, 1 or 2 (dore.mem)
    bool events_changed = false;         // the event viewer changed the event list
    int zoom = 1;
    int amplitude = 1;
    int doef_fields = 5; // 5: full-disclosure viewer; 2: event viewer
};

enum class ExitEnd { Broadcast, BeatprocStarted, BeatprocFailed };

struct ExitOutcome {
    bool doef_written = false;
    bool recording_written = true;
    ExitEnd end = ExitEnd::Broadcast;
};

// Writes the files and sends the end signal. `recording` may be null (the
// viewer ended before the recording was open).
ExitOutcome run_exit_path(const std::string& program_dir, ViewerRecording* recording,
                          const ExitState& state);

} // namespace viewer
