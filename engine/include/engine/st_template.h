#pragma once
// The average beat of the ST stage and its measurement.
//
// A template holds 60 bytes per channel made from the 30 averaged samples
// (50 Hz) by inserting midpoints: s0, (s0+s1)/2, s1, ..., s29, s29, so one
// template step is 10 ms. The beat's fiducial point (averaged sample 10) is
// template index 20.
//
// Units of the results, the units in which the review, the reports and the
// ST thresholds read blocks 3-6: one level unit is 0.00625 mV (6.25 uV), one
// slope unit 0.0625 mV/s. A template difference of n sample steps is
// n x step / 6.25 uV level units, with the step of the recording's scale code
// (39.2, 19.6, 9.8, 4.9 uV for codes 0..3); a rise of d steps over two
// template steps (20 ms) is d x step / 20 mV/s = d x step x 0.8 slope units.
// Both are rounded to the nearest unit and limited to -120..120 (+-0.75 mV,
// +-7.5 mV/s).

#include "common/recording_layout.h"

#include <array>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kAveragedSamples = 30;
inline constexpr std::size_t kTemplateSteps = 60;
inline constexpr int kTemplateStepMs = 10;
inline constexpr int kStLimit = 120;
inline constexpr std::int8_t kNoStValue = rec::kStNoValue;
inline constexpr double kStLevelUnitMv = rec::kStLevelUnitMv;
inline constexpr double kStSlopeUnitMvPerS = rec::kStSlopeUnitMvPerS;

using StTemplate = std::array<std::uint8_t, kTemplateSteps>;

struct AverageBeat {
    StTemplate channel1{};
    StTemplate channel2{};
};

// Both channels at mid-scale: the stored average of a minute without one.
AverageBeat flat_average_beat(std::uint8_t level = 128);

StTemplate make_template(const std::array<std::uint8_t, kAveragedSamples>& averaged);

// Scale S of the slope's rise limit: 64 << code (codes above 3 read as 3).
int st_scale(int scale_code);

// Level and slope units of a template difference of `steps` sample steps
// (the slope's difference taken over 20 ms), before the limit: level units =
// steps x st_level_units_per_step(code), slope units likewise.
double st_level_units_per_step(int scale_code);
double st_slope_units_per_step(int scale_code);

// Template index (11..18) of the isoelectric point, found on the channel with
// the larger peak-to-peak range over template indexes 10..29 (channel 2 on a tie).
int isoelectric_index(const AverageBeat& beat);

// The J point from the slope energy of template steps 19..27 of both channels.
struct JPointTerms {
    std::uint32_t n = 1; // floor(sqrt(30 x S0)), 1 when 0
    std::uint32_t v = 0; // floor(sqrt(30 x M))
    int x = 0;           // round-half-up of (3 x floor(V / 2)) / N, at most 255
    int index = 21;      // X + 21
};
JPointTerms j_point_terms(const AverageBeat& beat);

struct StMeasurement {
    int iso_index = 0;
    int j_index = 0;
    int st_index = 0; // J point + offset, kept inside the template
    int level1 = 0, slope1 = 0, level2 = 0, slope2 = 0; // -120..120
};

StMeasurement measure_average_beat(const AverageBeat& beat, int j_point_offset_ms, int scale_code);

} // namespace engine
