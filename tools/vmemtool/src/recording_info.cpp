#include "vmemtool/recording_info.h"

#include "vmemtool/recorder_layout.h"

#include "le_put.h"

#include "common/event_record.h"
#include "common/fast_decoder.h"
#include "common/forms_mem.h"
#include "common/settings_file_io.h"
#include "common/recording_file.h"
#include "common/recording_layout.h"
#include "common/recording_records.h"
#include "common/segment_reader.h"
#include "engine/beat_word.h"
#include "engine/result_files.h"
#include "platform/files.h"

#include <fstream>
#include <iterator>

namespace vmem {

namespace {

constexpr std::uint32_t kFirstApartClassCode = 124;

std::vector<std::uint8_t> block_or_empty(const rec::RecordingFile& f, std::uint8_t id) {
    std::vector<std::uint8_t> b;
    const rec::BlockLocation loc = f.find_block(id);
    if (!loc.found || loc.size_bytes == rec::kMaxU24 || f.read_block(id, b) != rec::RecStatus::Ok)
        b.clear();
    return b;
}

void read_times(const rec::RecordingFile& f, RecordingInfo& info) {
    const std::vector<std::uint8_t> b = block_or_empty(f, rec::kBlockStartTime);
    auto at = [&](std::size_t first) {
        return CalendarTime{b[first + 2] + 1900, b[first + 1], b[first],
                            b[first + 5],        b[first + 4], b[first + 3]};
    };
    if (b.size() >= 6) info.has_start = true, info.start = at(0);
    if (b.size() >= 12) info.has_end = true, info.end = at(6);
    if (b.size() >= 13) info.end_criterion = b[12];
}

void read_extent(const rec::RecordingFile& f, const rec::CodeTable* table, RecordingInfo& info) {
    info.segments = f.segment_count();
    info.length_s = 10.0 * info.segments;
    if (table == nullptr || info.segments == 0) return;
    const rec::FastChannelDecoder decoder(*table);
    rec::SegmentSamples last;
    if (rec::read_segment(f, info.segments - 1, decoder, last) != rec::RecStatus::Ok) return;
    info.length_s = 10.0 * (info.segments - 1) + last.count1 / double(kSamplesPerSecond);
    info.length_exact = true;
}

void read_kind(const rec::RecordingFile& f, RecordingInfo& info) {
    std::uint8_t code = 0;
    if (f.read_scale_code(code) == rec::RecStatus::Ok) info.scale_code = code;
    const std::vector<std::uint8_t> b = block_or_empty(f, rec::kBlockSignature);
    std::size_t n = 0;
    while (n < b.size() && n < 255 && b[n] != 0)
        ++n;
    info.signature.assign(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n));
    // The analysis compares the first 9 bytes as a string.
    const std::string first9 = info.signature.substr(0, 9);
    info.extended = first9 == "V3" || first9 == "BETA" || first9 == "Ombravela";
}

void count_beats(const std::vector<std::uint32_t>& words, RecordingInfo& info) {
    info.beats = words.size();
    for (std::uint32_t w : words) {
        const std::uint32_t code = engine::beat_class_code(w);
        if (code >= kFirstApartClassCode)
            ++info.beats_apart;
        else
            ++info.beats_by_class[code & 3];
    }
}

HrExtreme hr_extreme(const rec::RecordingFile& f, std::uint8_t id,
                     const std::vector<std::uint8_t>& hr) {
    HrExtreme e;
    const std::vector<std::uint8_t> b = block_or_empty(f, id);
    if (rec::event_count(b) == 0) return e;
    e.present = true;
    const rec::EventView ev = rec::event_at(b, 0);
    const rec::ClockOfDay clock = ev.clock();
    e.time_of_day_s = clock.hour * 3600 + clock.minute * 60 + clock.second;
    const std::uint32_t start = ev.start_01s();
    const std::uint32_t end = ev.end_01s();
    e.start_s = start / 10.0;
    e.end_s = end / 10.0;
    const std::size_t point = (std::size_t{start} + end) / 2 / 100; // 0.1 s -> 10-s points
    if (point < hr.size()) e.hr_bpm = hr[point];
    return e;
}

} // namespace

std::vector<AfEpisodeTime> af_episode_times(std::span<const std::uint8_t> block24,
                                            std::span<const std::uint32_t> beat_words) {
    std::vector<AfEpisodeTime> out;
    for (const auto& [first, last] : rec::decode_af_pairs(block24))
        if (first < beat_words.size() && last < beat_words.size() && last >= first)
            out.push_back({engine::beat_position_units(beat_words[first]) / 200.0,
                           engine::beat_position_units(beat_words[last]) / 200.0});
    return out;
}

namespace {

void read_af(const rec::RecordingFile& f, const std::vector<std::uint32_t>& words,
             RecordingInfo& info) {
    const std::vector<std::uint8_t> b = block_or_empty(f, rec::kBlockAfEpisodes);
    info.af_episodes = static_cast<int>(rec::decode_af_pairs(b).size());
    info.af_list = af_episode_times(b, words);
    info.af_total_s = 0.0;
    for (const AfEpisodeTime& e : info.af_list)
        info.af_total_s += e.end_s - e.start_s;
    if (info.length_s > 0) info.af_burden_percent = 100.0 * info.af_total_s / info.length_s;
}

void read_forms(const std::string& path, RecordingInfo& info) {
    const std::size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? "./" : path.substr(0, slash + 1);
    // At most 1 MB of a regular file (forms.mem holds a few KB).
    const std::optional<std::string> text = cfg::read_text_file(plat::resolve_nocase(dir, "forms.mem"));
    if (!text) return;
    const std::vector<std::uint8_t> b(text->begin(), text->end());
    const auto counts = rec::parse_forms_mem_counts(b);
    if (!counts) return;
    info.forms_present = true;
    for (const rec::FormsMemForm& f : *counts)
        info.forms.push_back({f.members, f.ventricular});
}

// Mean heart rate over the trend points that hold one (0 = no value).
double hr_mean(const std::vector<std::uint8_t>& hr_trend) {
    std::uint64_t sum = 0, points = 0;
    for (const std::uint8_t v : hr_trend)
        if (v != 0) {
            sum += v;
            ++points;
        }
    return points ? double(sum) / double(points) : 0.0;
}

void read_results(const rec::RecordingFile& f, const std::string& path, RecordingInfo& info) {
    const std::vector<std::uint8_t> beat_bytes = block_or_empty(f, rec::kBlockBeats);
    std::vector<std::uint32_t> words(beat_bytes.size() / 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = detail::get_u32(&beat_bytes[4 * i]);
    count_beats(words, info);
    const std::vector<std::uint8_t> events = block_or_empty(f, rec::kBlockEvents);
    for (const rec::Event& e : rec::decode_event_list(events))
        ++info.events_by_kind[e.kind & rec::kEventKindMask];
    const std::vector<std::uint8_t> hr = block_or_empty(f, rec::kBlockHrTrend);
    info.hr_min = hr_extreme(f, rec::kBlockHrMinEvents, hr);
    info.hr_max = hr_extreme(f, rec::kBlockHrMaxEvents, hr);
    info.hr_mean_bpm = hr_mean(hr);
    read_af(f, words, info);
    read_forms(path, info);
}

} // namespace

std::string event_kind_name(int kind) {
    static const std::map<int, std::string> kNames = {
        {32, "VES isolated"},  {33, "VES couplet"},  {34, "VES run"},
        {35, "VES bigeminy"},  {36, "HR minimum"},   {37, "VES tachycardia"},
        {48, "SVES isolated"}, {49, "SVES couplet"}, {50, "SVES run"},
        {51, "HR maximum"},    {52, "pause"},        {53, "SVES tachycardia"},
        {59, "artifact"}};
    if (const auto it = kNames.find(kind); it != kNames.end()) return it->second;
    if (kind == 47 || kind >= 60) return "manual";
    return "kind " + std::to_string(kind);
}

bool read_recording_info(const std::string& path, const rec::CodeTable* table, RecordingInfo& info,
                         std::string& error) {
    rec::RecordingFile f;
    if (f.open(path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) {
        error = f.last_error();
        return false;
    }
    info = RecordingInfo{};
    info.directory = f.directory();
    read_times(f, info);
    read_extent(f, table, info);
    read_kind(f, info);
    info.check = rec::check_recording(f);
    const rec::BlockLocation events = f.find_block(rec::kBlockEvents);
    const rec::BlockLocation beats = f.find_block(rec::kBlockBeats);
    info.analysed =
        events.found && events.size_bytes != rec::kMaxU24 && beats.found && beats.size_bytes > 0;
    if (info.analysed) read_results(f, path, info);
    return true;
}

} // namespace vmem
