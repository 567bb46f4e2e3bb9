#include "engine/vf_detector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::size_t kRate = 50;
constexpr std::size_t kWindow = 150;    // 3 s
constexpr std::size_t kWindowLead = 50; // window starts 1 s before its second
constexpr std::size_t kShort = 3, kLong = 25;
constexpr std::size_t kHalfLong = kLong / 2; // y[n] needs x up to n + kHalfLong
constexpr double kCrossingFraction = 0.2;

} // namespace

bool VfFeatures::vf(double max_leakage, double min_mv) const {
    if (amplitude_mv < min_mv || leakage > max_leakage ||
        crossing_share < kVfMinCrossingShare || mean_hz > kVfMaxHz)
        return false;
    return mean_hz >= kVfRegularMinHz || (mean_hz >= kVfMinHz && cycle_cv >= kVfMinCycleCv);
}

namespace {

// Coefficient of variation of the intervals between rising crossings of
// +10 % of the peak after a fall below -10 % (NaN-free: 0 with fewer than
// three intervals).
double cycle_cv(const float* y, std::size_t n, double peak) {
    const double h = 0.1 * peak;
    bool low = false;
    double last = -1, sum = 0, sum2 = 0;
    int count = 0;
    for (std::size_t i = 1; i < n; ++i) {
        if (y[i] < -h) low = true;
        if (low && y[i] > h && y[i - 1] <= h) {
            const double t = double(i) - (y[i] - h) / (y[i] - y[i - 1]);
            if (last >= 0) {
                sum += t - last;
                sum2 += (t - last) * (t - last);
                ++count;
            }
            last = t;
            low = false;
        }
    }
    if (count < 3) return 0;
    const double mean = sum / count;
    return std::sqrt(std::max(0.0, sum2 / count - mean * mean)) / mean;
}

} // namespace

VfScanner::VfScanner(const AnalysisScale& scale, bool keep_features)
    : step_mv_(scale.step_uv / 1000.0), keep_(keep_features) {}

void VfScanner::add_channel(Channel& c, std::span<const std::uint8_t> x) {
    c.x.insert(c.x.end(), x.begin(), x.end());
    const std::size_t have = c.base + c.x.size(); // samples available
    if (have <= kHalfLong) return;
    std::size_t n = c.base + c.y.size();
    const std::size_t to = have - kHalfLong; // y[.., to) now computable
    if (to <= n) return;
    c.y.resize(to - c.base);
    const std::uint8_t* px = c.x.data() - c.base; // px[n] is sample n
    float* py = c.y.data() - c.base;
    // The state in locals: the stores to y must not make the compiler reload it.
    std::size_t in_block = c.in_block;
    for (; n < to && n < kHalfLong; ++n, ++in_block)
        py[n] = 0.0f;
    if (n == to) {
        c.in_block = in_block;
        return;
    }
    int sum_long = c.sum_long;
    if (n == kHalfLong) { // the first: samples 0 .. 23 here, 24 added below
        sum_long = 0;
        for (std::size_t k = 0; k + 1 < kLong; ++k) sum_long += px[k];
    }
    float last = c.last;
    Block acc = c.blocks.back();
    constexpr int kL = kLong, kS = kShort;
    constexpr float kScale = 1.0f / (kS * kL);
    for (; n < to; ++n) {
        sum_long += px[n + kHalfLong]; // sum of samples n - 12 .. n + 12
        if (n > kHalfLong) sum_long -= px[n - kHalfLong - 1];
        const int sum_short = int{px[n - 1]} + px[n] + px[n + 1];
        // mean of 3 less mean of 25, in sample steps
        const float v = static_cast<float>(kL * sum_short - kS * sum_long) * kScale;
        py[n] = v;
        const float a = std::abs(v);
        acc.sum_abs += a;
        acc.sum_diff += std::abs(v - last);
        acc.peak = std::max(acc.peak, a);
        last = v;
        if (++in_block == kRate) {
            c.blocks.back() = acc;
            c.blocks.emplace_back();
            acc = Block{};
            in_block = 0;
        }
    }
    c.blocks.back() = acc;
    c.sum_long = sum_long;
    c.last = last;
    c.in_block = in_block;
}

VfFeatures VfScanner::window(const Channel& c, std::size_t first) const {
    double s1 = 0, s2 = 0, peak = 0;
    for (std::size_t k = first / kRate; k < (first + kWindow) / kRate; ++k) {
        const Block& b = c.blocks[k - c.block_base];
        s1 += b.sum_abs;
        s2 += b.sum_diff;
        peak = std::max<double>(peak, b.peak);
    }
    return judge(c.y.data() + (first - c.base), s1, s2, peak);
}

VfFeatures VfScanner::window_from_samples(const Channel& c, std::size_t first) {
    // y over [first - 1, first + kWindow), as add_channel computes it
    scratch_.assign(kWindow + 1, 0.0f);
    const std::uint8_t* px = c.x.data() - c.base;
    int sum_long = 0;
    bool started = false;
    for (std::size_t k = 0; k <= kWindow; ++k) {
        if (first + k < 1 + kHalfLong) continue; // n = first + k - 1 below 12: 0
        const std::size_t n = first + k - 1;
        if (!started) {
            for (std::size_t j = n - kHalfLong; j <= n + kHalfLong; ++j) sum_long += px[j];
            started = true;
        } else {
            sum_long += int{px[n + kHalfLong]} - int{px[n - kHalfLong - 1]};
        }
        const int sum_short = int{px[n - 1]} + px[n] + px[n + 1];
        constexpr int kL = kLong, kS = kShort;
        scratch_[k] = static_cast<float>(kL * sum_short - kS * sum_long) * (1.0f / (kS * kL));
    }
    double s1 = 0, s2 = 0, peak = 0;
    for (std::size_t k = 1; k <= kWindow; ++k) {
        const double a = std::abs(scratch_[k]);
        s1 += a;
        s2 += std::abs(scratch_[k] - scratch_[k - 1]);
        peak = std::max(peak, a);
    }
    return judge(scratch_.data() + 1, s1, s2, peak);
}

VfFeatures VfScanner::judge(const float* y, double s1, double s2, double peak) const {
    VfFeatures f;
    f.amplitude_mv = peak * step_mv_;
    f.fill = peak > 0 ? s1 / (kWindow * peak) : 0;
    if (s2 <= 0 || peak * step_mv_ < kVfFlatChannelMv) return f;
    const double half = std::numbers::pi * s1 / s2;
    f.mean_hz = kRate / (2.0 * half);
    if (f.mean_hz < kVfMinHz || f.mean_hz > kVfMaxHz) return f;
    const double level = kCrossingFraction * peak;
    // Fewer than s1 / level samples can lie above the level: most windows of
    // QRS complexes are refused here without a look at their samples.
    if (s1 < kVfMinCrossingShare * kWindow * level) return f;
    const auto flevel = static_cast<float>(level);
    int above = 0;
    for (std::size_t i = 0; i < kWindow; ++i)
        above += std::abs(y[i]) > flevel;
    f.crossing_share = double(above) / kWindow;
    if (f.crossing_share < kVfMinCrossingShare) return f;
    const auto whole = static_cast<std::size_t>(half);
    const auto frac = static_cast<float>(half - double(whole));
    float num = 0, den = 0;
    for (std::size_t i = whole + 1; i < kWindow; ++i) {
        const float delayed = (1.0f - frac) * y[i - whole] + frac * y[i - whole - 1];
        num += std::abs(y[i] + delayed);
        den += std::abs(y[i]) + std::abs(delayed);
    }
    f.leakage = den > 0 ? double(num) / den : 1.0;
    // Only a slower wave needs to be irregular.
    if (f.mean_hz < kVfRegularMinHz && f.leakage <= kVfMaxLeakageInEpisode)
        f.cycle_cv = cycle_cv(y, kWindow, peak);
    return f;
}

void VfScanner::add(std::span<const std::uint8_t> ch1, std::span<const std::uint8_t> ch2) {
    add_channel(ch_[0], ch1);
    // Channel 2 is filtered only for the windows that need it (rarely).
    ch_[1].x.insert(ch_[1].x.end(), ch2.begin(), ch2.end());
    total_ += ch1.size();
    const std::size_t filtered = ch_[0].base + ch_[0].y.size();
    while (next_second_ * kRate + kWindow - kWindowLead <= filtered) {
        const std::size_t centre = next_second_ * kRate;
        if (centre < kWindowLead) {
            second_done(false);
            ++next_second_;
            continue;
        }
        const std::size_t first = centre - kWindowLead;
        // One channel finds VF, the other agrees or is flat. Channel 2 is
        // looked at only when its answer matters.
        const double limit = run_open_ ? kVfMaxLeakageInEpisode : kVfMaxLeakage;
        const VfFeatures a = window(ch_[0], first);
        const bool flat_a = a.amplitude_mv < kVfFlatChannelMv;
        const bool agrees_a = flat_a || a.vf(limit, kVfFlatChannelMv);
        const VfFeatures b = keep_ || agrees_a ? window_from_samples(ch_[1], first) : VfFeatures{};
        const bool agrees_b = b.amplitude_mv < kVfFlatChannelMv || b.vf(limit, kVfFlatChannelMv);
        if (keep_) {
            features_[0].push_back(a);
            features_[1].push_back(b);
        }
        second_done((a.vf(limit) && agrees_b) || (b.vf(limit) && agrees_a));
        ++next_second_;
    }
    if (next_second_ * kRate > kWindowLead + kRate) forget(next_second_ * kRate - kWindowLead - kRate);
}

void VfScanner::forget(std::size_t before) {
    for (Channel& c : ch_) {
        if (before <= c.base + kLong) continue;
        const std::size_t drop = (before - kLong - c.base) / kRate * kRate;
        if (drop < 4096) continue; // drop in large pieces
        if (!c.y.empty()) {
            c.y.erase(c.y.begin(), c.y.begin() + static_cast<std::ptrdiff_t>(drop));
            c.blocks.erase(c.blocks.begin(), c.blocks.begin() + static_cast<std::ptrdiff_t>(drop / kRate));
            c.block_base += drop / kRate;
        }
        c.x.erase(c.x.begin(), c.x.begin() + static_cast<std::ptrdiff_t>(drop));
        c.base += drop;
    }
}

void VfScanner::second_done(bool vf) {
    const std::size_t s = next_second_;
    if (vf) {
        if (run_open_ && s - run_last_ <= kVfMaxGapSeconds + 1) {
            run_last_ = s;
        } else {
            close_run();
            run_open_ = true;
            run_first_ = run_last_ = s;
        }
    } else if (run_open_ && s - run_last_ > kVfMaxGapSeconds) {
        close_run();
    }
}

void VfScanner::close_run() {
    if (run_open_ && run_last_ + 1 - run_first_ >= kVfMinEpisodeSeconds)
        stretches_.push_back({run_first_ * kRate, std::min(total_, (run_last_ + 1) * kRate)});
    run_open_ = false;
}

void VfScanner::finish() {
    close_run();
    finished_ = true;
}

std::size_t VfScanner::decided() const {
    if (finished_) return static_cast<std::size_t>(-1);
    return (run_open_ ? run_first_ : next_second_) * kRate;
}

bool VfScanner::inside(std::size_t n) {
    while (asked_ < stretches_.size() && stretches_[asked_].end <= n)
        ++asked_;
    return asked_ < stretches_.size() && n >= stretches_[asked_].first;
}

std::vector<SampleStretch> find_vf_stretches(std::span<const std::uint8_t> ch1,
                                             std::span<const std::uint8_t> ch2,
                                             const AnalysisScale& scale) {
    VfScanner scanner(scale);
    scanner.add(ch1, ch2);
    scanner.finish();
    return scanner.stretches();
}

std::vector<SampleStretch> find_vf_episodes(SegmentSource& source, int scale_code,
                                            std::span<const SampleStretch> within) {
    std::vector<SampleStretch> out;
    const std::size_t segments = source.segment_count();
    std::array<std::uint8_t, kSamplesPerSegment> ch1, ch2;
    for (std::size_t w = 0; w < within.size();) {
        // One scan over the stretches whose margins touch.
        const std::size_t first_segment = within[w].first / kSamplesPerSegment;
        std::size_t end_segment = within[w].end / kSamplesPerSegment + 2;
        for (++w; w < within.size() && within[w].first / kSamplesPerSegment <= end_segment; ++w)
            end_segment = std::max(end_segment, within[w].end / kSamplesPerSegment + 2);
        const std::size_t from = first_segment > 0 ? first_segment - 1 : 0;
        end_segment = std::min(end_segment, segments);
        VfScanner scanner(analysis_scale(scale_code));
        ch1.fill(128);
        ch2.fill(128);
        for (std::size_t k = from; k < end_segment; ++k) {
            source.read(k, ch1, ch2);
            scanner.add(ch1, ch2);
        }
        scanner.finish();
        for (SampleStretch s : scanner.stretches()) {
            s.first += from * kSamplesPerSegment;
            s.end += from * kSamplesPerSegment;
            const bool overlaps = std::any_of(within.begin(), within.end(), [&](const SampleStretch& b) {
                return s.first < b.end && b.first < s.end;
            });
            if (overlaps && (out.empty() || out.back().end <= s.first)) out.push_back(s);
        }
    }
    return out;
}

} // namespace engine
