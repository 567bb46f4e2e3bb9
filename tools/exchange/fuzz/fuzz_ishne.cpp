// Any bytes as an ISHNE ECG file: magic, checksum, header and leads.
#include "exchange/ishne.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    xchg::IshneEcg ecg;
    std::string error;
    if (!xchg::parse_ishne(std::span<const std::uint8_t>(data, size), ecg, error)) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (ecg.mv.size() != std::size_t(ecg.header.leads)) std::abort();
    for (const auto& lead : ecg.mv)
        if (lead.size() != std::size_t(ecg.header.samples_per_lead)) std::abort();
    return 0;
}
