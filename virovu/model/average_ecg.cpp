#include "average_ecg.h"

#include "trend_labels.h"

namespace virovu::model {

std::optional<std::size_t> template_index(int point, std::uint32_t hr_step_s,
                                          std::uint32_t avg_step_s, std::size_t block_bytes) {
    if (avg_step_s == 0 || point < 0) return std::nullopt;
    const std::uint64_t t =
        point == 0 ? 0 : (std::uint64_t(point) * hr_step_s - 1) / avg_step_s;
    if ((t + 1) * kTemplateBytes > block_bytes) return std::nullopt;
    return static_cast<std::size_t>(t);
}

GridLines average_grid(int left, int top, int width, int height) {
    GridLines g;
    for (int k = 1; k <= 5; ++k)
        g.rows.push_back(top + k * height / 6);
    constexpr int kColumns = 50, kRows = 30;
    for (int c = 1; c < kColumns; ++c) {
        if (c % 5 == 0) continue;
        for (int r = 1; r < kRows; ++r) {
            if (r % 5 == 0) continue;
            g.dots.emplace_back(left + c * width / kColumns, top + r * height / kRows);
        }
    }
    return g;
}

TemplateDrawing draw_template(std::span<const std::uint8_t> tmpl, int left, int top, int height,
                              int gain) {
    TemplateDrawing d;
    const int h = height - 1;
    d.centres = {top + h / 4, top + 3 * h / 4};
    d.mark_half_height = h / 10;
    if (tmpl.size() < kTemplateBytes) return d;
    for (int ch = 0; ch < 2; ++ch) {
        auto& points = d.channels[static_cast<std::size_t>(ch)];
        points.reserve(kTemplateSamples);
        for (int i = 0; i < kTemplateSamples; ++i) {
            const int s = tmpl[static_cast<std::size_t>(3 + ch * kTemplateSamples + i)];
            const int y = d.centres[static_cast<std::size_t>(ch)] -
                          (s - kTemplateBaseline) * (h / 4) * gain / 128;
            points.emplace_back(left + i, y);
        }
    }
    for (int k = 0; k < 3; ++k)
        d.mark_columns[static_cast<std::size_t>(k)] = left + tmpl[static_cast<std::size_t>(k)];
    return d;
}

std::array<std::string, 2> template_times(std::size_t index, std::uint32_t avg_step_s,
                                          std::uint32_t start_s) {
    const std::uint64_t from = start_s + std::uint64_t(index + 1) * avg_step_s;
    return {clock_text(static_cast<std::uint32_t>(from % 86400)),
            clock_text(static_cast<std::uint32_t>((from + avg_step_s) % 86400))};
}

std::array<std::string, 4> template_st_values(std::array<std::span<const std::uint8_t>, 4> series,
                                              int point) {
    std::array<std::string, 4> out;
    const std::size_t p = point < 0 ? 0 : static_cast<std::size_t>(point);
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = st_readout_text(series[k], p, k % 2 == 0 ? StQuantity::Level : StQuantity::Slope);
    return out;
}

} // namespace virovu::model
