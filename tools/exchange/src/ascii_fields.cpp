/*
 * Converts between fixed-width header bytes and the strings and numbers they hold. field_text cuts
 * a slice padded with blanks or NULs out of a byte span. field_double and field_int accept a
 * string only when all of it parses. put_field and fit_number go the other way, appending a value
 * padded to its width.
 */
#include "ascii_fields.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace xchg::detail {

std::string field_text(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width) {
    std::size_t first = at, last = at + width;
    while (first < last && (bytes[first] == ' ' || bytes[first] == 0))
        ++first;
    while (last > first && (bytes[last - 1] == ' ' || bytes[last - 1] == 0))
        --last;
    return std::string(bytes.begin() + first, bytes.begin() + last);
}

// errno is cleared first so a range error from strtod shows. end must reach the terminator, so
// "1.5x" fails, and inf or nan text is refused by isfinite.
bool field_double(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return *end == 0 && errno == 0 && std::isfinite(out);
}

bool field_int(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == 0 && errno == 0;
}

bool put_field(std::string& header, const std::string& text, std::size_t width) {
    if (text.size() > width) return false;
    header += text;
    header.append(width - text.size(), ' ');
    return true;
}

// Tries 6 down to 0 decimals, dropping trailing zeros. For 123456.789 at width 8, "123456.789" (10
// characters) and "123456.79" (9) are too long, so 1 decimal gives "123456.8".
std::string fit_number(double value, std::size_t width) {
    char text[64];
    for (int decimals = 6; decimals >= 0; --decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, value);
        std::string s = text;
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0')
                s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        if (s == "-0") s.erase(0, 1);
        if (s.size() <= width) return s;
    }
    return std::string(text).substr(0, width);
}

} // namespace xchg::detail
