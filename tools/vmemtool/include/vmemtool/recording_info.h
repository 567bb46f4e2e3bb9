#pragma once
// What `vmemtool info` reports about a recording: its directory, times,
// ECG extent and kind, and, once analysed, the analysis results.
#include "vmemtool/calendar_time.h"

#include "common/code_table.h"
#include "common/recording_check.h"
#include "common/directory.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <span>
#include <vector>

namespace vmem {

struct HrExtreme {
    bool present = false;
    int hr_bpm = 0;       // HR trend value at the event's middle point (0 unknown)
    double start_s = 0.0; // from the recording start
    double end_s = 0.0;
    int time_of_day_s = 0; // event record bytes 1..3
};

struct FormSummary {
    std::uint32_t members = 0;
    bool ventricular = false;
};

// Start and end of an AF episode (block 24's first and last beat) in seconds
// from the start of the recording.
struct AfEpisodeTime {
    double start_s = 0.0;
    double end_s = 0.0;
};

struct RecordingInfo {
    std::vector<rec::DirectoryEntry> directory;
    bool has_start = false;
    CalendarTime start;
    bool has_end = false;
    CalendarTime end;
    int end_criterion = -1; // block 13 byte 12, -1 when the block is shorter
    int segments = 0;
    double length_s = 0.0; // segments x 10 s, the last segment's real length when decodable
    bool length_exact = false;
    int scale_code = 0;
    std::string signature; // block 17 up to its NUL, at most 255 characters
    bool extended = false;
    rec::RecordingCheck check; // cut short, corrupt segments

    bool analysed = false; // block 19 size not 0xFFFFFF and block 21 not empty
    std::uint64_t beats = 0;
    std::array<std::uint64_t, 4>
        beats_by_class{};              // normal, supraventricular, ventricular, excluded
    std::uint64_t beats_apart = 0;     // class codes 124..127 (125: noise)
    std::map<int, int> events_by_kind; // block 19, kind byte 10 & 0x7F
    HrExtreme hr_min;
    HrExtreme hr_max;
    double hr_mean_bpm = 0.0; // mean of the HR trend points that hold a value (0: none)
    int af_episodes = 0;
    std::vector<AfEpisodeTime> af_list; // the episodes with readable beat numbers
    double af_total_s = 0.0;
    double af_burden_percent = 0.0;
    bool forms_present = false;
    std::vector<FormSummary> forms;
};

// The episodes of block 24 whose beat numbers lie in the beat table.
std::vector<AfEpisodeTime> af_episode_times(std::span<const std::uint8_t> block24,
                                            std::span<const std::uint32_t> beat_words);

// Name of an event kind code ("VES isolated", "pause", "artifact", "manual" ...).
std::string event_kind_name(int kind);

// Reads the recording at `path` (read-only) and forms.mem beside it.
// `table` may be null: the length is then segments x 10 s.
bool read_recording_info(const std::string& path, const rec::CodeTable* table, RecordingInfo& out,
                         std::string& error);

std::string format_info_text(const RecordingInfo& info);
std::string format_info_json(const RecordingInfo& info);

} // namespace vmem
