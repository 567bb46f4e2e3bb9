#include "st_readout.h"

#include "common/recording_layout.h"

#include <cstdio>

namespace virovu::model {

std::optional<double> st_value(std::int8_t stored, StQuantity quantity) {
    if (stored == rec::kStNoValue) return std::nullopt;
    return stored * (quantity == StQuantity::Level ? rec::kStLevelUnitMv : rec::kStSlopeUnitMvPerS);
}

std::string st_readout_text(std::span<const std::uint8_t> series, std::size_t point,
                            StQuantity quantity) {
    const std::optional<double> v =
        point < series.size() ? st_value(static_cast<std::int8_t>(series[point]), quantity)
                              : std::nullopt;
    if (!v) return "      ---";
    char text[32];
    std::snprintf(text, sizeof text, "  %3.2f", *v);
    return text;
}

} // namespace virovu::model
