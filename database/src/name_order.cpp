#include "database/name_order.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace db {

namespace {

// Unicode capital of the letters CP1250 can hold: ASCII, Latin-1 and
// Latin Extended-A (where case pairs alternate even/odd, with two runs
// whose capital is the odd one).
char32_t unicode_upper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        const bool odd_capitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c; // no capital in the run
        if (odd_capitals) return (c % 2 == 0) ? c - 1 : c;
        return (c % 2 == 1) ? c - 1 : c;
    }
    return c;
}

// One byte through iconv; nothing when the code page leaves it undefined.
bool convert(iconv_t cd, const char* in, std::size_t in_bytes, char* out, std::size_t out_bytes) {
    char* src = const_cast<char*>(in);
    char* dst = out;
    return iconv(cd, &src, &in_bytes, &dst, &out_bytes) != static_cast<std::size_t>(-1) &&
           in_bytes == 0;
}

std::array<std::uint8_t, 256> build_upper_table() {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i)
        table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    iconv_t to_unicode = iconv_open("UTF-32LE", "CP1250");
    iconv_t from_unicode = iconv_open("CP1250", "UTF-32LE");
    if (to_unicode != reinterpret_cast<iconv_t>(-1) &&
        from_unicode != reinterpret_cast<iconv_t>(-1)) {
        for (int i = 0x61; i < 256; ++i) {
            const char byte = static_cast<char>(i);
            char32_t u = 0;
            if (!convert(to_unicode, &byte, 1, reinterpret_cast<char*>(&u), sizeof u)) continue;
            const char32_t upper = unicode_upper(u);
            if (upper == u) continue;
            char back = 0;
            if (convert(from_unicode, reinterpret_cast<const char*>(&upper), sizeof upper, &back,
                        1))
                table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(back);
        }
    } else {
        for (int i = 'a'; i <= 'z'; ++i)
            table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i - 0x20);
    }
    if (to_unicode != reinterpret_cast<iconv_t>(-1)) iconv_close(to_unicode);
    if (from_unicode != reinterpret_cast<iconv_t>(-1)) iconv_close(from_unicode);
    return table;
}

const std::array<std::uint8_t, 256>& upper_table() {
    static const std::array<std::uint8_t, 256> table = build_upper_table();
    return table;
}

// Accented CP1250 capitals: base letter and rank behind it. The Hungarian
// letters come first in their group (Á 65.1, Ö 79.2, Ő 79.3 ...); the Czech,
// Polish, Slovak and Romanian ones follow them so that, say, Č sorts among
// the C names rather than before A.
struct Accented {
    std::uint8_t code;
    char base;
    int rank;
};
constexpr Accented kAccented[] = {
    {0xC1, 'A', 1}, {0xC4, 'A', 2}, {0xA5, 'A', 3}, {0xC2, 'A', 4}, {0xC3, 'A', 5}, // Á Ä Ą Â Ă
    {0xC6, 'C', 1}, {0xC8, 'C', 2}, {0xC7, 'C', 3},                                 // Ć Č Ç
    {0xCF, 'D', 1}, {0xD0, 'D', 2},                                                 // Ď Đ
    {0xC9, 'E', 1}, {0xCA, 'E', 2}, {0xCC, 'E', 3}, {0xCB, 'E', 4},                 // É Ę Ě Ë
    {0xCD, 'I', 1}, {0xCE, 'I', 2},                                                 // Í Î
    {0xC5, 'L', 1}, {0xBC, 'L', 2}, {0xA3, 'L', 3},                                 // Ĺ Ľ Ł
    {0xD1, 'N', 1}, {0xD2, 'N', 2},                                                 // Ń Ň
    {0xD3, 'O', 1}, {0xD6, 'O', 2}, {0xD5, 'O', 3}, {0xD4, 'O', 4},                 // Ó Ö Ő Ô
    {0xC0, 'R', 1}, {0xD8, 'R', 2},                                                 // Ŕ Ř
    {0x8C, 'S', 1}, {0x8A, 'S', 2}, {0xAA, 'S', 3},                                 // Ś Š Ş
    {0x8D, 'T', 1}, {0xDE, 'T', 2},                                                 // Ť Ţ
    {0xDA, 'U', 1}, {0xDC, 'U', 2}, {0xDB, 'U', 3}, {0xD9, 'U', 4},                 // Ú Ü Ű Ů
    {0xDD, 'Y', 1},                                                                 // Ý
    {0x8F, 'Z', 1}, {0x8E, 'Z', 2}, {0xAF, 'Z', 3},                                 // Ź Ž Ż
};

std::array<int, 256> build_weights() {
    std::array<int, 256> w{};
    for (int i = 0; i < 256; ++i)
        w[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i) * 16;
    for (const Accented& a : kAccented)
        w[a.code] = a.base * 16 + a.rank;
    return w;
}

int compare_dates(const Date& a, const Date& b) {
    if (a.year != b.year) return a.year < b.year ? -1 : 1;
    if (a.month != b.month) return a.month < b.month ? -1 : 1;
    if (a.day != b.day) return a.day < b.day ? -1 : 1;
    return 0;
}

} // namespace

std::uint8_t cp1250_upper(std::uint8_t c) {
    return upper_table()[c];
}

std::string cp1250_upper(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        c = static_cast<char>(cp1250_upper(static_cast<std::uint8_t>(c)));
    return out;
}

int sort_weight(std::uint8_t upper) {
    static const std::array<int, 256> weights = build_weights();
    return weights[upper];
}

int compare_names(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = sort_weight(cp1250_upper(static_cast<std::uint8_t>(a[i])));
        const int wb = sort_weight(cp1250_upper(static_cast<std::uint8_t>(b[i])));
        if (wa != wb) return wa < wb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compare_name_order(const PatientRecord& a, const PatientRecord& b) {
    if (const int c = compare_names(a.name, b.name)) return c;
    return compare_dates(a.recorded, b.recorded);
}

int compare_date_order(const PatientRecord& a, const PatientRecord& b) {
    if (const int c = compare_dates(a.recorded, b.recorded)) return c;
    return compare_names(a.name, b.name);
}

} // namespace db
