#pragma once
// Heart-rate variability per clock hour and over the whole recording,
// computed from the analysis beat table (block 21 words). No Qt, no file
// access: the program reads the blocks and hands them in.
//
// Units: beat words' positions in 1/200 s, refined positions in ms; SDNN, SDANN, SDNNi, rMSSD and SDSD in ms;
// pNN50 in percent. The NN intervals are cleaned as nn_intervals.h says and
// the indices defined as hrv_indices.h says; the hourly rows, the summary row
// and the whole-recording figures all come from that one computation.
#include "hrv_indices.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

enum Figure { kTotal, kNormal, kSdnn, kSdann, kSdnni, kRmssd, kPnn50, kFigureCount };
using Figures = std::array<float, kFigureCount>;

struct HourRow {
    int from_minute = 0; // minute of the day the row starts (0..1439)
    int to_minute = 0;   // minute of the day it ends
    Figures values{};
};

struct ClassCounts {
    long normal = 0;
    long supraventricular = 0;
    long ventricular = 0;
    long code31 = 0; // counted apart, not shown
};

struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

// The whole recording's figures (the report's RR-HR box), in ms and percent.
struct WholeRecording {
    long normal_beats = 0; // beats taking part that are normal
    long nn_intervals = 0; // cleaned NN intervals
    long differences = 0;  // successive differences
    double mean_nn = 0, min_nn = 0, max_nn = 0;
    double sdnn = 0, sdann = 0, sdnni = 0, rmssd = 0, sdsd = 0, pnn50 = 0;
};

struct HrvResult {
    std::vector<HourRow> hours;
    Figures summary{};              // the same indices over the whole recording
    WholeRecording whole;
    std::vector<float> five_minute; // SDNN (ms) of every 5-minute segment from the start, 0 when it does not count
    ClassCounts counts;
    NnCounts cleaning;              // what the cleaning left out
};

// The hour rows, summary, 5-minute series and class counts of a beat table.
// A beat takes part in the counts when it is not excluded (class 3), its class
// code is below 120 and its position is not 0. `positions_ms`, when it holds
// one position per beat (beat_refinement.h), times the NN intervals; rows and
// counts follow the beat words.
HrvResult compute_hours(std::span<const std::uint32_t> beats, ClockTime start, ClockTime stop,
                        std::span<const std::uint32_t> positions_ms = {});

// Everything from the beat words and block 13 (start and stop time) as read
// from the recording (no beats or a short block 13 give empty or zero values).
HrvResult compute_beats(std::span<const std::uint32_t> beats, std::span<const std::uint8_t> block13,
                        std::span<const std::uint32_t> positions_ms = {});
// The same from block 21's bytes.
HrvResult compute(std::span<const std::uint8_t> block21, std::span<const std::uint8_t> block13,
                  std::span<const std::uint32_t> positions_ms = {});
// The beat words of block 21.
std::vector<std::uint32_t> beat_words(std::span<const std::uint8_t> block21);

} // namespace hrv
