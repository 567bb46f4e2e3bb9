/*
 * Turns a beat-word table into hourly rows, a summary row, a five-minute SDNN series and class
 * counts. compute and compute_beats read the start and stop times and the words. compute_hours
 * then counts beats per clock hour and sums the cleaned NN intervals per hour, per five-minute
 * segment and overall in StretchSums. It then folds the segments into SegmentSums per hour and
 * overall. figures_of turns each pair of sums into one row of indices. ClockGrid maps millisecond
 * positions to row and segment indices counted from the start's own hour and segment.
 */
#include "hrv_figures.h"

#include <common/le_bytes.h>
#include <common/recording_records.h>

#include <algorithm>

namespace hrv {
namespace {

constexpr std::uint32_t kHourMs = 3600000;

// Where positions fall on the clock: hour rows and 5-minute segments are
// counted from the one holding the recording's start.
class ClockGrid {
  public:
    // Start 10:45:00 gives 38,700,000 ms. A position of 1,200,000 then lands at 39,900,000 /
    // 3,600,000 = 11, minus 10, which is row 1, because the boundary is 11:00 on the clock.
    explicit ClockGrid(ClockTime start)
        : start_ms_(static_cast<std::uint64_t>(start.hour * 3600 + start.minute * 60 + start.second) * 1000) {}
    // Positions in ms from the start.
    std::size_t hour(std::uint32_t position) const {
        return static_cast<std::size_t>((start_ms_ + position) / kHourMs - start_ms_ / kHourMs);
    }
    std::size_t segment(std::uint32_t position) const {
        return static_cast<std::size_t>((start_ms_ + position) / kFiveMinuteMs - start_ms_ / kFiveMinuteMs);
    }
    // Uses the segment's start on the clock, so a segment belongs to the hour it begins in.
    std::size_t hour_of_segment(std::size_t segment) const {
        const std::uint64_t clock = (start_ms_ / kFiveMinuteMs + segment) * kFiveMinuteMs;
        return static_cast<std::size_t>(clock / kHourMs - start_ms_ / kHourMs);
    }

  private:
    std::uint64_t start_ms_;
};

Figures figures_of(const StretchSums& nn, const SegmentSums& segments) {
    Figures f{};
    // kTotal and kNormal stay 0; the caller fills them.
    f[kSdnn] = static_cast<float>(nn.sd_ms());
    f[kSdann] = static_cast<float>(segments.sdann_ms());
    f[kSdnni] = static_cast<float>(segments.sdnni_ms());
    f[kRmssd] = static_cast<float>(nn.rmssd_ms());
    f[kPnn50] = static_cast<float>(nn.pnn50_percent());
    return f;
}

} // namespace

HrvResult compute_hours(std::span<const std::uint32_t> beats, ClockTime start, ClockTime stop,
                        std::span<const std::uint32_t> positions_ms) {
    HrvResult out;
    const ClockGrid grid(start);
    // Beat counts per hour.
    std::vector<long> total, normal;
    auto grow = [](std::vector<long>& v, std::size_t i) {
        if (v.size() <= i) v.resize(i + 1, 0);
    };
    std::size_t last_segment = 0;
    for (const std::uint32_t word : beats) {
        const rec::BeatWord beat{word};
        const std::uint32_t position = beat.position_200hz();
        const rec::BeatClass cls = beat.beat_class();
        // Class counts are taken before the filter below, so they include beats with class code
        // 120 or more and beats at position 0.
        if (beat.counted_apart()) ++out.counts.code31;
        else if (cls == rec::BeatClass::Normal) ++out.counts.normal;
        else if (cls == rec::BeatClass::Supraventricular) ++out.counts.supraventricular;
        else if (cls == rec::BeatClass::Ventricular) ++out.counts.ventricular;
        if (cls == rec::BeatClass::Excluded || beat.class_code() >= 120 || position == 0) continue;
        const std::size_t h = grid.hour(position * 5);
        grow(total, h);
        grow(normal, h);
        ++total[h];
        if (cls == rec::BeatClass::Normal) ++normal[h];
        last_segment = std::max(last_segment, grid.segment(position * 5));
    }
    // At least one row even when no beat takes part, with both count vectors grown to it, so
    // out.hours.back() below exists.
    const std::size_t hours = std::max<std::size_t>(1, total.size());
    grow(total, hours - 1);
    grow(normal, hours - 1);

    // The cleaned NN intervals, by hour and by 5-minute segment.
    const std::vector<NnInterval> nn = clean_nn_intervals(beats, positions_ms, &out.cleaning);
    std::vector<StretchSums> hour_sums(hours), segment_sums(last_segment + 1);
    StretchSums whole;
    for (const NnInterval& i : nn) {
        const std::size_t h = grid.hour(i.end), s = grid.segment(i.end);
        if (h >= hours || s > last_segment) continue; // a refined position past the last beat's hour
        hour_sums[h].add(i);
        segment_sums[s].add(i);
        whole.add(i);
    }
    std::vector<SegmentSums> hour_segments(hours);
    SegmentSums all_segments;
    out.five_minute.reserve(segment_sums.size());
    for (std::size_t s = 0; s < segment_sums.size(); ++s) {
        const std::size_t h = grid.hour_of_segment(s);
        if (h < hours) hour_segments[h].add(segment_sums[s]);
        all_segments.add(segment_sums[s]);
        // 0 for a segment whose intervals add up to less than kCountingSegmentMs.
        out.five_minute.push_back(segment_counts(segment_sums[s]) ? static_cast<float>(segment_sums[s].sd_ms())
                                                                  : 0.0f);
    }

    int from = start.hour * 60 + start.minute;
    for (std::size_t h = 0; h < hours; ++h) {
        HourRow row;
        row.from_minute = from;
        // A row ends at the next full clock hour: from 645 (10:45) gives 660, and from 1410
        // (23:30) gives (23 + 1) % 24 × 60 = 0.
        row.to_minute = (from / 60 + 1) % 24 * 60;
        // A row without counted beats keeps zero indices.
        if (total[h] > 0) row.values = figures_of(hour_sums[h], hour_segments[h]);
        row.values[kTotal] = static_cast<float>(total[h]);
        row.values[kNormal] = static_cast<float>(normal[h]);
        out.summary[kTotal] += row.values[kTotal];
        out.summary[kNormal] += row.values[kNormal];
        out.hours.push_back(row);
        from = row.to_minute;
    }
    // The last row ends at the recorded stop time instead.
    out.hours.back().to_minute = stop.hour * 60 + stop.minute;

    const Figures s = figures_of(whole, all_segments);
    // Copies only the indices from kSdnn on, keeping the summed kTotal and kNormal.
    std::copy(s.begin() + kSdnn, s.end(), out.summary.begin() + kSdnn);
    WholeRecording& w = out.whole;
    // This is the sum of the hourly normal counts, i.e. filtered beats, not counts.normal.
    w.normal_beats = static_cast<long>(out.summary[kNormal]);
    w.nn_intervals = whole.intervals();
    w.differences = whole.differences();
    w.mean_nn = whole.mean_ms();
    w.min_nn = whole.min_ms();
    w.max_nn = whole.max_ms();
    w.sdnn = whole.sd_ms();
    w.sdann = all_segments.sdann_ms();
    w.sdnni = all_segments.sdnni_ms();
    w.rmssd = whole.rmssd_ms();
    w.sdsd = whole.sdsd_ms();
    w.pnn50 = whole.pnn50_percent();
    return out;
}

HrvResult compute_beats(std::span<const std::uint32_t> beats, std::span<const std::uint8_t> block13,
                        std::span<const std::uint32_t> positions_ms) {
    ClockTime start, stop;
    rec::RecordingStart t;
    // Stop is parsed 6 bytes further on. If the start fails to parse, both times stay 00:00:00;
    // the modulo keeps fields in clock range.
    if (block13.size() >= 12 && rec::parse_recording_start(block13, t)) {
        start = {t.hour % 24, t.minute % 60, t.second % 60};
        if (rec::parse_recording_start(block13.subspan(6), t)) stop = {t.hour % 24, t.minute % 60, t.second % 60};
    }
    if (beats.empty()) return {};
    return compute_hours(beats, start, stop, positions_ms);
}

std::vector<std::uint32_t> beat_words(std::span<const std::uint8_t> block21) {
    // Whole 4-byte words only: 10 bytes give 2 words, and the last 2 bytes are ignored.
    std::vector<std::uint32_t> beats(block21.size() / 4);
    for (std::size_t i = 0; i < beats.size(); ++i) beats[i] = rec::detail::get_u32(&block21[4 * i]);
    return beats;
}

HrvResult compute(std::span<const std::uint8_t> block21, std::span<const std::uint8_t> block13,
                  std::span<const std::uint32_t> positions_ms) {
    return compute_beats(beat_words(block21), block13, positions_ms);
}

} // namespace hrv
