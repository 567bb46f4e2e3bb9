/*
 * Builds every text of the report's summary page from a loaded recording model. summary_texts
 * decodes the patient block through the database record layout. It then reads the AF episodes,
 * beat class counters, recording times, hourly table totals, the two ST level trends and the
 * signature block, and formats each line from its translated pattern. The local helpers do the
 * byte-level work: field cuts zero-terminated text out of a block, burden_row sorts ST trend
 * points against the thresholds, and end_point_text and date_text render the recording times.
 * hr_points, hr_step_s and ecg_segments expose the trend and segment-index sizes.
 */
#include "report_summary.h"

#include "hourly_table.h"
#include "code_page.h"
#include "report_plan.h"

#include <platform/ui_text.h>
#include <common/recording_layout.h>
#include <core/beat_labels.h>
#include <database/patient_record.h>

#include <algorithm>
#include <cstdio>
#include <cstdarg>

namespace virovu::model {

namespace {

constexpr std::size_t kIdTailOffset = 25;    // the 5 characters after the 25-character name
constexpr std::size_t kBurdenMinBytes = 56;  // patient block size that enables the burden
// An ST trend byte equal to 127 marks a point without a value; burden_row leaves such points out
// of every count and share.
constexpr std::int8_t kNoStValue = 127;

// The attribute lets the compiler check arguments against the pattern; results longer than 255
// characters are cut off.
std::string format(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* f, ...) {
    char buf[256];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(buf, sizeof buf, f, ap);
    va_end(ap);
    return buf;
}

// Reads at most n bytes from at, stopping at the first zero byte; a start past the end gives an
// empty string, and a 28-byte block read at 25 for 5 yields at most 3 characters.
std::string field(std::span<const std::uint8_t> b, std::size_t at, std::size_t n) {
    if (at >= b.size()) return {};
    const auto f = b.subspan(at, std::min(n, b.size() - at));
    return std::string(f.begin(), std::find(f.begin(), f.end(), std::uint8_t{0}));
}


std::string end_point_text(const RecordingTimes& t) {
    // Codes 0 and 255 both report a battery error; an absent criterion or any other code gives an
    // empty reason.
    if (!t.end_criterion) return {};
    switch (*t.end_criterion) {
    case 1: return ui::text(UI_TEXT("Review", "Time is up!"));
    case 2: return ui::text(UI_TEXT("Review", "Battery is flat!"));
    case 3: return ui::text(UI_TEXT("Review", "Stop order!"));
    case 0:
    case 255: return ui::text(UI_TEXT("Review", "Battery error!"));
    default: return {};
    }
}

std::string date_text(const std::optional<rec::RecordingStart>& d) {
    // Day and month are zero-padded to two digits and the year to four, with a closing dot; no
    // date gives an empty string, which the header line tests for.
    return d ? format("%02d.%02d.%04d.", d->day, d->month, d->year) : std::string();
}

StBurdenRow burden_row(const BlockHandle& block, int elevation, int depression) {
    std::uint64_t up = 0, normal = 0, down = 0;
    for (std::uint8_t b : block.bytes) {
        // Bytes are read as signed, so a level below zero compares as a negative number against
        // both thresholds.
        const auto v = static_cast<std::int8_t>(b);
        if (v == kNoStValue) continue;
        // Points above elevation count as elevated, those from depression up to elevation as
        // normal, and the rest as depressed.
        if (v > elevation) ++up;
        else if (v >= depression) ++normal;
        else ++down;
    }
    StBurdenRow row;
    const std::uint64_t all = up + normal + down;
    // With no valued points the row keeps has_data false and empty strings instead of dividing by
    // zero.
    if (all == 0) return row;
    row.has_data = true;
    // Points times the trend step give seconds: 20 points at 30 s are 600 s, printed as 0 h and 10
    // min.
    const auto time = [&](std::uint64_t n) {
        const std::uint64_t s = n * block.time_step_s;
        return ui::format(UI_TEXT("Report", "%ld h   %ld min"), long(s / 3600), long(s % 3600 / 60));
    };
    // Shares are of the valued points only: 20 elevated of 100 gives "20.00 %".
    const auto share = [&](std::uint64_t n) { return format("%.2f %%", double(n) * 100 / double(all)); };
    row.elevation_time = time(up);
    row.elevation_share = share(up);
    row.depression_time = time(down);
    row.depression_share = share(down);
    row.normal_share = share(normal);
    return row;
}

} // namespace

// The points as stored: the model keeps at most its limit of the trend in
// memory, but the exam time and the full-ECG pages cover the whole recording.
std::uint32_t hr_points(const RecordingModel& model) {
    const BlockHandle& b = model.block(rec::kBlockHrTrend);
    // An empty block gives 0 whatever its stored size; otherwise the larger of the in-memory size
    // and the size stored in the file is used.
    return std::max(static_cast<std::uint32_t>(b.size()), b.empty() ? 0u : b.stored_bytes);
}
std::uint32_t hr_step_s(const RecordingModel& model) {
    return model.block(rec::kBlockHrTrend).time_step_s;
}

std::uint32_t ecg_segments(const RecordingModel& model) {
    // Only whole entries count; a trailing partial entry is dropped by the division.
    return static_cast<std::uint32_t>(model.block(rec::kBlockSegmentIndex).size() /
                                      rec::kSegmentIndexEntryBytes);
}

SummaryTexts summary_texts(const RecordingModel& model, const ReportDate& today, int elevation,
                           int depression) {
    SummaryTexts t;
    const RecordingData& d = model.data();
    const auto patient = model.block(rec::kBlockPatient).view();
    // The patient record (the database's layout); a short block reads as zeros.
    std::array<std::uint8_t, db::kRecordBytes> record{};
    std::copy_n(patient.begin(), std::min(patient.size(), record.size()), record.begin());
    const db::PatientRecord r = db::decode_record(record);
    // Stored texts come in their code page; the page shows UTF-8.
    const int language = ui::current_language();
    const auto stored = [language](const std::string& bytes) { return utf8_from_code_page(bytes, language); };
    t.name = stored(r.name);
    // The ID is the first 12 characters of the recording's identity, followed by 5 bytes at offset
    // 25 of the patient block, both converted from the code page.
    const std::string id = stored(d.identity.substr(0, 12)),
                      id_tail = stored(field(patient, kIdTailOffset, 5).substr(0, 5));
    // A field the recorder was not given prints nothing, not "00-00- 0" or "0 cm".
    if ((id + id_tail).find_first_not_of(' ') != std::string::npos)
        t.id_line = ui::format(UI_TEXT("Report", "ID number: %s%s"), id.c_str(), id_tail.c_str());
    // A birth date needs a positive year, a month from 1 to 12 and a day of at least 1; otherwise
    // neither the birth line nor the age line is written.
    const bool born = r.born.year > 0 && r.born.month >= 1 && r.born.month <= 12 && r.born.day >= 1;
    if (born)
        t.birth_line = ui::format(UI_TEXT("Report", "Date of birth: %02d-%02d-%4d"), r.born.day,
                                  r.born.month, r.born.year);
    // The age the patient had when recorded: a report printed years later
    // still describes that day. Today only for a recording without a date.
    const ReportDate on = d.times.start ? ReportDate{d.times.start->day, d.times.start->month,
                                                     d.times.start->year}
                                        : today;
    const int age = born ? age_in_years(r.born.day, r.born.month, r.born.year, on.day, on.month, on.year) : 0;
    // There is no age line when the birth year is the recording year or later, so a patient
    // recorded in the year of birth gets none.
    if (born && r.born.year < on.year)
        t.age_line = ui::format(UI_TEXT("Report", "Age: %d year"), age);
    if (r.height_cm > 0) t.height_line = ui::format(UI_TEXT("Report", "Height: %d cm"), r.height_cm);
    if (r.weight_kg > 0) t.weight_line = ui::format(UI_TEXT("Report", "Weight: %d kg"), r.weight_kg);
    // Code 1 prints male and any other value prints female.
    t.sex_line = ui::format(UI_TEXT("Report", "Sex: %s"), r.sex == 1 ? ui::text(UI_TEXT("Report", "male")).c_str()
                                                           : ui::text(UI_TEXT("Report", "female")).c_str());

    const std::uint32_t n = hr_points(model), step = hr_step_s(model);
    const std::uint64_t total_s = std::uint64_t{n} * step;
    // The AF total is counted in 200 Hz samples, so dividing by 200 and multiplying by 100 makes a
    // factor of 0.5: 720000 samples over 86400 s give 4.17 %. With no trend time the share is 0.
    const double af_share = total_s > 0 ? double(d.af.total_duration_200hz) * 0.5 / double(total_s) : 0;
    t.af_share_line = ui::format(UI_TEXT("Report", "Atrial Fibrillation Time / Total Exam Time (%%): %3.02f %%"), af_share);
    std::uint32_t longest_s = 0;
    // A negative or out-of-range index of the longest episode leaves its duration at 0.
    if (d.af.longest >= 0 && std::size_t(d.af.longest) < d.af.episodes.size())
        longest_s = d.af.episodes[std::size_t(d.af.longest)].duration_200hz() / 200;
    // Rounds to the nearest minute: 89 s give 1 min, and 90 s give 2.
    const std::uint32_t longest_min = (longest_s + 30) / 60;
    t.af_longest_line = ui::format(UI_TEXT("Report", "Longest Atrial Fibrillation Interval: %02u hour %02u min"),
                               longest_min / 60, longest_min % 60);

    const BeatClassCounters& beats = d.beats.counters();
    // The total counts what the hourly table's beats count: every beat but
    // those counted apart (in noise), which get a line of their own.
    const std::uint64_t all_beats =
        std::uint64_t{beats.normal} + beats.supraventricular + beats.ventricular + beats.excluded;
    // The heading and rows appear only when some beat was counted, including beats counted apart.
    if (all_beats + beats.counted_apart > 0) {
        t.beat_totals_heading = ui::text(UI_TEXT("Report", "Beats by class:"));
        // Shares of the classified beats (N + S + V), as the HRV page and the
        // viewers give them; the excluded beats and the total have none.
        const viewer::BeatCounts classified{beats.normal, beats.ventricular, beats.supraventricular};
        // Shares come from the normal, ventricular and supraventricular counts only, in the order
        // viewer::BeatCounts takes them.
        const viewer::BeatPercents share = viewer::percents(classified);
        const auto row = [&](ui::Key label, std::uint64_t n, std::optional<double> percent) {
            // The count prints as an unsigned integer; a row without a percentage gets an empty
            // share cell.
            t.beat_totals.push_back({ui::text(label), format("%llu", static_cast<unsigned long long>(n)),
                                     percent ? format("%.2f %%", *percent) : std::string(), false});
        };
        row(UI_TEXT("Report", "Normal (N)"), beats.normal, share.normal);
        row(UI_TEXT("Report", "Supraventricular (S)"), beats.supraventricular, share.supraventricular);
        row(UI_TEXT("Report", "Ventricular (V)"), beats.ventricular, share.ventricular);
        row(UI_TEXT("Report", "Excluded / artefact"), beats.excluded, std::nullopt);
        row(UI_TEXT("Report", "Total"), all_beats, std::nullopt);
        // back() is the Total row here because it was just pushed; the noise row is added after it
        // and stays plain.
        t.beat_totals.back().total = true;
        if (beats.counted_apart > 0)
            row(UI_TEXT("Report", "In noise, not counted"), beats.counted_apart, std::nullopt);
    }

    const RecordingTimes& times = d.times;
    // Without a start time the line still appears, with an empty date and 00 hour 00 min.
    t.lines[0] = times.start ? ui::format(UI_TEXT("Report", "Start date and time: %s  %02d hour %02d min"),
                                      date_text(times.start).c_str(), times.start->hour,
                                      times.start->minute)
                             : ui::format(UI_TEXT("Report", "Start date and time: %s  %02d hour %02d min"), "", 0, 0);
    // Exam time is the stored trend length times its step: 2880 points of 30 s print as 24 hour 00
    // min.
    const std::string exam = ui::format(UI_TEXT("Report", "Total exam time: %02u hour %02u min"), unsigned(total_s / 3600),
                                    unsigned(total_s % 3600 / 60));
    const std::string end_point = ui::format(UI_TEXT("Report", "End point criteria: %s"), end_point_text(times).c_str());
    if (times.totals_mark) {
        const auto table = model.block(rec::kBlockHourlyTable).view();
        const auto total = hourly_total(table);
        const std::uint64_t ves = total.empty() ? 0 : hourly_counter(total, 36);
        const std::uint64_t sves = total.empty() ? 0 : hourly_counter(total, 51);
        const std::uint64_t excluded = std::uint64_t{times.totals.left_out_a} + times.totals.left_out_b;
        // c is the number of beats left after those left out, clamped to 1 so pct never divides by
        // zero. For example, 1000 beats with 50 left out, 10 VES and 20 SVES give c 950, 920
        // normal beats and 96.84 %.
        std::int64_t c = std::int64_t(times.totals.total_beats) - std::int64_t(excluded);
        if (c <= 0) c = 1;
        const std::int64_t normal = c - std::int64_t(ves) - std::int64_t(sves);
        const auto pct = [c](std::int64_t v) { return double(v) * 100 / double(c); };
        t.lines[1] = format("%s %s", exam.c_str(), end_point.c_str());
        t.lines[2] = ui::format(UI_TEXT("Report", "Founded NORMAL beats: %ld (%2.2f%%) "), long(normal), pct(normal));
        t.lines[3] = ui::format(UI_TEXT("Report", "Founded VES/SVES beats: %ld (%2.2f%%) / %ld (%2.2f%%)"), long(ves),
                            pct(std::int64_t(ves)), long(sves), pct(std::int64_t(sves)));
        const double beats = times.totals.total_beats;
        t.lines[4] = ui::format(UI_TEXT("Report", "RecQuality = %2.2f %%"),
                            beats > 0 ? (beats * 100 - double(excluded) * 100) / beats : 0.0);
    } else {
        int hour = 0, minute = 0;
        if (n > 0) {
            // Time of day of the last trend point: a start at 28800 s with 2881 points of 30 s
            // reaches 115200 s, which wraps past midnight to 08 hour 00 min.
            const std::uint64_t s = times.start_seconds_of_day() + std::uint64_t{n - 1} * step;
            hour = int(s / 3600 % 24);
            minute = int(s % 3600 / 60);
        }
        t.lines[1] = ui::format(UI_TEXT("Report", "Stop date and time: %s   %02d hour %02d min"),
                            date_text(times.end).c_str(), hour, minute);
        t.lines[2] = exam;
        t.lines[3] = end_point;
        if (times.quality)
            t.lines[4] = ui::format(UI_TEXT("Report", "Quality CH1 = %d %% CH2 = %d %%"), times.quality->channel1_percent,
                                times.quality->channel2_percent);
    }

    // The burden part appears only when the patient block holds at least 56 bytes.
    t.burden = patient.size() >= kBurdenMinBytes;
    if (t.burden) {
        // Integer division drops any part of an 8-unit step: an elevation of 16 prints 0.10 mV,
        // and one of 12 prints 0.05 mV.
        t.elevation_heading = ui::format(UI_TEXT("Report", "ST elevation ( %.2f mV)"), (elevation / 8) * 0.05);
        t.depression_heading = ui::format(UI_TEXT("Report", "ST depression ( %.2f mV)"), (depression / 8) * 0.05);
        // Both channels are sorted with the same two thresholds.
        t.channels[0] = burden_row(model.block(rec::kBlockSt1Level), elevation, depression);
        t.channels[1] = burden_row(model.block(rec::kBlockSt2Level), elevation, depression);
    }
    const auto version = model.block(rec::kBlockSignature).view();
    std::string v(version.begin(), version.end());
    // The version text ends at the first CR, LF or NUL, or runs to the block's end when none
    // occurs.
    t.recorder_version = stored(v.substr(0, std::min(v.find_first_of("\r\n"), v.find('\0'))));
    t.comment = stored(model.comment_text());
    t.header_line = t.name;
    // The name and date are joined by three spaces only when both exist; either one alone stands
    // without padding.
    if (const std::string date = date_text(d.times.start); !date.empty())
        t.header_line += (t.header_line.empty() ? "" : "   ") + date;
    return t;
}

} // namespace virovu::model
