/*
 * Runs the arrhythmia stage on a recording. It reads the beat words, clears their supraventricular
 * marks and finds AF episodes. It then feeds each beat in order to an ArrhythmiaWalker, flagged
 * when the beat lies in an episode widened by a margin. The walker's supraventricular beats are
 * marked back into the words. The beats, AF episodes and event list are then written before the
 * hourly table is rebuilt.
 */
#include "engine/arrhythmia_stage.h"

#include "common/recording_layout.h"
#include "engine/beat_word.h"
#include "engine/block_room.h"
#include "engine/hourly_table.h"
#include "engine/non_ecg_marks.h"

#include <algorithm>

namespace engine {

namespace {
// Progress is reported once per chunk of this many beat words.
constexpr std::size_t kChunkWords = 512;
// Normal beats at or above this class code are never marked supraventricular.
constexpr std::uint32_t kClassCountedApart = 124;
// Seconds around an AF episode where the prematurity rules do not run (with
// the AF detector's ectopic-beat filter; without it the episodes are used as
// they are).
constexpr std::uint32_t kAfMarginUnits = 20 * 200;

// Walks the table in chunks; `in_af` follows the sorted episodes, widened by
// `margin` (1/200 s) on both sides: the AF detector places an episode's edges
// to within some seconds, and the intervals just outside them are still
// fibrillation to the prematurity rules.
void walk(std::span<const std::uint32_t> words, std::span<const AfEpisode> episodes,
          std::uint32_t margin, ArrhythmiaWalker& walker,
          const std::function<void(int)>& progress) {
    const auto position = [&](std::uint32_t beat) { return beat_position_units(words[beat]); };
    std::size_t next_episode = 0;
    for (std::size_t done = 0; done < words.size();) {
        const std::size_t end = std::min(words.size(), done + kChunkWords);
        for (; done < end; ++done) {
            const std::uint32_t pos = beat_position_units(words[done]);
            // Skips episodes that ended before this beat, judged by index or by position plus
            // margin.
            while (next_episode < episodes.size() &&
                   (episodes[next_episode].last_beat < done ||
                    position(episodes[next_episode].last_beat) + margin < pos))
                ++next_episode;
            // The beat counts as in AF from the episode's first beat on, or from up to margin
            // units before that beat's position.
            const bool in_af =
                next_episode < episodes.size() &&
                (episodes[next_episode].first_beat <= done ||
                 position(episodes[next_episode].first_beat) <= pos + margin);
            walker.feed(static_cast<std::uint32_t>(done), words[done], in_af);
        }
        // Maps progress to 50..100 by beats done: 1024 of 2048 gives 75.
        if (progress) progress(static_cast<int>(50 + 50 * done / words.size()));
    }
    walker.finish();
}
} // namespace

// Noise-marked beats keep their class. The count of changed beats is returned.
std::size_t clear_supraventricular_marks(std::span<std::uint32_t> words) {
    std::size_t changed = 0;
    for (std::uint32_t& w : words) {
        if ((beat_class_code(w) & 3) != kSupraventricular || is_noise_marked(w)) continue;
        w = with_beat_class(w, kNormal);
        ++changed;
    }
    return changed;
}

// Out-of-range indices are skipped, and only normal beats with class codes below 124 are marked.
std::size_t mark_supraventricular(std::span<std::uint32_t> words,
                                  std::span<const std::uint32_t> indices) {
    std::size_t marked = 0;
    for (std::uint32_t i : indices) {
        if (i >= words.size()) continue;
        std::uint32_t& w = words[i];
        const std::uint32_t code = beat_class_code(w);
        if ((code & 3) != kNormal || code >= kClassCountedApart) continue;
        w = with_beat_class(w, kSupraventricular);
        ++marked;
    }
    return marked;
}

// Each run of consecutive non-ECG marker words becomes one stretch. Markers at samples 100 and 150
// followed by a beat at 400 give first 100 and end 401.
std::vector<SampleStretch> beat_free_stretches(std::span<const std::uint32_t> words) {
    std::vector<SampleStretch> out;
    const auto sample = [&](std::size_t i) { return beat_position_units(words[i]) / kUnitsPerSample; };
    const auto marker = [&](std::size_t i) { return beat_class_code(words[i]) == kNonEcgClassCode; };
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (!marker(i)) continue;
        std::size_t j = i + 1;
        while (j < words.size() && marker(j)) ++j;
        // To the next beat, or to the last marker when none follows.
        const std::size_t end = (j < words.size() ? sample(j) : sample(j - 1)) + 1;
        out.push_back({sample(i), end});
        i = j - 1;
    }
    return out;
}

ArrhythmiaOutcome analyse_arrhythmias(std::span<std::uint32_t> words,
                                      const ArrhythmiaLimits& limits,
                                      const ArrhythmiaOptions& options) {
    ArrhythmiaOutcome out;
    // Clearing first means that, once the walk is done, only the walker's findings are marked.
    clear_supraventricular_marks(words);
    out.af_episodes = detect_af_episodes(words, options.af, options.progress);
    EventList events(options.event_limit_bytes);
    ArrhythmiaWalker walker(limits, options.recording_start, events);
    walker.set_vf_episodes(options.vf_episodes);
    // The margin applies only when the AF parameters' ectopic limit is positive.
    const std::uint32_t margin = options.af.ectopic_limit > 0 ? kAfMarginUnits : 0;
    walk(words, out.af_episodes, margin, walker, options.progress);
    out.supraventricular_beats = mark_supraventricular(words, walker.supraventricular_beats());
    out.events = events.bytes();
    out.dropped_events = events.dropped();
    out.lost_signal_units = walker.lost_signal_units();
    if (options.progress) options.progress(100);
    return out;
}

namespace {
FileStatus invalid() {
    return {false, std::string(kDatafileNotValid)};
}

std::vector<std::uint8_t> encode_words(std::span<const std::uint32_t> words) {
    std::vector<std::uint8_t> bytes(words.size() * 4);
    for (std::size_t i = 0; i < words.size(); ++i)
        for (int k = 0; k < 4; ++k)
            bytes[4 * i + k] = static_cast<std::uint8_t>(words[i] >> (8 * k));
    return bytes;
}

// The block's size is set to the byte count even for an empty list, which empties the block.
FileStatus write_event_list(rec::RecordingFile& file, std::span<const std::uint8_t> events) {
    const rec::BlockLocation where = file.find_block(rec::kBlockEvents);
    if ((!events.empty() && file.write_bytes(where.file_offset, events) != rec::RecStatus::Ok) ||
        file.set_block_size(rec::kBlockEvents, static_cast<std::uint32_t>(events.size())) !=
            rec::RecStatus::Ok)
        return {false, file.last_error()};
    return {};
}
} // namespace

FileStatus run_arrhythmia_stage(rec::RecordingFile& file, const ArrhythmiaLimits& limits,
                                const std::function<void(int)>& progress,
                                ArrhythmiaStageReport* report, const cfg::AfParameters& af,
                                const VfEpisodeFinder& vf_episodes) {
    ArrhythmiaStageReport local;
    // The report is optional. Without one the results go to a local copy, and it is reset either
    // way.
    ArrhythmiaStageReport& r = report ? *report : local;
    r = {};
    std::vector<std::uint32_t> words;
    if (FileStatus s = read_beat_table(file, words); !s.ok) return s;
    // The event block must already exist. The start-time block is optional, and a missing one
    // leaves the buffer empty.
    if (!file.find_block(rec::kBlockEvents).found) return invalid();
    std::vector<std::uint8_t> block13;
    if (file.find_block(rec::kBlockStartTime).found &&
        file.read_block(rec::kBlockStartTime, block13) != rec::RecStatus::Ok)
        return invalid();

    ArrhythmiaOptions options;
    options.recording_start = recording_start_clock(block13);
    // The event list may hold no more than the constant limit or the room in the event block,
    // whichever is smaller.
    options.event_limit_bytes = static_cast<std::size_t>(
        std::min<std::uint64_t>(kEventListLimitBytes, block_room(file, rec::kBlockEvents)));
    options.progress = progress;
    options.af = af;
    if (vf_episodes) {
        const std::vector<SampleStretch> beat_free = beat_free_stretches(words);
        // The finder is only called when there is at least one beat-free stretch.
        if (!beat_free.empty()) options.vf_episodes = vf_episodes(beat_free);
    }
    r.outcome = analyse_arrhythmias(words, limits, options);

    if (!words.empty() &&
        file.write_block(rec::kBlockBeats, encode_words(words)) != rec::RecStatus::Ok)
        return {false, file.last_error()};
    // An AF block failure goes into the report without stopping the stage, and episodes are
    // written only into a block that is ready.
    r.af_block = ensure_af_block(file, &r.af_block_created);
    if (r.af_block.ok) r.af_block = write_af_episodes(file, r.outcome.af_episodes);
    if (FileStatus s = write_event_list(file, r.outcome.events); !s.ok) return s;
    // The directory is reread after the writes, so the hourly table is rebuilt from the updated
    // blocks. Its result goes only to the report.
    if (file.read_directory() != rec::RecStatus::Ok) return {false, file.last_error()};
    r.hourly_table = rebuild_hourly_table(file);
    return {};
}

} // namespace engine
