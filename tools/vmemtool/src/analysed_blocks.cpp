#include "analysed_blocks.h"

#include "le_put.h"

#include "common/recording_layout.h"

namespace vmem {

bool read_analysed_block(const rec::RecordingFile& f, std::uint8_t id,
                         std::vector<std::uint8_t>& out, std::string& error) {
    const rec::BlockLocation loc = f.find_block(id);
    if (!loc.found || loc.size_bytes == rec::kMaxU24) {
        error = "the recording was never analysed (block " + std::to_string(id) + ")";
        return false;
    }
    if (f.read_block(id, out) != rec::RecStatus::Ok) {
        error = "block " + std::to_string(id) + " lies past the end of the file";
        return false;
    }
    return true;
}

bool open_analysed(const std::string& path, rec::RecordingFile& f, std::vector<std::uint8_t>& beats,
                   std::vector<std::uint8_t>& events, std::string& error) {
    if (f.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) {
        error = f.last_error();
        return false;
    }
    return read_analysed_block(f, rec::kBlockBeats, beats, error) &&
           read_analysed_block(f, rec::kBlockEvents, events, error);
}

std::vector<std::uint8_t> af_block(const rec::RecordingFile& f) {
    std::vector<std::uint8_t> b;
    if (f.find_block(rec::kBlockAfEpisodes).found &&
        f.read_block(rec::kBlockAfEpisodes, b) != rec::RecStatus::Ok)
        b.clear();
    return b;
}

std::vector<std::uint32_t> beat_words(const std::vector<std::uint8_t>& block21) {
    std::vector<std::uint32_t> words(block21.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = detail::get_u32(&block21[4 * i]);
    return words;
}

} // namespace vmem
