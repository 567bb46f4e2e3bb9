#pragma once
// The user-visible texts of every program: each is written once, in English,
// in the code as UI_TEXT("Context", "English text"), and shown through
// ui::text(key, language). The other languages come from the language files
// (one per language code, in the program directory), which the GUI layer
// reads and hands to this module as a lookup; without a lookup, or when a
// language's file lacks a text, the English text is shown.
//
// UI_TEXT is also the mark the translation tool collects the texts by
// (tools/lang/update_ts.sh): the context and the English text must be
// string literals at the point of use.
#include <cstdio>
#include <string>

namespace ui {

struct Key {
    const char* context;
    const char* english;
};

// The text of a language for an English text; empty when that language has none.
using Lookup = std::string (*)(int language, const char* context, const char* english);

// Installed once by the program's GUI layer; nullptr removes it.
void set_lookup(Lookup lookup);

// The language's text, or the English one (also when the translation's
// printf fields differ from the English text's).
std::string text(Key key, int language);
// The text in the program's current language (see set_current_language).
std::string text(Key key);
// The same for a text that was marked with UI_TEXT where it was written.
std::string text(const char* context, const std::string& english, int language);

// The language of the program's windows (English until set); the GUI
// layer sets it when it selects a language file.
void set_current_language(int code);
int current_language();

// snprintf with the text of the current language as the format; its fields
// are the English text's (text() sees to it).
template <class... Args>
std::string format(Key key, Args... args) {
    const std::string f = text(key);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    const int n = std::snprintf(nullptr, 0, f.c_str(), args...);
    if (n <= 0) return {};
    std::string out(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(out.data(), out.size(), f.c_str(), args...);
#pragma GCC diagnostic pop
    out.pop_back();
    return out;
}

// The language file of a TAROLT_LANGUAGE code ("vuvi_eng.qm" for 2);
// nullptr for codes outside 1..13.
const char* language_file(int code);

// The language the companion programs show for a stored code: the reserved
// code 6 and codes outside 1..13 are English.
int companion_language(int code);

} // namespace ui

#define UI_TEXT(context, english) (::ui::Key{context, english})
