#include "analysed_recording.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>

namespace virovu::model {

bool is_analysed_recording(const std::string& path) {
    rec::RecordingFile file;
    if (file.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return false;
    const auto beats = file.find_block(rec::kBlockBeats);
    const auto trend = file.find_block(rec::kBlockHrTrend);
    return beats.found && beats.size_bytes > 0 && trend.found && trend.size_bytes > 0;
}

} // namespace virovu::model
