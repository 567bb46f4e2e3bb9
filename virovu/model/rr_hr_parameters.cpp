/*
 * Fills the ten-entry parameter box of the RR-HR diagram from the whole-recording figures of the
 * HRV computation. Intervals are formatted as whole milliseconds and pNN50 with one decimal. The
 * second overload first tries to refine the beat positions on the recording's ECG, then hands them
 * to the first.
 */
#include "rr_hr_parameters.h"

#include <core/hrv_ecg.h>
#include <core/hrv_figures.h>

#include <common/recording_file.h>

#include <cstdio>

namespace virovu::model {

namespace {

// %.0f rounds to a whole number, so 812.6 prints as "813 msec".
std::string number(double v, const char* unit) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f%s", v, unit);
    return buf;
}

} // namespace

std::array<RrHrParameter, 10> rr_hr_parameters(std::span<const std::uint32_t> beats,
                                               std::span<const std::uint8_t> block13,
                                               std::span<const std::uint32_t> positions_ms) {
    // Only the whole-recording figures are kept; the rest of the computation's result is dropped.
    const hrv::WholeRecording w = hrv::compute_beats(beats, block13, positions_ms).whole;
    char pnn50[32];
    std::snprintf(pnn50, sizeof pnn50, "%.1f %%", w.pnn50);
    return {{{"min NN", number(w.min_nn, " msec")},
             {"ave NN", number(w.mean_nn, " msec")},
             {"max NN", number(w.max_nn, " msec")},
             {"beats", number(static_cast<double>(w.normal_beats), "")},
             {"pNN50", pnn50},
             {"SDNNi", number(w.sdnni, " msec")},
             {"SDSD", number(w.sdsd, " msec")},
             {"SDNN", number(w.sdnn, " msec")},
             {"SDANN", number(w.sdann, " msec")},
             {"rmsSD", number(w.rmssd, " msec")}}};
}

std::array<RrHrParameter, 10> rr_hr_parameters(const std::string& recording_path, const std::string& program_dir,
                                               std::span<const std::uint32_t> beats,
                                               std::span<const std::uint8_t> block13) {
    rec::RecordingFile file;
    std::vector<std::uint32_t> refined;
    // With no beats, or a file that does not open read-only, refined stays empty and the first
    // overload gets no positions.
    if (!beats.empty() && file.open(recording_path, rec::OpenMode::ReadOnly) == rec::RecStatus::Ok)
        refined = hrv::refined_positions_of(file, program_dir, beats);
    return rr_hr_parameters(beats, block13, refined);
}

} // namespace virovu::model
