#pragma once
// Stored names and texts stay in their 8-bit Windows code page (1250 for the
// Central European languages, 1251 for Russian, 1252 otherwise); the window
// shows them converted.
#include <QString>

#include <string>

namespace virovu {

// The code page ("CP1250", ...) of stored texts under a language code.
const char* code_page_of_language(int language);

// `bytes` decoded from that code page; bytes it cannot convert become '?'.
QString from_code_page(const std::string& bytes, int language);

// `text` in that code page, for comparing with stored texts; characters the
// code page lacks become '?'.
std::string to_code_page(const QString& text, int language);

} // namespace virovu
