#pragma once
// Texts of the HR trend submenu: each entry's label and, once an analysis is
// loaded, a tab and its event count right-aligned in ten digits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virovu {

// The counts behind the entries: the 16-bit counters of the hourly table's
// totals record by event kind, the manual-mark count, and the two counts the
// review keeps (artefact marks, strips marked for printing).
struct HrTrendCounts {
    std::array<std::uint16_t, 64> by_event_kind{}; // index = event kind (32..59)
    std::uint32_t manual_marks = 0;
    std::uint32_t artefacts = 0;
    std::uint32_t to_printer = 0;
};

// Event kinds the sum entries count (and the review shows under them):
// "VES sum" the ventricular events (isolated, couplet, run, bigeminy,
// tachycardia), "sves sum" the supraventricular ones (isolated, couplet,
// run, tachycardia). Pauses have an entry and a column of their own and are
// counted in neither; "event sum" counts both sums and the pauses.
inline constexpr std::array<std::uint8_t, 5> kVesSumKinds{32, 33, 34, 35, 37};
inline constexpr std::array<std::uint8_t, 4> kSvesSumKinds{48, 49, 50, 53};
inline constexpr std::uint8_t kPauseKind = 52;

struct HrTrendMenuEntry {
    int id = 0;
    std::string text;
};

// The count shown for an entry.
std::uint32_t hr_trend_count(int id, const HrTrendCounts& counts);

// The submenu rebuilt in menu order; without counts (nothing analysed loaded)
// the entries carry their labels alone.
std::vector<HrTrendMenuEntry> hr_trend_menu_texts(const std::optional<HrTrendCounts>& counts,
                                                  int language = 2);

} // namespace virovu
