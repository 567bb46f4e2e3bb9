// Any bytes as an EDF/EDF+ file: header, record onsets and TALs, and every
// ordinary signal converted; what parses must be consistent with its header.
#include "exchange/edf.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xchg::EdfFile f;
    std::string error;
    if (!xchg::parse_edf(std::span<const std::uint8_t>(data, size), f, error)) {
        if (error.empty()) std::abort(); // every refusal says why
        return 0;
    }
    if (f.record_onsets_s.size() != std::size_t(f.header.record_count)) std::abort();
    std::size_t total = 0;
    for (std::size_t s = 0; s < f.header.signals.size() && total < (1u << 24); ++s) {
        if (f.header.signals[s].annotation) continue;
        const std::vector<float> v = xchg::edf_physical(f, int(s));
        if (v.size() != std::size_t(f.header.record_count) *
                            std::size_t(f.header.signals[s].samples_per_record))
            std::abort();
        total += v.size();
    }
    return 0;
}
