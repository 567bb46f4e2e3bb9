#pragma once
// Stored names and texts stay in their 8-bit Windows code page (1250 for the
// Central European languages, 1251 for Russian, 1252 otherwise); what is
// shown or printed is UTF-8, converted here with iconv.
#include <string>

namespace virovu::model {

// The code page ("CP1250", ...) of stored texts under a language code.
const char* code_page_of_language(int language);

// `bytes` from that code page as UTF-8; bytes it cannot convert become '?'.
// Without the converter the bytes are read as Latin-1.
std::string utf8_from_code_page(const std::string& bytes, int language);
// UTF-8 `text` in that code page; characters it lacks become '?'. Without the
// converter nothing is converted (`ok` false).
std::string code_page_from_utf8(const std::string& text, int language, bool& ok);

} // namespace virovu::model
