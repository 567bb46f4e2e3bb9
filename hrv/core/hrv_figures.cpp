#include "hrv_figures.h"

#include <common/le_bytes.h>

#include <cmath>
#include <cstdlib>

namespace hrv {
namespace {

constexpr std::uint32_t kTenSeconds = 2000;      // 1/200 s
constexpr std::uint32_t kFiveMinutes = 60000;    // 1/200 s
constexpr std::uint32_t kHour = 720000;          // 1/200 s
constexpr std::uint32_t kShortestInterval = 40;  // 200 ms
constexpr std::uint32_t kLongestInterval = 479;  // 2395 ms
constexpr std::uint32_t kPnn50Difference = 11;   // above 50 ms
constexpr int kSegmentsPerHour = 12;

void push_bounded(std::vector<std::uint32_t>& list, std::uint32_t value, std::size_t limit) {
    if (list.size() < limit) list.push_back(value);
}

class HourAccumulator {
  public:
    HourAccumulator(ClockTime start, HrvResult& out) : out_(out) {
        const std::uint32_t into5 = (start.minute * 60 + start.second) % 300;
        const std::uint32_t intoH = (start.hour * 3600 + start.minute * 60 + start.second) % 3600;
        next5_ = kFiveMinutes - into5 * 200;
        nextH_ = kHour - intoH * 200;
        row_from_ = start.hour * 60 + start.minute;
        nn_.reserve(kHourListSize);
        diffs_.reserve(kHourListSize);
        segment_.reserve(kFiveMinuteListSize);
    }

    void beat(std::uint32_t position, unsigned cls) {
        advance_to(position);
        ++total_;
        if (cls == 1 || cls == 2) { // an ectopic beat ends the run of normal beats
            has_prev_pos_ = has_prev_interval_ = false;
            return;
        }
        ++normal_;
        if (has_prev_pos_) {
            const std::uint32_t interval = position - prev_pos_;
            if (interval > kLongestInterval || interval < kShortestInterval) {
                // No successive difference across the dropped interval either.
                has_prev_interval_ = false;
            } else {
                if (has_prev_interval_) {
                    const auto diff = static_cast<std::uint32_t>(
                        std::abs(static_cast<int>(prev_interval_) - static_cast<int>(interval)));
                    push_bounded(diffs_, diff, kHourListSize);
                }
                push_bounded(nn_, interval, kHourListSize);
                if (prev_segment_ == segment_index_) push_bounded(segment_, interval, kFiveMinuteListSize);
                prev_interval_ = interval;
                has_prev_interval_ = true;
            }
        }
        prev_pos_ = position;
        has_prev_pos_ = true;
        prev_segment_ = segment_index_;
    }

    void finish() {
        close_segment(false);
        close_hour();
    }

  private:
    void advance_to(std::uint32_t position) {
        const std::uint32_t p10 = position - position % kTenSeconds;
        for (;;) {
            if (position > next5_ && segments_in_hour_ < kSegmentsPerHour) {
                close_segment(true);
                next5_ += kFiveMinutes;
            } else if (p10 >= nextH_) {
                // An hour without beats closes with empty lists: a row of zeros.
                close_hour();
                nextH_ += kHour;
            } else {
                break;
            }
        }
    }

    void close_segment(bool into_hour) {
        std::uint64_t sum = 0;
        for (auto v : segment_) sum += v;
        const auto mean = segment_.empty() ? 0u : static_cast<std::uint32_t>(sum / segment_.size());
        const double deviation = histogram_deviation_ms(segment_);
        if (into_hour) {
            segment_means_.push_back(mean);
            segment_deviations_.push_back(deviation);
            ++segments_in_hour_;
        }
        out_.five_minute.push_back(static_cast<float>(deviation));
        segment_.clear();
        ++segment_index_;
    }

    void close_hour() {
        HourRow row;
        row.from_minute = row_from_;
        row.to_minute = (row_from_ / 60 + 1) % 24 * 60;
        auto& v = row.values;
        v[kTotal] = static_cast<float>(total_);
        v[kNormal] = static_cast<float>(normal_);
        v[kSdnn] = static_cast<float>(histogram_deviation_ms(nn_));
        v[kSdann] = static_cast<float>(histogram_deviation_ms(segment_means_));
        double dev_sum = 0;
        for (double d : segment_deviations_) dev_sum += d;
        v[kSdnni] = segment_deviations_.empty()
                        ? 0.0f
                        : static_cast<float>(dev_sum / static_cast<double>(segment_deviations_.size()));
        if (!nn_.empty() && !diffs_.empty()) {
            double squares = 0;
            std::size_t above = 0;
            for (auto d : diffs_) {
                squares += double(d) * d;
                if (d >= kPnn50Difference) ++above;
            }
            const double n = static_cast<double>(nn_.size());
            v[kRmssd] = static_cast<float>(std::sqrt(squares / n) * 5.0);
            v[kPnn50] = static_cast<float>(double(above) * 100.0 / n);
        }
        out_.hours.push_back(row);
        row_from_ = row.to_minute;
        total_ = normal_ = 0;
        nn_.clear();
        diffs_.clear();
        segment_means_.clear();
        segment_deviations_.clear();
        segments_in_hour_ = 0;
    }

    HrvResult& out_;
    std::uint32_t next5_ = 0, nextH_ = 0;
    int row_from_ = 0;
    long total_ = 0, normal_ = 0;
    std::vector<std::uint32_t> nn_, diffs_, segment_, segment_means_;
    std::vector<double> segment_deviations_;
    int segments_in_hour_ = 0;
    long segment_index_ = 0, prev_segment_ = -1;
    // The previous normal beat of the run and its used interval.
    std::uint32_t prev_pos_ = 0, prev_interval_ = 0;
    bool has_prev_pos_ = false, has_prev_interval_ = false;
};

} // namespace

double histogram_deviation_ms(std::span<const std::uint32_t> intervals) {
    std::array<std::uint32_t, kHistogramBins> bins{};
    std::uint64_t counted = 0, weighted = 0;
    for (auto v : intervals) {
        if (v < kShortestInterval || v - kShortestInterval >= kHistogramBins) continue;
        ++bins[v - kShortestInterval];
        ++counted;
        weighted += v - kShortestInterval;
    }
    if (counted == 0) return 0.0;
    const std::int64_t mean = static_cast<std::int64_t>(weighted / counted);
    std::uint64_t spread = 0;
    for (int i = 0; i < kHistogramBins; ++i)
        if (bins[i]) spread += static_cast<std::uint64_t>(std::llabs(mean - i)) * bins[i];
    return static_cast<double>(spread) / static_cast<double>(counted) * 5.0;
}

HrvResult compute_hours(std::span<const std::uint32_t> beats, ClockTime start, ClockTime stop) {
    HrvResult out;
    HourAccumulator hours(start, out);
    for (std::uint32_t word : beats) {
        const std::uint32_t position = word & 0x1FFFFFFu;
        const unsigned cls = (word >> 25) & 3u;
        const unsigned code = word >> 27;
        if (code == 31) ++out.counts.code31;
        else if (cls == 0) ++out.counts.normal;
        else if (cls == 1) ++out.counts.supraventricular;
        else if (cls == 2) ++out.counts.ventricular;
        if (cls == 3 || code == 30 || code == 31 || position == 0) continue;
        hours.beat(position, cls);
    }
    hours.finish();
    if (!out.hours.empty()) out.hours.back().to_minute = stop.hour * 60 + stop.minute;
    return out;
}

Figures summary_row(std::span<const std::uint8_t> s, const std::vector<HourRow>& hours) {
    Figures f{};
    for (const auto& row : hours) {
        f[kTotal] += row.values[kTotal];
        f[kNormal] += row.values[kNormal];
    }
    if (s.size() < 34) return f;
    const double n = rec::detail::get_u24(&s[4]);
    const std::uint32_t above50 = rec::detail::get_u24(&s[11]);
    const std::uint32_t dev_sum = rec::detail::get_u24(&s[14]);
    const std::uint32_t dev_count = rec::detail::get_u16(&s[17]);
    const double squares = double(rec::detail::get_u24(&s[19])) + double(rec::detail::get_u24(&s[22])) * 16777216.0;
    f[kSdnn] = static_cast<float>(rec::detail::get_u16(&s[26]) * 5.0);
    f[kSdann] = static_cast<float>(rec::detail::get_u16(&s[32]) * 5.0);
    f[kSdnni] = dev_count ? static_cast<float>(double(dev_sum) * 5.0 / dev_count) : 0.0f;
    if (n > 0) {
        f[kRmssd] = static_cast<float>(std::sqrt(squares * 25.0 / n));
        f[kPnn50] = static_cast<float>(above50 * 100.0 / n);
    }
    return f;
}

HrvResult compute(std::span<const std::uint8_t> block21, std::span<const std::uint8_t> block13,
                  std::span<const std::uint8_t> block16) {
    std::vector<std::uint32_t> beats(block21.size() / 4);
    for (std::size_t i = 0; i < beats.size(); ++i) beats[i] = rec::detail::get_u32(&block21[4 * i]);
    ClockTime start, stop;
    if (block13.size() >= 12) {
        start = {block13[5] % 24, block13[4] % 60, block13[3] % 60};
        stop = {block13[11] % 24, block13[10] % 60, block13[9] % 60};
    }
    HrvResult result;
    if (!beats.empty()) result = compute_hours(beats, start, stop);
    constexpr std::size_t kSummaryOffset = 4080;
    std::span<const std::uint8_t> summary;
    if (block16.size() >= kSummaryOffset + 34) summary = block16.subspan(kSummaryOffset, 34);
    result.summary = summary_row(summary, result.hours);
    return result;
}

} // namespace hrv
