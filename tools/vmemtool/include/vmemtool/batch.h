#pragma once
// `vmemtool batch IN_DIR OUT_DIR [-j N] [--sshlogin HOSTS]`: every record of
// IN_DIR imported, analysed by beatproc and exported, one GNU parallel job per
// record (`vmemtool batch-job NAME RECORD OUT_DIR`), on this machine or on the
// hosts of --sshlogin (which must see IN_DIR, OUT_DIR and the program
// directory at the same paths).
//
// Records: WFDB headers (NAME.hea with signals), EDF/EDF+ files (*.edf),
// ISHNE files (*.ecg starting "ISHNE1.0"; NAME.ann beside it is its truth)
// and recordings (*.mem, or virovu.mem in a subfolder).
//
// OUT_DIR/NAME/ holds the analysed recording (virovu.mem and the side files
// beatproc writes beside it), its exports NAME.edf and NAME.hea/.dat/.atr
// (format 212), truth.hea/.atr when the record brought reference beats, and
// row.csv, the record's summary row, written last: a record whose row says
// "ok" is done and skipped by a rerun. beatproc runs with a program
// directory, a message-bus directory and a configuration directory of its
// own under OUT_DIR/NAME/.work (removed when the record is done), so that
// jobs never share its working files.
//
// OUT_DIR/summary.csv: the header below and one row per record in name order;
// OUT_DIR/ec57.txt: the beat-by-beat table over the records with reference
// beats (vmemtool compare).
#include "vmemtool/commands.h"
#include "vmemtool/recording_info.h"
#include "vmemtool/rr_statistics.h"

#include <string>
#include <vector>

namespace vmem {

struct BatchRecord {
    std::string name; // OUT_DIR/NAME
    std::string path; // what `vmemtool import` (or a copy) takes
    bool recording = false;
};

// The records of a folder in name order; a name met twice gets its file
// extension appended ("101_edf").
std::vector<BatchRecord> find_batch_records(const std::string& in_dir);

// The row file of a record and whether it says the record is done.
std::string batch_row_path(const std::string& out_dir, const std::string& name);
bool batch_record_done(const std::string& out_dir, const std::string& name);

std::string summary_csv_header();
std::string summary_ok_row(const std::string& name, const RecordingInfo& info,
                           const RrStatistics& rr, bool reference);
std::string summary_failed_row(const std::string& name, const std::string& message);

// One record (what each parallel job runs). Prints "NAME ok" or
// "NAME failed: MESSAGE" as its one line of output.
CommandResult run_batch_job(const std::string& name, const std::string& record_path,
                            const std::string& out_dir);

} // namespace vmem
