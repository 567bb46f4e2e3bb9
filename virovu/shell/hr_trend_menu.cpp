/*
 * Builds the HR trend submenu texts. hr_trend_count chooses each entry's count from the analysis
 * counts: a sum of event kinds, one kind, a separate counter, or 1 for the extremes.
 * hr_trend_menu_texts walks the menu ids in order and appends that count to each label when counts
 * exist.
 */
#include "hr_trend_menu.h"

#include "command_ids.h"
#include "menu_table.h"

#include <cstdio>

namespace virovu {

namespace {

// Adds the 16-bit counters in 32 bits, so a sum over several kinds may exceed 65535 without
// wrapping.
template <std::size_t N>
std::uint32_t sum_of(const HrTrendCounts& c, const std::array<std::uint8_t, N>& kinds) {
    std::uint32_t sum = 0;
    for (std::uint8_t kind : kinds)
        sum += c.by_event_kind[kind];
    return sum;
}

// Event kind counted by a single-kind entry; 0 for the others.
int single_kind(int id) {
    // The id maps to an index into by_event_kind. 0 means no single kind, and hr_trend_count then
    // returns 0 instead of reading index 0.
    switch (id) {
    case cmd::kHrVesIso:
        return 32;
    case cmd::kHrVesCpl:
        return 33;
    case cmd::kHrVesRun:
        return 34;
    case cmd::kHrVesBig:
        return 35;
    case cmd::kHrVesTch:
        return 37;
    case cmd::kHrSvesIso:
        return 48;
    case cmd::kHrSvesCpl:
        return 49;
    case cmd::kHrSvesRun:
        return 50;
    case cmd::kHrPause:
        return 52;
    case cmd::kHrSvesTch:
        return 53;
    default:
        return 0;
    }
}

bool is_sum(int id) {
    return id == cmd::kHrEventSum || id == cmd::kHrVesSum || id == cmd::kHrSvesSum;
}

} // namespace

// Event sum is both sums plus pauses: VES counts 3, 1, 0, 2, 0 (6), sves counts 4, 0, 0, 1 (5) and
// 2 pauses give 13.
std::uint32_t hr_trend_count(int id, const HrTrendCounts& c) {
    switch (id) {
    case cmd::kHrEventSum:
        return sum_of(c, kVesSumKinds) + sum_of(c, kSvesSumKinds) + c.by_event_kind[kPauseKind];
    case cmd::kHrVesSum:
        return sum_of(c, kVesSumKinds);
    case cmd::kHrSvesSum:
        return sum_of(c, kSvesSumKinds);
    case cmd::kHrMin:
    case cmd::kHrMax:
    case cmd::kHrStMin:
    case cmd::kHrStMax:
        return 1; // one extreme per recording
    case cmd::kHrManual:
        return c.manual_marks;
    case cmd::kHrArtifacts:
        return c.artefacts;
    case cmd::kHrToPrinter:
        return c.to_printer;
    default:
        break;
    }
    // Any id not handled above and not a single-kind entry gives 0.
    int kind = single_kind(id);
    return kind != 0 ? c.by_event_kind[static_cast<std::size_t>(kind)] : 0;
}

// Every id from hr_trend_ids yields one entry. Without counts it is the bare label; with counts it
// is label, tab and count padded to ten columns.
std::vector<HrTrendMenuEntry> hr_trend_menu_texts(const std::optional<HrTrendCounts>& counts,
                                                  int language) {
    std::vector<HrTrendMenuEntry> entries;
    for (int id : hr_trend_ids()) {
        std::string label = hr_trend_label(id, language);
        if (!counts) {
            entries.push_back({id, label});
            continue;
        }
        // The 160-byte buffer cuts off any longer text, and snprintf keeps it terminated.
        char buf[160];
        std::uint32_t n = hr_trend_count(id, *counts);
        // Sum entries print through unsigned long and the rest through unsigned; both give the
        // same right-aligned ten columns.
        if (is_sum(id))
            std::snprintf(buf, sizeof buf, "%s\t%10lu", label.c_str(),
                          static_cast<unsigned long>(n));
        else
            std::snprintf(buf, sizeof buf, "%s\t%10u", label.c_str(), static_cast<unsigned>(n));
        entries.push_back({id, buf});
    }
    return entries;
}

} // namespace virovu
