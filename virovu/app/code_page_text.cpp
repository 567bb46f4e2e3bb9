/*
 * Thin wrappers that convert between QString and the stored 8-bit texts through the model's
 * code-page functions, chosen by language code.
 */
#include "code_page_text.h"

#include <model/code_page.h>

namespace virovu {

const char* code_page_of_language(int language) {
    return model::code_page_of_language(language);
}

std::string to_code_page(const QString& text, int language) {
    const QByteArray utf8 = text.toUtf8();
    bool ok = false;
    std::string out =
        model::code_page_from_utf8(std::string(utf8.constData(), std::size_t(utf8.size())), language, ok);
    // When the model reports that the conversion failed, the text's Latin-1 bytes are returned
    // instead.
    return ok ? out : text.toLatin1().toStdString();
}

QString from_code_page(const std::string& bytes, int language) {
    return QString::fromStdString(model::utf8_from_code_page(bytes, language));
}

} // namespace virovu
