/*
 * Picks and formats the ECG sample strips of the printed report. Page 0 takes the first heart-rate
 * minimum and maximum events. Later pages cut, three at a time, one ordered list: the ST minimum
 * and maximum strips, then the printer-marked events of the main and manual event lists. Each
 * strip carries its start, clock time, the trend heart rate at the event's middle and a label.
 * marked_for_printer counts the same marked events that list gathers.
 */
#include "report_samples.h"

#include "block_limits.h"
#include "event_record.h"
#include "st_extremes.h"

#include <platform/ui_text.h>
#include <common/recording_layout.h>

#include <cstdio>

namespace virovu::model {

namespace {

// Every strip is built here, so all of them share the time and rate formats; the rate is read at
// the event's middle, not at its start.
SampleStrip strip_of(const RecordingModel& model, const EventView& e, std::string label) {
    SampleStrip s;
    s.start_01s = e.start_01s();
    const ClockOfDay c = e.clock();
    // One buffer serves both snprintf calls; each result is copied into a std::string before the
    // next call overwrites it.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
    s.time = buf;
    std::snprintf(buf, sizeof buf, "HR: %d b/min", heart_rate_at(model, event_centre_01s(e)));
    s.heart_rate = buf;
    // The label, whether English text or an already formatted ST line, is looked up through
    // ui::text in the "Events" group for the current language.
    s.label = ui::text("Events", label, ui::current_language());
    return s;
}

// The ST extreme of block 40 or 41 as a strip; nothing without an ST value.
std::optional<SampleStrip> st_strip(const RecordingModel& model, std::uint8_t block, const char* name) {
    const auto bytes = model.block(block).view();
    const StExtreme x = parse_st_extreme(bytes);
    // The block must hold at least one full event record, because the strip's time and rate come
    // from the record at offset 0.
    if (!x.valid() || bytes.size() < kEventRecordBytes) return std::nullopt;
    char label[48];
    // The stored value times rec::kStLevelUnitMv gives millivolts, printed with two decimals
    // beside the channel number.
    std::snprintf(label, sizeof label, "%s = %.2f mV CH%d", name, x.value * rec::kStLevelUnitMv,
                  x.channel);
    return strip_of(model, event_at(bytes, 0), label);
}

// Every strip of the sample pages, in page order.
std::vector<SampleStrip> sample_page_strips(const RecordingModel& model) {
    // ST strips come first, then main-list events, then manual marks; sample_strips cuts its pages
    // from this order, so changing it moves strips between pages.
    std::vector<SampleStrip> out;
    if (auto s = st_strip(model, kBlockStMinimum, "STmin")) out.push_back(*s);
    if (auto s = st_strip(model, kBlockStMaximum, "STmax")) out.push_back(*s);
    for (std::uint8_t id : {rec::kBlockEvents, rec::kBlockManualMarks}) {
        const auto list = model.block(id).view();
        for (std::size_t i = 0; i < event_count(list); ++i) {
            const EventView e = event_at(list, i);
            if (e.print_marked()) out.push_back(strip_of(model, e, run_kind_label(e.kind())));
        }
    }
    return out;
}

} // namespace

std::uint32_t event_centre_01s(const EventView& e) {
    const std::uint32_t start = e.start_01s(), end = e.end_01s();
    // Subtracting before halving keeps start + end from overflowing 32 bits: start 100 and end 200
    // give 150, and an end of 100 or less gives 100.
    return end > start ? start + (end - start) / 2 : start;
}

int heart_rate_at(const RecordingModel& model, std::uint32_t time_01s) {
    const BlockHandle& trend = model.block(rec::kBlockHrTrend);
    if (trend.time_step_s == 0) return 0;
    // Tenths of a second become seconds, then a point index: time 3600 (360 s) with a 5 s step
    // reads point 72.
    const std::size_t point = time_01s / 10 / trend.time_step_s;
    // A time beyond the trend held in memory, or a zero step, gives 0 instead of a rate.
    return point < trend.size() ? trend.bytes[point] : 0;
}

// Hands back the English text, which strip_of passes to ui::text; kinds not listed get an empty
// label.
const char* run_kind_label(std::uint8_t kind) {
    switch (kind) {
    case event_kind::kVentricularCouplet: return UI_TEXT("Events", "VE Couplet").english;
    case event_kind::kVentricularRun: return UI_TEXT("Events", "VE Run").english;
    case event_kind::kVentricularBigeminy: return UI_TEXT("Events", "VE Bigeminy").english;
    case event_kind::kVentricularTachycardia: return UI_TEXT("Events", "VE Tachycardia").english;
    case event_kind::kSupraventricularCouplet: return UI_TEXT("Events", "SVE Couplet").english;
    case event_kind::kSupraventricularRun: return UI_TEXT("Events", "SVE Run").english;
    case event_kind::kPause: return UI_TEXT("Events", "PAUSE").english;
    case event_kind::kSupraventricularTachycardia: return UI_TEXT("Events", "SVE Tachycardia").english;
    default: return "";
    }
}

// Uses the same lists and the same print_marked test as sample_page_strips, so the count matches
// the marked strips gathered there.
std::uint32_t marked_for_printer(const RecordingModel& model) {
    std::uint32_t n = 0;
    for (std::uint8_t id : {rec::kBlockEvents, rec::kBlockManualMarks}) {
        const auto list = model.block(id).view();
        for (std::size_t i = 0; i < event_count(list); ++i)
            n += event_at(list, i).print_marked() ? 1 : 0;
    }
    return n;
}

std::vector<SampleStrip> sample_strips(const RecordingModel& model, int page) {
    std::vector<SampleStrip> out;
    if (!model.loaded() || page < 0) return out;
    if (page == 0) {
        const struct {
            std::uint8_t block, kind;
            const char* label;
        } extremes[] = {{rec::kBlockHrMinEvents, event_kind::kHrMinimum, "HRmin"},
                        {rec::kBlockHrMaxEvents, event_kind::kHrMaximum, "HRmax"}};
        for (const auto& x : extremes) {
            const auto list = model.block(x.block).view();
            for (std::size_t i = 0; i < event_count(list); ++i) {
                const EventView e = event_at(list, i);
                // Only the first event of each block whose previous kind matches is taken; the
                // break stops there, so page 0 holds at most two strips.
                if (e.previous_kind() == x.kind) {
                    out.push_back(strip_of(model, e, x.label));
                    break;
                }
            }
        }
        return out;
    }
    std::vector<SampleStrip> all = sample_page_strips(model);
    // Page 1 starts at index 0, page 2 covers indices 3 to 5, and a page past the end gives an
    // empty list.
    const std::size_t first = std::size_t(page - 1) * kSamplesPerPage;
    for (std::size_t i = first; i < all.size() && i < first + kSamplesPerPage; ++i)
        out.push_back(std::move(all[i]));
    return out;
}

std::string amplitude_label(int step) {
    // Only steps 1 to 3 are named; any other step gives an empty label.
    switch (step) {
    case 1: return "Ampl.: 5 mm/mV";
    case 2: return "Ampl.: 10 mm/mV";
    case 3: return "Ampl.: 20 mm/mV";
    default: return "";
    }
}

// Zoom 3 has no label; only 1, 2 and 4 are named.
std::string speed_label(int zoom) {
    switch (zoom) {
    case 1: return "Speed: 12.5 mm/s";
    case 2: return "Speed: 25 mm/s";
    case 4: return "Speed: 50 mm/s";
    default: return "";
    }
}

} // namespace virovu::model
