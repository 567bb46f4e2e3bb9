#include "variability_view.h"

#include "le_fields.h"

#include <cmath>
#include <cstdio>

namespace virovu::model {

std::vector<std::uint32_t> hr_histogram(std::span<const std::uint8_t> b) {
    std::vector<std::uint32_t> out(b.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = get_u24(&b[4 * i]); // the top byte of each u32 count is not read
    return out;
}

std::vector<std::uint32_t> rr_histogram(std::span<const std::uint8_t> b, std::size_t offset,
                                        std::size_t bins) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < bins; ++i) {
        const std::size_t at = offset + 3 * i;
        if (at + 3 > b.size()) break;
        out.push_back(get_u24(&b[at]));
    }
    return out;
}

int log_count_height(std::uint32_t count, int height) {
    if (count == 0) return 0;
    return static_cast<int>(std::log10(double(count)) * (height + 1) / 5);
}

std::vector<HistogramLine> histogram_lines(std::span<const std::uint32_t> counts, int left,
                                           int width, int height) {
    std::vector<HistogramLine> out;
    if (counts.empty() || width <= 0) return out;
    const double from = left + 0.1 * width;
    const double to = left + 0.8 * width;
    for (int x = static_cast<int>(std::ceil(from)); x <= to; ++x) {
        const auto bin = static_cast<std::size_t>((x - from) * double(counts.size()) /
                                                  (0.7 * width + 1));
        if (bin >= counts.size()) break;
        const int h = log_count_height(counts[bin], height);
        if (h > 0) out.push_back({x, h});
    }
    return out;
}

std::vector<AxisLabel> count_axis_labels(int height) {
    std::vector<AxisLabel> out;
    int decade = 1;
    for (int k = 0; k <= 4; ++k, decade *= 10)
        out.push_back({k * (height + 1) / 5, std::to_string(decade)});
    return out;
}

std::vector<AxisLabel> rate_axis_labels(int left, int width) {
    std::vector<AxisLabel> out;
    for (int k = 0; k <= 6; ++k) {
        char text[32];
        if (k < 6)
            std::snprintf(text, sizeof text, "%d", 50 * k);
        else
            std::snprintf(text, sizeof text, "%d %s", 300, "[1/min]");
        out.push_back({left + k * width / 6, text});
    }
    return out;
}

std::vector<AxisLabel> seconds_axis_labels(int left, int width, double first_s, double last_s) {
    std::vector<AxisLabel> out;
    const double from = left + 0.1 * width;
    const double span = 0.7 * width;
    for (int k = 0; k <= 6; ++k) {
        const double value = first_s + (last_s - first_s) * k / 6;
        char text[32];
        if (k < 6)
            std::snprintf(text, sizeof text, "%2.1f", value);
        else
            std::snprintf(text, sizeof text, "%.1f %s", value, "SEC");
        out.push_back({static_cast<int>(from + span * k / 6), text});
    }
    return out;
}

} // namespace virovu::model
