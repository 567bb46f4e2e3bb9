#include "vmemtool/annot_export.h"
#include "vmemtool/commands.h"
#include "vmemtool/output_files.h"
#include "vmemtool/recording_info.h"
#include "vmemtool/truth_files.h"

#include "analysed_blocks.h"

#include "common/recording_file.h"
#include "common/event_record.h"
#include "common/recording_layout.h"

#include <cmath>

namespace vmem {

CommandResult run_info(const InfoOptions& o) {
    rec::CodeTable table;
    std::string error;
    const bool have_table = load_table(o.table_path, table, error);
    if (!have_table && !o.table_path.empty()) return {false, "info " + o.file + ": " + error};
    RecordingInfo info;
    if (!read_recording_info(o.file, have_table ? &table : nullptr, info, error))
        return {false, "info " + o.file + ": " + error};
    const std::string text = o.json ? format_info_json(info) : format_info_text(info);
    // What it holds is listed, but a file cut short, empty or without ECG is
    // no recording to show or analyse: the exit status says so.
    if (info.check.unusable() || info.check.no_ecg())
        return {false, text + (text.empty() || text.back() == '\n' ? "" : "\n") + "info " + o.file +
                           ": not a usable recording: " + rec::unusable_reason(info.check, true)};
    return {true, text};
}

CommandResult run_annot(const AnnotOptions& o) {
    const std::string what = "annot " + o.file;
    if (!(o.frequency_hz > 0.0) || o.frequency_hz > 1e6) return {false, what + ": bad frequency"};
    if (o.out.empty()) return {false, what + ": no output name (-o OUT)"};
    rec::RecordingFile f;
    std::vector<std::uint8_t> beats, events;
    std::string error;
    if (!open_analysed(o.file, f, beats, events, error)) return {false, what + ": " + error};
    const std::vector<std::uint32_t> words = beat_words(beats);

    const std::size_t slash = o.out.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : o.out.substr(0, slash);
    const std::string record = slash == std::string::npos ? o.out : o.out.substr(slash + 1);
    if (!ensure_directory(dir, error)) return {false, what + ": " + error};
    const wfdb::Status s =
        wfdb::write_annotations(dir, record, o.annotator, beat_annotations(words, o.frequency_hz));
    if (!s) return {false, what + ": " + s.message()};
    const auto samples =
        static_cast<std::int64_t>(std::llround(10.0 * f.segment_count() * o.frequency_hz));
    if (!write_output(
            o.out + ".hea",
            annotation_header(record, o.frequency_hz, samples, {"beat table of " + o.file}),
            error) ||
        !write_output(o.out + ".events.csv",
                      events_csv(events, af_episode_times(af_block(f), words)),
                      error))
        return {false, what + ": " + error};
    return {true, what + ": wrote " + o.out + "." + o.annotator + " (" +
                      std::to_string(words.size()) + " beats), " + o.out + ".hea, " + o.out +
                      ".events.csv (" + std::to_string(rec::event_count(events)) + " events)"};
}

} // namespace vmem
