/*
 * Renders an HrvResult as text: row labels and value cells for the drawn table, the caption's
 * beat-class line with percentages, and CSV. csv_text builds the whole export in memory, and
 * write_csv passes that text to one atomic file write.
 */
#include "hrv_table.h"

#include "hrv_texts.h"

#include <core/beat_labels.h>
#include <platform/files.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace hrv {

// Minutes are split into hours and minutes, and the hour wraps at 24. For example, from 623 to 660
// gives "10:23 - 11:00", and 1500 minutes shows as 01:00.
std::string row_label(const HourRow& row) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d - %02d:%02d", row.from_minute / 60 % 24,
                  row.from_minute % 60, row.to_minute / 60 % 24, row.to_minute % 60);
    return buf;
}

std::string value_text(float value, bool wide) {
    // An exact zero prints as a bare "0" with no padding. Other values are rounded to whole
    // numbers and right-aligned, so 41.6 gives "  42".
    if (value == 0.0f) return "0";
    char buf[32];
    std::snprintf(buf, sizeof buf, wide ? "%6.f" : "%4.f", static_cast<double>(value));
    return buf;
}

std::string beat_line(const ClassCounts& counts) {
    viewer::BeatCounts c;
    c.normal = counts.normal;
    c.ventricular = counts.ventricular;
    c.supraventricular = counts.supraventricular;
    // The format's fields come in order count then percent, for normal, ventricular and
    // supraventricular beats. The counts are copied into viewer::BeatCounts so that
    // viewer::percents can compute the shares.
    const viewer::BeatPercents p = viewer::percents(c);
    char buf[200];
    const std::string format = ui::text(texts::kBeatLine);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    // A translated format has the English one's fields (ui::text sees to it).
    std::snprintf(buf, sizeof buf, format.c_str(), c.normal, p.normal, c.ventricular,
                  p.ventricular, c.supraventricular, p.supraventricular);
#pragma GCC diagnostic pop
    return buf;
}

std::string csv_text(const HrvResult& result) {
    std::string out = "hour,total_beats,normal_beats,sdnn_ms,sdann_ms,sdnni_ms,rmssd_ms,pnn50_percent\n";
    auto line = [&out](const std::string& label, const Figures& f) {
        char buf[200];
        std::snprintf(buf, sizeof buf, "%s,%.0f,%.0f,%.1f,%.1f,%.1f,%.1f,%.2f\n", label.c_str(),
                      double(f[kTotal]), double(f[kNormal]), double(f[kSdnn]), double(f[kSdann]),
                      double(f[kSdnni]), double(f[kRmssd]), double(f[kPnn50]));
        out += buf;
    };
    for (const auto& row : result.hours) line(row_label(row), row.values);
    // The summary row uses the untranslated label, so the CSV reads the same in every language.
    line(texts::kCsvSummary, result.summary);
    return out;
}

bool write_csv(const std::string& path, const HrvResult& result, std::string& error) {
    // A new temporary name beside the file (never a fixed one another user
    // could have planted a link at), renamed into place when complete.
    if (plat::write_new_file_atomic(path, csv_text(result))) return true;
    // The message uses strerror(errno) as errno stands just after the failed write.
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
}

} // namespace hrv
