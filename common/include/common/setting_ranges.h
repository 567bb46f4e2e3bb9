#pragma once
// The ranges of the analysis and playback settings, in the units the user
// types: the parameter and option dialogs check against them, color.ini
// accepts its keys by them and the analysis engine checks do.mem with them.
namespace cfg {

struct ValueRange {
    int lo = 0;
    int hi = 0;
    int preset = 0; // what the dialogs' "Default" button sets
    constexpr bool contains(int v) const { return v >= lo && v <= hi; }
};

namespace ranges {
inline constexpr ValueRange kJPointMs{40, 80, 60};
inline constexpr ValueRange kTachycardiaBpm{130, 180, 150};
inline constexpr ValueRange kPauseMs{1600, 6000, 2400};
inline constexpr ValueRange kSvePercent{10, 80, 20};
// ST limits in steps of 0.05 mV (elevation upwards, depression downwards).
inline constexpr ValueRange kStElevationSteps{0, 8, 4};
inline constexpr ValueRange kStDepressionSteps{0, 8, 2};
inline constexpr int kStUnitsPerStep = 8; // the settings hold 1/160 mV
// Stored-strip limit as a scroll position: p x 10 strips, the top one no limit.
inline constexpr ValueRange kStripLimitPosition{0, 5, 5};
inline constexpr int kStripsPerPosition = 10;
// Play delays of the ECG views: accepted 0..2000, the scroll bar spans 100..2000.
inline constexpr ValueRange kPlayDelay{0, 2000, 300};
inline constexpr int kPlayDelayScrollLow = 100;
} // namespace ranges

} // namespace cfg
