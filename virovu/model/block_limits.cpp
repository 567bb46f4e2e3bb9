#include "block_limits.h"

#include "common/event_record.h"

#include <algorithm>

namespace virovu::model {

namespace {

// Plain limits in bytes; nullopt: no limit.
std::optional<std::uint32_t> plain_limit(std::uint8_t id) {
    switch (id) {
    case 1:
        return 800;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
        return 8700;
    case 7:
        return 900;
    case 8:
        return 178000;
    case 10:
    case 11:
        return 1500;
    case 13:
        return 40;
    case 16:
        return 4400;
    case 17:
        return 260;
    case 18:
        return 60000;
    case 19:
        return 600000;
    case 14:
        return 0; // never loaded
    default:
        return std::nullopt;
    }
}

} // namespace

bool model_block(std::uint8_t id) {
    return (id >= 1 && id <= 13) || (id >= 16 && id <= 24) || id == kBlockStMinimum ||
           id == kBlockStMaximum;
}

bool discardable_block(std::uint8_t id) {
    return id >= 8 && id <= 11;
}

bool view_block(std::uint8_t id) {
    return id == 8 || id == 10 || id == 11;
}

std::uint32_t clamped_block_size(std::uint8_t id, std::uint32_t stored_bytes) {
    if (!model_block(id)) return 0;
    if (id == 12) {
        if (stored_bytes == 0) return 0;
        return std::min(stored_bytes + kHourlyRecordBytes, kHourlyTableLimit);
    }
    if (id == 20) return std::min(stored_bytes / kManualMarkBytes * std::uint32_t{rec::kEventRecordBytes},
                                 kManualListLimit);
    if (id == kBlockStMinimum || id == kBlockStMaximum) return kStExtremeBytes;
    const std::optional<std::uint32_t> limit = plain_limit(id);
    return limit ? std::min(stored_bytes, *limit) : stored_bytes;
}

} // namespace virovu::model
