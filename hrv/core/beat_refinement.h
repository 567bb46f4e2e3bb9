#pragma once
// Beat positions refined below the 20-ms sample step for the NN intervals.
//
// The analysis places a beat where the summed deviation of both channels
// peaks, to a quarter sample. On a QRS whose R and S waves are about as large
// (bundle branch block, some leads) that peak jumps between them from beat to
// beat, and successive differences pick up tens of milliseconds that the
// heart never made. Here every normal beat is instead aligned to a running
// template of the normal beats (both channels, +-kTemplateHalfSamples): the
// lag in whole samples at which the beat best matches the template, searched
// within kSearchSamples of the stored position and taken within one sample
// less, then the vertex of the parabola through the match at that lag and its
// neighbours, the fiducial to a fraction of a sample. The first normal beat
// seeds the template; each aligned beat moves it by 1/kTemplateWeight (by
// 1/n while it holds fewer), and the positions count once it holds half its
// weight. One template for all normal forms keeps one fiducial for all of
// them. The mean of stored minus aligned position over the aligned beats is
// added back, so positions keep the analysis's mean place and intervals
// between an aligned and a stored position carry no offset.
//
// A beat keeps its stored position (x 5 ms) when it is not normal, lies too
// near either end of the ECG or in a segment that did not decode, comes
// before the template has settled, or its best match lies at the edge of the
// search or has a correlation coefficient under kLeastLikeness.
#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

inline constexpr int kSearchSamples = 5;       // searched +-100 ms, taken within +-80 ms
inline constexpr int kTemplateHalfSamples = 5; // the template spans +-100 ms
inline constexpr int kTemplateWeight = 64;     // each aligned beat moves it by 1/64
inline constexpr double kLeastLikeness = 0.5;  // correlation coefficient at the best lag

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
