#pragma once
// The hand-off files between the main application and its companions:
//   do.mem    (data directory)    run parameters of the analysis engine
//   doef.mem  (program directory) display position and mode, to and from the viewers
//   dore.mem  (program directory) the edit kind before an edit re-analysis
// All are short text files written whole through a temporary file.
#include "common/settings.h"
#include "common/settings_file_io.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cfg {

inline constexpr std::string_view kDoMemName = "do.mem";
inline constexpr std::string_view kDoefMemName = "doef.mem";
inline constexpr std::string_view kDoreMemName = "dore.mem";

enum class HandoffStatus {
    Ok,
    FileMissing, // the file cannot be opened
    Incomplete,  // fewer fields than the format holds; fields_read says how many
};

// ---- do.mem: one line "%.1f %d %d %d %d %d %d", read with "%f %d %d %d %d %d %d".

// Run modes of the analysis engine.
namespace run_mode {
inline constexpr int kReanalysisAfterViewer = 0; // edits from the full-disclosure viewer
inline constexpr int kHrRrOnly = 1;
inline constexpr int kNewAnalysis = 2;
inline constexpr int kReclassifyEventKind = 3;
inline constexpr int kReanalysisAfterEdits = 4; // edits in the main application or event viewer
inline constexpr int kFirstAnalysis = 5;        // a freshly downloaded or read recording
inline constexpr int kRedoHrMaximum = 6;
inline constexpr int kRedoHrMinimum = 7;
inline constexpr int kApplyEventEdits = 8;
inline constexpr int kJPointChanged = 9;
} // namespace run_mode

inline constexpr double kAnalysisRunMarker = 1.6; // field 1 of analysis runs; 0.0 otherwise
inline constexpr int kAnalysisRunArgument = 32;   // field 3 of analysis runs
inline constexpr int kJPointFixedFlag = 128;      // bit 7 of field 7

struct RunParameters {
    double run_marker = 0.0;      // 1.6 for analysis runs, 0.0 otherwise; not used by the engine
    int mode = 0;                 // run_mode::*
    int argument = 0;             // event kind to reclassify (mode 3); 32 for analysis runs
    int tachycardia_bpm = 150;    // tachycardia limit, beats/min
    int pause_limit_5ms = 480;    // pause limit in 5-ms units
    int prematurity_percent = 20; // SVE prematurity limit, %
    int j_point_code = 60;        // bits 0-6: J-point offset in ms; bit 7: J point fixed

    int j_point_offset_ms() const { return j_point_code & 0x7F; }
    bool j_point_fixed() const { return (j_point_code & kJPointFixedFlag) != 0; }
    bool operator==(const RunParameters&) const = default;
};

// The limits fields from the settings, with the run's marker, mode and argument.
RunParameters run_parameters_from_settings(const Settings& settings, double run_marker, int mode,
                                           int argument);

std::string format_do_mem(const RunParameters& p);

struct DoMemRead {
    HandoffStatus status = HandoffStatus::FileMissing;
    RunParameters parameters; // fields not read keep their defaults
    int fields_read = 0;
    SettingsFileStatus file = SettingsFileStatus::missing; // why FileMissing
};
DoMemRead parse_do_mem(std::string_view text);
// What is wrong with run parameters read from do.mem, in words ("tachycardia
// limit 1 /min, not 130..180"); nothing when every field lies in the range
// the parameter dialog and the modes allow.
std::optional<std::string> run_parameters_problem(const RunParameters& p);
DoMemRead read_do_mem(const std::string& data_dir);
bool write_do_mem(const std::string& data_dir, const RunParameters& p);

// ---- doef.mem

// Main application -> viewer, written "%lu\n%d\n%d\n%d\n%d" (the second field is 0).
struct DoefViewerStart {
    std::uint32_t display_position_samples50 = 0; // display position, samples at 50 Hz
    int display_mode = 0;                         // event list / view to show
    int strip_scale_a = 0;                        // the review's two ECG strip scale settings
    int strip_scale_b = 0;
};
std::string format_doef_viewer_start(const DoefViewerStart& d);
bool write_doef_viewer_start(const std::string& program_dir, const DoefViewerStart& d);

// The five fields as read back ("%ld\n" then four "%d"): by the main
// application after a viewer ended, and by the viewers at their start (where
// `edited` is the 0 written above). The full-disclosure viewer writes all
// five fields, the event viewer only the first two.
struct DoefFields {
    std::int64_t position = 0;
    int edited = 0;        // 1 = the viewer changed beats or events
    int display_mode = -1; // menu command to run afterwards, -1 for none
    int strip_scale_a = 0;
    int strip_scale_b = 0;
    bool operator==(const DoefFields&) const = default;
};
// "%ld\n%d\n%d\n%d\n%d\n" for `field_count` 5, "%ld\n%d\n" for 2.
std::string format_doef_viewer_end(const DoefFields& d, int field_count);
bool write_doef_viewer_end(const std::string& program_dir, const DoefFields& d, int field_count);

struct DoefRead {
    HandoffStatus status = HandoffStatus::FileMissing;
    DoefFields fields; // fields not read keep their defaults
    int fields_read = 0;
    SettingsFileStatus file = SettingsFileStatus::missing; // why FileMissing
};
DoefRead parse_doef(std::string_view text);
DoefRead read_doef(const std::string& program_dir);

// What is wrong with a hand-off file that is there but cannot be read, in
// words for the program's message ("do.mem is not a regular file (a
// directory, FIFO or device)"); empty for ok and missing.
std::string handoff_file_problem(std::string_view name, SettingsFileStatus status);

// ---- dore.mem: the edit kind "%d" (1 = normal beats changed, 2 = only ectopic beats).

bool write_dore(const std::string& program_dir, int edit_kind);
struct DoreRead {
    HandoffStatus status = HandoffStatus::FileMissing;
    int edit_kind = 0;
};
DoreRead read_dore(const std::string& program_dir);

} // namespace cfg
