// Command-line parsing of `vmemtool export` and `vmemtool batch`.
#include "cli_args.h"

#include "vmemtool/csv_export.h"

#include <algorithm>
#include <cstdlib>

namespace vmem {

namespace {

CommandResult usage(const std::string& command, const std::string& what) {
    return {false, command + ": " + what};
}

bool to_int(const std::string& text, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != 0 || v < lo || v > hi) return false;
    out = int(v);
    return true;
}

} // namespace

CommandResult parse_export(CliArgs& a) {
    std::string e;
    if (!a.split({"-o", "--format", "--wfdb-format", "--table"}, {}, e)) return usage("export", e);
    if (a.positional().size() != 1) return usage("export", "give exactly one recording file");
    ExportOptions o;
    o.file = a.positional()[0];
    o.out = a.value("-o");
    o.table_path = a.value("--table");
    // A comma list of edf, wfdb and csv, each at most once.
    const std::string format = a.value("--format", "edf,wfdb");
    bool csv = false;
    o.edf = o.wfdb = false;
    std::size_t from = 0;
    while (from <= format.size()) {
        const std::size_t comma = std::min(format.find(',', from), format.size());
        const std::string name = format.substr(from, comma - from);
        bool* flag = name == "edf" ? &o.edf : name == "wfdb" ? &o.wfdb : name == "csv" ? &csv : nullptr;
        if (!flag || *flag)
            return usage("export", "bad --format " + format + " (a list of edf, wfdb and csv)");
        *flag = true;
        from = comma + 1;
    }
    if (a.has("--wfdb-format") && (!to_int(a.value("--wfdb-format"), 16, 212, o.wfdb_format) ||
                                   (o.wfdb_format != 16 && o.wfdb_format != 212)))
        return usage("export", "bad --wfdb-format " + a.value("--wfdb-format") + " (16 or 212)");
    CommandResult r{true, ""};
    if (o.edf || o.wfdb) r = run_export(o);
    if (r.ok && csv) {
        // The spreadsheet files go into the folder OUT: OUT/beats.csv, OUT/events.csv.
        const CommandResult c = run_export_csv({o.file, o.out});
        r = {c.ok, r.message.empty() ? c.message : r.message + "\n" + c.message};
    }
    return r;
}

CommandResult parse_batch(CliArgs& a) {
    std::string e;
    if (!a.split({"-j", "--sshlogin"}, {}, e)) return usage("batch", e);
    if (a.positional().size() != 2) return usage("batch", "give IN_DIR and OUT_DIR");
    BatchOptions o;
    o.in_dir = a.positional()[0];
    o.out_dir = a.positional()[1];
    o.sshlogin = a.value("--sshlogin");
    if (a.has("-j") && !to_int(a.value("-j"), 1, 1024, o.jobs))
        return usage("batch", "bad -j " + a.value("-j") + " (1..1024)");
    return run_batch(o);
}

} // namespace vmem
