#include "engine/beat_morphology.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// Window for the fiducial search around the detection sample: the energy
// signal crosses its threshold on the steep part of the QRS, up to about
// 80 ms before or after the R peak. The window reaches 160 ms ahead so that
// a detection on a P wave (possible while the threshold sits at its floor)
// lands on the R peak that follows; the two-signal detection of the same
// QRS then replaces it.
constexpr int kPeakSearchBefore = 4;
constexpr int kPeakSearchAfter = 8;
// Baseline: median of three samples 180..140 ms before the detection (PR segment).
constexpr int kBaselineFirst = -9;
// Noise window: the 30 samples of the beat's snippet.
constexpr int kSnippetBefore = 10;
constexpr int kSnippetSamples = 30;
// Clipping levels of the 8-bit signal (mid-scale 128).
constexpr int kClipLow = 50;
constexpr int kClipHigh = 210;
constexpr int kClippedPercentSnippet = 25;
constexpr int kClippedPercentLong = 15;
constexpr int kBothExtremesCount = 3;
// The long window since the previous beat is limited to 5 s. It leaves out
// the two QRS cores at its ends (the previous beat's first 6 samples, this
// beat's 3 before the fiducial): a tall complex reaches the 8-bit range with
// its own peaks, which is no noise, and after a short interval those few
// samples alone made the 15 % (mitdb 215 and 203: ventricular beats marked).
constexpr std::uint32_t kLongWindowMaxSamples = 250;
constexpr int kLongWindowSkipStart = 6;
constexpr int kLongWindowSkipEnd = 3;
// Polarity window.
constexpr int kPolarityBefore = 5;
constexpr int kPolarityAfter = 5;

int median3(int a, int b, int c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

// The samples of one channel around the detection sample as a plain array,
// so that the loops below need no index masking and vectorise: at(k) =
// sample detection + k for k in [-back, kWindowAfter). Read in place from the
// ring unless the window wraps around its end (then copied out). It reaches
// the snippet's end (fiducial + 19) from the latest fiducial (detection + 8),
// and from the earliest one (detection - 4) back over the long window.
constexpr int kWindowAfter = kPeakSearchAfter + kSnippetSamples - kSnippetBefore; // 28
constexpr int kWindowMaxBack = static_cast<int>(kLongWindowMaxSamples) + kPeakSearchBefore;

class ChannelWindow {
  public:
    ChannelWindow(const std::uint8_t* ring, std::uint32_t detection, int back) {
        const std::uint32_t start =
            (detection - static_cast<std::uint32_t>(back)) & kSampleRingMask;
        const std::uint32_t n = static_cast<std::uint32_t>(back + kWindowAfter);
        if (start + n <= kSampleRingSize) {
            at_detection_ = ring + start + back;
            return;
        }
        const std::uint32_t first = kSampleRingSize - start;
        std::memcpy(copy_.data(), ring + start, first);
        std::memcpy(copy_.data() + first, ring, n - first);
        at_detection_ = copy_.data() + back;
    }
    const std::uint8_t* at_detection() const { return at_detection_; }

  private:
    const std::uint8_t* at_detection_ = nullptr;
    std::array<std::uint8_t, kWindowMaxBack + kWindowAfter> copy_;
};

struct ClipCount {
    int low = 0;
    int high = 0;
};

#if defined(__SSE2__)
// Number of lanes set (0xFF) in a byte mask: the sums of the masks' low bits
// over each half.
int count_lanes(__m128i mask) {
    const __m128i sums = _mm_sad_epu8(_mm_and_si128(mask, _mm_set1_epi8(1)), _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
}

// Lanes 16 - n .. 15 set: the last n lanes of a vector (n = 1..16).
__m128i last_lanes(int n) {
    // clang-format off
    alignas(16) static constexpr std::uint8_t kHalves[32] = {
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF};
    // clang-format on
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(kHalves + n));
}
#endif

// Samples below 50 and above 210 among x[0..n-1].
ClipCount count_clipped(const std::uint8_t* x, int n) {
    ClipCount c;
#if defined(__SSE2__)
    if (n >= 16) { // sixteen at a time; the last vector ends at x[n-1] and counts its new lanes
        const __m128i zero = _mm_setzero_si128();
        const __m128i below = _mm_set1_epi8(static_cast<char>(kClipLow - 1));
        const __m128i above = _mm_set1_epi8(static_cast<char>(kClipHigh));
        __m128i low = zero, high = zero; // per-lane counts, at most 16 each
        const auto add = [&](const std::uint8_t* p, __m128i keep) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i is_low = _mm_cmpeq_epi8(_mm_subs_epu8(v, below), zero);
            const __m128i is_high =
                _mm_andnot_si128(_mm_cmpeq_epi8(_mm_subs_epu8(v, above), zero), keep);
            low = _mm_sub_epi8(low, _mm_and_si128(is_low, keep));
            high = _mm_sub_epi8(high, is_high);
        };
        int i = 0;
        for (; i + 16 <= n; i += 16)
            add(x + i, _mm_set1_epi8(-1));
        if (i < n) add(x + n - 16, last_lanes(n - i));
        const auto total = [&](__m128i counts) {
            const __m128i sums = _mm_sad_epu8(counts, zero);
            return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
        };
        c.low = total(low);
        c.high = total(high);
        return c;
    }
#endif
    for (int i = 0; i < n; ++i) {
        c.low += x[i] < kClipLow;
        c.high += x[i] > kClipHigh;
    }
    return c;
}

bool snippet_is_noise(const std::uint8_t* c1, const std::uint8_t* c2) {
    for (const ClipCount& c : {count_clipped(c1 - kSnippetBefore, kSnippetSamples),
                               count_clipped(c2 - kSnippetBefore, kSnippetSamples)}) {
        if ((c.low + c.high) * 100 > kClippedPercentSnippet * kSnippetSamples) return true;
        if (c.low >= kBothExtremesCount && c.high >= kBothExtremesCount) return true;
    }
    return false;
}

// The `length` samples before the fiducial (length <= the windows' back)
// without the QRS cores at both ends.
bool long_window_is_noise(const std::uint8_t* c1, const std::uint8_t* c2, int length) {
    const int inner = length - kLongWindowSkipStart - kLongWindowSkipEnd;
    if (inner <= 0) return false;
    const auto too_many = [&](const ClipCount& c) {
        return (c.low + c.high) * 100 > kClippedPercentLong * inner;
    };
    const int from = kLongWindowSkipStart - length;
    return too_many(count_clipped(c1 + from, inner)) || too_many(count_clipped(c2 + from, inner));
}

// Muscle noise: at 50 Hz it is a trace that turns up and down almost every
// sample with steps near those of the QRS, while P and T waves and baseline
// wander turn at most a few times a second with small steps. A turn is a
// sample whose steps to both neighbours go opposite ways and each reach 15 %
// of the channel's QRS amplitude (at least 3 sample steps, above the jitter of
// a flat trace), counted over the snippet outside the QRS core (fiducial -3 ..
// +5: the core of a wide ventricular beat turns too). A channel with 7 or more
// such turns in the 17 samples left is noise. Fewer turns (6) also
// caught real supraventricular beats in fast runs, where the next QRS falls
// inside the 400 ms after the fiducial.
constexpr int kTurnAmplitudePercent = 15;
constexpr int kTurnStepFloor = 3;
constexpr int kQrsCoreBefore = 3;
constexpr int kQrsCoreAfter = 5;
constexpr int kAmplitudeBefore = 2;
constexpr int kAmplitudeAfter = 3;
constexpr int kNoiseTurns = 7;

// x points at the fiducial sample.
int turns_outside_qrs(const std::uint8_t* x) {
    int lo = 255, hi = 0;
    for (int k = -kAmplitudeBefore; k <= kAmplitudeAfter; ++k) {
        lo = std::min(lo, int{x[k]});
        hi = std::max(hi, int{x[k]});
    }
    const int step = std::max(kTurnStepFloor, (hi - lo) * kTurnAmplitudePercent / 100);
    // k with k + 1 < -3 or k - 1 > 5: -9..-5 and 7..18.
    constexpr int kEarlyFirst = -kSnippetBefore + 1, kEarlyLast = -kQrsCoreBefore - 2;
    constexpr int kLateFirst = kQrsCoreAfter + 2, kLateLast = kSnippetSamples - kSnippetBefore - 2;
#if defined(__SSE2__)
    // Sixteen positions at a time on bytes: the rising and falling parts of
    // each step (saturating differences, one of them 0); a step reaches
    // `step` (at most 38) when `step` less its size saturates at 0, and two
    // steps that both do turn when exactly one of them rises.
    static_assert(kLateLast - kLateFirst < 16 && kEarlyLast - kEarlyFirst < 16, "one vector each");
    const __m128i zero = _mm_setzero_si128();
    const __m128i least = _mm_set1_epi8(static_cast<char>(step));
    const auto turns_from = [&](int from) { // 0xFF in lane j: position from + j turns
        const auto load = [&](int k) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(x + k));
        };
        const __m128i before = load(from - 1), at = load(from), after = load(from + 1);
        const __m128i up1 = _mm_subs_epu8(at, before), down1 = _mm_subs_epu8(before, at);
        const __m128i up2 = _mm_subs_epu8(after, at), down2 = _mm_subs_epu8(at, after);
        const __m128i big1 = _mm_cmpeq_epi8(_mm_subs_epu8(least, _mm_or_si128(up1, down1)), zero);
        const __m128i big2 = _mm_cmpeq_epi8(_mm_subs_epu8(least, _mm_or_si128(up2, down2)), zero);
        const __m128i opposite =
            _mm_xor_si128(_mm_cmpeq_epi8(up1, zero), _mm_cmpeq_epi8(up2, zero));
        return _mm_and_si128(opposite, _mm_and_si128(big1, big2));
    };
    // Lanes 0..4 of the early vector (-9..-5), 4..15 of the late one (7..18).
    const __m128i early =
        _mm_andnot_si128(last_lanes(16 - (kEarlyLast - kEarlyFirst + 1)), turns_from(kEarlyFirst));
    const __m128i late =
        _mm_and_si128(last_lanes(kLateLast - kLateFirst + 1), turns_from(kLateLast - 15));
    return count_lanes(early) + count_lanes(late);
#else
    const auto turn = [&](int k) {
        const int d1 = x[k] - x[k - 1];
        const int d2 = x[k + 1] - x[k];
        return int((d1 > 0) != (d2 > 0)) & int(std::abs(d1) >= step) & int(std::abs(d2) >= step);
    };
    int turns = 0;
    for (int k = kEarlyFirst; k <= kEarlyLast; ++k)
        turns += turn(k);
    for (int k = kLateFirst; k <= kLateLast; ++k)
        turns += turn(k);
    return turns;
#endif
}

// True when the steepest rise of the window comes before its steepest fall.
// x points at the fiducial sample.
bool rises_first(const std::uint8_t* x) {
    int best_rise = 0, best_fall = 0, rise_at = 0, fall_at = 0;
    for (int k = -kPolarityBefore + 1; k <= kPolarityAfter; ++k) { // selects, not branches
        const int step = x[k] - x[k - 1];
        const bool rise = step > best_rise, fall = -step > best_fall;
        rise_at = rise ? k : rise_at;
        best_rise = rise ? step : best_rise;
        fall_at = fall ? k : fall_at;
        best_fall = fall ? -step : best_fall;
    }
    return best_rise > 0 && best_fall > 0 && rise_at < fall_at;
}

} // namespace

BeatInspection inspect_beat(const SampleRingView& r, std::uint32_t index,
                            std::uint32_t since_previous_samples) {
    BeatInspection out;
    // The long window since the previous beat is limited to 5 s.
    const int long_length =
        static_cast<int>(std::min(since_previous_samples, kLongWindowMaxSamples));
    const int back = std::max(kSnippetBefore, long_length) + kPeakSearchBefore;
    const ChannelWindow w1(r.ch1, index, back), w2(r.ch2, index, back);
    const std::uint8_t* x1 = w1.at_detection();
    const std::uint8_t* x2 = w2.at_detection();
    const int base1 = median3(x1[kBaselineFirst], x1[kBaselineFirst + 1], x1[kBaselineFirst + 2]);
    const int base2 = median3(x2[kBaselineFirst], x2[kBaselineFirst + 1], x2[kBaselineFirst + 2]);
    // Deviations from the baselines at detection - 5 .. + 10: the peak search
    // and the parabola's neighbours, in one fixed-length loop.
    constexpr int kFrom = -kPeakSearchBefore - 1;
    std::array<int, 16> deviation;
    for (int j = 0; j < 16; ++j)
        deviation[j] = std::abs(x1[kFrom + j] - base1) + std::abs(x2[kFrom + j] - base2);
    const auto deviation_at = [&](int k) { return deviation[static_cast<std::size_t>(k - kFrom)]; };
    int peak_at = 0, peak = -1;
    for (int k = -kPeakSearchBefore; k <= kPeakSearchAfter; ++k) { // selects, not branches
        const int d = deviation_at(k);
        const bool larger = d > peak;
        peak_at = larger ? k : peak_at;
        peak = larger ? d : peak;
    }
    // Parabola through the peak and its neighbours: the fiducial to a quarter
    // sample. Its vertex lies delta samples after the peak sample, towards the
    // larger neighbour.
    const int ym = deviation_at(peak_at - 1), y0 = peak, yp = deviation_at(peak_at + 1);
    const int curvature = ym - 2 * y0 + yp;
    int quarter = 0;
    if (curvature < 0) {
        const double delta = 0.5 * (ym - yp) / curvature; // -0.5..0.5 samples
        quarter = std::clamp(static_cast<int>(std::lround(4.0 * delta)), -2, 2);
    }
    out.shift_samples = peak_at;
    out.shift_units = peak_at * 4 + quarter;
    const std::uint8_t* c1 = x1 + peak_at;
    const std::uint8_t* c2 = x2 + peak_at;
    out.both_rise_first = rises_first(c1) && rises_first(c2);
    out.steepest_step = steepest_qrs_step(c1) + steepest_qrs_step(c2);
    out.noise = snippet_is_noise(c1, c2) || turns_outside_qrs(c1) >= kNoiseTurns ||
                turns_outside_qrs(c2) >= kNoiseTurns || long_window_is_noise(c1, c2, long_length);
    return out;
}

int steepest_qrs_step(const std::uint8_t* x) {
    int best = 0;
    for (int k = -kAmplitudeBefore; k <= kAmplitudeAfter; ++k) best = std::max(best, std::abs(x[k] - x[k - 1]));
    return best;
}

SteepSteps steep_steps(std::span<const std::uint8_t, kWidthSliceSamples> s) {
    int steepest = 0;
    for (int k = 1; k < kWidthSliceSamples; ++k) steepest = std::max(steepest, std::abs(s[k] - s[k - 1]));
    // Steps of at least 40 % of the steepest one (and of 3 sample steps, above
    // the noise of a flat channel) belong to the QRS; the slower ST drift, the
    // T wave and the flanks of a narrow complex fall below.
    const int floor = std::max(kSteepStepFloor, (kSteepStepPercent * steepest + 99) / 100);
    SteepSteps out;
    for (int k = 1; k < kWidthSliceSamples; ++k) {
        if (std::abs(s[k] - s[k - 1]) < floor) continue;
        if (out.first < 0) out.first = k - 1;
        out.last = k - 1;
    }
    return out;
}

namespace {

constexpr int kMsPerSample = 1000 / 50;

int span_ms(int first_step, int last_step) {
    return first_step < 0 ? 0 : (last_step - first_step + 1) * kMsPerSample;
}

} // namespace

int width_score(std::span<const std::uint8_t, kWidthSliceSamples> s) {
    const SteepSteps q = steep_steps(s);
    return span_ms(q.first, q.last);
}

int joint_width_score(std::span<const std::uint8_t, kWidthSliceSamples> ch1,
                      std::span<const std::uint8_t, kWidthSliceSamples> ch2) {
    const SteepSteps a = steep_steps(ch1), b = steep_steps(ch2);
    if (a.first < 0) return span_ms(b.first, b.last);
    if (b.first < 0) return span_ms(a.first, a.last);
    return span_ms(std::min(a.first, b.first), std::max(a.last, b.last));
}

} // namespace engine
