#pragma once
// The in-memory recording of the main application: one analysed recording
// loaded or none. Loading, reloading the results after the analysis engine
// or a viewer changed the file, the display modes and the current event,
// the print mark, and the beat edits held until the engine re-analyses.
//
// Units: beat positions in 1/200 s, display positions in 1/50 s, event
// times in 0.1 s, trend points of 10 s.
#include "display_modes.h"
#include "event_figures.h"
#include "forms_file.h"
#include "lower_views.h"
#include "recording_data.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

struct ModelOptions {
    std::string temp_dir;       // private directory of the download image (empty: none)
    std::function<void()> beep; // the end-of-list beep; plat::beep when empty
};

struct LoadResult {
    bool ok = false;
    std::vector<std::string> messages; // for the caller's message boxes, in order
    std::string detail;                // the operation and file that failed, for logs
};

enum class ToggleResult {
    Toggled,
    NotAllowed,  // no recording, an HR extreme list, or mode 117, 250, 251
    NoEvent,     // no current event
    NotStorable, // the manual marks keep no print flag in the file
    WriteFailed, // the data file could not be written; nothing changed
};

// Beat edits not yet handed to the analysis engine.
struct HeldEdits {
    bool pending = false;
    int kind = 0;                     // 1 normal beats changed, 2 only ectopic beats
    std::uint32_t change_count = 0;   // beats changed, for the change counter at 516
    bool recompute_requested = false; // handed over; cleared by the next reload
};

class RecordingModel {
  public:
    explicit RecordingModel(ModelOptions options = {});

    // ---- lifecycle
    // Frees the loaded recording, then reads `path`. Fresh download: also
    // clears the comment area of recpull's image in the temporary directory.
    LoadResult load(const std::string& path, bool fresh_download = false);
    // Re-reads the results from the file loaded last, keeping the display
    // mode, the current event (when it still exists), the open views, the
    // modified flag and held edits. Refused (ok false) with no recording.
    LoadResult reload_results();
    void free();

    bool loaded() const { return loaded_; }
    // What the load found wrong with the file (cut short, corrupt segments).
    const rec::RecordingCheck& file_check() const { return data_.check; }
    // Counts the loads that succeeded: a display resets its ranges when it
    // changes (a reload of the results keeps them).
    unsigned load_count() const { return load_count_; }
    const std::string& path() const { return path_; }
    const RecordingData& data() const { return data_; }
    // Handle of block `id` (an empty handle for ids the model does not hold).
    const BlockHandle& block(std::uint8_t id) const;

    // Views that own blocks 8 (average ECG) and 10, 11 (battery, lead-off).
    bool open_view_block(std::uint8_t id);
    void close_view_block(std::uint8_t id);
    bool view_block_open(std::uint8_t id) const;

    // ---- display mode and events
    int display_mode() const { return mode_; }
    void select_display_mode(int display_mode);
    std::uint8_t current_list_block() const { return event_list_block(mode_); }
    std::span<const std::uint8_t> current_list() const;
    std::size_t current_list_records() const;
    int current_event() const { return current_; }
    void set_current_event(int index);
    // Records of the current list that the mode accepts.
    std::size_t accepted_count() const;
    // The current event's number among those (1-based; 0 without a current
    // event) and their count: what the review's event counter shows.
    struct ShownPosition {
        std::size_t number = 0, of = 0;
        bool operator==(const ShownPosition&) const = default;
    };
    ShownPosition shown_position() const;
    // Beats and rate of the current event when it is a couplet, run,
    // bigeminy or tachycardia of the event list.
    std::optional<RunFigures> current_run_figures() const;
    // Move to the next or previous accepted record; at either end the index
    // stays and the beep sounds. False when it did not move.
    bool next_event();
    bool previous_event();
    // Display position (1/50 s) of the current event; nothing without one.
    std::optional<std::uint32_t> current_display_position() const;
    ToggleResult toggle_print_mark();

    // ---- edits
    // Applies a page edit of the ECG displays (BeatTable::edit_page) and
    // records it. Result as the displays want it: 0, 1 or 2.
    int edit_beat_classes(std::uint32_t page, std::span<const std::uint8_t> new_codes);
    bool modified() const { return modified_; }
    void set_modified(bool modified) { modified_ = modified; }
    const HeldEdits& held_edits() const { return edits_; }
    // Writes the edited beat table over block 21 and adds the change count to
    // the change counter of `recording_path`; the count is reset. False, and
    // nothing written, when the file cannot be opened for writing or its
    // beat table no longer has the loaded number of beats.
    bool write_held_edits(const std::string& recording_path);
    void hand_over_edits();
    // Whether the loaded recording holds edits by hand: edits not yet written,
    // or the hand-edited flag of its change counter (set by this program and
    // the viewers, cleared by a new analysis), or a change count.
    bool holds_hand_edits() const;

    // ---- comment (750 bytes at offset 4096 of the data file), loaded with
    // the recording and kept over reloads of the results.
    std::span<const std::uint8_t> comment() const { return comment_; }
    std::string comment_text() const { return model::comment_text(comment_); }
    // Stores the editor's text; the modified flag is set when it changed.
    void set_comment_text(const std::string& text);
    // Writes the whole buffer back at offset 4096 of `recording_path`.
    bool write_comment(const std::string& recording_path) const;

    // ---- forms.mem of the recording's directory, read with every load and
    // reload (an invalid file is reported and leaves none).
    const std::optional<FormsFile>& forms() const { return forms_; }

  private:
    std::size_t list_records(std::uint8_t block_id) const;
    bool accepts(std::size_t index) const;
    bool step(int direction);
    void beep() const;

    ModelOptions options_;
    RecordingData data_;
    std::string path_;
    bool loaded_ = false;
    unsigned load_count_ = 0;
    bool modified_ = false;
    int mode_ = 117;
    int current_ = -1;
    std::array<bool, kHighestBlockId + 1> view_open_{};
    HeldEdits edits_;
    std::array<std::uint8_t, kCommentBytes> comment_{};
    std::optional<FormsFile> forms_;
};

} // namespace virovu::model
