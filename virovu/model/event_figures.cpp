#include "event_figures.h"

#include "ectopic_page.h"

#include <common/recording_records.h>
#include <platform/ui_text.h>

#include <algorithm>

namespace virovu::model {

namespace {

constexpr std::uint32_t kUnitsPerMinute = 12000; // 1/200 s

bool ventricular_kind(std::uint8_t kind) {
    return kind == 33 || kind == 34 || kind == 35 || kind == 37;
}

std::optional<int> rate_of(std::uint32_t beats, std::uint32_t first, std::uint32_t last) {
    if (beats < 2 || last <= first) return std::nullopt;
    const std::uint64_t units = last - first;
    return static_cast<int>((kUnitsPerMinute * std::uint64_t{beats - 1} + units / 2) / units);
}

} // namespace

bool has_run_figures(std::uint8_t kind) {
    return ventricular_kind(kind) || kind == 49 || kind == 50 || kind == 53;
}

std::optional<RunFigures> run_figures(const EventView& event,
                                      std::span<const std::uint32_t> beat_words) {
    const std::uint8_t kind = event.kind();
    if (!has_run_figures(kind)) return std::nullopt;
    const rec::BeatClass wanted =
        ventricular_kind(kind) ? rec::BeatClass::Ventricular : rec::BeatClass::Supraventricular;
    const std::int64_t from = std::int64_t{event.start_01s()} * 20 - 5;
    const std::int64_t to = std::int64_t{event.end_01s()} * 20;
    const auto first = std::lower_bound(
        beat_words.begin(), beat_words.end(), from,
        [](std::uint32_t w, std::int64_t at) { return std::int64_t{rec::BeatWord{w}.position_200hz()} < at; });
    RunFigures f;
    std::uint32_t own_first = 0, own_last = 0, all = 0, all_first = 0, all_last = 0;
    for (auto it = first; it != beat_words.end(); ++it) {
        const rec::BeatWord b{*it};
        if (std::int64_t{b.position_200hz()} > to) break;
        if (b.counted_apart()) continue;
        if (all++ == 0) all_first = b.position_200hz();
        all_last = b.position_200hz();
        if (b.beat_class() != wanted) continue;
        if (f.beats++ == 0) own_first = b.position_200hz();
        own_last = b.position_200hz();
    }
    f.rate_per_min = kind == 35 ? rate_of(all, all_first, all_last)
                                : rate_of(f.beats, own_first, own_last);
    return f;
}

std::string run_figures_text(std::uint8_t kind, const RunFigures& figures) {
    const char* label = run_label_text(kind);
    const std::string name = label ? ui::text("Events", label, ui::current_language()) : "";
    const unsigned beats = figures.beats;
    const std::string counted =
        figures.rate_per_min
            ? ui::format(UI_TEXT("Review", "%u beats, %d /min"), beats, *figures.rate_per_min)
            : ui::format(UI_TEXT("Review", "%u beats"), beats);
    return name.empty() ? counted : name + ": " + counted;
}

} // namespace virovu::model
