#pragma once
// Fixed-width ASCII fields of the EDF header: read, trimmed and as numbers;
// written left-aligned and space-padded.
#include <cstdint>
#include <span>
#include <string>

namespace xchg::detail {

// The field's text without trailing (and leading) blanks.
std::string field_text(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width);

// Whole field as a number; false when it is empty or not a number.
bool field_double(const std::string& text, double& out);
bool field_int(const std::string& text, std::int64_t& out);

// `text` padded with blanks to `width`; false when it is longer.
bool put_field(std::string& header, const std::string& text, std::size_t width);

// A number in at most `width` characters, as precise as fits.
std::string fit_number(double value, std::size_t width);

} // namespace xchg::detail
