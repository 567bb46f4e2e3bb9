#include "event_categories.h"

#include "beat_labels.h"

#include <common/event_record.h>
#include <common/le_bytes.h>

#include <algorithm>

namespace viewer {

namespace {
constexpr int kLeadOffKind = 121;
constexpr int kManualKind = 84;
constexpr int kArtefactKind = rec::event_kind::kArtefact;
} // namespace

const std::array<CategoryInfo, kCategoryCount>& category_table() {
    static const std::array<CategoryInfo, kCategoryCount> table{{
        {"VISO", UI_TEXT("viewer", "Ventricular Beat"), 32},
        {"VCPL", UI_TEXT("viewer", "Ventricular Couplet"), 33},
        {"VRUN", UI_TEXT("viewer", "Ventricular Run"), 34},
        {"VBIG", UI_TEXT("viewer", "Ventricular Bigeminy"), 35},
        {"VTCH", UI_TEXT("viewer", "Ventricular Tachycardia"), 37},
        {"SVISO", UI_TEXT("viewer", "Supraventricular Beat"), 48},
        {"SVCPL", UI_TEXT("viewer", "Supraventricular Couplet"), 49},
        {"SVRUN", UI_TEXT("viewer", "Supraventricular Run"), 50},
        {"SVTCH", UI_TEXT("viewer", "Supraventricular Tachycardia"), 53},
        {"PAUSE", UI_TEXT("viewer", "Pause"), 52},
        {"HRmin", UI_TEXT("viewer", "Heart Rate Minimum"), 36},
        {"HRmax", UI_TEXT("viewer", "Heart Rate Maximum"), 51},
        {"STmin", UI_TEXT("viewer", "ST minimum"), 60},
        {"STmax", UI_TEXT("viewer", "ST maximum"), 61},
        {"Manual", UI_TEXT("viewer", "Manual events"), kManualKind},
        {"Artefact", UI_TEXT("viewer", "Artefact"), kArtefactKind},
        {"Lead off", UI_TEXT("viewer", "Lead off"), kLeadOffKind},
        {"To printer", UI_TEXT("viewer", "To printer"), -1},
        {"All", UI_TEXT("viewer", "All events"), -2},
    }};
    return table;
}

int category_for_kind(int kind) {
    const auto& t = category_table();
    for (int i = 0; i < kToPrinterCategory; ++i)
        if (t[static_cast<std::size_t>(i)].kind == kind) return i;
    return -1;
}

namespace {
void add(std::array<Category, kCategoryCount>& cats, const EventEntry& e) {
    const int c = category_for_kind(e.kind);
    if (c >= 0) cats[static_cast<std::size_t>(c)].entries.push_back(e);
}

// Every entry of the kind lists (not "To printer"), in time order.
void rebuild_all_events(std::array<Category, kCategoryCount>& cats) {
    auto& all = cats[kAllEventsCategory];
    all.entries.clear();
    for (int i = 0; i < kToPrinterCategory; ++i)
        for (const EventEntry& e : cats[static_cast<std::size_t>(i)].entries)
            all.entries.push_back(e);
    std::stable_sort(all.entries.begin(), all.entries.end(),
                     [](const EventEntry& a, const EventEntry& b) { return a.start < b.start; });
    all.current = std::clamp(all.current, 0, std::max(0, static_cast<int>(all.entries.size()) - 1));
}

void add_extreme(std::array<Category, kCategoryCount>& cats, std::span<const std::uint8_t> list,
                 int kind) {
    if (rec::event_count(list) == 0) return;
    const rec::EventView r = rec::event_at(list, 0);
    EventEntry e;
    e.kind = kind;
    const std::int64_t from = std::int64_t{r.start_01s()} * 5, to = std::int64_t{r.end_01s()} * 5;
    e.start = e.end = (from + to) / 2;
    const rec::ClockOfDay c = r.clock();
    e.time_of_day_s = static_cast<std::uint32_t>(c.hour * 3600 + c.minute * 60 + c.second);
    add(cats, e);
}
} // namespace

std::array<Category, kCategoryCount> build_categories(const EventSources& src) {
    std::array<Category, kCategoryCount> cats;
    for (std::size_t i = 0; i < src.beats.size(); ++i) {
        const std::uint8_t code = class_code(src.beats[i]);
        if (!is_lead_off(code)) continue;
        const std::int64_t at = beat_sample50(src.beats[i]) - 5;
        add(cats, {kLeadOffKind, false, at, at, {}, -1, static_cast<int>(i)});
    }
    for (std::size_t at = 0; at + 3 <= src.manual.size(); at += 3) {
        const std::int64_t pos = std::int64_t{rec::detail::get_u24(&src.manual[at])} * 5;
        add(cats, {kManualKind, false, pos, pos, {}, -1, -1});
    }
    add_extreme(cats, src.hr_minimum, 36);
    add_extreme(cats, src.hr_maximum, 51);
    for (std::size_t i = 0; i < rec::event_count(src.events); ++i) {
        rec::Event r;
        rec::decode_event(src.events.subspan(i * rec::kEventRecordBytes), r);
        EventEntry e;
        e.kind = r.kind;
        e.to_printer = r.print_mark;
        e.start = std::int64_t{r.start_01s} * 5;
        e.end = std::int64_t{r.end_01s} * 5;
        e.record = static_cast<int>(i);
        if (e.kind & 0x80) {
            // Marked in the kind byte: into "To printer" too, without the bit.
            e.kind &= 0x7F;
            e.to_printer = true;
        }
        if (e.to_printer) cats[kToPrinterCategory].entries.push_back(e);
        add(cats, e); // kinds not in the table are not listed
    }
    rebuild_all_events(cats);
    return cats;
}

void remove_as_artefact(std::array<Category, kCategoryCount>& cats, int category, int index,
                        std::span<const std::size_t> excluded_beats,
                        std::span<const std::uint32_t> beats) {
    auto& from = cats[static_cast<std::size_t>(category)].entries;
    if (index < 0 || index >= static_cast<int>(from.size())) return;
    const EventEntry gone = from[static_cast<std::size_t>(index)];
    const auto same = [&](const EventEntry& e) {
        return gone.record >= 0
                   ? e.record == gone.record
                   : e.beat == gone.beat && e.kind == gone.kind && e.start == gone.start;
    };
    for (auto& c : cats) {
        std::erase_if(c.entries, same);
        c.current = std::clamp(c.current, 0, std::max(0, static_cast<int>(c.entries.size()) - 1));
    }
    for (std::size_t b : excluded_beats) {
        const std::int64_t at = beat_sample50(beats[b]);
        cats[kArtefactCategory].entries.push_back(
            {kArtefactKind, false, at, at, {}, -1, static_cast<int>(b)});
    }
    rebuild_all_events(cats);
}

int category_for_display_mode(int mode, const std::array<Category, kCategoryCount>& cats) {
    // The HR trend views 103..115 of the main application, by event kind.
    static const std::array<std::pair<int, int>, 10> views{{{103, 32},
                                                            {104, 33},
                                                            {105, 34},
                                                            {106, 35},
                                                            {108, 37},
                                                            {110, 48},
                                                            {111, 49},
                                                            {112, 50},
                                                            {114, 52},
                                                            {115, 53}}};
    for (auto [view, kind] : views)
        if (view == mode) return category_for_kind(kind);
    for (int i = 0; i < kCategoryCount; ++i)
        if (!cats[static_cast<std::size_t>(i)].entries.empty()) return i;
    return 0;
}

std::vector<std::size_t> event_to_artefact(std::span<std::uint8_t> events, int record,
                                           std::span<std::uint32_t> beats) {
    std::vector<std::size_t> excluded;
    if (record < 0 || static_cast<std::size_t>(record) >= rec::event_count(events))
        return excluded;
    const auto index = static_cast<std::size_t>(record);
    const rec::EventView r = rec::event_at(events, index);
    const std::int64_t from = std::int64_t{r.start_01s()} * 5, to = std::int64_t{r.end_01s()} * 5;
    rec::set_event_kind(events, index, kArtefactKind);
    for (std::size_t i : beats_between(beats, from, to + 1)) {
        const std::uint8_t code = class_code(beats[i]);
        if ((code & 3) == 3 || is_lead_off(code)) continue;
        beats[i] = rec::BeatWord{beats[i]}.with_class(rec::BeatClass::Excluded).word;
        excluded.push_back(i);
    }
    return excluded;
}

} // namespace viewer
