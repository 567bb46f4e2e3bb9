#include "cli_args.h"

#include "vmemtool/csv_export.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vmem {

bool CliArgs::split(const std::vector<std::string>& known, const std::vector<std::string>& flags,
                    std::string& error) {
    for (std::size_t i = 0; i < args_.size(); ++i) {
        const std::string& a = args_[i];
        if (a.size() < 2 || a[0] != '-') {
            positional_.push_back(a);
            continue;
        }
        if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
            options_.insert_or_assign(a, std::string(1, '1'));
        } else if (std::find(known.begin(), known.end(), a) == known.end()) {
            error = "unknown option ";
            error += a;
            return false;
        } else if (i + 1 >= args_.size()) {
            error = "option ";
            error += a;
            error += " needs a value";
            return false;
        } else {
            options_[a] = args_[++i];
        }
    }
    return true;
}

std::string CliArgs::value(const std::string& option, const std::string& fallback) const {
    const auto it = options_.find(option);
    return it == options_.end() ? fallback : it->second;
}

namespace {

bool to_double(const std::string& text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == 0 && errno == 0 && std::isfinite(out);
}

bool to_u64(const std::string& text, std::uint64_t& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && text[0] != '-' && *end == 0 && errno == 0;
}

bool to_scale(const std::string& text, bool allow_auto, int& out) {
    if (allow_auto && text == "auto") return out = kAutoScale, true;
    if (text.size() == 1 && text[0] >= '0' && text[0] <= '3') return out = text[0] - '0', true;
    return false;
}

bool to_kind(const std::string& text, RecorderKind& out) {
    if (text == "ordinary") return out = RecorderKind::Ordinary, true;
    if (text == "extended") return out = RecorderKind::Extended, true;
    return false;
}

CommandResult usage(const std::string& command, const std::string& what) {
    return {false, command + ": " + what};
}

// "bad <option> <value><hint>" (built by appending: GCC 12 misreports
// "literal" + temporary string under -Wrestrict).
std::string bad(const CliArgs& a, const std::string& option, const char* hint = "") {
    std::string s = "bad ";
    s += option;
    s += ' ';
    s += a.value(option);
    s += hint;
    return s;
}

// The patient options both synth and import take.
const std::vector<std::string> kPatientOptions = {"--name", "--born", "--height", "--weight", "--sex",
                                                  "--id"};

std::vector<std::string> with_patient_options(std::vector<std::string> known) {
    known.insert(known.end(), kPatientOptions.begin(), kPatientOptions.end());
    return known;
}

bool to_whole(const std::string& text, int& out) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || errno != 0 || v < 0 || v > 65535) return false;
    out = int(v);
    return true;
}

// "YYYY-MM-DD" or "DD.MM.YYYY" (the date as the lists show it).
bool to_birth_date(const std::string& text, rec::RecordingPatient& p) {
    int a = 0, b = 0, c = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &a, &b, &c, &tail) == 3 && text.size() == 10) {
        p.birth_year = a, p.birth_month = b, p.birth_day = c;
        return true;
    }
    if (std::sscanf(text.c_str(), "%2d.%2d.%4d%c", &a, &b, &c, &tail) == 3 && text.size() == 10) {
        p.birth_day = a, p.birth_month = b, p.birth_year = c;
        return true;
    }
    return false;
}

// --born, --height, --weight, --sex, --id into `p` and --name into `name`;
// each value is checked as block 1 will hold it. False with the message.
bool patient_options(const CliArgs& a, std::string& name, rec::RecordingPatient& p, std::string& error) {
    if (a.has("--name")) name = a.value("--name");
    if (a.has("--born") && !to_birth_date(a.value("--born"), p))
        return error = bad(a, "--born", " (YYYY-MM-DD or DD.MM.YYYY)"), false;
    if (a.has("--height") && !to_whole(a.value("--height"), p.height_cm))
        return error = bad(a, "--height", " (centimetres)"), false;
    if (a.has("--weight") && !to_whole(a.value("--weight"), p.weight_kg))
        return error = bad(a, "--weight", " (kilograms)"), false;
    if (a.has("--sex")) {
        const std::string s = a.value("--sex");
        if (s != "male" && s != "female") return error = bad(a, "--sex", " (male or female)"), false;
        p.male = s == "male";
    }
    if (a.has("--id")) p.id_number = a.value("--id");
    rec::RecordingPatient checked = p;
    checked.name = name;
    if (auto problem = rec::patient_problem(checked)) return error = "patient: " + *problem, false;
    return true;
}

} // namespace

CommandResult parse_synth(CliArgs& a) {
    std::string e;
    if (!a.split(with_patient_options(
                     {"-o", "--hours", "--seed", "--start", "--scale", "--script", "--kind", "--table"}),
                 {}, e))
        return usage("synth", e);
    SynthOptions o;
    o.out_dir = a.value("-o");
    o.script_path = a.value("--script");
    o.table_path = a.value("--table");
    if (o.out_dir.empty()) return usage("synth", "no output directory (-o DIR)");
    if (!a.positional().empty()) return usage("synth", "unexpected argument " + a.positional()[0]);
    if (a.has("--hours") && !to_double(a.value("--hours"), o.hours))
        return usage("synth", bad(a, "--hours"));
    if (a.has("--seed") && !to_u64(a.value("--seed"), o.seed))
        return usage("synth", bad(a, "--seed"));
    if (a.has("--start") && !parse_calendar_time(a.value("--start"), o.start, e))
        return usage("synth", e);
    if (a.has("--scale") && !to_scale(a.value("--scale"), false, o.scale_code))
        return usage("synth", bad(a, "--scale", " (0..3)"));
    if (a.has("--kind") && !to_kind(a.value("--kind"), o.kind))
        return usage("synth", bad(a, "--kind"));
    if (!patient_options(a, o.name, o.patient, e)) return usage("synth", e);
    return run_synth(o);
}

CommandResult parse_import(CliArgs& a) {
    std::string e;
    if (!a.split(with_patient_options({"-o", "--start", "--scale", "--annotator", "--kind", "--table",
                                       "--channels", "--ann"}),
                 {}, e))
        return usage("import", e);
    ImportOptions o;
    if (a.positional().size() != 1)
        return usage("import", "give exactly one record (WFDB, EDF or ISHNE)");
    o.record_path = a.positional()[0];
    o.out_dir = a.value("-o");
    o.annotator = a.value("--annotator", "atr");
    o.table_path = a.value("--table");
    o.channels = a.value("--channels");
    o.annotation_file = a.value("--ann");
    if (o.out_dir.empty()) return usage("import", "no output directory (-o DIR)");
    if (a.has("--start")) {
        CalendarTime t;
        if (!parse_calendar_time(a.value("--start"), t, e)) return usage("import", e);
        o.start = t;
    }
    if (a.has("--scale") && !to_scale(a.value("--scale"), true, o.scale_code))
        return usage("import", bad(a, "--scale", " (auto or 0..3)"));
    if (a.has("--kind") && !to_kind(a.value("--kind"), o.kind))
        return usage("import", bad(a, "--kind"));
    if (!patient_options(a, o.name, o.patient, e)) return usage("import", e);
    return run_import(o);
}

CommandResult parse_info(CliArgs& a) {
    std::string e;
    if (!a.split({"--table"}, {"--json"}, e)) return usage("info", e);
    if (a.positional().size() != 1) return usage("info", "give exactly one recording file");
    return run_info({a.positional()[0], a.has("--json"), a.value("--table")});
}

CommandResult parse_annot(CliArgs& a) {
    std::string e;
    if (!a.split({"-o", "--freq", "--annotator"}, {}, e)) return usage("annot", e);
    if (a.positional().size() != 1) return usage("annot", "give exactly one recording file");
    AnnotOptions o;
    o.file = a.positional()[0];
    o.out = a.value("-o");
    o.annotator = a.value("--annotator", "atr");
    if (a.has("--freq") && !to_double(a.value("--freq"), o.frequency_hz))
        return usage("annot", bad(a, "--freq"));
    return run_annot(o);
}

CommandResult parse_mktable(CliArgs& a) {
    std::string e;
    if (!a.split({"-o", "--synth-hours", "--seed"}, {}, e)) return usage("mktable", e);
    TableOptions o;
    o.record_dirs = a.positional();
    o.out = a.value("-o", "huffman.ko2");
    if (a.has("--synth-hours") && !to_double(a.value("--synth-hours"), o.synth_hours))
        return usage("mktable", bad(a, "--synth-hours"));
    if (a.has("--seed") && !to_u64(a.value("--seed"), o.synth_seed))
        return usage("mktable", bad(a, "--seed"));
    return run_mktable(o);
}

// export RECORDING -o DIR --format csv: DIR/beats.csv and DIR/events.csv.
} // namespace vmem
