#include "engine/fuzzy_classifier.h"

#include "engine/analysis_scale.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

using MF = MembershipFunction;

std::array<LinguisticVariable, 6> make_variables() {
    return {
        // V1 amplitude in uV
        LinguisticVariable{MF{{1000, 0.5f}, {1300, 0}, {1700, 0}},
                           MF{{1000, 0}, {1400, 0.5f}, {1700, 0}},
                           MF{{1000, 0}, {1400, 0.6f}, {1700, 0.6f}, {2000, 0}},
                           MF{{1000, 0}, {1400, 0.4f}, {1700, 0.5f}, {2000, 0.9f}, {3000, 0.2f},
                              {4000, 0.2f}, {5000, 0.9f}}},
        // V2 rise/fall ratio
        LinguisticVariable{MF{{1, 0.5f}, {1.5f, 0}, {2, 0}},
                           MF{{1, 0}, {1.5f, 0.6f}, {2, 0.5f}, {2.5f, 0.5f}},
                           MF{{1, 0}, {1.5f, 0.5f}, {2, 0.6f}, {2.5f, 0.6f}},
                           MF{{1, 0}, {1.5f, 0}, {2, 0.5f}, {2.5f, 0.7f}}},
        // V3 number of large swings
        LinguisticVariable{MF{{1, 0.5f}, {3, 0.5f}, {4, 0}},
                           MF{{1, 0}, {3, 0}, {4, 0.5f}, {5, 0}, {7, 0}},
                           MF{{1, 0}, {3, 0}, {4, 0.5f}, {5, 0.5f}, {7, 0}},
                           MF{{1, 0}, {3, 0}, {4, 0.1f}, {5, 0.6f}, {7, 0.9f}}},
        // V4 steepest slope in uV/ms
        LinguisticVariable{MF{{0, 0.5f}, {30, 0.5f}, {40, 0}},
                           MF{{0, 0}, {30, 0}, {40, 0.5f}, {50, 0.4f}, {70, 0}},
                           MF{{0, 0}, {30, 0}, {40, 0.5f}, {50, 0.2f}, {70, 0}},
                           MF{{0, 0}, {30, 0}, {40, 0.3f}, {50, 0.5f}, {60, 0.5f}, {70, 0.9f}}},
        // V5 total variation in uV/ms
        LinguisticVariable{MF{{0, 0.5f}, {150, 0}, {200, 0}},
                           MF{{0, 0}, {90, 0}, {150, 0.5f}, {200, 0}, {250, 0}, {370, 0}},
                           MF{{0, 0}, {90, 0}, {150, 0.4f}, {200, 0.6f}, {250, 0.3f}, {370, 0}},
                           MF{{0, 0}, {90, 0}, {150, 0.3f}, {200, 0.5f}, {250, 0.7f}, {370, 0.9f}}},
        // V6 smoothness ratio
        LinguisticVariable{MF{{0, 0.6f}, {1, 0.5f}, {1.6f, 0}},
                           MF{{0, 0.5f}, {1, 0.6f}, {1.6f, 0}},
                           MF{{0, 0}, {1, 0.5f}, {1.7f, 0.3f}},
                           MF{{0, 0}, {1, 0}, {1.2f, 0.2f}, {1.6f, 0.3f}, {1.7f, 0.9f}}},
    };
}

// Largest swing between successive turning points of s[first..last], and the
// number of swings larger than threshold. Turning points are where the walk
// changes direction; equal neighbours keep the current direction.
struct Swings {
    int largest = 0;
    int count_above = 0;
};

// Written with selects instead of branches: where the walk turns depends on
// the data and would be mispredicted.
Swings walk_swings(std::span<const std::uint8_t, 30> s, int first, int last, int threshold) {
    Swings out;
    int extreme = s[first]; // the last turning point
    int current = s[first]; // the running extreme in the current direction
    int direction = 0;      // +1 rising, -1 falling, 0 not yet known
    for (int i = first + 1; i <= last; ++i) {
        const int x = s[i];
        const int step = int(x > current) - int(x < current);
        // A step against the known direction closes the swing at `current`.
        const bool turns = (step != 0) & (direction != 0) & (step != direction);
        const int swing = std::abs(current - extreme);
        out.largest = turns ? std::max(out.largest, swing) : out.largest;
        out.count_above += int(turns) & int(swing > threshold);
        extreme = turns ? current : extreme;
        direction = step != 0 ? step : direction;
        current = step != 0 ? x : current;
    }
    if (direction != 0) { // the swing still open
        const int swing = std::abs(current - extreme);
        out.largest = std::max(out.largest, swing);
        out.count_above += swing > threshold;
    }
    return out;
}

} // namespace

MembershipFunction::MembershipFunction(std::initializer_list<std::pair<float, float>> points)
    : points_(points) {}

float MembershipFunction::operator()(float x) const {
    if (points_.empty()) return 0;
    if (points_.size() < 2 || x <= points_.front().first) return points_.front().second;
    if (x >= points_.back().first) return points_.back().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto [x1, y1] = points_[i];
        if (x > x1) continue;
        const auto [x0, y0] = points_[i - 1];
        return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return points_.back().second;
}

LinguisticVariable::LinguisticVariable(MembershipFunction t0, MembershipFunction t1,
                                       MembershipFunction t2, MembershipFunction t3)
    : terms_{std::move(t0), std::move(t1), std::move(t2), std::move(t3)} {}

FuzzyVector LinguisticVariable::operator()(float x) const {
    return {terms_[0](x), terms_[1](x), terms_[2](x), terms_[3](x)};
}

SnippetFeatures snippet_features(std::span<const std::uint8_t, 30> s, int scale_code) {
    const AnalysisScale scale = analysis_scale(scale_code);
    SnippetFeatures f;
    int lo = 255, hi = 0; // plain loops without branches on the data: they vectorise
    for (int i = 0; i < 21; ++i) {
        lo = std::min(lo, int{s[i]});
        hi = std::max(hi, int{s[i]});
    }
    f.amplitude_uv = static_cast<float>((hi - lo) * scale.step_uv);

    int rises = 0, falls = 0;
    for (int i = 1; i <= 19; ++i) {
        const int d = s[i] - s[i - 1];
        rises += std::max(d, 0);
        falls += std::max(-d, 0);
    }
    const int larger = std::max(rises, falls), smaller = std::min(rises, falls);
    f.rise_fall_ratio = smaller == 0 ? float(larger) : float(larger) / float(smaller);

    const int widest = walk_swings(s, 4, 16, 255).largest;
    const int threshold = std::max(7, widest * 4 / 10);
    f.large_swings = static_cast<float>(walk_swings(s, 0, 24, threshold).count_above);

    int steepest = 0, variation = 0;
    for (int i = 1; i <= 29; ++i) {
        const int d = std::abs(s[i] - s[i - 1]);
        steepest = std::max(steepest, d);
        variation += d;
    }
    f.steepest_slope = static_cast<float>(steepest * scale.slope_uv_per_ms);
    f.total_variation = static_cast<float>(variation * scale.slope_uv_per_ms);

    int curvature = 0;
    for (int i = 3; i <= 29; i += 2) curvature += std::abs(s[i] - s[i - 2] - s[i - 3] + s[i - 1]);
    curvature /= 2;
    // A snippet without curvature (a straight line) has no ratio: it is taken
    // as the variation itself, as F2 does for a missing denominator.
    f.smoothness_ratio = curvature == 0 ? float(variation) : float(variation) / float(curvature);
    return f;
}

FuzzyClassifier::FuzzyClassifier(int scale_code)
    : scale_code_(scale_code), variables_(make_variables()) {}

FuzzyVector FuzzyClassifier::rule_output(const SnippetFeatures& f) const {
    const float x[5] = {f.amplitude_uv, f.rise_fall_ratio, f.large_swings, f.steepest_slope,
                        f.total_variation};
    FuzzyVector r{0, 0, 0, 0};
    for (int j = 0; j < 5; ++j) {
        const FuzzyVector v = variables_[j](x[j]);
        for (int t = 0; t < kFuzzyTerms; ++t) r[t] = std::max(r[t], v[t]);
    }
    const FuzzyVector v6 = variables_[5](f.smoothness_ratio);
    for (int t = 0; t < kFuzzyTerms; ++t) r[t] = std::min(r[t], v6[t]);
    return r;
}

float FuzzyClassifier::classify(const SnippetFeatures& f) const {
    const FuzzyVector r = rule_output(f);
    float weighted = 0, total = 0;
    for (int t = 0; t < kFuzzyTerms; ++t) {
        weighted += t * r[t];
        total += r[t];
    }
    // No term applies at all: no evidence of abnormality.
    return total > 0 ? weighted / total : 0.0f;
}

float FuzzyClassifier::classify(std::span<const std::uint8_t, 30> snippet) const {
    return classify(snippet_features(snippet, scale_code_));
}

} // namespace engine
