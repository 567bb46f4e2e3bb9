// The rhythm check's table as text (the column style of `vmemtool compare`:
// a 10-character record name, right-aligned columns, "-" for an undefined
// figure) and as JSON.
#include "vmemtool/rhythm_check.h"

#include "compare/report_format.h"

#include <cstdio>

namespace vmem {

namespace {

struct Column {
    const char* title;
    const char* key;
    int width;
    int decimals; // in the record and gross rows; the average row has at least one
};

constexpr Column kColumns[kRhythmColumnCount] = {
    {"Beats", "beats", 9, 0},
    {"S TP", "s_tp", 9, 0},
    {"S FN", "s_fn", 9, 0},
    {"S FP", "s_fp", 9, 0},
    {"SVEB Se", "sveb_se", 9, 2},
    {"SVEB +P", "sveb_pp", 9, 2},
    {"AF ref s", "af_reference_s", 11, 1},
    {"AF test s", "af_test_s", 11, 1},
    {"AF both s", "af_overlap_s", 11, 1},
    {"AF false s", "af_false_s", 11, 1},
    {"AFdur Se", "af_duration_se", 9, 2},
    {"AFdur +P", "af_duration_pp", 9, 2},
};

constexpr int kNameWidth = 10;

std::string printf_string(const char* format, auto... values) {
    char buffer[200];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string text_row(const std::string& name, const RhythmRow& row, int least_decimals) {
    std::string line = printf_string("%-*s", kNameWidth, name.c_str());
    for (int k = 0; k < kRhythmColumnCount; ++k) {
        const Column& c = kColumns[k];
        if (!row[k]) {
            line += printf_string("%*s", c.width, "-");
            continue;
        }
        const int decimals = c.decimals > least_decimals ? c.decimals : least_decimals;
        line += printf_string("%*.*f", c.width, decimals, *row[k]);
    }
    return line + "\n";
}

std::string settings_text(const RhythmCheckOptions& o) {
    return printf_string("tachycardia %d /min, pause %d ms, prematurity %d %%, AF ectopic limit "
                         "%.2f%s",
                         o.tachycardia_bpm, o.pause_limit_5ms * 5, o.prematurity_percent,
                         o.af.ectopic_limit, o.af.ectopic_limit > 0 ? "" : " (filter off)");
}

std::string json_row(const RhythmRow& row) {
    std::string out = "{";
    for (int k = 0; k < kRhythmColumnCount; ++k) {
        if (k > 0) out += ",";
        out += cmp::json_quoted(kColumns[k].key) + ":";
        out += row[k] ? cmp::json_number(*row[k]) : std::string("null");
    }
    return out + "}";
}

} // namespace

std::string format_rhythm_text(std::span<const cmp::RecordResult> records,
                               const RhythmCheckOptions& options) {
    std::string out = "Arrhythmia stage on the reference beats: " + settings_text(options) +
                      printf_string("; scored from %.1f s to the record end\n\n", options.start_s);
    out += printf_string("%-*s", kNameWidth, "Record");
    for (const Column& c : kColumns)
        out += printf_string("%*s", c.width, c.title);
    out += "\n";
    for (const cmp::RecordResult& r : records)
        out += text_row(r.name, rhythm_row(r.matrix, r.af), 0);
    if (!records.empty()) {
        out += text_row("Gross", rhythm_gross_row(records), 0);
        out += text_row("Average", rhythm_average_row(records), 1);
    }
    return out;
}

std::string format_rhythm_json(std::span<const cmp::RecordResult> records,
                               const RhythmCheckOptions& options) {
    std::string out = printf_string(
        "{\"start_s\":%.6g,\"tachycardia_bpm\":%d,\"pause_ms\":%d,\"prematurity_percent\":%d,"
        "\"af_ectopic_limit\":%.6g,\"records\":[",
        options.start_s, options.tachycardia_bpm, options.pause_limit_5ms * 5,
        options.prematurity_percent, options.af.ectopic_limit);
    for (std::size_t k = 0; k < records.size(); ++k) {
        if (k > 0) out += ",";
        out += "{\"record\":" + cmp::json_quoted(records[k].name) +
               ",\"figures\":" + json_row(rhythm_row(records[k].matrix, records[k].af)) + "}";
    }
    out += "]";
    if (!records.empty()) {
        out += ",\"gross\":" + json_row(rhythm_gross_row(records));
        out += ",\"average\":" + json_row(rhythm_average_row(records));
    }
    return out + "}\n";
}

} // namespace vmem
