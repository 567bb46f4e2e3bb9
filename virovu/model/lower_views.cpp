#include "lower_views.h"

#include "ectopic_page.h"

#include <platform/ui_text.h>

#include <algorithm>
#include <cstdio>

namespace virovu::model {

ChannelBurden channel_burden(std::span<const std::uint8_t> levels, std::uint32_t step_s,
                             int elevation, int depression) {
    ChannelBurden b;
    for (std::uint8_t byte : levels) {
        const int v = static_cast<std::int8_t>(byte);
        if (v == 127) continue;
        if (v > elevation)
            b.elevation_s += step_s;
        else if (v < depression)
            b.depression_s += step_s;
        else
            b.normal_s += step_s;
    }
    return b;
}

BurdenTexts burden_texts(const ChannelBurden& ch1, const ChannelBurden& ch2, int elevation,
                         int depression) {
    BurdenTexts t;
    char text[64];
    t.elevation_heading = ui::format(UI_TEXT("Review", "ST elevation ( %.2f mV)"), (elevation / 8) * 0.05);
    t.depression_heading =
        ui::format(UI_TEXT("Review", "ST depression ( %.2f mV)"), (depression / 8) * 0.05);
    t.normal_heading = ui::text(UI_TEXT("Review", "normal ST"));
    const ChannelBurden* channels[] = {&ch1, &ch2};
    for (std::size_t c = 0; c < 2; ++c) {
        const ChannelBurden& b = *channels[c];
        if (!b.has_data()) continue;
        const double all = double(b.elevation_s + b.depression_s + b.normal_s);
        const std::uint64_t parts[] = {b.elevation_s, b.depression_s, b.normal_s};
        for (std::size_t k = 0; k < 3; ++k) {
            std::snprintf(text, sizeof text, "%.2f %%", parts[k] * 100.0 / all);
            t.shares[c][k] = text;
        }
    }
    return t;
}

std::string end_point_text(std::optional<int> criterion, int language) {
    switch (criterion.value_or(0)) {
    case 1: return ui::text(UI_TEXT("Review", "Time is up!"), language);
    case 2: return ui::text(UI_TEXT("Review", "Battery is flat!"), language);
    case 3: return ui::text(UI_TEXT("Review", "Stop order!"), language);
    default: return ui::text(UI_TEXT("Review", "Battery error!"), language);
    }
}

std::vector<std::string> quality_lines(const RecordingTimes& times) {
    std::vector<std::string> lines{end_point_text(times.end_criterion, ui::current_language())};
    if (times.totals_mark) {
        const AnalysisTotals& t = times.totals;
        const double excluded = double(t.left_out_a) + t.left_out_b;
        const double q = t.total_beats == 0
                             ? 0.0
                             : (t.total_beats * 100.0 - excluded * 100.0) / t.total_beats;
        lines.push_back(ui::format(UI_TEXT("Review", "RecQuality = %2.2f %%"), q));
        lines.push_back(ui::format(UI_TEXT("Review", "Number of L beats = %ld "), long(t.left_out_b)));
    } else if (times.quality) {
        lines.push_back(ui::format(UI_TEXT("Review", "Quality CH1 = %d %%"), times.quality->channel1_percent));
        lines.push_back(ui::format(UI_TEXT("Review", "Quality CH2 = %d %%"), times.quality->channel2_percent));
    }
    return lines;
}

std::string service_text(std::span<const std::uint8_t> version, std::span<const std::uint8_t> block13,
                         std::span<const std::uint8_t> patient) {
    std::string out;
    for (std::size_t i = 0; i < version.size() && i < 256 && version[i] != 0; ++i) {
        const char c = static_cast<char>(version[i]);
        // A line feed ends the text when a blank or the end follows it.
        if (c == '\n' && (i + 1 >= version.size() || version[i + 1] == ' ' || version[i + 1] == 0))
            break;
        out += c;
    }
    out += "\r\n";
    out += "End point criteria: "; // the service view stays English: its bytes are shown as Latin-1
    if (block13.size() >= 13) {
        const int c = block13[12];
        out += end_point_text(c >= 1 && c <= 3 ? std::optional<int>(c) : std::nullopt, 2);
    }
    out += "\r\nGain:     " + recorder_gain_text(patient);
    return out;
}

int comment_lines(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

bool comment_fits(const std::string& text) {
    const auto chars = text.size() - static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    return chars <= kCommentMaxChars && comment_lines(text) <= kCommentMaxLines;
}

std::string comment_text(std::span<const std::uint8_t> buffer) {
    const auto end = std::find(buffer.begin(), buffer.end(), std::uint8_t{0});
    return std::string(buffer.begin(), end);
}

void store_comment(const std::string& text, std::span<std::uint8_t> buffer) {
    if (buffer.empty()) return;
    const std::size_t n = std::min(text.size(), buffer.size() - 1);
    std::copy_n(text.begin(), n, buffer.begin());
    buffer[n] = 0;
}

std::vector<Polyline> level_curve(const TrendAxis& axis, std::span<const std::uint8_t> values,
                                  std::uint32_t step_s, int top, int bottom) {
    const std::uint32_t hr_step = axis.step_s() ? axis.step_s() : 10;
    if (step_s == 0) step_s = hr_step;
    const int count =
        static_cast<int>(std::min<std::uint64_t>(values.size() * std::uint64_t(step_s) / hr_step,
                                                 static_cast<std::uint64_t>(axis.points())));
    return curve_polylines(axis, count, [&](int point) -> std::optional<int> {
        const std::size_t i = std::size_t(point) * hr_step / step_s;
        if (i >= values.size()) return std::nullopt;
        return bottom - (bottom - top - 1) * values[i] / 255 - 1;
    });
}

} // namespace virovu::model
