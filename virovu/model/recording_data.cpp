#include "recording_data.h"

#include "block_reader.h"
#include "display_modes.h"
#include "event_record.h"
#include "hourly_table.h"
#include "recorder_identity.h"

#include <common/recording_layout.h>

namespace virovu::model {

namespace {

// Blocks read as they stand, in an order that has block 13 before block 20.
constexpr std::uint8_t kAlwaysLoaded[] = {1,  2,  3,  4,  5,  6,  7,  9, 12,
                                          13, 16, 17, 18, 19, 20, 22, 23};

void note(RecordingData& d, BlockRead r) {
    if (r == BlockRead::NoMemory) d.out_of_memory = true;
}

void read_beats(const rec::RecordingFile& file, RecordingData& d) {
    BlockHandle h;
    note(d, read_block(file, rec::kBlockBeats, h));
    d.beats = BeatTable::from_bytes(h.view());
    h.bytes.clear(); // the beat table holds the words
    d.blocks[rec::kBlockBeats] = std::move(h);
}

void read_af(const rec::RecordingFile& file, RecordingData& d) {
    BlockHandle& h = d.blocks[rec::kBlockAfEpisodes];
    d.af_block_present = file.find_block(rec::kBlockAfEpisodes).found;
    d.af_parameters = cfg::kAfDefaults;
    if (!d.af_block_present) {
        h = BlockHandle{};
        h.id = rec::kBlockAfEpisodes;
        d.af = AfSummary{};
        return;
    }
    note(d, read_block(file, rec::kBlockAfEpisodes, h));
    d.af = build_af_episodes(h.view(), d.beats);
}

void read_identity(const ReadOptions& options, RecordingData& d) {
    const BlockHandle& version = d.blocks[rec::kBlockSignature];
    if (recorder_keeps_identity(version.view()))
        d.identity = patient_identity(d.blocks[rec::kBlockPatient].view());
    else
        d.identity = download_identity(options.temp_dir);
}

} // namespace

EventCounts count_events(std::span<const std::uint8_t> main_list) {
    EventCounts c;
    for (std::size_t i = 0, n = event_count(main_list); i < n; ++i) {
        const EventView e = event_at(main_list, i);
        if (e.print_marked()) ++c.printer_marks;
        if (e.kind() == event_kind::kArtefact) ++c.artifacts;
    }
    return c;
}

void fill_st_extremes(RecordingData& d) {
    d.st = find_st_extremes(d.blocks[rec::kBlockFurtherTrend].view(),
                            d.blocks[rec::kBlockSt1Level].view(),
                            d.blocks[rec::kBlockSt2Level].view());
    const std::uint32_t start_s = d.times.start_seconds_of_day();
    const auto fill = [&](std::uint8_t id, const StExtreme& e, bool maximum) {
        const auto record = st_extreme_record(e, maximum, start_s);
        BlockHandle& h = d.blocks[id];
        h = BlockHandle{};
        h.id = id;
        h.bytes.assign(record.begin(), record.end());
    };
    fill(kBlockStMinimum, d.st.minimum, false);
    fill(kBlockStMaximum, d.st.maximum, true);
}

void read_recording(const rec::RecordingFile& file, const ReadOptions& options, RecordingData& d) {
    d = RecordingData{};
    d.check = rec::check_recording(file);
    std::optional<std::uint32_t> start_s;
    for (std::uint8_t id : kAlwaysLoaded) {
        note(d, read_block(file, id, d.blocks[id], start_s));
        if (id == rec::kBlockStartTime) {
            d.times = parse_recording_times(d.blocks[id].view());
            if (d.times.start) start_s = d.times.start_seconds_of_day();
        }
    }
    d.hourly_beat_total = hourly_beat_total(d.blocks[rec::kBlockHourlyTable].view());
    read_beats(file, d);
    read_af(file, d);
    read_identity(options, d);
    d.counts = count_events(d.blocks[rec::kBlockEvents].view());
    fill_st_extremes(d);
}

} // namespace virovu::model
