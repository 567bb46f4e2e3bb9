#pragma once
// Ground truth written beside a recording, readable by standard WFDB tools:
//
//   truth.hea      "truth 0 <F> <samples at F>": a record with 0 signals
//   truth.atr      MIT annotations: every beat (N, V, S at the R-wave time)
//                  and rhythm changes (code +, AUX "(N", "(AFIB", "(VT",
//                  "(SVTA", "(B"); synth writes them at F = 200 Hz (the
//                  beat-position unit), import keeps the reference's rate
//   episodes.csv   synth only: every scripted episode (kind, start_s, end_s,
//                  channel, value, produced, first_beat_s, last_beat_s)
//   st_truth.csv   synth only: the clean signal's ST per 10-s trend point
//                  (point, then level_mv, slope_mv_s, shift_mv of channel 1
//                  and of channel 2; empty fields where no normal beat fell)
#include "synth/truth.h"
#include "wfdb/annotation.h"

#include <string>
#include <vector>

namespace vmem {

inline constexpr const char* kTruthRecord = "truth";
inline constexpr const char* kTruthAnnotator = "atr";
inline constexpr const char* kEpisodesFile = "episodes.csv";
inline constexpr const char* kStTruthFile = "st_truth.csv";
inline constexpr double kSynthTruthFrequencyHz = 200.0;

// Beats and rhythm changes in time order; a rhythm change at the time of a
// beat comes first. Times are round(t * frequency).
std::vector<wfdb::Annotation> truth_annotations(const synth::Truth& truth, double frequency_hz);

std::string episodes_csv(const synth::Truth& truth);
std::string st_truth_csv(const synth::Truth& truth);

// Header text of an annotation-only record.
std::string annotation_header(const std::string& record, double frequency_hz, std::int64_t samples,
                              const std::vector<std::string>& comments);

// Writes DIR/truth.hea and DIR/truth.atr (each through a temporary file).
// A first comment "record NAME" names the source, so that `vmemtool compare`
// shows NAME rather than "truth" in its row.
bool write_truth_record(const std::string& dir, double frequency_hz, std::int64_t samples,
                        const std::vector<wfdb::Annotation>& annotations,
                        const std::vector<std::string>& comments, std::string& error);

} // namespace vmem
