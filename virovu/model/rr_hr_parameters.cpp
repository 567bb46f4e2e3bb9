#include "rr_hr_parameters.h"

#include "le_fields.h"

#include <core/hrv_figures.h>

#include <cstdio>

namespace virovu::model {

namespace {

constexpr std::size_t kSummaryOffset = 4080;
constexpr std::size_t kSummaryBytes = 34;
constexpr double kMsPerUnit = 5.0; // intervals in 1/200 s

std::string number(double v, const char* unit) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f%s", v, unit);
    return buf;
}

} // namespace

std::array<RrHrParameter, 10> rr_hr_parameters(std::span<const std::uint8_t> block16) {
    std::span<const std::uint8_t> s;
    if (block16.size() >= kSummaryOffset + kSummaryBytes)
        s = block16.subspan(kSummaryOffset, kSummaryBytes);
    const hrv::Figures f = hrv::summary_row(s, {});
    double shortest = 0, longest = 0, beats = 0, mean = 0, sdsd = 0;
    if (!s.empty()) {
        // Shortest and longest NN (u16), NN count (u24), NN sum (u32), and the
        // mean deviation of the successive differences (u16 at 29).
        shortest = get_u16(&s[0]) * kMsPerUnit;
        longest = get_u16(&s[2]) * kMsPerUnit;
        beats = get_u24(&s[4]);
        const double sum = get_u32(&s[7]);
        if (beats > 0) mean = sum / beats * kMsPerUnit;
        sdsd = get_u16(&s[29]) * kMsPerUnit;
    }
    char pnn50[32];
    std::snprintf(pnn50, sizeof pnn50, "%.1f %%", double(f[hrv::kPnn50]));
    return {{{"min NN", number(shortest, " msec")},
             {"ave NN", number(mean, " msec")},
             {"max NN", number(longest, " msec")},
             {"beats", number(beats, "")},
             {"pNN50", pnn50},
             {"SDNNi", number(f[hrv::kSdnni], " msec")},
             {"SDSD", number(sdsd, " msec")},
             {"SDNN", number(f[hrv::kSdnn], " msec")},
             {"SDANN", number(f[hrv::kSdann], " msec")},
             {"rmsSD", number(f[hrv::kRmssd], " msec")}}};
}

} // namespace virovu::model
