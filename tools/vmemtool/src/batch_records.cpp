#include "vmemtool/batch.h"

#include "vmemtool/exchange_import.h"
#include "vmemtool/output_files.h"

#include "wfdb/header.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace vmem {

namespace {

// Event kinds of the summary, in column order.
const int kEventColumns[] = {32, 33, 34, 35, 37, 48, 49, 50, 53, 52, 59};

std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\n") == std::string::npos) return text;
    std::string q = "\"";
    for (char c : text) {
        if (c == '\n') c = ' ';
        q += c;
        if (c == '"') q += '"';
    }
    return q + '"';
}

std::string column_name(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool wfdb_record_with_signals(const fs::path& hea) {
    wfdb::Header h;
    return wfdb::read_header(hea.parent_path().string(), hea.stem().string(), h) &&
           h.signal_count > 0;
}

} // namespace

std::vector<BatchRecord> find_batch_records(const std::string& in_dir) {
    std::vector<std::pair<std::string, BatchRecord>> found; // stem, record
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(in_dir, ec)) {
        const fs::path p = e.path();
        const std::string ext = p.extension().string();
        std::string lower = ext;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        BatchRecord r;
        if (e.is_directory(ec)) {
            if (fs::exists(p / kRecordingFileName, ec))
                found.push_back(
                    {p.filename().string(), {"", (p / kRecordingFileName).string(), true}});
            continue;
        }
        if (lower == ".hea" && wfdb_record_with_signals(p))
            found.push_back({p.stem().string(), {"", p.string(), false}});
        else if (lower == ".edf") // a broken one is reported by its import
            found.push_back({p.stem().string(), {"", p.string(), false}});
        else if (lower == ".ecg" && exchange_kind(p.string()) == ExchangeKind::Ishne)
            found.push_back({p.stem().string(), {"", p.string(), false}});
        else if (lower == ".mem")
            found.push_back({p.stem().string(), {"", p.string(), true}});
    }
    std::map<std::string, int> uses;
    for (const auto& [stem, r] : found)
        ++uses[stem];
    std::vector<BatchRecord> out;
    for (auto& [stem, r] : found) {
        r.name = stem;
        if (uses[stem] > 1) {
            std::string ext = fs::path(r.path).extension().string();
            if (!ext.empty()) ext[0] = '_';
            r.name += ext;
        }
        out.push_back(r);
    }
    std::sort(out.begin(), out.end(),
              [](const BatchRecord& a, const BatchRecord& b) { return a.name < b.name; });
    return out;
}

std::string batch_row_path(const std::string& out_dir, const std::string& name) {
    return join_path(join_path(out_dir, name), "row.csv");
}

bool batch_record_done(const std::string& out_dir, const std::string& name) {
    std::ifstream in(batch_row_path(out_dir, name));
    std::string line;
    return std::getline(in, line) && line.rfind(csv_field(name) + ",ok,", 0) == 0;
}

std::string summary_csv_header() {
    std::string h = "record,status,message,duration_s,beats,beats_normal,beats_supraventricular,"
                    "beats_ventricular,beats_excluded,beats_noise,hr_min,hr_mean,hr_max";
    for (int kind : kEventColumns) {
        h += ',';
        h += column_name(event_kind_name(kind));
    }
    return h + ",af_episodes,af_total_s,af_burden_percent,sdnn_ms,rmssd_ms,pnn50_percent,"
               "reference_beats\n";
}

std::string summary_ok_row(const std::string& name, const RecordingInfo& info,
                           const RrStatistics& rr, bool reference) {
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(1);
    s << csv_field(name) << ",ok,," << info.length_s << ',' << info.beats;
    for (std::uint64_t n : info.beats_by_class)
        s << ',' << n;
    s << ',' << info.beats_apart << ',' << (info.hr_min.present ? info.hr_min.hr_bpm : 0) << ','
      << info.hr_mean_bpm << ',' << (info.hr_max.present ? info.hr_max.hr_bpm : 0);
    for (int kind : kEventColumns) {
        const auto it = info.events_by_kind.find(kind);
        s << ',' << (it == info.events_by_kind.end() ? 0 : it->second);
    }
    s << ',' << info.af_episodes << ',' << info.af_total_s << ',';
    s.precision(2);
    s << info.af_burden_percent << ',';
    s.precision(1);
    s << rr.sdnn_ms << ',' << rr.rmssd_ms << ',' << rr.pnn50_percent << ','
      << (reference ? "yes" : "no") << '\n';
    return s.str();
}

std::string summary_failed_row(const std::string& name, const std::string& message) {
    // As many empty columns as the header has after the message.
    const std::string header = summary_csv_header();
    const auto columns = std::count(header.begin(), header.end(), ',');
    return csv_field(name) + ",failed," + csv_field(message) +
           std::string(std::size_t(columns - 2), ',') + '\n';
}

} // namespace vmem
