#include "ecg_page_plan.h"

#include <algorithm>
#include <cstdio>

namespace virovu::model {

std::uint32_t ecg_page_start(std::uint32_t centre) {
    return centre > kEcgPageSteps / 2 ? centre - kEcgPageSteps / 2 : 0;
}

std::vector<EcgPagePiece> ecg_page_pieces(std::uint32_t start, std::uint32_t segments) {
    std::vector<EcgPagePiece> out;
    const std::uint64_t end = std::uint64_t{segments} * kEcgSegmentSteps; // the recording's last step + 1
    // A row holds nine whole stretches, so none crosses a row.
    for (std::uint32_t offset = 0; offset < kEcgPageSteps; offset += kEcgSegmentSteps) {
        const std::uint64_t first = std::uint64_t{start} + offset;
        if (first >= end) break;
        const auto steps = std::uint32_t(std::min<std::uint64_t>(kEcgSegmentSteps, end - first));
        out.push_back({std::uint32_t(first), steps, int(offset / kEcgRowSteps), offset % kEcgRowSteps});
    }
    return out;
}

std::vector<std::string> ecg_row_times(std::uint32_t start, std::uint32_t start_of_day) {
    std::vector<std::string> out;
    for (int r = 0; r < kEcgPageRows; ++r) {
        const std::uint64_t s =
            std::uint64_t{start_of_day} + (std::uint64_t{start} + std::uint64_t(r) * kEcgRowSteps) / kEcgStepsPerSecond;
        char buf[16];
        std::snprintf(buf, sizeof buf, " %02u:%02u:%02u", unsigned(s / 3600 % 24), unsigned(s / 60 % 60),
                      unsigned(s % 60));
        out.push_back(buf);
    }
    return out;
}

int full_ecg_page_count(std::uint32_t segments, std::uint32_t hr_points, std::uint32_t hr_step_s) {
    constexpr std::uint64_t kPageSeconds = kEcgPageSteps / kEcgStepsPerSecond;
    const std::uint64_t seconds =
        segments > 0 ? std::uint64_t{segments} * 10 : std::uint64_t{hr_points} * hr_step_s;
    const std::uint64_t pages = (seconds + kPageSeconds - 1) / kPageSeconds;
    return pages == 0 ? 1 : int(pages);
}

} // namespace virovu::model
