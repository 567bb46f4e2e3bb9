#pragma once
// ST values of blocks 3-6 as the ST trend panel's readout, the report's ST
// diagrams and the ischaemic burden read them: a level byte is 0.00625 mV, a
// slope byte 0.0625 mV/s, 127 is no value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace virovu::model {

enum class StQuantity { Level, Slope };

// mV for a level, mV/s for a slope; nothing for 127.
std::optional<double> st_value(std::int8_t stored, StQuantity quantity);

// The readout box of one series at `point`: "  %3.2f", or "      ---" when the
// point holds 127 or lies beyond the series.
std::string st_readout_text(std::span<const std::uint8_t> series, std::size_t point,
                            StQuantity quantity);

} // namespace virovu::model
