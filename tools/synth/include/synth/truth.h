// Ground truth of a synthetic recording.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "synth/scenario.h"

namespace synth {

// Beat labels (the WFDB annotation codes).
inline constexpr char kNormalBeat = 'N';
inline constexpr char kVentricularBeat = 'V';
inline constexpr char kSupraventricularBeat = 'S';

struct TruthBeat {
    double time_s = 0.0; // R-wave peak (centre of the main QRS component), exact
    char label = kNormalBeat;
};

// A rhythm starts at the beat at time_s; aux is "(N", "(AFIB", "(VT", "(SVTA" or "(B".
struct RhythmChange {
    double time_s = 0.0;
    std::string aux;
};

struct EpisodeTruth {
    Episode episode;       // as scripted (or drawn)
    bool produced = false; // false when it overlapped an earlier rhythm episode
    // Rhythm episodes: the first and last beat that belong to it (for a pause,
    // the beats before and after the gap). Other kinds: the episode's times.
    double first_beat_s = 0.0;
    double last_beat_s = 0.0;
};

struct LeadOffStretch {
    double start_s = 0.0;
    double end_s = 0.0;
    int channel = 1;      // 1 or 2
    bool clipped = false; // pinned at the rails instead of flat
};

// ST of the clean signal (the beats with their ST shift, without wander,
// noise and artefacts, at the generation rate) in one 10-s trend point, per
// channel: the mean over the normal beats whose R peak falls in the point of
// the level at J + 60 ms (kStTruthAfterJS, the default J-point setting) less
// the level 60 ms before the R peak (PR segment), in mV; the rise over the
// 20 ms up to J + 60 ms, in mV/s; and the scripted ST shift at the beats, in
// mV. NaN when no normal beat falls in the point.
inline constexpr double kStTruthAfterJS = 0.060;
struct StTruthPoint {
    float level_mv[2] = {0, 0};
    float slope_mv_s[2] = {0, 0};
    float shift_mv[2] = {0, 0};
};

struct Truth {
    std::vector<TruthBeat> beats;         // in time order
    std::vector<RhythmChange> rhythm;     // first entry "(N" or the opening rhythm at 0
    std::vector<EpisodeTruth> episodes;   // scenario order
    std::vector<LeadOffStretch> lead_off; // one entry per channel and stretch
    // Heart rate per 10-s trend point (point k covers [10k, 10k + 10) s): 60 /
    // mean of the RR intervals that end in the point, in beats per minute; 0
    // when no interval ends there.
    std::vector<float> hr_bpm_per_trend_point;
    std::vector<StTruthPoint> st_per_trend_point; // one per trend point, as the HR
};

} // namespace synth
