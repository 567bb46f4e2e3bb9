#pragma once
// The event viewer's categories: every event of the recording sorted by
// kind into 18 lists (and a 19th, the events no other category takes), each
// with its current entry.
#include <platform/ui_text.h>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace viewer {

struct EventEntry {
    int kind = 0;
    bool to_printer = false;
    std::int64_t start = 0; // samples at 50 Hz
    std::int64_t end = 0;
    std::optional<std::uint32_t> time_of_day_s; // heart-rate extremes
    int record = -1; // index of its record in block 19, -1 for entries from elsewhere
    int beat = -1;   // index of its beat (lead-off and artefact entries)
};

struct CategoryInfo {
    std::string_view short_name;
    ui::Key long_name; // English; ui::text gives the current language's
    int kind; // -1: the "To printer" list, -2: the further list
};

inline constexpr int kCategoryCount = 19; // 18 of the table, then the further list
inline constexpr int kArtefactCategory = 15;
inline constexpr int kToPrinterCategory = 17;
// The further list: every listed event in time order, to step through them all.
inline constexpr int kAllEventsCategory = 18;
const std::array<CategoryInfo, kCategoryCount>& category_table();
// Index of the category that takes `kind`, or -1.
int category_for_kind(int kind);

struct Category {
    std::vector<EventEntry> entries; // in the order of insertion, numbered from 1
    int current = 0;                 // index into entries
};

struct EventSources {
    std::span<const std::uint32_t> beats;     // block 21
    std::span<const std::uint8_t> events;     // block 19
    std::span<const std::uint8_t> manual;     // block 20, u24 positions in 0.1 s
    std::span<const std::uint8_t> hr_minimum; // block 22, 12-byte records
    std::span<const std::uint8_t> hr_maximum; // block 23
    std::uint32_t start_seconds_of_day = 0;
};

std::array<Category, kCategoryCount> build_categories(const EventSources& src);

// Takes entry `index` of category `category` out of every list that holds it
// (the same record, or the same beat), adds an "Artefact" entry for each beat
// of `excluded_beats`, and rebuilds the list of all events.
void remove_as_artefact(std::array<Category, kCategoryCount>& cats, int category, int index,
                        std::span<const std::size_t> excluded_beats,
                        std::span<const std::uint32_t> beats);

// The display mode handed over by the main application, as a category:
// the HR trend views 103..115 name one kind each; anything else the first
// category that holds entries.
int category_for_display_mode(int display_mode, const std::array<Category, kCategoryCount>& cats);

// Turns the event at `record` of the event list into an artefact: kind 59,
// and every beat of its span that is neither excluded nor lead-off excluded
// (class bits 3). Returns the indices of the beats it excluded.
// Lead-off beats (top five class bits set) and excluded beats stay as they are.
std::vector<std::size_t> event_to_artefact(std::span<std::uint8_t> events, int record,
                                           std::span<std::uint32_t> beats);

} // namespace viewer
