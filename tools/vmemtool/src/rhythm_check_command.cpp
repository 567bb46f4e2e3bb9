// Front end of `vmemtool rhythmcheck`: options, the records' annotations and
// headers, the table.
#include "vmemtool/rhythm_check.h"

#include "common/handoff_files.h"
#include "compare/record_path.h"
#include "wfdb/header.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

namespace vmem {

namespace {

const char kUsage[] =
    "usage: rhythmcheck REC [REC ...] [--start 300] [--tachy 150] [--pause 480]\n"
    "                   [--prematurity 20] [--af-ectopic-limit X] [--json]\n"
    "  REC  a WFDB record, dir/record (annotator atr, or ecg when there is no .atr)\n"
    "       or dir/record.annotator\n"
    "  --pause in 5-ms units; --af-ectopic-limit a share 0..1, 0 turns the filter off\n";

struct CommandLine {
    std::vector<std::string> records;
    RhythmCheckOptions options;
    bool json = false;
};

bool parse_double(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == 0 && errno == 0 && std::isfinite(out);
}

bool parse_int(const std::string& text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || errno != 0 || v < std::numeric_limits<int>::min() ||
        v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

bool parse_command_line(const std::vector<std::string>& args, CommandLine& cl, std::string& error) {
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& a = args[k];
        if (a == "--json") {
            cl.json = true;
            continue;
        }
        if (!a.starts_with("--")) {
            cl.records.push_back(a);
            continue;
        }
        if (a != "--start" && a != "--tachy" && a != "--pause" && a != "--prematurity" &&
            a != "--af-ectopic-limit") {
            error = "unknown option " + a;
            return false;
        }
        if (k + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return false;
        }
        const std::string& value = args[++k];
        RhythmCheckOptions& o = cl.options;
        bool ok = true;
        if (a == "--start") {
            ok = parse_double(value, o.start_s) && o.start_s >= 0;
        } else if (a == "--tachy") {
            ok = parse_int(value, o.tachycardia_bpm);
        } else if (a == "--pause") {
            ok = parse_int(value, o.pause_limit_5ms);
        } else if (a == "--prematurity") {
            ok = parse_int(value, o.prematurity_percent);
        } else {
            // As the engine reads the registry value: a share up to 1, at or
            // below 0 the detector without the filter.
            ok = parse_double(value, o.af.ectopic_limit) && o.af.ectopic_limit <= 1.0;
            if (ok && o.af.ectopic_limit < 0) o.af.ectopic_limit = 0;
        }
        if (!ok) {
            error = "bad " + a + " " + value;
            return false;
        }
    }
    // The analysis takes only what the parameter dialog allows.
    cfg::RunParameters p;
    p.mode = cfg::run_mode::kFirstAnalysis;
    p.tachycardia_bpm = cl.options.tachycardia_bpm;
    p.pause_limit_5ms = cl.options.pause_limit_5ms;
    p.prematurity_percent = cl.options.prematurity_percent;
    if (const std::optional<std::string> problem = cfg::run_parameters_problem(p)) {
        error = *problem;
        return false;
    }
    if (cl.records.empty()) {
        error = "give at least one record";
        return false;
    }
    return true;
}

bool exists(const cmp::RecordPath& p, const std::string& annotator) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p.directory + "/" + p.record + "." + annotator, ec);
}

bool load_record(const std::string& text, RhythmRecord& out, std::string& error) {
    cmp::RecordPath path;
    if (!cmp::parse_record_path(text, "atr", path)) {
        error = "can't take a record name from \"" + text + "\"";
        return false;
    }
    const std::string file = text.substr(text.rfind('/') + 1);
    if (file.find('.') == std::string::npos && !exists(path, "atr")) {
        if (!exists(path, "ecg")) {
            error = "record " + text + " has no reference annotations (" + path.record +
                    ".atr or " + path.record + ".ecg)";
            return false;
        }
        path.annotator = "ecg";
    }
    if (const wfdb::Status s =
            wfdb::read_annotations(path.directory, path.record, path.annotator, out.annotations);
        !s) {
        error = s.message();
        return false;
    }
    wfdb::Header header;
    if (const wfdb::Status s = wfdb::read_header(path.directory, path.record, header); !s) {
        error = s.message();
        return false;
    }
    out.name = path.record;
    out.sampling_frequency_hz = header.sampling_frequency_hz;
    out.record_end_s = header.samples_per_signal > 0
                           ? header.samples_per_signal / header.sampling_frequency_hz
                           : std::numeric_limits<double>::infinity();
    return true;
}

} // namespace

int run_rhythm_check(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CommandLine cl;
    std::string error;
    if (!parse_command_line(args, cl, error)) {
        err << "rhythmcheck: " << error << "\n" << kUsage;
        return 2;
    }
    std::vector<cmp::RecordResult> results;
    for (const std::string& text : cl.records) {
        RhythmRecord record;
        cmp::RecordResult result;
        if (!load_record(text, record, error) ||
            !check_rhythm_record(record, cl.options, result, error)) {
            err << "rhythmcheck " << text << ": " << error << "\n";
            return 1;
        }
        results.push_back(std::move(result));
    }
    out << (cl.json ? format_rhythm_json(results, cl.options)
                    : format_rhythm_text(results, cl.options));
    return 0;
}

} // namespace vmem
