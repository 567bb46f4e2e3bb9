/*
 * Opens the recording through a code table and reads the start time, patient name, scale, beat
 * table and event list once when it opens. It then serves ECG samples segment by segment from a
 * bounded cache. open loads the code table, and open_file creates the decoder and opens the file
 * for reading and writing. finish_open checks the file and fills the members; segment, sample and
 * the write methods rely on that having succeeded. Decode failures collect for
 * take_decode_failures, and the write methods put the in-memory beat table and event list back
 * into their blocks.
 */
#include "viewer_recording.h"

#include <common/le_bytes.h>
#include <common/recording_check.h>
#include <common/recording_layout.h>
#include <common/recording_messages.h>
#include <common/recording_records.h>
#include <common/sample_step.h>
#include <common/viewer_segment_reader.h>
#include <platform/files.h>

#include <algorithm>

namespace viewer {

namespace {
constexpr std::size_t kPatientNameBytes = 30;
constexpr std::size_t kCacheSegments = 4096; // ~4 MB: a few screens either way
} // namespace

OpenResult ViewerRecording::open(const std::string& program_dir, const std::string& data_dir) {
    rec::CodeTable table;
    switch (rec::load_program_code_table(program_dir, table)) {
    case rec::TableStatus::NotFound:
        return {false, std::string(rec::messages::kViewerTableNotFound)};
    case rec::TableStatus::Bad:
        return {false, std::string(rec::messages::kViewerTableDataError)};
    case rec::TableStatus::Ok:
        break;
    }
    std::string dir = data_dir;
    // The separator lets a data directory given with or without a trailing slash lead to the same
    // file.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return open_file(plat::resolve_nocase(dir, "virovu.mem"), table);
}

OpenResult ViewerRecording::open_file(const std::string& recording_path,
                                      const rec::CodeTable& table) {
    path_ = recording_path;
    decoder_ = std::make_unique<rec::FastChannelDecoder>(table);
    if (file_.open(recording_path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok)
        return {false, "File not found \"" + recording_path + "\" !"};
    return finish_open();
}

OpenResult ViewerRecording::finish_open() {
    const rec::RecordingCheck check = rec::check_recording(file_);
    if (check.unusable()) {
        file_.close();
        return {false, rec::unusable_message(check)};
    }
    segment_count_ = file_.segment_count();
    std::uint8_t code = 1;
    // Only scale codes 0 to 3 replace the default of code 1; a failed read or a larger code keeps
    // the default.
    if (file_.read_scale_code(code) == rec::RecStatus::Ok && code <= 3)
        uv_per_unit_ = rec::step_microvolts(code);
    // 128 is the flat baseline served for segments outside the recording and for negative sample
    // indices.
    for (auto& c : flat_.channel1)
        c = 128;
    for (auto& c : flat_.channel2)
        c = 128;
    rec::RecordingStart start;
    // A start of 14:05:30 gives 50730 s; without a parsable start block the value stays 0.
    if (rec::parse_recording_start(block(rec::kBlockStartTime), start))
        start_s_ = static_cast<std::uint32_t>(start.hour * 3600 + start.minute * 60 + start.second);
    const auto& patient = block(rec::kBlockPatient);
    const auto field_end = patient.begin() + std::min(patient.size(), kPatientNameBytes);
    // The name ends at the first zero byte within the first 30 bytes of the patient block.
    patient_name_.assign(patient.begin(), std::find(patient.begin(), field_end, std::uint8_t{0}));
    std::vector<std::uint8_t> bytes;
    if (file_.read_block(rec::kBlockBeats, bytes) == rec::RecStatus::Ok) {
        // Trailing bytes short of a whole 4-byte beat are dropped.
        beats_.resize(bytes.size() / 4);
        for (std::size_t i = 0; i < beats_.size(); ++i)
            beats_[i] = rec::detail::get_u32(&bytes[4 * i]);
    }
    if (file_.read_block(rec::kBlockEvents, bytes) == rec::RecStatus::Ok)
        events_.assign(bytes.begin(), bytes.end() - static_cast<long>(bytes.size() % 12));
    return {true, {}};
}

const std::vector<std::uint8_t>& ViewerRecording::block(std::uint8_t id) {
    auto it = blocks_.find(id);
    if (it != blocks_.end()) return it->second;
    std::vector<std::uint8_t> bytes;
    // A failed read is cached as an empty block and not retried; references into the map stay
    // valid as it grows.
    if (file_.read_block(id, bytes) != rec::RecStatus::Ok) bytes.clear();
    return blocks_.emplace(id, std::move(bytes)).first->second;
}

bool ViewerRecording::segment(int k, const rec::SegmentSamples*& out) {
    if (k < 0 || k >= segment_count_) {
        out = &flat_;
        return true;
    }
    auto it = cache_.find(k);
    if (it != cache_.end()) {
        out = &it->second;
        return true;
    }
    // Clearing the whole cache when it is full keeps memory bounded, so a pointer from an earlier
    // call must not be held across a later call that may clear it.
    if (cache_.size() >= kCacheSegments) cache_.clear();
    rec::SegmentSamples s;
    const bool ok = rec::ViewerSegmentReader(file_, *decoder_).read(k, s) == rec::RecStatus::Ok;
    if (!ok) failures_.push_back(k); // kept flat in the cache: told once
    // Failed segments are cached too, so the next request for one hits the cache and returns true.
    out = &cache_.emplace(k, s).first->second;
    return ok;
}

std::uint8_t ViewerRecording::sample(int channel, std::int64_t i) {
    if (i < 0) return 128;
    const rec::SegmentSamples* s = nullptr;
    // Index 1200 is segment 2, offset 200; a segment beyond the recording yields flat_.
    segment(static_cast<int>(i / 500), s);
    const auto& ch = channel == 2 ? s->channel2 : s->channel1;
    return ch[static_cast<std::size_t>(i % 500)];
}

bool ViewerRecording::write_beats() {
    std::vector<std::uint8_t> bytes(beats_.size() * 4);
    for (std::size_t i = 0; i < beats_.size(); ++i)
        rec::detail::put_u32(&bytes[4 * i], beats_[i]);
    return file_.write_block(rec::kBlockBeats, bytes) == rec::RecStatus::Ok;
}

bool ViewerRecording::write_events() {
    return file_.write_block(rec::kBlockEvents, events_) == rec::RecStatus::Ok;
}

bool ViewerRecording::mark_hand_edited() {
    return file_.add_hand_edits(0) == rec::RecStatus::Ok;
}

} // namespace viewer
