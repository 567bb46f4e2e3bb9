#pragma once
// The NN intervals of a beat table (block 21 words), cleaned as heart-rate
// variability needs them. Positions, lengths and differences in ms: the beat
// words' positions (1/200 s) x 5, or the refined positions of
// beat_refinement.h when given.
//
// Rules, in this order:
//  1. A beat word with position 0 is an empty entry and is skipped.
//  2. An NN interval joins two successive beats that are both normal (class 0,
//     class code below 120). A supraventricular, ventricular or excluded beat
//     and every beat of class code 120..127 (noise mark, artefact) breaks the
//     run, so no interval touches such a beat.
//  3. An interval shorter than 200 ms or longer than 2395 ms is out.
//  4. An interval that differs from the median of its neighbours (the
//     kMedianNeighbours intervals of rule 3 before it and as many after it,
//     itself left out) by more than kMedianSharePercent of that median is out:
//     a missed beat (an interval about twice its neighbours) or a false one
//     (two short ones) does not reach the indices. With fewer than
//     kMedianFewest neighbours (a table of a handful of intervals) there is
//     no local median and the rule does not apply.
// A successive difference is taken only between two kept intervals that
// share their beat, so none spans a removed interval or a broken run.
#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

inline constexpr std::uint32_t kShortestNnMs = 200;
inline constexpr std::uint32_t kLongestNnMs = 2395;
inline constexpr int kMedianNeighbours = 5;
inline constexpr int kMedianSharePercent = 20;
inline constexpr int kMedianFewest = 4;

struct NnInterval {
    std::uint32_t end = 0;    // position of the later beat
    std::uint32_t length = 0; // end minus the earlier beat's position
    // The interval before it was kept and ends where this one begins: the
    // successive difference length - previous length counts.
    bool follows_kept = false;
    std::int32_t difference = 0; // length - previous length, when follows_kept
};

struct NnCounts {
    long candidates = 0;     // intervals between two normal beats of a run
    long out_of_range = 0;   // rule 3
    long off_the_median = 0; // rule 4
};

// Kept intervals in beat order. `positions_ms`, when not empty, holds one
// position per beat word.
std::vector<NnInterval> clean_nn_intervals(std::span<const std::uint32_t> beats,
                                           std::span<const std::uint32_t> positions_ms = {},
                                           NnCounts* counts = nullptr);

} // namespace hrv
