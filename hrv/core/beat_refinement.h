#pragma once
// Beat positions refined below the 20-ms sample step for the NN intervals.
//
// The analysis places a beat where the summed deviation of both channels
// peaks, to a quarter sample. On a QRS whose R and S waves are about as large
// (bundle branch block, some leads) that peak jumps between them from beat to
// beat, and successive differences pick up tens of milliseconds that the
// heart never made. Here every normal beat is instead aligned to a running
// template of its form: the lag (whole samples, within kSearchSamples of the
// stored position) at which the beat's two channels best match the template,
// then the vertex of the parabola through the match at that lag and its
// neighbours, the fiducial to a fraction of a sample. Each form's positions
// keep the analysis's mean place (the mean of stored minus aligned position
// over the form's aligned beats is added back), so intervals between an
// aligned and a stored position carry no offset.
//
// A beat keeps its stored position (x 5 ms) when it is not normal, lies too
// near either end of the ECG or in a segment that did not decode, is one of
// the first beats of its form (they build the template), or its best match
// lies at the edge of the search or has a correlation coefficient under 0.5.
#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

inline constexpr int kSearchSamples = 3;       // +-60 ms around the stored position
inline constexpr int kTemplateHalfSamples = 5; // the template spans +-100 ms
inline constexpr int kTemplateWeight = 64;     // each aligned beat moves it by 1/16

// The two channels at 50 Hz, sample n of each at n x 20 ms from the start;
// `segment_ok` (when not empty) one flag per 500 samples, 0 for a segment
// that did not decode (its beats keep their positions).
struct TwoChannels {
    std::span<const std::uint8_t> ch1, ch2;
    std::span<const std::uint8_t> segment_ok;
};

// One position per beat word, in ms from the start of the recording.
std::vector<std::uint32_t> refined_positions_ms(std::span<const std::uint32_t> beats, TwoChannels ecg);

} // namespace hrv
