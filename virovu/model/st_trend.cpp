#include "st_trend.h"

#include "le_fields.h"
#include "st_extremes.h"

#include <chrono>
#include <cstdio>

namespace virovu::model {

namespace {

constexpr int kHalfScaleUnits = 128;
constexpr std::size_t kDateDay = 31, kDateMonth = 33, kDateYear = 35; // u16 fields of block 1
constexpr std::uint32_t kSecondsPerDay = 86400;

int signed_value(std::uint8_t b) {
    return static_cast<std::int8_t>(b);
}

} // namespace

std::array<StSeries, 2> st_pair(int pair_command) {
    switch (pair_command) {
    case 121:
        return {StSeries{3, false}, StSeries{4, true}};
    case 122:
        return {StSeries{5, false}, StSeries{6, true}};
    default:
        return {StSeries{3, false}, StSeries{5, false}};
    }
}

int st_y(const PanelRect& p, int value, bool fine_scale) {
    const int m = (p.top + p.bottom) / 2;
    const int k = fine_scale ? 1 : 2;
    return m - ((p.bottom - p.top - 1) * value / kHalfScaleUnits) / k;
}

std::vector<Polyline> st_polylines(const TrendAxis& axis, const PanelRect& panel,
                                   std::span<const std::uint8_t> series, bool fine_scale) {
    return curve_polylines(axis, static_cast<int>(series.size()), [&](int i) -> std::optional<int> {
        const int v = signed_value(series[i]);
        if (v == kNoStValue) return std::nullopt;
        return st_y(panel, v, fine_scale);
    });
}

std::string st_scale_text(bool fine_scale) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f",
                  kHalfScaleUnits * (fine_scale ? 1 : 2) * kStLevelMvPerUnit);
    return buf;
}

std::string st_scale_units(int pair_command, bool fine_scale) {
    if (!st_pair(pair_command)[1].slope) return "mV";
    char buf[32];
    std::snprintf(buf, sizeof buf, "mV, %.1f mV/s",
                  kHalfScaleUnits * (fine_scale ? 1 : 2) * kStSlopeMvsPerUnit);
    return buf;
}

StScaleLabels st_scale_labels(bool fine_scale) {
    const double units = kHalfScaleUnits * (fine_scale ? 1 : 2);
    const auto label = [](double v, const char* unit) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%.1f %s", v, unit);
        return std::string(buf);
    };
    const double level = units * kStLevelMvPerUnit, slope = units * kStSlopeMvsPerUnit;
    return {label(level, "mV"), label(-level, "mV"), label(slope, "mV/s"), label(-slope, "mV/s")};
}

std::string st_value_text(std::span<const std::uint8_t> series, int p, bool slope) {
    if (p < 0 || static_cast<std::size_t>(p) >= series.size() ||
        signed_value(series[p]) == kNoStValue)
        return "      ---";
    char buf[24];
    std::snprintf(buf, sizeof buf, "  %3.2f",
                  signed_value(series[p]) * (slope ? kStSlopeMvsPerUnit : kStLevelMvPerUnit));
    return buf;
}

StReadout st_readout(int p, std::uint32_t step_s, const std::optional<rec::RecordingStart>& start,
                     std::span<const std::uint8_t> patient,
                     const std::array<std::span<const std::uint8_t>, 2>& series,
                     const std::array<StSeries, 2>& pair) {
    StReadout r;
    const std::uint32_t start_s =
        start ? static_cast<std::uint32_t>(start->hour * 3600 + start->minute * 60 + start->second)
              : 0;
    const std::uint32_t t = start_s + static_cast<std::uint32_t>(std::max(p, 0)) * step_s;
    if (start) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", t / 3600 % 24, t / 60 % 60, t % 60);
        r.time = buf;
    }
    if (patient.size() >= kDateYear + 2) {
        using namespace std::chrono;
        const int day = static_cast<int>(get_u16(patient.data() + kDateDay));
        const int month = static_cast<int>(get_u16(patient.data() + kDateMonth));
        const int year = static_cast<int>(get_u16(patient.data() + kDateYear));
        const year_month_day stored{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                                    std::chrono::day{unsigned(day)}};
        const unsigned elapsed = t / kSecondsPerDay;
        char buf[40];
        if (stored.ok()) {
            const year_month_day d{sys_days{stored} + days{elapsed}};
            std::snprintf(buf, sizeof buf, "  %u.%u.%d  ", unsigned(d.day()), unsigned(d.month()),
                          int(d.year()));
        } else {
            std::snprintf(buf, sizeof buf, "  %d.%d.%d  ", day, month, year); // as stored
        }
        r.date = buf;
    }
    for (int k = 0; k < 2; ++k)
        r.values[k] = st_value_text(series[k], p, pair[k].slope);
    return r;
}

} // namespace virovu::model
