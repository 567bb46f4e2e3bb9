#pragma once
// What the review says about the event it shows: its place among the events
// of the shown kind ("1 / 1" for the only VE couplet, not its index in the
// whole event list), and for a couplet, run, bigeminy or tachycardia how
// many beats it has and at what rate.
#include "event_record.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace virovu::model {

// Beats of a run event and their rate in beats per minute (none for one beat).
struct RunFigures {
    std::uint32_t beats = 0;
    std::optional<int> rate_per_min;
    bool operator==(const RunFigures&) const = default;
};

// Kinds with run figures: 33, 34, 35, 37 (ventricular) and 49, 50, 53
// (supraventricular).
bool has_run_figures(std::uint8_t kind);

// The figures of `event` over the beat table (words in time order, positions
// in 1/200 s). Its beats are those of the event's class (ventricular or
// supraventricular) from (start x 20 - 5) to (end x 20), the span the
// analysis reclassifies an event by. The rate is that of those beats, first
// to last: 12000 x (beats - 1) / (last - first); of a bigeminy, whose beats
// alternate with normal ones, that of all beats of the span. Nothing for
// other kinds.
std::optional<RunFigures> run_figures(const EventView& event,
                                      std::span<const std::uint32_t> beat_words);

// "VE Run: 5 beats, 178 /min" in the current language ("…: 1 beat" without a rate).
std::string run_figures_text(std::uint8_t kind, const RunFigures& figures);

} // namespace virovu::model
