#pragma once
// EDF/EDF+ and ISHNE files brought in as recordings, the same way as WFDB
// records: two channels resampled to 50 Hz without phase shift and quantised
// to 8 bits (see wfdb_import.h), the start from the file's header, and the
// file's beat labels, where it has any, kept as the recording's truth.
//
// EDF: the channels are the two named by ImportOptions::channels (labels or
// 1-based numbers), else the first two voltage signals whose label names an
// ECG lead ("ECG", "EKG", "MLII", "V1", "II" ...), else the first two voltage
// signals; each is converted from its digital values through its own
// physical range and unit (uV, mV, V) and resampled from its own rate. The
// gaps between the records of an EDF+D file are flat at the channel's median
// and marked as electrode-off. EDF+ annotations whose text is a beat code
// (N, V, S, A, F, Q ... as in MIT annotation files) become beats of the
// truth; "(AFIB", "(N" and other texts in parentheses become rhythm changes
// (with a duration, the rhythm returns to "(N" at its end).
//
// ISHNE: the leads named by `channels` (numbers or lead names such as
// "II,V5"), else the first two; each lead in mV from its amplitude
// resolution. Its annotation file's labels N, V, S, A, F, B, P and U become
// beats of the truth, X an artefact mark.
#include "vmemtool/commands.h"
#include "vmemtool/import_output.h"
#include "vmemtool/recorder_layout.h"

#include <optional>
#include <string>
#include <vector>

namespace vmem {

enum class ExchangeKind { None, Edf, Ishne };

// The kind of a file from its first bytes (None for a WFDB record name or an
// unreadable file).
ExchangeKind exchange_kind(const std::string& path);

struct ExchangeEcg {
    std::vector<std::uint8_t> channel1, channel2; // 50 Hz, 8 bits
    int scale_code = 1;
    std::optional<CalendarTime> start;
    std::string patient_name;
    std::string channel_names; // "ECG1, ECG2" as the file names them
    std::vector<LeadOffSpan> gaps;
    ImportTruth truth;
};

// Reads and converts a file. False with a message that names what is wrong.
bool import_exchange_ecg(const ImportOptions& options, ExchangeEcg& out, std::string& error);

// `vmemtool import` of an EDF/EDF+ or ISHNE file.
CommandResult run_import_exchange(const ImportOptions& options);

} // namespace vmem
