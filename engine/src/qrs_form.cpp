#include "engine/qrs_form.h"

#include <algorithm>
#include <bit>
#include <cstring>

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

// The channel distance of snippets a and b at alignment s = -1, 0, 1 is
// position_sum(e) (below) with e_k = A_k - B_(k+s), A_k = a[4+k] - base_a and
// B_j = b[4+j] - base_b. Expanded, it is
//   position_sum(A) + position_sum(B from s) - sum_k C_k B_(k+s),
//   C_k = 2 w_k A_k + A_(k-2) + A_(k+2)   (A outside 0..15 left out,
//   w_k = 1 at positions 0, 1, 14, 15, else 2),
// where the first two sums belong to one form each (DistanceTerms::shifted,
// A's own sum being its alignment 0) and only the 16-term product of C with
// B's window is left per pair: exact in 32 bits (|C| <= 1530, |B| <= 255).
constexpr int kWindow = kSpan + 2; // B_-1 .. B_16
static_assert(kFirstPosition - 1 + kWindow <= kSnippetSamples, "window inside the snippet");

// position_sum(e): sum over the 14 positions of e1^2 + e1 e2 + e2^2 with e2
// two positions after e1, i.e. the squares of positions 0..13 and 2..15 plus
// the 14 products: sum of w_k e_k^2 plus e_k e_(k+2). At most 14 x 3 x 510^2,
// well inside 32 bits; w_k e_k fits 16 bits, which lets the vector unit's
// 16-bit multiply-add do the products.
#if defined(__SSE2__)
// position_sum of the 16 values held as two vectors of eight 16-bit lanes
// (positions 0..7 and 8..15), before the horizontal sum: four 32-bit lanes
// whose total is position_sum's value. pmaddwd multiplies lane pairs and adds
// neighbours into 32 bits (w_k e_k fits 16 bits).
__m128i position_lanes(__m128i lo, __m128i hi) {
    const __m128i inner_lo = _mm_set_epi16(-1, -1, -1, -1, -1, -1, 0, 0);
    const __m128i inner_hi = _mm_set_epi16(0, 0, -1, -1, -1, -1, -1, -1);
    const __m128i lo_w = _mm_add_epi16(lo, _mm_and_si128(lo, inner_lo));
    const __m128i hi_w = _mm_add_epi16(hi, _mm_and_si128(hi, inner_hi));
    const __m128i squares = _mm_add_epi32(_mm_madd_epi16(lo, lo_w), _mm_madd_epi16(hi, hi_w));
    // Each position with the one two later (4 bytes further); the last two
    // positions have no partner and meet zeros.
    const __m128i lo2 = _mm_or_si128(_mm_srli_si128(lo, 4), _mm_slli_si128(hi, 12));
    const __m128i hi2 = _mm_srli_si128(hi, 4);
    const __m128i products = _mm_add_epi32(_mm_madd_epi16(lo, lo2), _mm_madd_epi16(hi, hi2));
    return _mm_add_epi32(squares, products);
}

// The totals of the lanes of x0, x1, x2 in lanes 0, 1, 2 (lane 3: x2's again).
__m128i totals3(__m128i x0, __m128i x1, __m128i x2) {
    const __m128i t01 = _mm_add_epi32(_mm_unpacklo_epi32(x0, x1), _mm_unpackhi_epi32(x0, x1));
    const __m128i t22 = _mm_add_epi32(_mm_unpacklo_epi32(x2, x2), _mm_unpackhi_epi32(x2, x2));
    return _mm_add_epi32(_mm_unpacklo_epi64(t01, t22), _mm_unpackhi_epi64(t01, t22));
}

__m128i load16(const std::int16_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

struct Lanes16 {
    __m128i lo, hi; // lanes 0..7 and 8..15
};

// The window from position `o` (0..2) as two vectors of eight lanes, from the
// three vectors that hold it (lanes 0..7, 8..15, 16..17): byte shifts in
// registers, since reading the window back right after storing it would stall
// on the stores.
template <int o> Lanes16 window_from(__m128i w0, __m128i w1, __m128i w2) {
    if constexpr (o == 0) {
        return {w0, w1};
    } else {
        return {_mm_or_si128(_mm_srli_si128(w0, 2 * o), _mm_slli_si128(w1, 16 - 2 * o)),
                _mm_or_si128(_mm_srli_si128(w1, 2 * o), _mm_slli_si128(w2, 16 - 2 * o))};
    }
}

void fill_terms(const Snippet& s, int base, QrsForm::DistanceTerms& t) {
    // Snippet samples 3..18 as 16-bit lanes less the baseline, then 19 and 20.
    const __m128i bytes =
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(s.data() + kFirstPosition - 1));
    const __m128i zero = _mm_setzero_si128();
    const __m128i b = _mm_set1_epi16(static_cast<std::int16_t>(base));
    const __m128i w0 = _mm_sub_epi16(_mm_unpacklo_epi8(bytes, zero), b);
    const __m128i w1 = _mm_sub_epi16(_mm_unpackhi_epi8(bytes, zero), b);
    const auto w16 = static_cast<std::int16_t>(s[kFirstPosition + 15] - base);
    const auto w17 = static_cast<std::int16_t>(s[kFirstPosition + 16] - base);
    const __m128i w2 =
        _mm_cvtsi32_si128(static_cast<std::uint16_t>(w16) | static_cast<std::uint16_t>(w17) << 16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t.window.data()), w0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t.window.data() + 8), w1);
    t.window[16] = w16;
    t.window[17] = w17;
    // C from A = window 1..16: 2 w_k A_k + A_(k-2) + A_(k+2).
    const auto [lo, hi] = window_from<1>(w0, w1, w2);
    const __m128i outer_lo = _mm_set_epi16(0, 0, 0, 0, 0, 0, -1, -1);
    const __m128i outer_hi = _mm_set_epi16(-1, -1, 0, 0, 0, 0, 0, 0);
    const __m128i lo4 = _mm_slli_epi16(lo, 2), hi4 = _mm_slli_epi16(hi, 2);
    const __m128i lo_w = _mm_sub_epi16(lo4, _mm_and_si128(_mm_add_epi16(lo, lo), outer_lo));
    const __m128i hi_w = _mm_sub_epi16(hi4, _mm_and_si128(_mm_add_epi16(hi, hi), outer_hi));
    const __m128i lo_before = _mm_slli_si128(lo, 4);
    const __m128i hi_before = _mm_or_si128(_mm_slli_si128(hi, 4), _mm_srli_si128(lo, 12));
    const __m128i lo_after = _mm_or_si128(_mm_srli_si128(lo, 4), _mm_slli_si128(hi, 12));
    const __m128i hi_after = _mm_srli_si128(hi, 4);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t.cross.data()),
                     _mm_add_epi16(lo_w, _mm_add_epi16(lo_before, lo_after)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t.cross.data() + 8),
                     _mm_add_epi16(hi_w, _mm_add_epi16(hi_before, hi_after)));
    const auto lanes = [](Lanes16 w) { return position_lanes(w.lo, w.hi); };
    _mm_storeu_si128(reinterpret_cast<__m128i*>(t.shifted.data()),
                     totals3(lanes(window_from<0>(w0, w1, w2)), position_lanes(lo, hi),
                             lanes(window_from<2>(w0, w1, w2))));
}
#else
// w_k, and the weight of the product of position k with position k + 2.
constexpr std::int16_t kSquareWeight[kSpan] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1};
constexpr std::int16_t kProductWeight[kSpan] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};

// e[16], e[17] are read with weight 0.
int position_sum(const std::int16_t* e) {
    int sum = 0;
    for (int k = 0; k < kSpan; ++k)
        sum += int{static_cast<std::int16_t>(kSquareWeight[k] * e[k])} * int{e[k]} +
               int{static_cast<std::int16_t>(kProductWeight[k] * e[k])} * int{e[k + 2]};
    return sum;
}

void fill_terms(const Snippet& s, int base, QrsForm::DistanceTerms& t) {
    for (int j = 0; j < kWindow; ++j)
        t.window[j] = static_cast<std::int16_t>(s[kFirstPosition - 1 + j] - base);
    std::int16_t a[kSpan + 4] = {}; // A_0 .. A_15 with two zeros either side
    for (int k = 0; k < kSpan; ++k)
        a[k + 2] = t.window[k + 1];
    for (int k = 0; k < kSpan; ++k)
        t.cross[k] = static_cast<std::int16_t>(2 * kSquareWeight[k] * a[k + 2] + a[k] + a[k + 4]);
    for (int o = 0; o < 3; ++o)
        t.shifted[o] = position_sum(t.window.data() + o);
}
#endif

// The form distance is most of the forms' work: one beat against every
// pending form, three alignments each.
#if defined(__SSE2__)
// C times B's window from `from`: four 32-bit partial sums (16-bit products
// added in pairs by the vector unit's multiply-add).
__m128i cross_lanes(const QrsForm::DistanceTerms& a, const QrsForm::DistanceTerms& b, int from) {
    return _mm_add_epi32(
        _mm_madd_epi16(load16(a.cross.data()), load16(b.window.data() + from)),
        _mm_madd_epi16(load16(a.cross.data() + 8), load16(b.window.data() + from + 8)));
}

__m128i load_shifted(const QrsForm::DistanceTerms& t) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(t.shifted.data()));
}

std::int64_t channel_distance(const QrsForm::DistanceTerms& a, const QrsForm::DistanceTerms& b) {
    const __m128i d = _mm_sub_epi32(
        load_shifted(b), totals3(cross_lanes(a, b, 0), cross_lanes(a, b, 1), cross_lanes(a, b, 2)));
    const int d0 = _mm_cvtsi128_si32(d);
    const int d1 = _mm_cvtsi128_si32(_mm_shuffle_epi32(d, _MM_SHUFFLE(1, 1, 1, 1)));
    const int d2 = _mm_cvtsi128_si32(_mm_shuffle_epi32(d, _MM_SHUFFLE(2, 2, 2, 2)));
    return a.shifted[1] + std::min(std::min(d0, d1), d2);
}
#else
int cross_sum(const std::int16_t* __restrict c, const std::int16_t* __restrict b) {
    int sum = 0;
    for (int k = 0; k < kSpan; ++k)
        sum += int{c[k]} * int{b[k]};
    return sum;
}

std::int64_t channel_distance(const QrsForm::DistanceTerms& a, const QrsForm::DistanceTerms& b) {
    const int d0 = b.shifted[0] - cross_sum(a.cross.data(), b.window.data());
    const int d1 = b.shifted[1] - cross_sum(a.cross.data(), b.window.data() + 1);
    const int d2 = b.shifted[2] - cross_sum(a.cross.data(), b.window.data() + 2);
    return a.shifted[1] + std::min(std::min(d0, d1), d2);
}
#endif

std::int64_t combine(const QrsForm& f, std::int64_t d1, std::int64_t d2) {
    if (f.type == kFormChannel1) return d1;
    if (f.type == kFormChannel2) return d2;
    if (d1 > d2) std::swap(d1, d2);
    return (d1 + 2 * d2) / 3;
}

// Rounded means: (sum + n/2) / n. The division by n runs as a multiply by
// m = floor(2^k / n) + 1 and a shift by k = 26 + bit width of n, exact for
// sums below 2^26 (about 250 000 times 255): with p = sum + n/2 < 2^26,
// p m / 2^k exceeds p / n by less than p / 2^k < 2^-(bit width) < 1 / n, which
// never reaches the next integer. m < 2^28 and p m < 2^54: 32-bit operands
// with a 64-bit product, which the vector unit multiplies two at a time.
// Larger sums take the plain division.
void refresh(const std::array<std::int32_t, kSnippetSamples>& sum, std::uint32_t n, Snippet& rep) {
    const std::uint32_t half = n / 2;
    std::uint32_t any = 0;
    for (int k = 0; k < kSnippetSamples; ++k)
        any |= static_cast<std::uint32_t>(sum[k]) + half;
    if (any < (1u << 26)) {
        const int shift = 26 + std::bit_width(n);
        const std::uint64_t m = (std::uint64_t{1} << shift) / n + 1;
        const std::uint32_t m32 = static_cast<std::uint32_t>(m);
        int k = 0;
#if defined(__SSE2__)
        // Four at a time: the even and odd lanes' 64-bit products, shifted,
        // the quotients (< 256) back into four 32-bit lanes; 28 of the 30.
        const __m128i mv = _mm_set1_epi32(static_cast<int>(m32));
        const __m128i hv = _mm_set1_epi32(static_cast<int>(half));
        const __m128i sv = _mm_cvtsi32_si128(shift);
        const auto quotients = [&](int from) {
            const __m128i p = _mm_add_epi32(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(sum.data() + from)), hv);
            const __m128i even = _mm_srl_epi64(_mm_mul_epu32(p, mv), sv);
            const __m128i odd = _mm_srl_epi64(_mm_mul_epu32(_mm_srli_epi64(p, 32), mv), sv);
            return _mm_or_si128(even, _mm_slli_epi64(odd, 32));
        };
        const auto bytes = [&](int from, __m128i last) { // sixteen quotients from `from`
            return _mm_packus_epi16(_mm_packs_epi32(quotients(from), quotients(from + 4)),
                                    _mm_packs_epi32(quotients(from + 8), last));
        };
        // Straight into the snippet (a copy through a buffer would read back
        // across two fresh stores, which stalls).
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rep.data()), bytes(0, quotients(12)));
        const __m128i rest = bytes(16, _mm_setzero_si128()); // quotients 16..27
        _mm_storel_epi64(reinterpret_cast<__m128i*>(rep.data() + 16), rest);
        const std::uint32_t last4 =
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(rest, 8)));
        std::memcpy(rep.data() + 24, &last4, 4);
        k = 28;
#endif
        for (; k < kSnippetSamples; ++k)
            rep[k] = static_cast<std::uint8_t>(
                (std::uint64_t{static_cast<std::uint32_t>(sum[k]) + half} * m32) >> shift);
        return;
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
    f.update_terms();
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
    update_terms();
}

void QrsForm::update_terms() {
    fill_terms(rep1, base1, terms[0]);
    fill_terms(rep2, base2, terms[1]);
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
    return combine(a, one ? channel_distance(a.terms[0], b.terms[0]) : 0,
                   two ? channel_distance(a.terms[1], b.terms[1]) : 0);
}

std::int64_t form_energy(const QrsForm& f) {
    return combine(f, f.terms[0].shifted[1], f.terms[1].shifted[1]);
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
