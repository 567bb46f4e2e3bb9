// The display modes, the current event and the print mark of RecordingModel.
#include "recording_model.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>

namespace virovu::model {

void RecordingModel::select_display_mode(int display_mode) {
    mode_ = display_mode;
    current_ = -1;
}

std::size_t RecordingModel::list_records(std::uint8_t block_id) const {
    if (!loaded_) return 0;
    if (block_id == kBlockStMinimum || block_id == kBlockStMaximum) {
        // The extreme record exists only when a valid point was found.
        const StExtreme& e = block_id == kBlockStMinimum ? data_.st.minimum : data_.st.maximum;
        return e.valid() ? 1 : 0;
    }
    return event_count(data_.blocks[block_id].view());
}

std::span<const std::uint8_t> RecordingModel::current_list() const {
    if (!loaded_) return {};
    return data_.blocks[current_list_block()].view();
}

std::size_t RecordingModel::current_list_records() const {
    return list_records(current_list_block());
}

void RecordingModel::set_current_event(int index) {
    current_ = index >= 0 && static_cast<std::size_t>(index) < current_list_records() ? index : -1;
}

bool RecordingModel::accepts(std::size_t index) const {
    return mode_accepts(mode_, event_at(current_list(), index));
}

std::size_t RecordingModel::accepted_count() const {
    std::size_t n = 0;
    for (std::size_t i = 0, records = current_list_records(); i < records; ++i)
        n += accepts(i);
    return n;
}

RecordingModel::ShownPosition RecordingModel::shown_position() const {
    ShownPosition p;
    for (std::size_t i = 0, records = current_list_records(); i < records; ++i) {
        if (!accepts(i)) continue;
        ++p.of;
        if (current_ >= 0 && i <= static_cast<std::size_t>(current_)) p.number = p.of;
    }
    // A current record the mode does not accept has no number.
    if (current_ < 0 || static_cast<std::size_t>(current_) >= current_list_records() ||
        !accepts(static_cast<std::size_t>(current_)))
        p.number = 0;
    return p;
}

std::optional<RunFigures> RecordingModel::current_run_figures() const {
    if (current_list_block() != rec::kBlockEvents || current_ < 0 ||
        static_cast<std::size_t>(current_) >= current_list_records())
        return std::nullopt;
    return run_figures(event_at(current_list(), static_cast<std::size_t>(current_)),
                       data_.beats.words());
}

bool RecordingModel::step(int direction) {
    const long records = static_cast<long>(current_list_records());
    if (known_mode(mode_)) {
        for (long i = current_ + direction; i >= 0 && i < records; i += direction) {
            if (accepts(static_cast<std::size_t>(i))) {
                current_ = static_cast<int>(i);
                return true;
            }
        }
    }
    beep();
    return false;
}

bool RecordingModel::next_event() {
    return step(+1);
}

bool RecordingModel::previous_event() {
    if (current_ < 0) {
        beep(); // nothing is before "no event"
        return false;
    }
    return step(-1);
}

std::optional<std::uint32_t> RecordingModel::current_display_position() const {
    if (current_ < 0 || static_cast<std::size_t>(current_) >= current_list_records())
        return std::nullopt;
    return display_position_50hz(current_list_block(),
                                 event_at(current_list(), static_cast<std::size_t>(current_)));
}

ToggleResult RecordingModel::toggle_print_mark() {
    const std::uint8_t list = current_list_block();
    if (!loaded_ || list == rec::kBlockHrMinEvents || list == rec::kBlockHrMaxEvents ||
        mode_ == mode::kFullDisclosure || mode_ == mode::kStMinimum || mode_ == mode::kStMaximum)
        return ToggleResult::NotAllowed;
    if (current_ < 0 || static_cast<std::size_t>(current_) >= current_list_records())
        return ToggleResult::NoEvent;
    // Block 20 stores bare positions: its records exist only in memory.
    if (list == rec::kBlockManualMarks) return ToggleResult::NotStorable;
    BlockHandle& h = data_.blocks[list];
    const std::size_t at = static_cast<std::size_t>(current_) * kEventRecordBytes;
    const std::uint8_t flipped = h.bytes[at] ^ kPrintMark;
    rec::RecordingFile file;
    if (file.open(path_, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok ||
        file.write_bytes(std::uint64_t{h.file_offset} + at, std::span(&flipped, 1)) !=
            rec::RecStatus::Ok)
        return ToggleResult::WriteFailed;
    h.bytes[at] = flipped;
    modified_ = true;
    if (list == rec::kBlockEvents) data_.counts = count_events(h.view());
    return ToggleResult::Toggled;
}

} // namespace virovu::model
