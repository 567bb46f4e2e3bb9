// The ST trends of an analysed synthetic recording (blocks 3-6) against the
// clean signal's ST of its st_truth.csv (`vmemtool synth`), read with the
// units every reader uses: 0.00625 mV per level unit, 0.0625 mV/s per slope
// unit.
//
// Points compared: trend points whose truth shift is the same from one
// minute before to one minute after (the ramps of the episodes and the lag of
// the eight-beat averages and the smoothing are left out) and that hold a
// stored level and slope.
//  - absolute error: stored value less the clean signal's level (slope) at
//    J + 60 ms of the synthetic beat;
//  - offset: the mean absolute error over the compared points without a
//    scripted shift. It is what the analysis' own J and isoelectric points
//    add against the synthetic ones, the same in and out of the episodes;
//  - shift error: absolute error less the offset, i.e. how far the stored
//    level moved from what the script moved it (for the slope, what the
//    episode's flat ST plateau did to it: nothing).
// Episodes: the compared points grouped by channel and scripted shift, with
// the mean stored shift (stored level less the clean level without the
// episode, less the offset).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace cmp {

struct StTruthPoint {
    std::array<bool, 2> has{};
    std::array<double, 2> level_mv{}, slope_mv_s{}, shift_mv{};
};

// Parses st_truth.csv; false with a message naming the line on bad input.
bool parse_st_truth_csv(const std::string& text, std::vector<StTruthPoint>& out,
                        std::string& error);

struct StStored {
    std::array<std::vector<std::int8_t>, 2> level, slope; // blocks 3 / 5 and 4 / 6
};

struct ErrorStats {
    int n = 0;
    double sum = 0, sum_abs = 0, max_abs = 0;
    void add(double e);
    double mean() const { return n ? sum / n : 0.0; }
    double mean_abs() const { return n ? sum_abs / n : 0.0; }
};

struct StEpisodeShift {
    int channel = 1;
    double script_mv = 0;
    double stored_mv = 0; // mean over the episode's compared points
    int points = 0;
};

inline constexpr double kStLevelToleranceMv = 0.05;

struct StComparison {
    std::array<double, 2> level_offset_mv{}, slope_offset_mv_s{};
    ErrorStats level_absolute, level_shift, slope_absolute, slope_shift; // both channels
    int level_shift_beyond_tolerance = 0; // points whose shift error exceeds 0.05 mV
    std::vector<StEpisodeShift> episodes; // by channel, then script value
};

StComparison compare_st(const std::vector<StTruthPoint>& truth, const StStored& stored);

// Reads blocks 3-6 and the scale code of a recording read-only.
bool read_st_blocks(const std::string& path, StStored& out, int& scale_code, std::string& error);

} // namespace cmp
