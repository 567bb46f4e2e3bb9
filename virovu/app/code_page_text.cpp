#include "code_page_text.h"

#include <cerrno>
#include <iconv.h>

#include <vector>

namespace virovu {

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

// `bytes` through iconv from `from` to `to`; a byte sequence it cannot
// convert becomes '?' (one input byte skipped at a time).
std::string convert(const std::string& bytes, const char* to, const char* from, bool* ok) {
    iconv_t cd = iconv_open(to, from);
    *ok = cd != reinterpret_cast<iconv_t>(-1);
    if (!*ok) return bytes;
    std::string out;
    std::vector<char> in(bytes.begin(), bytes.end());
    char* src = in.data();
    std::size_t src_left = in.size();
    char buf[256];
    while (src_left > 0) {
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        const std::size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            out.push_back('?'); // a byte the code page leaves undefined
            ++src;
            --src_left;
        }
    }
    iconv_close(cd);
    return out;
}

} // namespace

QString from_code_page(const std::string& bytes, int language) {
    bool ok = false;
    const std::string out = convert(bytes, "UTF-8", code_page_of_language(language), &ok);
    if (!ok) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
}

std::string to_code_page(const QString& text, int language) {
    const QByteArray utf8 = text.toUtf8();
    bool ok = false;
    const std::string bytes(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::string out = convert(bytes, code_page_of_language(language), "UTF-8", &ok);
    return ok ? out : text.toLatin1().toStdString();
}

} // namespace virovu
