#include "report_samples.h"

#include "event_record.h"

#include <platform/ui_text.h>
#include <common/recording_layout.h>

#include <cstdio>

namespace virovu::model {

namespace {

EventView record(std::span<const std::uint8_t> list, std::size_t i) {
    return EventView(list.subspan(i * kEventRecordBytes).first<kEventRecordBytes>());
}

SampleStrip strip_of(const RecordingModel& model, const EventView& e, const char* label) {
    SampleStrip s;
    s.start_01s = e.start_01s();
    const ClockOfDay c = e.clock();
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", c.hour, c.minute, c.second);
    s.time = buf;
    const BlockHandle& trend = model.block(rec::kBlockHrTrend);
    int hr = 0;
    if (trend.time_step_s > 0) {
        const std::size_t point = s.start_01s / 10 / trend.time_step_s;
        if (point < trend.size()) hr = trend.bytes[point];
    }
    std::snprintf(buf, sizeof buf, "HR: %d b/min", hr);
    s.heart_rate = buf;
    s.label = ui::text("Events", label, ui::current_language());
    return s;
}

} // namespace

const char* run_kind_label(std::uint8_t kind) {
    switch (kind) {
    case event_kind::kVesCouplet: return UI_TEXT("Events", "VE Couplet").english;
    case event_kind::kVesRun: return UI_TEXT("Events", "VE Run").english;
    case event_kind::kVesBigeminy: return UI_TEXT("Events", "VE Bigeminy").english;
    case event_kind::kVesTachycardia: return UI_TEXT("Events", "VE Tachycardia").english;
    case event_kind::kSvesCouplet: return UI_TEXT("Events", "SVE Couplet").english;
    case event_kind::kSvesRun: return UI_TEXT("Events", "SVE Run").english;
    case event_kind::kPause: return UI_TEXT("Events", "PAUSE").english;
    case event_kind::kSvesTachycardia: return UI_TEXT("Events", "SVE Tachycardia").english;
    default: return "";
    }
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
            for (std::size_t i = 0; i < list.size() / kEventRecordBytes; ++i) {
                const EventView e = record(list, i);
                if ((list[i * kEventRecordBytes] & 0x7F) == x.kind) {
                    out.push_back(strip_of(model, e, x.label));
                    break;
                }
            }
        }
        return out;
    }
    const auto list = model.block(rec::kBlockEvents).view();
    const std::size_t first = std::size_t(page - 1) * kSamplesPerPage;
    std::size_t marked = 0;
    for (std::size_t i = 0; i < list.size() / kEventRecordBytes && out.size() < kSamplesPerPage; ++i) {
        const EventView e = record(list, i);
        if (!e.print_marked()) continue;
        if (marked++ < first) continue;
        out.push_back(strip_of(model, e, run_kind_label(e.kind())));
    }
    return out;
}

} // namespace virovu::model
