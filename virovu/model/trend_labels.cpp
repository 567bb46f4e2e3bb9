/*
 * Formats the texts around the trend panels: the HR panel title for a display mode, clock times of
 * the visible range, the examination length, the HR value at a point, the J-point setting, the AF
 * share and the event counter. The functions are independent of one another. Times of day wrap at
 * 24 hours, while durations do not.
 */
#include "trend_labels.h"

#include <platform/ui_text.h>

#include <cstdio>

namespace virovu::model {

namespace {

constexpr std::size_t kJPointByte = 102; // block 1
// The low seven bits of the J-point byte are the number printed. This bit chooses "F" over "A".
constexpr std::uint8_t kJPointFixed = 0x80;

struct ModeTitle {
    int mode;
    ui::Key title;
};

// Searched linearly by mode; a mode missing from the table yields an empty title.
constexpr ModeTitle kTitles[] = {
    {101, UI_TEXT("Review", "HR, event sum")},
    {102, UI_TEXT("Review", "HR, ves sum")},
    {103, UI_TEXT("Review", "HR, ves ISO")},
    {104, UI_TEXT("Review", "HR, ves CPL")},
    {105, UI_TEXT("Review", "HR, ves RUN")},
    {106, UI_TEXT("Review", "HR, ves BIG")},
    {107, UI_TEXT("Review", "HR, HRmin")},
    {108, UI_TEXT("Review", "HR, ves TCH")},
    {109, UI_TEXT("Review", "HR, sves sum")},
    {110, UI_TEXT("Review", "HR, sves ISO")},
    {111, UI_TEXT("Review", "HR, sves CPL")},
    {112, UI_TEXT("Review", "HR, sves RUN")},
    {113, UI_TEXT("Review", "HR, HRmax")},
    {114, UI_TEXT("Review", "HR, PAUSE")},
    {115, UI_TEXT("Review", "HR, sves TCH")},
    {116, UI_TEXT("Review", "HR, manual")},
    {117, UI_TEXT("Review", "HR, full discl (AF)")},
    {118, UI_TEXT("Review", "HR, artefacts")},
    {119, UI_TEXT("Review", "HR, to printer")},
    {250, UI_TEXT("Review", "HR, STmin")},
    {251, UI_TEXT("Review", "HR, STmax")},
};

std::string hms(unsigned h, unsigned m, unsigned s) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", h, m, s);
    return buf;
}

} // namespace

std::string hr_panel_title(int display_mode, int language) {
    for (const ModeTitle& t : kTitles)
        if (t.mode == display_mode) return ui::text(t.title, language);
    return {};
}

std::string clock_text(std::uint32_t seconds) {
    // Wraps at one day: 90061 s gives 01:01:01.
    return hms(seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

std::string exam_time_text(int points, std::uint32_t step_s) {
    // A negative count counts as 0. The product is 64-bit and hours are not wrapped, so 8640
    // points of 10 s give 24:00:00.
    const std::uint64_t s = static_cast<std::uint64_t>(points < 0 ? 0 : points) * step_s;
    return hms(static_cast<unsigned>(s / 3600), static_cast<unsigned>(s / 60 % 60),
               static_cast<unsigned>(s % 60));
}

std::string first_visible_text(const TrendAxis& axis) {
    return clock_text(axis.first_time());
}

std::string last_visible_text(const TrendAxis& axis, const RecordingTimes& times) {
    // When the view reaches the recording's last point and an end time is known, that time is
    // shown instead of the last point's computed time.
    if (axis.last_point() == axis.points() - 1 && times.end)
        return hms(static_cast<unsigned>(times.end->hour) % 24,
                   static_cast<unsigned>(times.end->minute),
                   static_cast<unsigned>(times.end->second));
    return clock_text(axis.last_time());
}

std::string hr_value_text(std::span<const std::uint8_t> trend, int point) {
    // Reads the value two points earlier; points 0 and 1 both read entry 0. An index past the data
    // or a value of 0 gives kNoValueText.
    const int p = point < 2 ? 0 : point - 2;
    if (static_cast<std::size_t>(p) >= trend.size() || trend[p] == 0) return kNoValueText;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6d", trend[p]);
    return buf;
}

std::string j_point_text(std::span<const std::uint8_t> patient) {
    if (patient.size() <= kJPointByte) return {};
    const std::uint8_t b = patient[kJPointByte];
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d / %s ", b & 0x7F, (b & kJPointFixed) ? "F" : "A");
    return buf;
}

std::string j_point_label(std::span<const std::uint8_t> patient) {
    if (patient.size() <= kJPointByte) return {};
    const std::uint8_t b = patient[kJPointByte];
    return ui::format(UI_TEXT("Report", "J+: %dmsec / %s "), b & 0x7F, (b & kJPointFixed) ? "F" : "A");
}

std::string af_share_text(std::uint64_t af_duration_200hz, int points, std::uint32_t step_s) {
    const double total_s = static_cast<double>(points < 0 ? 0 : points) * step_s;
    // The duration is counted in 1/200 s, so multiplying by 0.5 turns seconds ÷ total into a
    // percentage. Example: 72000 units over 3600 s gives 10.00 %.
    const double share = total_s > 0 ? static_cast<double>(af_duration_200hz) * 0.5 / total_s : 0;
    return ui::format(UI_TEXT("Review", "AF: %3.02f %%"), share);
}

std::string event_counter_text(int current_index, std::size_t list_events) {
    // The index is shown 1-based, and a negative index shows as 0.
    const std::string number = current_index < 0 ? "0" : std::to_string(current_index + 1);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s / %zu", number.c_str(), list_events);
    return buf;
}

} // namespace virovu::model
