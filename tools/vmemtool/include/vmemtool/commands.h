#pragma once
// The vmemtool operations as library calls: the command-line front end
// parses arguments into these options; tests drive them directly. Each
// returns ok with a short summary, or not ok with a message that names the
// operation and the object.
#include "vmemtool/calendar_time.h"
#include "vmemtool/recorder_layout.h"
#include "vmemtool/wfdb_import.h"

#include "common/code_table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vmem {

inline constexpr const char* kRecordingFileName = "virovu.mem";

struct CommandResult {
    bool ok = false;
    std::string message;
};

// The code table: `path` when given, else huffman.ko2 in the program directory.
bool load_table(const std::string& path, rec::CodeTable& table, std::string& error);

struct SynthOptions {
    std::string out_dir;
    double hours = 24.0;
    std::uint64_t seed = 1;
    CalendarTime start;
    int scale_code = 1;
    std::string script_path; // empty: a random scenario from the seed
    RecorderKind kind = RecorderKind::Ordinary;
    std::string table_path; // empty: the program directory's huffman.ko2
    std::string name;       // patient name; default "Synthetic <seed>"
    rec::RecordingPatient patient = unknown_patient(); // the other fields of block 1
};

// DIR/virovu.mem, DIR/truth.hea, DIR/truth.atr, DIR/episodes.csv.
CommandResult run_synth(const SynthOptions& options);

struct ImportOptions {
    std::string record_path; // dir/name, with or without ".hea"
    std::string out_dir;
    std::optional<CalendarTime>
        start; // default: the header's base time and date, else 2024-03-01 09:00:00
    int scale_code = kAutoScale;
    std::string name;              // patient name; default "WFDB <record>"
    rec::RecordingPatient patient = unknown_patient(); // the other fields of block 1
    std::string annotator = "atr"; // reference annotations carried as the truth when present
    RecorderKind kind = RecorderKind::Ordinary;
    std::string table_path;
    // EDF/EDF+ and ISHNE: the two channels by label or number ("ECG1,ECG2",
    // "2,3"; empty: chosen by label), and the ISHNE beat-annotation file
    // (empty: RECORD's name with .ann when that file exists).
    std::string channels;
    std::string annotation_file;
};

// DIR/virovu.mem and, when the record has reference annotations, DIR/truth.hea and DIR/truth.atr.
CommandResult run_import(const ImportOptions& options);

struct InfoOptions {
    std::string file;
    bool json = false;
    std::string table_path; // for the length of the last segment; optional
};
CommandResult run_info(const InfoOptions& options);

struct AnnotOptions {
    std::string file;
    std::string out; // OUT.<annotator>, OUT.hea, OUT.events.csv
    double frequency_hz = 200.0;
    std::string annotator = "atr";
};
CommandResult run_annot(const AnnotOptions& options);

struct ExportOptions {
    std::string file; // an analysed recording
    std::string out;  // OUT.edf; OUT.hea, OUT.dat, OUT.atr
    bool edf = true;
    bool wfdb = true;
    int wfdb_format = 212; // or 16
    std::string table_path;
};
// The recording in EDF+ and WFDB (see recording_export.h).
CommandResult run_export(const ExportOptions& options);

struct BatchOptions {
    std::string in_dir;
    std::string out_dir;
    int jobs = 0;         // 0: one per core
    std::string sshlogin; // GNU parallel's --sshlogin list; empty: this machine only
};
// Every record of IN_DIR imported, analysed, exported and summarised (see batch.h).
CommandResult run_batch(const BatchOptions& options);

struct TableOptions {
    std::vector<std::string> record_dirs; // WFDB record folders (their RECORDS file or *.hea)
    std::string out = "huffman.ko2";
    double synth_hours = 24.0;
    std::uint64_t synth_seed = 1;
};
CommandResult run_mktable(const TableOptions& options);

} // namespace vmem
