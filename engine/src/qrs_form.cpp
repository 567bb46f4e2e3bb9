#include "engine/qrs_form.h"

#include <algorithm>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// The distance compares 14 positions from 6 samples before the fiducial
// sample, each with the position two samples later: e1^2 + e1 e2 + e2^2.
constexpr int kFirstPosition = 4;
constexpr int kPositions = 14;
constexpr int kSpan = kPositions + 2;

int snippet_baseline(const Snippet& s) {
    int sum = 0;
    for (std::uint8_t x : s)
        sum += x;
    return (sum + kSnippetSamples / 2) / kSnippetSamples;
}

// Sum over the 14 positions of e1^2 + e1 e2 + e2^2 with e2 two positions
// after e1: the squares of positions 0..13 and 2..15 plus the 14 products.
// At most 14 x 3 x 510^2, well inside 32 bits. The differences fit 16 bits,
// which lets the compiler use the 16-bit multiply-add of the vector unit.
int position_sum(const std::int16_t (&e)[kSpan]) {
    int squares = 0, products = 0;
    for (int k = 0; k < kSpan; ++k)
        squares += int{e[k]} * int{e[k]};
    for (int k = 0; k < kPositions; ++k)
        products += int{e[k]} * int{e[k + 2]};
    return 2 * squares - e[0] * e[0] - e[1] * e[1] - e[kSpan - 2] * e[kSpan - 2] -
           e[kSpan - 1] * e[kSpan - 1] + products;
}

#if defined(__SSE2__)
// position_sum of the 16 differences held as two vectors of eight 16-bit
// lanes (positions 0..7 and 8..15), before the horizontal sum: four 32-bit
// lanes whose total is exactly position_sum's value. position_sum =
// sum of w_k e_k^2 (w = 1 for positions 0, 1, 14, 15, else 2) plus the
// products of each position with the one two later; pmaddwd multiplies lane
// pairs and adds neighbours into 32 bits (w_k e_k fits 16 bits: |e| <= 510).
__m128i position_lanes_sse2(__m128i lo, __m128i hi) {
    const __m128i inner_lo = _mm_set_epi16(-1, -1, -1, -1, -1, -1, 0, 0);
    const __m128i inner_hi = _mm_set_epi16(0, 0, -1, -1, -1, -1, -1, -1);
    const __m128i lo_w = _mm_add_epi16(lo, _mm_and_si128(lo, inner_lo));
    const __m128i hi_w = _mm_add_epi16(hi, _mm_and_si128(hi, inner_hi));
    const __m128i squares = _mm_add_epi32(_mm_madd_epi16(lo, lo_w), _mm_madd_epi16(hi, hi_w));
    // Each position with the one two later (8 bytes = 2 lanes further); the
    // last two positions have no partner and meet zeros.
    const __m128i lo2 = _mm_or_si128(_mm_srli_si128(lo, 4), _mm_slli_si128(hi, 12));
    const __m128i hi2 = _mm_srli_si128(hi, 4);
    const __m128i products = _mm_add_epi32(_mm_madd_epi16(lo, lo2), _mm_madd_epi16(hi, hi2));
    return _mm_add_epi32(squares, products);
}

// Samples from+0..from+15 of a snippet as 16-bit lanes.
void load_span(const Snippet& s, int from, __m128i& lo, __m128i& hi) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + from));
    const __m128i zero = _mm_setzero_si128();
    lo = _mm_unpacklo_epi8(bytes, zero);
    hi = _mm_unpackhi_epi8(bytes, zero);
}

__m128i shifted_lanes(__m128i a_lo, __m128i a_hi, const Snippet& b, int shift) {
    __m128i b_lo, b_hi;
    load_span(b, kFirstPosition + shift, b_lo, b_hi);
    return position_lanes_sse2(_mm_sub_epi16(a_lo, b_lo), _mm_sub_epi16(a_hi, b_hi));
}

// The form distance is most of the forms' work: one beat against every
// pending form, three alignments each; their three horizontal sums are
// taken together.
std::int64_t channel_distance(const Snippet& a, int base_a, const Snippet& b, int base_b) {
    static_assert(kFirstPosition + 1 + kSpan <= kSnippetSamples, "aligned span inside the snippet");
    __m128i a_lo, a_hi;
    load_span(a, kFirstPosition, a_lo, a_hi);
    const __m128i delta = _mm_set1_epi16(static_cast<std::int16_t>(base_a - base_b));
    a_lo = _mm_sub_epi16(a_lo, delta);
    a_hi = _mm_sub_epi16(a_hi, delta);
    const __m128i t0 = shifted_lanes(a_lo, a_hi, b, -1);
    const __m128i t1 = shifted_lanes(a_lo, a_hi, b, 0);
    const __m128i t2 = shifted_lanes(a_lo, a_hi, b, 1);
    // [t0 t1 t0 t1] partial sums, then the totals of t0 and t1 in lanes 0 and 1.
    __m128i s01 = _mm_add_epi32(_mm_unpacklo_epi32(t0, t1), _mm_unpackhi_epi32(t0, t1));
    s01 = _mm_add_epi32(s01, _mm_shuffle_epi32(s01, _MM_SHUFFLE(1, 0, 3, 2)));
    __m128i s2 = _mm_add_epi32(t2, _mm_shuffle_epi32(t2, _MM_SHUFFLE(1, 0, 3, 2)));
    s2 = _mm_add_epi32(s2, _mm_shuffle_epi32(s2, _MM_SHUFFLE(2, 3, 0, 1)));
    const int d0 = _mm_cvtsi128_si32(s01);
    const int d1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(s01, _MM_SHUFFLE(1, 1, 1, 1)));
    const int d2 = _mm_cvtsi128_si32(s2);
    return std::min(std::min(d0, d1), d2);
}
#else
std::int64_t channel_distance(const Snippet& a, int base_a, const Snippet& b, int base_b) {
    const int delta = base_a - base_b;
    int best = std::numeric_limits<int>::max();
    for (int shift = -1; shift <= 1; ++shift) {
        std::int16_t e[kSpan];
        for (int k = 0; k < kSpan; ++k)
            e[k] = static_cast<std::int16_t>(a[kFirstPosition + k] - b[kFirstPosition + k + shift] -
                                             delta);
        best = std::min(best, position_sum(e));
    }
    return best;
}
#endif

std::int64_t channel_energy(const Snippet& a, int base) {
    std::int16_t e[kSpan];
    for (int k = 0; k < kSpan; ++k)
        e[k] = static_cast<std::int16_t>(a[kFirstPosition + k] - base);
    return position_sum(e);
}

std::int64_t combine(const QrsForm& f, std::int64_t d1, std::int64_t d2) {
    if (f.type == kFormChannel1) return d1;
    if (f.type == kFormChannel2) return d2;
    if (d1 > d2) std::swap(d1, d2);
    return (d1 + 2 * d2) / 3;
}

// Rounded means: (sum + n/2) / n. The division by n runs as a multiply by
// m = floor(2^46 / n) + 1 and a shift, exact while (sum + n/2) x n < 2^46,
// i.e. for sums below 2^26 and up to 2^20 members (about 100 000 times 255
// and 10 days of beats); beyond that the plain division.
void refresh(const std::array<std::int32_t, kSnippetSamples>& sum, std::uint32_t n, Snippet& rep) {
    const std::uint32_t half = n / 2;
    if (n < (1u << 20)) {
        std::uint32_t largest = 0;
        for (int k = 0; k < kSnippetSamples; ++k)
            largest = std::max(largest, static_cast<std::uint32_t>(sum[k]) + half);
        if (largest < (1u << 26)) {
            const std::uint64_t m = (std::uint64_t{1} << 46) / n + 1;
            for (int k = 0; k < kSnippetSamples; ++k)
                rep[k] = static_cast<std::uint8_t>(
                    (std::uint64_t{static_cast<std::uint32_t>(sum[k]) + half} * m) >> 46);
            return;
        }
    }
    for (int k = 0; k < kSnippetSamples; ++k)
        rep[k] = static_cast<std::uint8_t>((sum[k] + n / 2) / n);
}

} // namespace

QrsForm QrsForm::from_beat(const Snippet& ch1, const Snippet& ch2, FormType type, std::uint32_t id,
                           std::uint64_t beat_count) {
    QrsForm f;
    f.type = type;
    f.id = id;
    f.members = 1;
    f.created_at_beat = beat_count;
    f.rep1 = ch1;
    f.rep2 = ch2;
    for (int k = 0; k < kSnippetSamples; ++k) {
        f.sum1[k] = ch1[k];
        f.sum2[k] = ch2[k];
    }
    f.base1 = snippet_baseline(ch1);
    f.base2 = snippet_baseline(ch2);
    return f;
}

void QrsForm::absorb(const QrsForm& other) {
    for (int k = 0; k < kSnippetSamples; ++k) {
        sum1[k] += other.sum1[k];
        sum2[k] += other.sum2[k];
    }
    members += other.members;
    created_at_beat = std::min(created_at_beat, other.created_at_beat);
    weight = std::max(weight, other.weight);
    refresh(sum1, members, rep1);
    refresh(sum2, members, rep2);
    base1 = snippet_baseline(rep1);
    base2 = snippet_baseline(rep2);
}

int QrsForm::level() const {
    std::uint8_t lo1 = 255, hi1 = 0, lo2 = 255, hi2 = 0;
    for (int k = 0; k < kSnippetSamples; ++k) {
        lo1 = std::min(lo1, rep1[k]);
        hi1 = std::max(hi1, rep1[k]);
        lo2 = std::min(lo2, rep2[k]);
        hi2 = std::max(hi2, rep2[k]);
    }
    return (hi1 - lo1) + (hi2 - lo2);
}

std::int64_t form_distance(const QrsForm& a, const QrsForm& b) {
    if (a.type != b.type) return kUnrelatedFormDistance;
    const bool one = a.type != kFormChannel2, two = a.type != kFormChannel1;
    return combine(a, one ? channel_distance(a.rep1, a.base1, b.rep1, b.base1) : 0,
                   two ? channel_distance(a.rep2, a.base2, b.rep2, b.base2) : 0);
}

std::int64_t form_energy(const QrsForm& f) {
    return combine(f, channel_energy(f.rep1, f.base1), channel_energy(f.rep2, f.base2));
}

void FormIdMap::add_beat(std::uint32_t id) {
    if (id >= parent_.size()) {
        const std::size_t old = parent_.size();
        parent_.resize(id + 1);
        for (std::size_t k = old; k < parent_.size(); ++k)
            parent_[k] = static_cast<std::uint32_t>(k);
    }
}

std::uint32_t FormIdMap::find(std::uint32_t id) {
    std::uint32_t root = id;
    while (parent_[root] != root)
        root = parent_[root];
    while (parent_[id] != root) {
        const std::uint32_t next = parent_[id];
        parent_[id] = root;
        id = next;
    }
    return root;
}

} // namespace engine
