// Any bytes as an ISHNE annotation file: header, checksum and beat records;
// beat times never go back.
#include "exchange/ishne.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xchg::IshneHeader h;
    std::vector<xchg::IshneBeat> beats;
    std::string error;
    if (!xchg::parse_ishne_annotations(std::span<const std::uint8_t>(data, size), h, beats,
                                       error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    for (std::size_t i = 1; i < beats.size(); ++i)
        if (beats[i].sample < beats[i - 1].sample) std::abort();
    return 0;
}
