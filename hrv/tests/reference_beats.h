#pragma once
// Beat words (positions in 1/200 s) from reference annotations: N, L, R, e, j
// normal; A, a, J, S supraventricular; V, E, F ventricular; Q excluded;
// other annotations are no beats.
#include <wfdb/annotation.h>
#include <wfdb/annotation_codes.h>

#include <cstdint>
#include <vector>

namespace hrv::test {

inline std::vector<std::uint32_t> reference_beat_words(const std::vector<wfdb::Annotation>& annotations,
                                                       int sampling_hz) {
    std::vector<std::uint32_t> words;
    for (const auto& a : annotations) {
        unsigned cls;
        switch (a.type_code) {
        case wfdb::code::kNormal: case wfdb::code::kLbbb: case wfdb::code::kRbbb:
        case wfdb::code::kNesc: case 34: cls = 0; break;
        case wfdb::code::kApc: case wfdb::code::kAberr: case wfdb::code::kNpc:
        case wfdb::code::kSvpb: cls = 1; break;
        case wfdb::code::kPvc: case wfdb::code::kVesc: case wfdb::code::kFusion: cls = 2; break;
        case wfdb::code::kUnknown: cls = 3; break;
        default: continue;
        }
        const auto p = static_cast<std::uint32_t>(a.time_samples * 200 / sampling_hz);
        if (p > 0 && p < (1u << 25)) words.push_back(p | (cls << 25));
    }
    return words;
}

} // namespace hrv::test
