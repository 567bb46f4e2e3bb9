#include "vmemtool/commands.h"
#include "vmemtool/output_files.h"
#include "vmemtool/truth_files.h"

#include "wfdb/annotation.h"

#include <cstdio>
#include <sys/stat.h>

namespace vmem {

namespace {

CommandResult fail(const std::string& record, const std::string& what) {
    return {false, "import " + record + ": " + what};
}

// The header's base time ("hh:mm:ss") and date ("dd/mm/yyyy") when both are given.
CalendarTime start_from_header(const wfdb::Header& h) {
    CalendarTime t;
    int hh = 0, mm = 0, ss = 0, d = 0, mo = 0, y = 0;
    if (std::sscanf(h.base_time.c_str(), "%d:%d:%d", &hh, &mm, &ss) == 3 &&
        std::sscanf(h.base_date.c_str(), "%d/%d/%d", &d, &mo, &y) == 3) {
        char text[40];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", y, mo, d, hh, mm, ss);
        std::string error;
        parse_calendar_time(text, t, error); // leaves the default when out of range
    }
    return t;
}

// A truth left by an earlier synth or import in the same folder would be
// taken for this record's: an import has no scripted episodes, and the
// truth record goes when this record brings no annotations.
void remove_stale_truth(const std::string& dir, bool keep_truth_record) {
    std::remove(join_path(dir, kEpisodesFile).c_str());
    if (keep_truth_record) return;
    for (const char* name : {"truth.hea", "truth.atr"})
        std::remove(join_path(dir, name).c_str());
}

bool file_exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Reads the reference annotations when the record has them (carried =
// false without a file); an unreadable file is an error.
bool reference_annotations(const std::string& dir, const std::string& record,
                           const std::string& annotator, std::vector<wfdb::Annotation>& out,
                           bool& carried, std::string& error) {
    carried = file_exists(join_path(dir, record + "." + annotator));
    if (!carried) return true;
    const wfdb::Status s = wfdb::read_annotations(dir, record, annotator, out);
    if (!s) error = s.message();
    return bool(s);
}

} // namespace

CommandResult run_import(const ImportOptions& o) {
    std::string dir, record, error;
    split_record_path(o.record_path, dir, record);
    if (o.scale_code != kAutoScale && (o.scale_code < 0 || o.scale_code > 3))
        return fail(record, "scale code must be auto or 0..3");
    rec::CodeTable table;
    if (!load_table(o.table_path, table, error)) return fail(record, error);
    ImportedEcg ecg;
    if (!import_wfdb_ecg(dir, record, o.scale_code, ecg, error)) return fail(record, error);
    std::vector<wfdb::Annotation> reference;
    bool carried = false;
    if (!reference_annotations(dir, record, o.annotator, reference, carried, error))
        return fail(record, error);

    RecorderInput in;
    in.kind = o.kind;
    in.start = o.start ? *o.start : start_from_header(ecg.header);
    in.scale_code = ecg.scale_code;
    in.patient_name = o.name.empty() ? "WFDB " + record : o.name;
    in.identity = record.substr(0, kBlock1IdentityChars);
    in.channel1 = ecg.channel1;
    in.channel2 = ecg.channel2;
    in.end_criterion = kEndStopOrder;
    std::vector<std::uint8_t> image;
    if (!build_recorder_image(in, table, image, error)) return fail(record, error);

    if (!ensure_directory(o.out_dir, error)) return fail(record, error);
    if (carried &&
        !write_truth_record(o.out_dir, ecg.input_rate_hz, ecg.input_samples, reference,
                            {"record " + record, "reference annotations of " + record + "." + o.annotator}, error))
        return fail(record, error);
    remove_stale_truth(o.out_dir, carried);
    if (!write_output(join_path(o.out_dir, kRecordingFileName), image, error))
        return fail(record, error);
    return {true, "import " + record + ": wrote " + join_path(o.out_dir, kRecordingFileName) +
                      " (" + std::to_string(segment_count_for(ecg.channel1.size())) +
                      " segments, scale code " + std::to_string(ecg.scale_code) + ")" +
                      (carried ? ", truth " + std::to_string(reference.size()) + " annotations"
                               : ", no reference annotations")};
}

} // namespace vmem
