#include "vmemtool/import_output.h"

#include "vmemtool/commands.h"
#include "vmemtool/output_files.h"
#include "vmemtool/truth_files.h"

#include <cstdio>

namespace vmem {

namespace {

// A truth left by an earlier synth or import in the same folder would be
// taken for this record's: an import has no scripted episodes, and the
// truth record goes when this record brings no annotations.
void remove_stale_truth(const std::string& dir, bool keep_truth_record) {
    std::remove(join_path(dir, kEpisodesFile).c_str());
    if (keep_truth_record) return;
    for (const char* name : {"truth.hea", "truth.atr"})
        std::remove(join_path(dir, name).c_str());
}

} // namespace

bool write_imported_recording(const std::string& out_dir, const RecorderInput& in,
                              const rec::CodeTable& table, const ImportTruth& truth,
                              std::string& error) {
    std::vector<std::uint8_t> image;
    if (!build_recorder_image(in, table, image, error)) return false;
    if (!ensure_directory(out_dir, error)) return false;
    std::vector<std::string> comments;
    if (!truth.source_name.empty()) comments.push_back("record " + truth.source_name);
    comments.push_back(truth.comment);
    if (truth.present && !write_truth_record(out_dir, truth.frequency_hz, truth.samples,
                                             truth.annotations, comments, error))
        return false;
    remove_stale_truth(out_dir, truth.present);
    return write_output(join_path(out_dir, kRecordingFileName), image, error);
}

} // namespace vmem
