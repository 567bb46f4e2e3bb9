#include "recording_model.h"

#include "block_reader.h"
#include "model_texts.h"
#include "recorder_identity.h"

#include <common/recording_layout.h>

#include <platform/beep_sleep.h>

#include <filesystem>
#include <new>

namespace virovu::model {

namespace {

const BlockHandle kNoBlock{};

bool open_recording(const std::string& path, rec::RecordingFile& file, LoadResult& r) {
    if (file.open(path, rec::OpenMode::ReadOnly) == rec::RecStatus::Ok) return true;
    r.messages.push_back(ui::text(texts::kCantOpenDatafile));
    r.detail = file.last_error();
    return false;
}

// Reads the recording into `out`; false when memory ran out for the tables.
bool read_all(const rec::RecordingFile& file, const ReadOptions& options, RecordingData& out,
              LoadResult& r) {
    try {
        read_recording(file, options, out);
    } catch (const std::bad_alloc&) {
        out = RecordingData{};
        r.messages.push_back(ui::text(texts::kInsufficientMemory));
        return false;
    }
    if (out.out_of_memory) r.messages.push_back(ui::text(texts::kInsufficientMemory));
    // A cut or damaged file is shown for what it holds, never as whole: the
    // user is told first (a beat table cut in half reads as half the beats).
    for (const std::string& problem : rec::describe(out.check))
        r.messages.push_back(ui::text(texts::kDamagedDatafile) + problem);
    return true;
}

// forms.mem beside the recording; an invalid one is reported.
std::optional<FormsFile> read_forms(const std::string& recording_path, LoadResult& r) {
    const std::string dir = std::filesystem::path(recording_path).parent_path().string();
    FormsFile forms;
    switch (read_forms_file(dir.empty() ? "." : dir, forms)) {
    case FormsStatus::Ok:
        return forms;
    case FormsStatus::Invalid:
        r.messages.emplace_back(kInvalidFormsFile);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

RecordingModel::RecordingModel(ModelOptions options) : options_(std::move(options)) {}

LoadResult RecordingModel::load(const std::string& path, bool fresh_download) {
    free();
    LoadResult r;
    rec::RecordingFile file;
    if (!open_recording(path, file, r)) return r;
    if (fresh_download) clear_download_comment(options_.temp_dir);
    if (!read_all(file, ReadOptions{options_.temp_dir}, data_, r)) return r;
    comment_.fill(0);
    if (file.read_bytes(rec::kCommentOffset, comment_) != rec::RecStatus::Ok) comment_.fill(0);
    forms_ = read_forms(path, r);
    loaded_ = true;
    ++load_count_;
    path_ = path;
    modified_ = false;
    current_ = -1;
    for (std::uint8_t id = 0; id <= kHighestBlockId; ++id)
        if (view_open_[id]) read_block(file, id, data_.blocks[id]);
    r.ok = true;
    return r;
}

LoadResult RecordingModel::reload_results() {
    LoadResult r;
    if (!loaded_) return r;
    rec::RecordingFile file;
    if (!open_recording(path_, file, r)) return r;
    RecordingData fresh;
    if (!read_all(file, ReadOptions{options_.temp_dir}, fresh, r)) return r;
    if (edits_.pending) {
        // Edits not yet handed over are written whole over block 21 later;
        // a reload meanwhile must not lose them.
        fresh.beats = std::move(data_.beats);
        fresh.af = build_af_episodes(fresh.blocks[rec::kBlockAfEpisodes].view(), fresh.beats);
    }
    data_ = std::move(fresh);
    for (std::uint8_t id = 0; id <= kHighestBlockId; ++id)
        if (view_open_[id]) read_block(file, id, data_.blocks[id]);
    if (current_ >= 0 && static_cast<std::size_t>(current_) >= current_list_records())
        current_ = -1;
    edits_.recompute_requested = false;
    forms_ = read_forms(path_, r);
    r.ok = true;
    return r;
}

void RecordingModel::free() {
    data_ = RecordingData{};
    loaded_ = false;
    path_.clear();
    current_ = -1;
    edits_ = HeldEdits{};
    comment_.fill(0);
    forms_.reset();
}

const BlockHandle& RecordingModel::block(std::uint8_t id) const {
    return id <= kHighestBlockId ? data_.blocks[id] : kNoBlock;
}

bool RecordingModel::open_view_block(std::uint8_t id) {
    if (!view_block(id)) return false;
    view_open_[id] = true;
    if (!loaded_) return false;
    if (!data_.blocks[id].empty()) return true; // entering the view again
    rec::RecordingFile file;
    if (file.open(path_, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return false;
    return read_block(file, id, data_.blocks[id]) == BlockRead::Loaded;
}

void RecordingModel::close_view_block(std::uint8_t id) {
    if (!view_block(id)) return;
    view_open_[id] = false;
    data_.blocks[id].free();
}

bool RecordingModel::view_block_open(std::uint8_t id) const {
    return view_block(id) && view_open_[id];
}

void RecordingModel::beep() const {
    if (options_.beep)
        options_.beep();
    else
        plat::beep();
}

} // namespace virovu::model
