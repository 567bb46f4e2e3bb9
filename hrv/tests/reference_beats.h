#pragma once
// Beat words (positions in 1/200 s) from reference annotations: N, L, R, e, j
// normal; A, a, J, S supraventricular; V, E, F ventricular; Q and the other
// beat codes (paced /, f, n, B, r, ?) excluded, so that no NN interval spans
// them; other annotations are no beats.
#include <wfdb/annotation.h>
#include <wfdb/annotation_codes.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace hrv::test {

// The beat class of an annotation code (0 normal .. 3 excluded), -1 for no beat.
inline int reference_class(int type_code) {
    switch (type_code) {
    case wfdb::code::kNormal: case wfdb::code::kLbbb: case wfdb::code::kRbbb:
    case wfdb::code::kNesc: case wfdb::code::kAesc: return 0;
    case wfdb::code::kApc: case wfdb::code::kAberr: case wfdb::code::kNpc:
    case wfdb::code::kSvpb: return 1;
    case wfdb::code::kPvc: case wfdb::code::kVesc: case wfdb::code::kFusion: return 2;
    case wfdb::code::kUnknown: case wfdb::code::kPace: case wfdb::code::kPfus:
    case wfdb::code::kSvesc: case wfdb::code::kBbb: case wfdb::code::kRont:
    case wfdb::code::kLearn: return 3;
    default: return -1;
    }
}

inline std::vector<std::uint32_t> reference_beat_words(const std::vector<wfdb::Annotation>& annotations,
                                                       int sampling_hz) {
    std::vector<std::uint32_t> words;
    for (const auto& a : annotations) {
        const int cls = reference_class(a.type_code);
        if (cls < 0) continue;
        const auto p = static_cast<std::uint32_t>(a.time_samples * 200 / sampling_hz);
        if (p > 0 && p < (1u << 25)) words.push_back(p | (static_cast<std::uint32_t>(cls) << 25));
    }
    return words;
}

// The plain reference: every interval between two successive reference beats
// that are both normal (N, L, R, e, j), 200..2395 ms, in exact record time;
// no other cleaning. SDNN with divisor n, rMSSD and pNN50 (above
// 50 ms) over the differences of successive intervals sharing a beat.
struct PlainReference {
    long beats = 0, normal = 0, nn = 0, differences = 0;
    double sdnn_ms = 0, rmssd_ms = 0, pnn50 = 0;
};

inline PlainReference plain_reference(const std::vector<wfdb::Annotation>& annotations, int sampling_hz) {
    PlainReference r;
    double prev_t = -1, prev_nn = -1, sum = 0, squares = 0, d_squares = 0;
    long above = 0;
    for (const auto& a : annotations) {
        const int cls = reference_class(a.type_code);
        if (cls < 0) continue; // no beat
        ++r.beats;
        const bool normal = cls == 0;
        const double t = static_cast<double>(a.time_samples) * 1000.0 / sampling_hz;
        if (!normal) {
            prev_t = prev_nn = -1;
            continue;
        }
        ++r.normal;
        if (prev_t >= 0) {
            const double nn = t - prev_t;
            if (nn >= 200 && nn <= 2395) {
                ++r.nn;
                sum += nn;
                squares += nn * nn;
                if (prev_nn > 0) {
                    const double d = nn - prev_nn;
                    ++r.differences;
                    d_squares += d * d;
                    if (d > 50 || d < -50) ++above;
                }
                prev_nn = nn;
            } else {
                prev_nn = -1;
            }
        }
        prev_t = t;
    }
    if (r.nn > 0) {
        const double mean = sum / static_cast<double>(r.nn);
        r.sdnn_ms = std::sqrt(std::max(0.0, squares / static_cast<double>(r.nn) - mean * mean));
    }
    if (r.differences > 0) {
        r.rmssd_ms = std::sqrt(d_squares / static_cast<double>(r.differences));
        r.pnn50 = static_cast<double>(above) * 100.0 / static_cast<double>(r.differences);
    }
    return r;
}

} // namespace hrv::test
