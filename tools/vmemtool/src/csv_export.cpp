#include "vmemtool/csv_export.h"

#include "vmemtool/annot_export.h"
#include "vmemtool/output_files.h"
#include "vmemtool/recording_info.h"

#include "analysed_blocks.h"

#include "common/event_record.h"
#include "common/recording_layout.h"
#include "common/recording_records.h"

#include <cstdio>

namespace vmem {

namespace {

constexpr std::uint32_t kMsPerPositionUnit = 5; // positions are in 1/200 s

char class_letter(rec::BeatWord w) {
    if (w.counted_apart()) return 'Q';
    switch (w.beat_class()) {
    case rec::BeatClass::Normal:
        return 'N';
    case rec::BeatClass::Supraventricular:
        return 'S';
    case rec::BeatClass::Ventricular:
        return 'V';
    case rec::BeatClass::Excluded:
        break;
    }
    return 'Q';
}

} // namespace

std::string beats_csv(std::span<const std::uint32_t> words) {
    std::string out = "time_s,class,form,rr_ms\n";
    char line[64];
    for (std::size_t i = 0; i < words.size(); ++i) {
        const rec::BeatWord w{words[i]};
        const std::uint32_t at = w.position_200hz();
        const int n = std::snprintf(line, sizeof line, "%u.%03u,%c,%d,", at / 200,
                                    (at % 200) * kMsPerPositionUnit, class_letter(w), w.form());
        out.append(line, static_cast<std::size_t>(n));
        if (i > 0) {
            const std::uint32_t previous = rec::BeatWord{words[i - 1]}.position_200hz();
            out += std::to_string(static_cast<long long>(at - previous) * kMsPerPositionUnit);
        }
        out += '\n';
    }
    return out;
}

CommandResult run_export_csv(const CsvExportOptions& o) {
    const std::string what = "export " + o.file;
    if (o.out_dir.empty()) return {false, what + ": no output folder (-o DIR)"};
    rec::RecordingFile f;
    std::vector<std::uint8_t> beats, events;
    std::string error;
    if (!open_analysed(o.file, f, beats, events, error)) return {false, what + ": " + error};
    const std::vector<std::uint32_t> words = beat_words(beats);
    const std::string beats_path = join_path(o.out_dir, "beats.csv");
    const std::string events_path = join_path(o.out_dir, "events.csv");
    if (!ensure_directory(o.out_dir, error) || !write_output(beats_path, beats_csv(words), error) ||
        !write_output(events_path, events_csv(events, af_episode_times(af_block(f), words)), error))
        return {false, what + ": " + error};
    return {true, what + ": wrote " + beats_path + " (" + std::to_string(words.size()) +
                      " beats), " + events_path + " (" + std::to_string(rec::event_count(events)) +
                      " events)"};
}

} // namespace vmem
