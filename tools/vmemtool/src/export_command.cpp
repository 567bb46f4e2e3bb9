#include "vmemtool/analysed_recording.h"
#include "vmemtool/commands.h"
#include "vmemtool/output_files.h"
#include "vmemtool/recording_export.h"

namespace vmem {

CommandResult run_export(const ExportOptions& o) {
    const std::string what = "export " + o.file + ": ";
    if (o.out.empty()) return {false, what + "no output name (-o OUT)"};
    if (!o.edf && !o.wfdb) return {false, what + "no format chosen"};
    rec::CodeTable table;
    std::string error;
    if (!load_table(o.table_path, table, error)) return {false, what + error};
    AnalysedRecording r;
    if (!load_analysed_recording(o.file, table, r, error)) return {false, what + error};
    const std::size_t slash = o.out.rfind('/');
    if (slash != std::string::npos && slash > 0 && !ensure_directory(o.out.substr(0, slash), error))
        return {false, what + error};
    std::string wrote;
    if (o.edf) {
        if (!write_edf_export(r, o.out, error)) return {false, what + error};
        wrote += o.out + ".edf";
    }
    if (o.wfdb) {
        if (!write_wfdb_export(r, o.out, o.wfdb_format, error)) return {false, what + error};
        wrote += (wrote.empty() ? "" : ", ") + o.out + ".hea/.dat/.atr (format " +
                 std::to_string(o.wfdb_format) + ")";
    }
    return {true, what + "wrote " + wrote + " (" + std::to_string(r.beats.size()) + " beats, " +
                      std::to_string(r.events.size()) + " events, " + std::to_string(r.af.size()) +
                      " AF episodes)"};
}

} // namespace vmem
