// Beat edits of RecordingModel and their hand-off to the analysis engine.
#include "recording_model.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>

namespace virovu::model {

int RecordingModel::edit_beat_classes(std::uint32_t page, std::span<const std::uint8_t> new_codes) {
    if (!loaded_) return 0;
    const PageEditResult r = data_.beats.edit_page(page, new_codes);
    if (r.changed_beats == 0) return 0;
    modified_ = true;
    edits_.pending = true;
    edits_.recompute_requested = false;
    // Normal-beat edits need the larger re-analysis and win over ectopic-only.
    if (r.normal_beats_changed || edits_.kind == 1)
        edits_.kind = 1;
    else
        edits_.kind = 2;
    edits_.change_count += r.changed_beats;
    return static_cast<int>(r.first);
}

bool RecordingModel::write_held_edits(const std::string& recording_path) {
    rec::RecordingFile file;
    if (file.open(recording_path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok) return false;
    const rec::BlockLocation beats = file.find_block(rec::kBlockBeats);
    // The table goes back whole, in place: only over a block of the same length.
    if (edits_.pending && (!beats.found || beats.size_bytes / 4 != data_.beats.size()))
        return false;
    std::uint32_t counter = 0;
    if (file.read_change_counter(counter) != rec::RecStatus::Ok) return false;
    if (edits_.pending &&
        file.write_block(rec::kBlockBeats, data_.beats.to_bytes()) != rec::RecStatus::Ok)
        return false;
    // The count, and the mark that the recording now holds edits by hand.
    const std::uint32_t updated = edits_.pending || edits_.change_count > 0
                                      ? rec::with_changes_added(counter, edits_.change_count)
                                      : counter;
    if (file.write_change_counter(updated) != rec::RecStatus::Ok) return false;
    edits_.change_count = 0;
    return true;
}

bool RecordingModel::holds_hand_edits() const {
    if (!loaded_) return false;
    if (edits_.pending) return true;
    // Read now: a viewer may have written its edits since the load. A count
    // without the mark is from an older build, which counted its edits only.
    rec::RecordingFile file;
    std::uint32_t counter = 0;
    return file.open(path_, rec::OpenMode::ReadOnly) == rec::RecStatus::Ok &&
           file.read_change_counter(counter) == rec::RecStatus::Ok &&
           (rec::hand_edited(counter) || rec::change_count(counter) > 0);
}

void RecordingModel::hand_over_edits() {
    edits_.pending = false;
    edits_.kind = 0;
    edits_.recompute_requested = true;
}

void RecordingModel::set_comment_text(const std::string& text) {
    std::array<std::uint8_t, kCommentBytes> stored = comment_;
    store_comment(text, stored);
    if (stored == comment_) return;
    comment_ = stored;
    if (loaded_) modified_ = true;
}

bool RecordingModel::write_comment(const std::string& recording_path) const {
    rec::RecordingFile file;
    if (file.open(recording_path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok) return false;
    return file.write_bytes(rec::kCommentOffset, comment_) == rec::RecStatus::Ok;
}

} // namespace virovu::model
