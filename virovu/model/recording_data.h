#pragma once
// Everything the model reads from one recording file and derives from it at
// load time: the block handles, the beat table and its counters, the AF
// episodes, the start and totals of block 13, the identity, the event
// counts and the ST extremes.
#include "af_episodes.h"
#include "beat_table.h"
#include "block_handle.h"
#include "block_limits.h"
#include "recording_times.h"
#include "st_extremes.h"

#include <common/af_defaults.h>
#include <common/recording_check.h>
#include <common/recording_file.h>

#include <array>
#include <string>

namespace virovu::model {

struct EventCounts {
    std::uint32_t printer_marks = 0; // records of the main list marked for the printer
    std::uint32_t artifacts = 0;     // records of the main list of kind 59
};

struct RecordingData {
    std::array<BlockHandle, kHighestBlockId + 1> blocks{}; // indexed by block id
    BeatTable beats;
    bool af_block_present = false;
    AfSummary af;
    cfg::AfParameters af_parameters = cfg::kAfDefaults;
    RecordingTimes times;
    std::uint32_t hourly_beat_total = 0;
    std::string identity;
    EventCounts counts;
    StExtremes st;
    bool out_of_memory = false; // some block could not be allocated and stays empty
    rec::RecordingCheck check;  // cut short (ECG, index, a block) or corrupt segments
};

struct ReadOptions {
    std::string temp_dir; // where recpull leaves its download image
};

// Reads every block that is always loaded (not the view blocks 8, 10, 11)
// and builds the derived tables.
void read_recording(const rec::RecordingFile& file, const ReadOptions& options, RecordingData& out);

// Over the main event list: printer marks and artifacts.
EventCounts count_events(std::span<const std::uint8_t> main_list);

// Computes the ST extremes from blocks 9, 3 and 5 and fills the 21-byte
// handles of blocks 40 and 41.
void fill_st_extremes(RecordingData& data);

} // namespace virovu::model
