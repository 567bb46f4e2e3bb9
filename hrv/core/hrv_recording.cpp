#include "hrv_recording.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>

namespace hrv {

namespace {

std::string first_line_of(std::span<const std::uint8_t> bytes, std::size_t limit) {
    std::string s;
    for (std::uint8_t b : bytes) {
        if (b == 0 || b == '\r' || b == '\n' || s.size() >= limit) break;
        s.push_back(static_cast<char>(b));
    }
    return s;
}

} // namespace

std::string first_line(const std::vector<std::uint8_t>& bytes, std::size_t limit) {
    return first_line_of(bytes, limit);
}

HrvData data_from_blocks(const HrvBlocks& b) {
    HrvData out;
    out.result = compute(b.beats, b.times, b.summary);
    if (b.times.size() >= 6) out.start = {b.times[5] % 24, b.times[4] % 60, b.times[3] % 60};
    out.hr_trend.assign(b.hr_trend.begin(), b.hr_trend.end());
    out.patient_name = first_line_of(b.patient, 99);
    out.version_text = first_line_of(b.signature, 199);
    return out;
}

bool load_recording(const std::string& path, HrvData& out) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadWrite) != rec::RecStatus::Ok) return false;
    auto block = [&file](std::uint8_t id) {
        std::vector<std::uint8_t> bytes;
        if (file.read_block(id, bytes) != rec::RecStatus::Ok) bytes.clear();
        return bytes;
    };
    const auto beats = block(rec::kBlockBeats), times = block(rec::kBlockStartTime),
               summary = block(rec::kBlockRrHr2), trend = block(rec::kBlockHrTrend),
               patient = block(rec::kBlockPatient), signature = block(rec::kBlockSignature);
    out = data_from_blocks({beats, times, summary, trend, patient, signature});
    return true;
}

} // namespace hrv
