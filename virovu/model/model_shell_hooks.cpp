#include "model_shell_hooks.h"

#include "analysed_recording.h"
#include "event_record.h"

#include <common/recording_layout.h>

#include <algorithm>

namespace virovu::model {

ModelShellHooks::ModelShellHooks(RecordingModel& model, ShellHooks& window,
                                 ModelHookCallbacks callbacks)
    : model_(model), window_(window), cb_(std::move(callbacks)) {}

void ModelShellHooks::report(const LoadResult& r) {
    if (cb_.show_message)
        for (const std::string& text : r.messages)
            cb_.show_message(text);
    if (cb_.data_loaded_changed) cb_.data_loaded_changed(model_.loaded());
}

void ModelShellHooks::reload_recording() {
    // Called after a download and its first analysis.
    const std::string path = cb_.recording_path ? cb_.recording_path() : model_.path();
    const LoadResult r = model_.load(path, true);
    report(r);
    window_.reload_recording();
    if (r.ok && cb_.recording_loaded) cb_.recording_loaded();
}

void ModelShellHooks::fill_review_position(ReviewPosition& review) {
    review.current_event_kind = current_event_kind(model_);
    window_.fill_review_position(review);
}

std::optional<int> ModelShellHooks::delete_group_dialog() {
    std::optional<std::size_t> choice = window_.delete_group_choice(selection_.chosen());
    if (!choice) return std::nullopt; // cancelled, or no dialog yet: nothing runs
    selection_.choose(*choice);
    return selection_.confirm(model_.loaded());
}

std::optional<int> current_event_kind(const RecordingModel& model) {
    const int index = model.current_event();
    if (!model.loaded() || index < 0) return std::nullopt;
    const auto list = model.current_list();
    if (static_cast<std::size_t>(index) >= event_count(list)) return std::nullopt;
    return event_at(list, static_cast<std::size_t>(index)).kind();
}

void ModelShellHooks::rebuild_displays() {
    if (model_.loaded()) {
        report(model_.reload_results());
        window_.rebuild_displays();
        return;
    }
    // Nothing was shown yet (the data directory held no analysed recording
    // at start): the analysis that just ended made one.
    if (!open_current_recording()) window_.rebuild_displays();
}

bool ModelShellHooks::open_current_recording() {
    const std::string path = cb_.recording_path ? cb_.recording_path() : model_.path();
    if (path.empty() || !is_analysed_recording(path)) return false;
    const LoadResult r = model_.load(path);
    report(r);
    window_.reload_recording();
    if (r.ok && cb_.recording_loaded) cb_.recording_loaded();
    return r.ok;
}

std::optional<std::array<std::uint8_t, 532>> ModelShellHooks::patient_record() {
    if (!model_.loaded()) return window_.patient_record();
    const auto block = model_.block(rec::kBlockPatient).view();
    std::array<std::uint8_t, 532> record{};
    std::copy_n(block.begin(), std::min(block.size(), record.size()), record.begin());
    return record;
}

} // namespace virovu::model
