#include "display_modes.h"

#include <common/recording_layout.h>
#include <shell/hr_trend_menu.h>

#include <algorithm>

namespace virovu::model {

namespace {

// Single-kind modes 103..118 and the kind each shows.
int single_kind(int display_mode) {
    switch (display_mode) {
    case 103:
        return event_kind::kVentricularIsolated;
    case 104:
        return event_kind::kVentricularCouplet;
    case 105:
        return event_kind::kVentricularRun;
    case 106:
        return event_kind::kVentricularBigeminy;
    case 107:
        return event_kind::kHrMinimum;
    case 108:
        return event_kind::kVentricularTachycardia;
    case 110:
        return event_kind::kSupraventricularIsolated;
    case 111:
        return event_kind::kSupraventricularCouplet;
    case 112:
        return event_kind::kSupraventricularRun;
    case 113:
        return event_kind::kHrMaximum;
    case 114:
        return event_kind::kPause;
    case 115:
        return event_kind::kSupraventricularTachycardia;
    case 117:
        return event_kind::kFullDisclosure;
    case 118:
        return event_kind::kArtefact;
    default:
        return -1;
    }
}

bool manual_kind(std::uint8_t kind) {
    return kind == event_kind::kManual || (kind >= 60 && kind <= 127);
}

} // namespace

std::uint8_t event_list_block(int display_mode) {
    switch (display_mode) {
    case mode::kHrMinimum:
        return rec::kBlockHrMinEvents;
    case mode::kHrMaximum:
        return rec::kBlockHrMaxEvents;
    case mode::kManual:
        return rec::kBlockManualMarks;
    case mode::kStMinimum:
        return 40;
    case mode::kStMaximum:
        return 41;
    default:
        return rec::kBlockEvents;
    }
}

bool known_mode(int display_mode) {
    return (display_mode >= 101 && display_mode <= 119) || display_mode == mode::kStMinimum ||
           display_mode == mode::kStMaximum;
}

bool mode_accepts(int display_mode, const EventView& event) {
    const std::uint8_t kind = event.kind();
    switch (display_mode) {
    case mode::kEventSum:
        return kind != event_kind::kArtefact;
    case mode::kVesSum:
        return std::ranges::find(kVesSumKinds, kind) != kVesSumKinds.end();
    case mode::kSvesSum:
        // Pauses are not supraventricular events: they have a mode of their own.
        return std::ranges::find(kSvesSumKinds, kind) != kSvesSumKinds.end();
    case mode::kManual:
        return manual_kind(kind);
    case mode::kToPrinter:
        return event.print_marked();
    case mode::kStMinimum:
    case mode::kStMaximum:
        return true;
    default:
        break;
    }
    const int wanted = single_kind(display_mode);
    return wanted >= 0 && kind == wanted;
}

bool centred_list(std::uint8_t block_id) {
    return block_id == rec::kBlockHrMinEvents || block_id == rec::kBlockHrMaxEvents ||
           block_id == 40 || block_id == 41;
}

std::uint32_t display_position_50hz(std::uint8_t block_id, const EventView& event) {
    // Event times are in 0.1 s; five display steps of 1/50 s per tenth.
    if (centred_list(block_id))
        return static_cast<std::uint32_t>((std::uint64_t{event.start_01s()} + event.end_01s()) * 5 /
                                          2);
    return event.start_01s() * 5;
}

} // namespace virovu::model
