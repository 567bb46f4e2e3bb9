#pragma once
// The atrial-fibrillation detector's constants. The detector runs with the
// twelve filter and decider values below; the main application and the
// analysis engine write them to the registry store at every start
// (af_registry.h) but never read them back. The ectopic-beat limit is the one
// value the engine reads from there (0 turns the ectopic filter off and gives
// the detector without it).
namespace cfg {

struct AfParameters {
    double hp_filter_c = 1.0;                  // difference filter coefficient C
    double hp_filter_start = 0.0;              // difference filter initial output level
    double norm_filter_a1 = 41.0;              // level filter, first coefficient
    double norm_filter_a2 = -39.0;             // level filter, second coefficient
    double norm_filter_start_ms = 750.0;       // level filter initial output (RR level, ms)
    double smooth_filter_a1 = 41.0;            // smoothing filter, first coefficient
    double smooth_filter_a2 = -39.0;           // smoothing filter, second coefficient
    double smooth_filter_start = 0.1;          // smoothing filter initial output
    double comparator_level_high = 0.0525;     // comparator switches on at or above
    double comparator_level_low = 0.0475;      // comparator switches off at or below
    double decider_filling_coefficient = 0.75; // share of the window that must be irregular
    int decider_window_width_ms = 60000;       // sliding decider window
    // Ectopic-beat filter on the RR series: a beat whose interval lies more
    // than this share below or above the recent rhythm (median of the last
    // eight intervals) is premature or compensatory, and the intervals on both
    // sides of it are left out of the irregularity measure. 0 = no filter.
    double ectopic_limit = 0.2;
};

inline constexpr AfParameters kAfDefaults{};

// The detector without the ectopic-beat filter (every interval of the chain
// is measured).
inline constexpr AfParameters kAfWithoutEctopicFilter = [] {
    AfParameters p;
    p.ectopic_limit = 0.0;
    return p;
}();

} // namespace cfg
