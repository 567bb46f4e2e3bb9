#include "hrv_recording.h"

#include <common/recording_check.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>

namespace hrv {

std::string first_line(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    std::string s;
    for (std::uint8_t b : bytes) {
        if (b == 0 || b == '\r' || b == '\n' || s.size() >= limit) break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

LoadResult load_recording(const std::string& path, HrvData& out) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok)
        return {LoadStatus::NotFound, {}};
    const rec::RecordingCheck check = rec::check_recording(file);
    if (check.unusable()) return {LoadStatus::Unusable, rec::unusable_message(check)};
    auto block = [&file](std::uint8_t id) {
        std::vector<std::uint8_t> bytes;
        if (file.read_block(id, bytes) != rec::RecStatus::Ok) bytes.clear();
        return bytes;
    };
    const auto beats = block(rec::kBlockBeats);
    const auto times = block(rec::kBlockStartTime);
    const auto summary = block(rec::kBlockRrHr2);
    out.result = compute(beats, times, summary);
    if (times.size() >= 6) out.start = {times[5] % 24, times[4] % 60, times[3] % 60};
    out.hr_trend = block(rec::kBlockHrTrend);
    out.patient_name = first_line(block(rec::kBlockPatient), 99);
    out.version_text = first_line(block(rec::kBlockSignature), 199);
    return {};
}

} // namespace hrv
