#include "recorder_blocks.h"

#include "le_put.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace vmem {

namespace {

constexpr std::uint8_t kGoodContact = 200;
constexpr std::uint8_t kOffContact = 10;
constexpr double kBatteryFullLevel = 210.0;
constexpr double kBatteryDropPerDay = 50.0;
constexpr std::uint8_t kTrendPointExcluded = 0x80;
constexpr std::uint8_t kDataTypeTemporary = 1;
} // namespace

bool lead_off_overlaps(const RecorderInput& input, double from_s, double to_s, int channel) {
    return std::any_of(input.lead_off.begin(), input.lead_off.end(), [&](const LeadOffSpan& s) {
        return (channel == 0 || s.channel == channel) && s.start_s < to_s && s.end_s > from_s;
    });
}

std::vector<std::uint8_t> patient_block(const RecorderInput& input) {
    std::vector<std::uint8_t> b(kPatientBlockBytes, 0);
    detail::put_u16(b, 31, static_cast<unsigned>(input.start.day));
    detail::put_u16(b, 33, static_cast<unsigned>(input.start.month));
    detail::put_u16(b, 35, static_cast<unsigned>(input.start.year));
    b[43] = kDataTypeTemporary;
    rec::RecordingPatient patient = input.patient;
    patient.name = input.patient_name;
    if (patient.id_number.empty()) patient.id_number = input.identity;
    rec::write_recording_patient(b, patient);
    b[kBlock1GainOffset] = static_cast<std::uint8_t>(input.scale_code);
    b[kBlock1JPointOffset] = kDefaultJPointMs; // bit 7 clear: fixed
    return b;
}

int channel_quality_percent(const RecorderInput& input, double duration_s, int channel) {
    double off_s = 0.0;
    for (const LeadOffSpan& s : input.lead_off)
        if (s.channel == channel)
            off_s += std::max(0.0, std::min(s.end_s, duration_s) - std::max(s.start_s, 0.0));
    if (duration_s <= 0.0) return 100;
    const double good = 100.0 * (1.0 - std::min(off_s, duration_s) / duration_s);
    return static_cast<int>(std::floor(good + 0.5));
}

std::vector<std::uint8_t> start_end_block(const RecorderInput& input, double duration_s) {
    std::vector<std::uint8_t> b(kStartBlockBytes, 0);
    const CalendarTime& s = input.start;
    const CalendarTime e = add_seconds(s, static_cast<std::int64_t>(std::floor(duration_s)));
    const std::array<int, 12> fields = {s.day, s.month, s.year - 1900, s.second, s.minute, s.hour,
                                        e.day, e.month, e.year - 1900, e.second, e.minute, e.hour};
    for (std::size_t i = 0; i < fields.size(); ++i)
        b[i] = static_cast<std::uint8_t>(fields[i]);
    b[12] = input.end_criterion;
    b[20] = static_cast<std::uint8_t>(channel_quality_percent(input, duration_s, 1));
    b[21] = static_cast<std::uint8_t>(channel_quality_percent(input, duration_s, 2));
    return b;
}

std::vector<std::uint8_t> trend_flag_bytes(const RecorderInput& input, int points) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(points), 0);
    for (int k = 0; k < points; ++k)
        if (lead_off_overlaps(input, 10.0 * k, 10.0 * (k + 1), 0)) b[k] = kTrendPointExcluded;
    return b;
}

std::vector<std::uint8_t> battery_curve(int minutes) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(minutes));
    for (int m = 0; m < minutes; ++m)
        b[m] = static_cast<std::uint8_t>(
            std::lround(kBatteryFullLevel - kBatteryDropPerDay * m / 1440.0));
    return b;
}

std::vector<std::uint8_t> lead_off_curve(const RecorderInput& input, int minutes) {
    std::vector<std::uint8_t> b(static_cast<std::size_t>(minutes), kGoodContact);
    for (int m = 0; m < minutes; ++m)
        if (lead_off_overlaps(input, 60.0 * m, 60.0 * (m + 1), 0)) b[m] = kOffContact;
    return b;
}

int hourly_record_count(const CalendarTime& start, double duration_s) {
    const double into_hour = start.minute * 60 + start.second;
    const int hours = static_cast<int>(std::ceil((into_hour + duration_s) / 3600.0));
    return std::clamp(hours, 1, static_cast<int>(kHourlyRoomBytes / kHourlyRecordBytes) - 1);
}

std::array<std::uint8_t, 9> segment_header(const RecorderInput& input, int segment) {
    std::array<std::uint8_t, 9> h{};
    for (int i = 0; i < 3; ++i)
        h[i] = static_cast<std::uint8_t>(segment >> (8 * i));
    const CalendarTime t = add_seconds(input.start, std::int64_t{segment} * kSegmentSeconds);
    h[3] = static_cast<std::uint8_t>(t.hour);
    h[4] = static_cast<std::uint8_t>(t.minute);
    h[5] = static_cast<std::uint8_t>(t.second);
    const double from = segment * double{kSegmentSeconds};
    const double to = from + kSegmentSeconds;
    h[6] = static_cast<std::uint8_t>((lead_off_overlaps(input, from, to, 1) ? 1 : 0) |
                                     (lead_off_overlaps(input, from, to, 2) ? 2 : 0));
    return h;
}

} // namespace vmem
