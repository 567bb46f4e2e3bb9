/*
 * Moves each normal beat from its stored 200-Hz position to the lag where a mean-removed
 * two-channel window best correlates with a running template of earlier accepted beats.
 * refined_positions_ms walks the beats in order. The first usable beat seeds the template, and
 * each later beat that matches well is folded into it. Once the template holds enough beats, the
 * beat gets a sub-sample aligned position. A second pass adds the mean stored-minus-aligned offset
 * to the aligned positions, and every other beat keeps its stored position.
 */
#include "beat_refinement.h"

#include <common/recording_layout.h>
#include <common/recording_records.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace hrv {
namespace {

constexpr int kHalf = kTemplateHalfSamples;
constexpr int kLength = 2 * kHalf + 1;
constexpr double kMsPerSample = 20.0;
constexpr double kMsPerUnit = 5.0;
constexpr int kUnitsPerSample = 4;

using Snippet = std::array<double, 2 * kLength>; // channel 1, then channel 2

struct Template {
    Snippet shape{};
    int taken = 0; // beats averaged in (up to kTemplateWeight)
    double offset_sum = 0; // stored minus aligned position, ms
    long aligned = 0;
};

// Samples centre-kHalf .. centre+kHalf of both channels, each less its mean.
Snippet snippet_at(const TwoChannels& ecg, long centre) {
    // The caller keeps centre ± kHalf inside both channels. Removing each channel's mean makes the
    // dot product follow shape rather than baseline level.
    Snippet s;
    for (int ch = 0; ch < 2; ++ch) {
        const std::span<const std::uint8_t> x = ch == 0 ? ecg.ch1 : ecg.ch2;
        double mean = 0;
        for (int j = 0; j < kLength; ++j) mean += x[static_cast<std::size_t>(centre - kHalf + j)];
        mean /= kLength;
        for (int j = 0; j < kLength; ++j)
            s[static_cast<std::size_t>(ch * kLength + j)] = x[static_cast<std::size_t>(centre - kHalf + j)] - mean;
    }
    return s;
}

double dot(const Snippet& a, const Snippet& b) {
    double sum = 0;
    for (std::size_t j = 0; j < a.size(); ++j) sum += a[j] * b[j];
    return sum;
}

void take_in(Template& t, const Snippet& s) {
    // Below kTemplateWeight the weight is 1/taken, so the shape is the plain mean of the beats so
    // far; from the 64th beat on, each beat moves it by 1/64.
    if (t.taken < kTemplateWeight) ++t.taken;
    const double w = 1.0 / t.taken;
    for (std::size_t j = 0; j < s.size(); ++j) t.shape[j] += (s[j] - t.shape[j]) * w;
}

} // namespace

std::vector<std::uint32_t> refined_positions_ms(std::span<const std::uint32_t> beats, TwoChannels ecg) {
    std::vector<std::uint32_t> out(beats.size());
    std::vector<double> aligned(beats.size(), -1.0); // ms; -1: stored position
    Template t;
    const long samples = static_cast<long>(std::min(ecg.ch1.size(), ecg.ch2.size()));
    const long margin = kSearchSamples + kHalf + 1;
    for (std::size_t i = 0; i < beats.size(); ++i) {
        const rec::BeatWord beat{beats[i]};
        const std::uint32_t units = beat.position_200hz();
        out[i] = static_cast<std::uint32_t>(units * kMsPerUnit);
        if (beat.beat_class() != rec::BeatClass::Normal || beat.class_code() >= 120) continue;
        // Rounds to the nearest 50-Hz sample: units 1001 give (1001 + 2) / 4 = sample 250, at 5000
        // ms against 5005 ms stored.
        const long centre = static_cast<long>((units + kUnitsPerSample / 2) / kUnitsPerSample);
        // A margin of 5 + 5 + 1 samples keeps every window, at every searched lag, inside both
        // channels.
        if (centre < margin || centre + margin >= samples) continue;
        const auto segment = static_cast<std::size_t>(centre) / rec::kSamplesPerChannel;
        if (!ecg.segment_ok.empty() && (segment >= ecg.segment_ok.size() || !ecg.segment_ok[segment])) continue;
        if (t.taken == 0) { // the first beat seeds the template: its place is the template's
            take_in(t, snippet_at(ecg, centre));
            continue;
        }
        std::array<double, 2 * kSearchSamples + 1> match{};
        std::array<Snippet, 2 * kSearchSamples + 1> at{};
        int best = 0;
        for (int k = -kSearchSamples; k <= kSearchSamples; ++k) {
            const auto slot = static_cast<std::size_t>(k + kSearchSamples);
            at[slot] = snippet_at(ecg, centre + k);
            match[slot] = dot(t.shape, at[slot]);
            if (match[slot] > match[static_cast<std::size_t>(best + kSearchSamples)]) best = k;
        }
        const auto b = static_cast<std::size_t>(best + kSearchSamples);
        const double energy = std::sqrt(dot(t.shape, t.shape) * dot(at[b], at[b]));
        // An edge lag has no neighbour for the parabola; match[b] / energy is the correlation
        // coefficient of template and window.
        if (best == -kSearchSamples || best == kSearchSamples || match[b] <= 0 ||
            match[b] < kLeastLikeness * energy)
            continue;
        // The next beats are aligned into the template; only once it holds
        // half its weight do their aligned positions count.
        const bool settled = t.taken >= kTemplateWeight / 2;
        // settled is read before this beat is folded in, so positions count from the beat that
        // finds 32 beats already there.
        take_in(t, at[b]);
        if (!settled) continue;
        const double left = match[b - 1], mid = match[b], right = match[b + 1];
        const double curvature = left - 2 * mid + right;
        // Only a downward parabola gives a vertex: left 8, mid 10, right 6 give curvature -6 and
        // delta 0.5 × 2 / -6 ≈ -0.17 sample, toward the larger neighbour.
        const double delta = curvature < 0 ? std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5) : 0.0;
        aligned[i] = (static_cast<double>(centre + best) + delta) * kMsPerSample;
        t.offset_sum += out[i] - aligned[i];
        ++t.aligned;
    }
    for (std::size_t i = 0; i < beats.size(); ++i) {
        if (aligned[i] < 0) continue;
        // A non-negative aligned[i] is only written together with ++t.aligned, so the divisor is
        // nonzero here.
        const double ms = aligned[i] + t.offset_sum / static_cast<double>(t.aligned);
        out[i] = static_cast<std::uint32_t>(std::max(0.0, std::lround(ms) + 0.0));
    }
    return out;
}

} // namespace hrv
