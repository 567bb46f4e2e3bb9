#include "vmemtool/commands.h"
#include "vmemtool/exchange_import.h"
#include "vmemtool/import_output.h"
#include "vmemtool/output_files.h"
#include "vmemtool/truth_files.h"

#include "wfdb/annotation.h"

#include <algorithm>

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

// Reference annotations in time order and inside the record, as the truth
// must be: one that goes back in time or before the start is refused (a
// broken file, not a reference); those past the end (a SKIP too far) are
// left out and counted.
bool check_reference_times(std::vector<wfdb::Annotation>& annotations, std::int64_t samples,
                           std::size_t& dropped, std::string& error) {
    std::int64_t last = 0;
    for (std::size_t i = 0; i < annotations.size(); ++i) {
        const std::int64_t t = annotations[i].time_samples;
        if (t < last) {
            error = "annotation " + std::to_string(i) + " at sample " + std::to_string(t) +
                    " goes back in time (the one before is at " + std::to_string(last) + ")";
            return false;
        }
        last = t;
    }
    const auto past_end = std::find_if(annotations.begin(), annotations.end(),
                                       [&](const wfdb::Annotation& a) { return a.time_samples >= samples; });
    dropped = static_cast<std::size_t>(annotations.end() - past_end);
    annotations.erase(past_end, annotations.end());
    return true;
}

} // namespace

CommandResult run_import(const ImportOptions& o) {
    // EDF/EDF+ and ISHNE files are known by their first bytes.
    if (exchange_kind(o.record_path) != ExchangeKind::None) return run_import_exchange(o);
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
    std::size_t past_end = 0;
    if (!reference_annotations(dir, record, o.annotator, reference, carried, error) ||
        (carried && !check_reference_times(reference, ecg.input_samples, past_end, error)))
        return fail(record, error);

    RecorderInput in;
    in.kind = o.kind;
    in.start = o.start ? *o.start : start_from_header(ecg.header);
    in.scale_code = ecg.scale_code;
    in.patient_name = o.name.empty() ? ("WFDB " + record).substr(0, kPatientNameBytes - 1) : o.name;
    in.patient = o.patient;
    in.identity = record.substr(0, kBlock1IdentityChars);
    in.channel1 = ecg.channel1;
    in.channel2 = ecg.channel2;
    in.end_criterion = kEndStopOrder;
    ImportTruth truth;
    truth.present = carried;
    truth.frequency_hz = ecg.input_rate_hz;
    truth.samples = ecg.input_samples;
    truth.annotations = std::move(reference);
    truth.source_name = record;
    truth.comment = "reference annotations of " + record + "." + o.annotator;
    if (!write_imported_recording(o.out_dir, in, table, truth, error)) return fail(record, error);
    return {true,
            "import " + record + ": wrote " + join_path(o.out_dir, kRecordingFileName) + " (" +
                std::to_string(segment_count_for(ecg.channel1.size())) + " segments, scale code " +
                std::to_string(ecg.scale_code) + ")" +
                (carried ? ", truth " + std::to_string(truth.annotations.size()) + " annotations"
                         : ", no reference annotations") +
                (past_end ? " (" + std::to_string(past_end) + " past the record's end left out)"
                          : "")};
}

} // namespace vmem
