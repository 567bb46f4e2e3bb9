/*
 * Loads one recording into HrvData. The beat table and start-time block feed compute_beats, and
 * the same start-time bytes give the clock start. The HR trend is copied as it is, and the patient
 * and signature blocks are cut to their first text line.
 */
#include "hrv_recording.h"

#include "hrv_ecg.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/recording_records.h>

namespace hrv {

// The line ends at the first NUL, CR or LF byte, or once `limit` characters are collected. For
// example, "Ann\r\nX" with limit 99 gives "Ann". Empty input gives an empty string.
std::string first_line(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::string s;
    for (std::uint8_t b : bytes) {
        if (b == 0 || b == '\r' || b == '\n' || s.size() >= limit) break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

bool load_recording(const std::string& path, const std::string& program_dir, HrvData& out) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok) return false;
    // A block that fails to read comes back empty instead of failing the load. Only a file that
    // cannot be opened makes load_recording return false.
    auto block = [&file](std::uint8_t id) {
        std::vector<std::uint8_t> bytes;
        if (file.read_block(id, bytes) != rec::RecStatus::Ok) bytes.clear();
        return bytes;
    };
    const auto beats = block(rec::kBlockBeats);
    const auto times = block(rec::kBlockStartTime);
    const std::vector<std::uint32_t> words = beat_words(beats);
    out.result = compute_beats(words, times, refined_positions_of(file, program_dir, words));
    rec::RecordingStart t;
    // The modulo keeps each stored field on a 24-hour clock. When parsing fails, `start` keeps the
    // value it already had.
    if (rec::parse_recording_start(times, t)) out.start = {t.hour % 24, t.minute % 60, t.second % 60};
    out.hr_trend = block(rec::kBlockHrTrend);
    out.patient_name = first_line(block(rec::kBlockPatient), 99);
    out.version_text = first_line(block(rec::kBlockSignature), 199);
    return true;
}

} // namespace hrv
