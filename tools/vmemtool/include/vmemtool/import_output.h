#pragma once
// The end of every import (WFDB, EDF/EDF+, ISHNE): the recording built from
// the 8-bit channels and written to DIR/virovu.mem, and the reference
// annotations, when the record brings any, as DIR/truth.hea and truth.atr.
#include "vmemtool/recorder_layout.h"

#include "common/code_table.h"
#include "wfdb/annotation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vmem {

struct ImportTruth {
    bool present = false;
    double frequency_hz = 0.0; // the annotations' time base
    std::int64_t samples = 0;  // record length at that rate
    std::vector<wfdb::Annotation> annotations;
    std::string source_name; // the record's name, shown by `vmemtool compare` (empty: none)
    std::string comment;     // where they came from
};

// Builds and writes the recording (through a temporary file) and the truth;
// a stale truth from an earlier import into the same folder is removed.
bool write_imported_recording(const std::string& out_dir, const RecorderInput& in,
                              const rec::CodeTable& table, const ImportTruth& truth,
                              std::string& error);

} // namespace vmem
