#include "nn_intervals.h"

#include <common/recording_records.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace hrv {
namespace {

constexpr std::uint8_t kFirstMarkCode = 120; // class codes 120..127: noise marks and artefacts

bool is_normal(rec::BeatWord beat) {
    return beat.beat_class() == rec::BeatClass::Normal && beat.class_code() < kFirstMarkCode;
}

struct Candidate {
    std::uint32_t end, length;
    bool joins_previous; // shares its earlier beat with the candidate before it
};

// Rule 4 for candidate i: true when its length is more than
// kMedianSharePercent off the median of its neighbours (itself left out);
// false when it has fewer than kMedianFewest neighbours.
bool off_the_median(const std::vector<Candidate>& c, std::size_t i) {
    std::array<std::uint32_t, 2 * kMedianNeighbours> v;
    std::size_t n = 0;
    const std::size_t from = i >= kMedianNeighbours ? i - kMedianNeighbours : 0;
    const std::size_t to = std::min(c.size(), i + kMedianNeighbours + 1);
    std::uint32_t lowest = UINT32_MAX, highest = 0;
    for (std::size_t k = from; k < to; ++k) {
        if (k == i) continue;
        v[n++] = c[k].length;
        lowest = std::min(lowest, c[k].length);
        highest = std::max(highest, c[k].length);
    }
    if (n < kMedianFewest) return false;
    // Kept when (100 - P) m <= 100 x <= (100 + P) m for the median m; every
    // neighbour within those bounds settles it without the median (most do).
    const long x100 = 100L * c[i].length;
    if ((100L - kMedianSharePercent) * highest <= x100 && x100 <= (100L + kMedianSharePercent) * lowest)
        return false;
    // Twice the median, so that the median of an even count stays exact.
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(v.begin(), mid, v.begin() + static_cast<std::ptrdiff_t>(n));
    const long median2 = n % 2 ? 2L * *mid : long{*mid} + *std::max_element(v.begin(), mid);
    return std::labs(2 * static_cast<long>(c[i].length) - median2) * 100 > median2 * kMedianSharePercent;
}

} // namespace

std::vector<NnInterval> clean_nn_intervals(std::span<const std::uint32_t> beats,
                                           std::span<const std::uint32_t> positions_ms, NnCounts* counts) {
    const bool refined = positions_ms.size() == beats.size();
    NnCounts local;
    NnCounts& tally = counts ? *counts : local;
    tally = {};
    // Rules 1-3: the candidates.
    std::vector<Candidate> candidates;
    candidates.reserve(beats.size());
    bool have_previous = false, previous_normal = false, previous_was_candidate = false;
    std::uint32_t previous_position = 0;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const rec::BeatWord beat{beats[i]};
        if (beat.position_200hz() == 0) continue;
        const std::uint32_t position = refined ? positions_ms[i] : beat.position_200hz() * 5;
        const bool normal = is_normal(beat);
        bool candidate = false;
        if (normal && have_previous && previous_normal && position > previous_position) {
            ++tally.candidates;
            const std::uint32_t length = position - previous_position;
            if (length < kShortestNnMs || length > kLongestNnMs) {
                ++tally.out_of_range;
            } else {
                candidates.push_back({position, length, previous_was_candidate});
                candidate = true;
            }
        }
        previous_was_candidate = candidate;
        have_previous = true;
        previous_normal = normal;
        previous_position = position;
    }
    // Rule 4 and the successive differences.
    std::vector<NnInterval> kept;
    kept.reserve(candidates.size());
    bool previous_kept = false;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Candidate& c = candidates[i];
        if (off_the_median(candidates, i)) {
            ++tally.off_the_median;
            previous_kept = false;
            continue;
        }
        NnInterval nn;
        nn.end = c.end;
        nn.length = c.length;
        nn.follows_kept = c.joins_previous && previous_kept;
        if (nn.follows_kept)
            nn.difference = static_cast<std::int32_t>(c.length) - static_cast<std::int32_t>(kept.back().length);
        kept.push_back(nn);
        previous_kept = true;
    }
    return kept;
}

} // namespace hrv
