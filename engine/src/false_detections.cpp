#include "engine/false_detections.h"

#include "engine/beat_word.h"
#include "engine/qrs_detector.h"
#include "engine/running_median.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t kRhythmIntervals = 8;

// The last eight intervals ending at a beat not marked as noise: their median
// and their shortest.
class RecentIntervals {
  public:
    void push(std::uint32_t v) {
        median_.push(v);
        ring_[count_++ % kRhythmIntervals] = v;
    }
    std::size_t size() const { return median_.size(); }
    std::uint32_t median() const { return median_.median(); }
    std::uint32_t shortest() const {
        const std::size_t n = std::min(count_, kRhythmIntervals);
        return *std::min_element(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(n));
    }

  private:
    RunningMedian<std::uint32_t, kRhythmIntervals> median_;
    std::array<std::uint32_t, kRhythmIntervals> ring_{};
    std::size_t count_ = 0;
};

} // namespace

std::size_t drop_false_detections(QrsStageResult& r) {
    const std::size_t n = std::min({r.beat_words.size(), r.class_values.size(), r.ring_indexes.size(),
                                    r.class_bytes.size()});
    const auto pos = [&](std::size_t j) { return std::int64_t{beat_position_units(r.beat_words[j])}; };
    RecentIntervals recent;
    std::vector<bool> drop(n, false);
    std::size_t previous = 0; // the newest beat kept
    for (std::size_t j = 1; j < n; ++j) {
        const bool marked = is_noise_marked(r.beat_words[j]);
        const std::int64_t before = pos(j) - pos(previous);
        if (marked && j + 1 < n && recent.size() >= 4) {
            const std::int64_t after = pos(j + 1) - pos(j);
            drop[j] = double(before + after) < kSplitIntervalShare * recent.median() &&
                      std::max(before, after) < std::int64_t{recent.shortest()};
        }
        if (marked && !drop[j] && recent.size() >= 4) {
            // Closer to an unmarked beat than a beat may follow another: the
            // unmarked one is the beat when it comes before, or when it lies
            // nearer the time the rhythm expects the next beat.
            const std::int64_t close = minimum_rr_units(recent.median());
            const std::int64_t expected = pos(previous) + std::int64_t{recent.median()};
            const bool near_before = !is_noise_marked(r.beat_words[previous]) && before <= close;
            const bool near_after = j + 1 < n && !is_noise_marked(r.beat_words[j + 1]) &&
                                    pos(j + 1) - pos(j) <= close &&
                                    std::llabs(pos(j + 1) - expected) < std::llabs(pos(j) - expected);
            drop[j] = near_before || near_after;
        }
        if (drop[j]) continue;
        if (!marked && before > 0) recent.push(static_cast<std::uint32_t>(before));
        previous = j;
    }
    std::size_t kept = 0;
    for (std::size_t j = 0; j < n; ++j) {
        if (drop[j]) continue;
        r.beat_words[kept] = r.beat_words[j];
        r.class_values[kept] = r.class_values[j];
        r.ring_indexes[kept] = r.ring_indexes[j];
        r.class_bytes[kept] = r.class_bytes[j];
        ++kept;
    }
    const std::size_t dropped = n - kept;
    r.beat_words.resize(r.beat_words.size() - dropped);
    r.class_values.resize(r.class_values.size() - dropped);
    r.ring_indexes.resize(r.ring_indexes.size() - dropped);
    r.class_bytes.resize(r.class_bytes.size() - dropped);
    return dropped;
}

} // namespace engine
