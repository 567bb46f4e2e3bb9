#include "code_page.h"

#include <cerrno>
#include <iconv.h>

#include <string_view>
#include <vector>

namespace virovu::model {

const char* code_page_of_language(int language) {
    switch (language) {
    case 1: // Hungarian
    case 5: // Romanian
    case 7: // Czech
    case 8: // Polish
        return "CP1250";
    case 11: // Russian
        return "CP1251";
    default:
        return "CP1252";
    }
}

namespace {

// Converts `in` from one character set to another; a byte sequence the
// target cannot take becomes '?' (one per input byte of UTF-8 input, one
// per byte otherwise).
std::string convert(const std::string& in_bytes, const char* to, const char* from, bool& ok) {
    iconv_t cd = iconv_open(to, from);
    ok = cd != reinterpret_cast<iconv_t>(-1);
    if (!ok) return in_bytes;
    std::string out;
    std::vector<char> in(in_bytes.begin(), in_bytes.end());
    char* src = in.data();
    std::size_t src_left = in.size();
    char buf[256];
    while (src_left > 0) {
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.push_back('?');
            ++src;
            --src_left;
            // Skip the rest of a UTF-8 sequence.
            while (src_left > 0 && (static_cast<unsigned char>(*src) & 0xC0) == 0x80 &&
                   std::string_view(from) == "UTF-8") {
                ++src;
                --src_left;
            }
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

std::string utf8_from_code_page(const std::string& bytes, int language) {
    bool ok = false;
    std::string out = convert(bytes, "UTF-8", code_page_of_language(language), ok);
    if (ok) return out;
    std::string latin1; // each byte is the code point of the same number
    for (unsigned char c : bytes) {
        if (c < 0x80) {
            latin1 += static_cast<char>(c);
        } else {
            latin1 += static_cast<char>(0xC0 | (c >> 6));
            latin1 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return latin1;
}

std::string code_page_from_utf8(const std::string& text, int language, bool& ok) {
    return convert(text, code_page_of_language(language), "UTF-8", ok);
}

} // namespace virovu::model
