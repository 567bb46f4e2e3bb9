#pragma once
// The arrhythmia stage alone on real RR series: the reference beats of an
// annotated record become the beat table the stage reads, the stage marks its
// supraventricular beats and finds its AF episodes, and the beat comparison
// scores both against the reference. QRS detection and form classification
// play no part, so a change of the rhythm rules shows on its own.
//
// Beat table from the reference labels (positions in 1/200 s, rounded from
// seconds):
//   N L R B e j A a J S n F  class code 0 (form 0, normal: the stage decides
//                            which of them are supraventricular)
//   V E r                    class code 0x06 (form 1, ventricular)
//   / f Q ?                  the noise mark 0x7D (out of the RR chain)
// A stretch without beats (annotation-only records have some) is one long
// interval.
#include "common/af_defaults.h"
#include "compare/confusion_matrix.h"
#include "compare/record_comparison.h"
#include "wfdb/annotation.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace vmem {

struct RhythmCheckOptions {
    double start_s = 300.0;    // scoring starts here
    int tachycardia_bpm = 150; // the analysis' run parameters
    int pause_limit_5ms = 480;
    int prematurity_percent = 20;
    cfg::AfParameters af = cfg::kAfDefaults;
};

// The beat table of the reference beats (non-beat annotations left out).
// false with a message when a beat lies beyond the 25-bit position field
// (about 46 h) or before the start of the record.
bool reference_beat_words(std::span<const wfdb::Annotation> annotations,
                          double sampling_frequency_hz, std::vector<std::uint32_t>& words,
                          std::string& error);

// A record read for the check.
struct RhythmRecord {
    std::string name;
    std::vector<wfdb::Annotation> annotations;
    double sampling_frequency_hz = 0;
    double record_end_s = 0; // infinity when the header gives no length
};

// Runs the stage on the record's reference beats and compares its
// supraventricular beats (class bits 1) and AF episodes with the reference:
// the matrix's Ss, Sn ..., Ns ... cells and the AF times of the scored
// interval [start, record end].
bool check_rhythm_record(const RhythmRecord& record, const RhythmCheckOptions& options,
                         cmp::RecordResult& result, std::string& error);

// The columns of the report, in order: reference beats scored; S TP, FN, FP;
// SVEB Se, +P; AF time of the reference, of the stage, of both, of the stage
// outside the reference (s); AF duration Se, +P. A figure with an empty
// denominator is undefined.
inline constexpr int kRhythmColumnCount = 12;
using RhythmRow = std::array<std::optional<double>, kRhythmColumnCount>;

RhythmRow rhythm_row(const cmp::ConfusionMatrix& matrix, const cmp::AfCounts& af);
// The row of the summed counts and times.
RhythmRow rhythm_gross_row(std::span<const cmp::RecordResult> records);
// The mean of each column over the records where it is defined.
RhythmRow rhythm_average_row(std::span<const cmp::RecordResult> records);

// One row per record, then Gross and Average; as text in the column style of
// `vmemtool compare`, or as one JSON object.
std::string format_rhythm_text(std::span<const cmp::RecordResult> records,
                               const RhythmCheckOptions& options);
std::string format_rhythm_json(std::span<const cmp::RecordResult> records,
                               const RhythmCheckOptions& options);

// `vmemtool rhythmcheck REC [REC ...] [--start S] [--tachy BPM] [--pause UNITS]
// [--prematurity PERCENT] [--af-ectopic-limit X] [--json]`, the arguments
// after the command name. REC is dir/record with the annotator atr, or ecg
// when there is no .atr (dir/record.ANNOTATOR names one). Exit status 0, 2 on a
// usage error, 1 when a record can't be read.
int run_rhythm_check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace vmem
