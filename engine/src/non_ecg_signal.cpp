/*
 * Finds stretches where both channels of 8-bit samples show no ECG. Three kinds of sample count:
 * runs of one value, runs at the rails with short gaps between them filled, and square waves made
 * of kSquareEdges linked edges in a row. label_non_ecg labels one channel over a range in one
 * pass, rescanning the margins each test needs. NonEcgScanner does the same work incrementally:
 * each Channel keeps its samples from base_ on, its closed flat and rail runs and its found edges,
 * and advance labels samples kLookaheadSamples behind the newest one. A sample counts only when
 * both channels label it; nearby labelled samples merge, and short stretches are dropped. Call add
 * as often as needed, then finish, before reading the stretches.
 */
#include "engine/non_ecg_signal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

constexpr double kMinEdgeMv = 0.15;
constexpr int kMinEdgeSteps = 4;
constexpr std::size_t kContextSamples = 600; // kept before the first unlabelled sample

using Edge = NonEcgScanner::Edge;

// Samples at 0-1 or 254-255 count as clipped.
bool is_rail(std::uint8_t v) {
    return v <= 1 || v >= 254;
}

// Range of x[a..a+kEdgePlateauSamples).
int plateau_range(std::span<const std::uint8_t> x, std::size_t a) {
    const auto p = x.subspan(a, kEdgePlateauSamples);
    const auto [lo, hi] = std::minmax_element(p.begin(), p.end());
    return int{*hi} - int{*lo};
}

int plateau_sum(std::span<const std::uint8_t> x, std::size_t a) {
    int s = 0;
    for (std::size_t k = 0; k < kEdgePlateauSamples; ++k) s += x[a + k];
    return s;
}

// A step between a plateau ending at i - 1 and one starting at i + t.
bool step_between_plateaus(std::span<const std::uint8_t> x, std::size_t i, std::size_t t,
                           int min_jump4, int& jump4) {
    // t is the number of samples between the two plateaus, either 0 or 1.
    if (i < kEdgePlateauSamples || i + t + kEdgePlateauSamples > x.size()) return false;
    const std::size_t before = i - kEdgePlateauSamples, after = i + t;
    // Plateau sums are compared rather than single samples, so jump4 is the jump scaled by the
    // plateau length and keeps its sign, positive for a rise.
    jump4 = plateau_sum(x, after) - plateau_sum(x, before);
    const int size4 = std::abs(jump4);
    if (size4 < min_jump4) return false;
    // Each plateau may spread by at most size4 / 24, and at least 1; with size4 = 120 the limit is
    // 5.
    const int tolerance = std::max(1, size4 / (4 * 6));
    if (plateau_range(x, before) > tolerance || plateau_range(x, after) > tolerance) return false;
    if (t == 1) { // the sample in between lies between the plateaus
        const int lo = std::min(x[i - 1], x[i + 1]), hi = std::max(x[i - 1], x[i + 1]);
        if (x[i] < lo || x[i] > hi) return false;
    }
    return true;
}

int step(std::span<const std::uint8_t> x, std::size_t i) {
    return i > 0 && i < x.size() ? std::abs(int{x[i]} - int{x[i - 1]}) : 0;
}

// The edge, if any, at the step from x[i - 1] to x[i]: a one-step edge, or
// the larger step of a two-step one (the earlier on equal steps).
bool edge_at(std::span<const std::uint8_t> x, std::size_t i, int min_jump4, int& jump4) {
    // A one-step edge is tried first; the two two-step forms then report the edge at its larger
    // step.
    if (step_between_plateaus(x, i, 0, min_jump4, jump4)) return true;
    if (step(x, i) >= step(x, i + 1) && step_between_plateaus(x, i, 1, min_jump4, jump4))
        return true;
    // This is a two-step edge whose first step is into x[i - 1]. It is reported at i only if the
    // step into x[i] is strictly larger, so equal steps go to the earlier index.
    return i > 0 && step(x, i - 1) < step(x, i) &&
           step_between_plateaus(x, i - 1, 1, min_jump4, jump4);
}

bool linked(const Edge& a, const Edge& b) {
    // Edges must be in time order, or the unsigned gap wraps above kEdgeMaxGapSamples and the pair
    // is rejected.
    const std::size_t gap = b.at - a.at;
    if (gap < kEdgeMinGapSamples || gap > kEdgeMaxGapSamples) return false;
    if ((a.jump4 > 0) == (b.jump4 > 0)) return false;
    const int sa = std::abs(a.jump4), sb = std::abs(b.jump4);
    // The edges need opposite signs and a later size of 0.7 to 1.4 times the earlier one. Example:
    // 100 and -120 link, but 100 and -150 do not.
    return 10 * sb >= 7 * sa && 10 * sb <= 14 * sa;
}

void fill(std::vector<std::uint8_t>& label, std::size_t a, std::size_t b, std::size_t from,
          std::size_t to) {
    a = std::max(a, from);
    b = std::min(b, to);
    for (std::size_t n = a; n < b; ++n) label[n] = 1;
}

int min_jump4_of(const AnalysisScale& scale) {
    // Example: step_uv 5 gives ceil(30) = 30 steps, so 120. step_uv 50 gives 3 steps, raised to 4,
    // so 16.
    const int min_steps = std::max(kMinEdgeSteps, static_cast<int>(std::ceil(kMinEdgeMv * 1000.0 / scale.step_uv)));
    return 4 * min_steps;
}

// Cheap tests that every edge at i passes (so the full test runs seldom):
// a step of an eighth of the least jump at i or i + 1, and the three steps
// inside the plateau before it no larger than its tolerance can be. That
// tolerance is at most a quarter of the change across the edge (the jump J
// is at most that change plus twice the tolerance, the tolerance at most
// J / 6), and the change is at most the sum of the two steps of the edge.
bool may_be_edge(std::span<const std::uint8_t> x, std::size_t i, int min_jump4) {
    // Near either end only the step test runs; the plateau test needs the samples back to i - 4.
    if (i < 5 || i + 1 >= x.size())
        return 8 * std::max(step(x, i), step(x, i + 1)) >= min_jump4;
    const std::uint8_t* p = x.data() + i;
    const auto d = [p](int k) { return std::abs(int{p[k]} - int{p[k - 1]}); };
    const int s0 = d(0), s1 = d(1);
    if (8 * std::max(s0, s1) < min_jump4) return false;
    const int sm1 = d(-1), sm2 = d(-2), sm3 = d(-3);
    const int lim = std::max(1, (s0 + s1) / 4);
    if (sm1 <= lim && sm2 <= lim && sm3 <= lim) return true; // edge at i, plateau ending at i - 1
    const int lim3 = std::max(1, (sm1 + s0) / 4);            // edge at i, one sample in between
    return sm2 <= lim3 && sm3 <= lim3 && d(-4) <= lim3;
}

// Samples covered by four linked edges in a row, into label[n - offset] for
// n in [from, to); edges in time order.
template <typename Edges>
void label_chains(const Edges& edges, std::size_t from, std::size_t to, std::uint8_t* label) {
    // chain counts the edges in the linked run ending at edges[k], so a square wave is found once
    // that run reaches kSquareEdges edges.
    std::size_t chain = 1; // linked edges ending at edges[k]
    for (std::size_t k = 1; k < edges.size(); ++k) {
        chain = linked(edges[k - 1], edges[k]) ? chain + 1 : 1;
        if (chain < kSquareEdges) continue;
        const Edge& first = edges[k + 1 - kSquareEdges];
        const Edge& second = edges[k + 2 - kSquareEdges];
        // The labelled span starts one edge gap before the first edge, clamped at 0, and ends one
        // gap after the last edge.
        const std::size_t start = first.at - std::min(first.at, second.at - first.at);
        const std::size_t end = edges[k].at + (edges[k].at - edges[k - 1].at);
        for (std::size_t n = std::max(start, from); n < std::min(end, to); ++n) label[n - from] = 1;
    }
}

constexpr std::size_t kSquareReach = kSquareEdges * kEdgeMaxGapSamples;

void label_square(std::span<const std::uint8_t> x, std::size_t from, std::size_t to,
                  const AnalysisScale& scale, std::vector<std::uint8_t>& label) {
    const int min_jump4 = min_jump4_of(scale);
    constexpr std::size_t reach = kSquareReach;
    // Edges are searched kSquareReach beyond both ends, so a chain crossing from or to is still
    // found whole.
    const std::size_t lo = from > reach ? from - reach : 0;
    const std::size_t hi = std::min(x.size(), to + reach);
    std::vector<Edge> edges;
    for (std::size_t i = lo; i < hi; ++i) {
        int jump4 = 0;
        if (may_be_edge(x, i, min_jump4) && edge_at(x, i, min_jump4, jump4)) edges.push_back({i, jump4});
    }
    label_chains(edges, from, to, label.data() + from);
}

void label_flat(std::span<const std::uint8_t> x, std::size_t from, std::size_t to,
                std::vector<std::uint8_t>& label) {
    const std::size_t lo = from > kFlatSamples ? from - kFlatSamples : 0;
    const std::size_t hi = std::min(x.size(), to + kFlatSamples);
    for (std::size_t a = lo; a < hi;) {
        std::size_t b = a + 1;
        while (b < hi && x[b] == x[a]) ++b;
        // Runs are cut at lo and hi, so a run must reach kFlatSamples inside the widened window.
        // fill labels only the part within [from, to).
        if (b - a >= kFlatSamples) fill(label, a, b, from, to);
        a = b;
    }
}

void label_clipped(std::span<const std::uint8_t> x, std::size_t from, std::size_t to,
                   std::vector<std::uint8_t>& label) {
    constexpr std::size_t reach = kRailRunSamples + kRailGapSamples + kRailRunSamples;
    // The scanner labels kLookaheadSamples behind its newest sample. These bounds keep every later
    // sample a label could depend on already scanned by then.
    static_assert(reach + kRailRunSamples <= kLookaheadSamples && kSquareReach + 10 <= kLookaheadSamples);
    const std::size_t lo = from > reach ? from - reach : 0;
    const std::size_t hi = std::min(x.size(), to + reach);
    bool have_run = false;
    std::size_t run_end = 0; // end of the last long rail run
    for (std::size_t a = lo; a < hi;) {
        if (!is_rail(x[a])) {
            ++a;
            continue;
        }
        std::size_t b = a + 1;
        while (b < hi && is_rail(x[b])) ++b;
        if (b - a >= kRailRunSamples) {
            // A long run within kRailGapSamples of the previous long run also fills the gap
            // between them.
            const bool join = have_run && a - run_end <= kRailGapSamples;
            fill(label, join ? run_end : a, b, from, to);
            have_run = true;
            run_end = b;
        }
        a = b;
    }
}

} // namespace

void label_non_ecg(std::span<const std::uint8_t> x, std::size_t from, std::size_t to,
                   const AnalysisScale& scale, std::vector<std::uint8_t>& label) {
    // label is indexed by absolute sample and must hold at least to entries.
    to = std::min(to, x.size());
    if (from >= to) return;
    label_flat(x, from, to, label);
    label_clipped(x, from, to, label);
    label_square(x, from, to, scale, label);
}

NonEcgScanner::NonEcgScanner(const AnalysisScale& scale)
    : ch1_(min_jump4_of(scale)), ch2_(min_jump4_of(scale)) {}

void NonEcgScanner::Channel::add(std::span<const std::uint8_t> samples) {
    if (samples.empty()) return;
    std::size_t n = total();
    // Seeding previous from the first sample of an empty channel keeps that sample from counting
    // as a change.
    int previous = x_.empty() ? samples[0] : x_.back();
    x_.insert(x_.end(), samples.begin(), samples.end());
    // Locals, not members: the pushes would make the compiler reload them.
    std::size_t flat_start = flat_start_;
    bool in_rail = in_rail_;
    for (const std::uint8_t v : samples) {
        // Both branches are rare: the start of a run moves without one.
        const bool change = v != previous;
        // A closed run [flat_start, n) is kept only if it is at least kFlatSamples long. Runs are
        // recorded in order, sorted by end.
        if (change && n - flat_start >= kFlatSamples) flat_.push_back({flat_start, n});
        flat_start = change ? n : flat_start;
        previous = v;
        if (is_rail(v) != in_rail) {
            if (in_rail && n - rail_start_ >= kRailRunSamples) rail_.push_back({rail_start_, n});
            in_rail = !in_rail;
            rail_start_ = n;
        }
        ++n;
    }
    flat_start_ = flat_start;
    in_rail_ = in_rail;
}

void NonEcgScanner::Channel::find_edges(bool at_end) {
    // An edge at i looks at the samples up to i + 4.
    const std::size_t end = at_end ? total() : total() - std::min<std::size_t>(total(), 5);
    const std::span<const std::uint8_t> x(x_);
    const std::size_t base = base_;
    const int min_jump4 = min_jump4_;
    for (std::size_t n = edge_next_; n < end; ++n) {
        int jump4 = 0;
        // Absolute sample numbers minus base_ index into x_, which lacks the samples already
        // forgotten.
        if (may_be_edge(x, n - base, min_jump4) && edge_at(x, n - base, min_jump4, jump4))
            edges_.push_back({n, jump4});
    }
    // edge_next_ ensures each sample is tested for an edge only once across calls.
    edge_next_ = std::max(edge_next_, end);
}

void NonEcgScanner::Channel::label(std::size_t from, std::size_t to, std::uint8_t* out) const {
    const auto put = [&](std::size_t a, std::size_t b) {
        for (std::size_t n = std::max(a, from); n < std::min(b, to); ++n) out[n - from] = 1;
    };
    const std::size_t n_total = total();
    // Runs of one value: the closed ones and the one still open.
    for (auto it = std::lower_bound(flat_.begin(), flat_.end(), from,
                                    [](const SampleStretch& s, std::size_t v) { return s.end <= v; });
         it != flat_.end() && it->first < to; ++it)
        put(it->first, it->end);
    // The run still open counts once it is long enough.
    if (n_total - flat_start_ >= kFlatSamples) put(flat_start_, n_total);
    // Runs at a rail, and the gaps between two of them.
    std::vector<SampleStretch> rails;
    // Rail runs up to kRailGapSamples before from are included, so a gap that starts before from
    // can still be joined.
    for (auto it = std::lower_bound(rail_.begin(), rail_.end(), from - std::min(from, kRailGapSamples),
                                    [](const SampleStretch& s, std::size_t v) { return s.end <= v; });
         it != rail_.end() && it->first < to + kRailGapSamples; ++it)
        rails.push_back(*it);
    if (in_rail_ && n_total - rail_start_ >= kRailRunSamples) rails.push_back({rail_start_, n_total});
    for (std::size_t k = 0; k < rails.size(); ++k) {
        const bool join = k > 0 && rails[k].first - rails[k - 1].end <= kRailGapSamples;
        put(join ? rails[k - 1].end : rails[k].first, rails[k].end);
    }
    // Square waves.
    const auto first = std::lower_bound(edges_.begin(), edges_.end(), from - std::min(from, kSquareReach),
                                        [](const Edge& e, std::size_t v) { return e.at < v; });
    // Edges are taken kSquareReach beyond both ends, as label_square does.
    const auto last = std::lower_bound(first, edges_.end(), to + kSquareReach,
                                       [](const Edge& e, std::size_t v) { return e.at < v; });
    label_chains(std::span<const Edge>(edges_.data() + (first - edges_.begin()),
                                       static_cast<std::size_t>(last - first)),
                 from, to, out);
}

void NonEcgScanner::Channel::forget_before(std::size_t n) {
    if (n <= base_ + kContextSamples) return;
    // kContextSamples before n stay, because edge and plateau tests look back from later samples.
    const std::size_t drop = std::min(n - base_ - kContextSamples, x_.size());
    x_.erase(x_.begin(), x_.begin() + static_cast<std::ptrdiff_t>(drop));
    base_ += drop;
    const auto old_runs = [&](std::vector<SampleStretch>& v) {
        const auto it = std::find_if(v.begin(), v.end(), [&](const SampleStretch& s) {
            // Runs and edges are dropped only once they can no longer reach base_ through a gap
            // join or a square-wave chain.
            return s.end + kRailGapSamples + kRailRunSamples >= base_;
        });
        v.erase(v.begin(), it);
    };
    old_runs(flat_);
    old_runs(rail_);
    const auto it = std::find_if(edges_.begin(), edges_.end(),
                                 [&](const Edge& e) { return e.at + kSquareReach >= base_; });
    edges_.erase(edges_.begin(), it);
}

void NonEcgScanner::add(std::span<const std::uint8_t> ch1, std::span<const std::uint8_t> ch2) {
    ch1_.add(ch1);
    ch2_.add(ch2);
    ch1_.find_edges(false);
    ch2_.find_edges(false);
    const std::size_t total = ch1_.total();
    // Samples are labelled only up to kLookaheadSamples before the end, which the static_assert in
    // label_clipped ties to the reach of each test.
    if (total > kLookaheadSamples) advance(total - kLookaheadSamples, false);
}

void NonEcgScanner::finish() {
    ch1_.find_edges(true);
    ch2_.find_edges(true);
    advance(ch1_.total(), true);
}

void NonEcgScanner::advance(std::size_t to, bool at_end) {
    if (to > labelled_) {
        const std::size_t from = labelled_;
        label1_.assign(to - from, 0);
        label2_.assign(to - from, 0);
        ch1_.label(from, to, label1_.data());
        ch2_.label(from, to, label2_.data());
        for (std::size_t k = 0; k < to - from; ++k) {
            if (!(label1_[k] && label2_[k])) continue;
            const std::size_t n = from + k;
            // Labelled samples less than kJoinGapSamples after the open stretch extend it,
            // bridging unlabelled samples in between.
            if (open_ && n - open_end_ < kJoinGapSamples) {
                open_end_ = n + 1;
                continue;
            }
            // A stretch shorter than kMinStretchSamples is dropped when the next one opens.
            if (open_ && open_end_ - open_first_ >= kMinStretchSamples)
                stretches_.push_back({open_first_, open_end_});
            open_ = true;
            open_first_ = n;
            open_end_ = n + 1;
        }
        labelled_ = to;
    }
    // Once the gap since the open stretch's end reaches kJoinGapSamples, or the input ends, the
    // stretch can no longer grow and is closed.
    if (open_ && (at_end || labelled_ - open_end_ >= kJoinGapSamples)) {
        if (open_end_ - open_first_ >= kMinStretchSamples) stretches_.push_back({open_first_, open_end_});
        open_ = false;
    }
    // Samples before decided_ can no longer change their membership in any stretch.
    decided_ = open_ ? open_first_ : labelled_;
    ch1_.forget_before(labelled_);
    ch2_.forget_before(labelled_);
}

bool NonEcgScanner::inside(std::size_t n) const {
    const auto it = std::upper_bound(stretches_.begin(), stretches_.end(), n,
                                     [](std::size_t v, const SampleStretch& s) { return v < s.first; });
    // Finds the last stretch starting at or before n, then checks whether n lies before its end.
    return it != stretches_.begin() && n < std::prev(it)->end;
}

std::vector<SampleStretch> find_non_ecg_stretches(std::span<const std::uint8_t> ch1,
                                                  std::span<const std::uint8_t> ch2,
                                                  const AnalysisScale& scale) {
    NonEcgScanner scanner(scale);
    scanner.add(ch1, ch2);
    scanner.finish();
    return scanner.stretches();
}

} // namespace engine
