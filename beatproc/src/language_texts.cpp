#include "language_texts.h"

#include <platform/ui_text.h>

#include <cstdio>

namespace beatproc {

namespace {

// In index order; the other languages come from the language files.
const ui::Key kTexts[kTextCount] = {
    UI_TEXT("beatproc", "QRS detection"),
    UI_TEXT("beatproc", "Arrithmia analysis"),
    UI_TEXT("beatproc", "HR,  RR analysis"),
    UI_TEXT("beatproc", "ST analysis"),
    UI_TEXT("beatproc", "QRS Reclassicication"),
    UI_TEXT("beatproc", "ECG analysis fast FUZZY %s %s - %02d%02d%02d"),
    UI_TEXT("beatproc", "Please wait !"),
};

} // namespace

LanguageTexts language_texts(int language) {
    LanguageTexts t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = ui::text(kTexts[i], ui::companion_language(language));
    return t;
}

std::string window_title(int language, int year, int month, int day) {
    const std::string format = language_texts(language)[kTextTitleFormat];
    const std::string version(kVersionText);
    char text[256];
    // A translated format has the English one's fields (ui::text sees to it).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format.c_str(), "", version.c_str(), year % 100, month, day);
#pragma GCC diagnostic pop
    return text;
}

std::string corrupt_segments_text(int segments, int language) {
    const ui::Key key = segments == 1 ? UI_TEXT("beatproc", "%d ECG segment could not be decoded")
                                      : UI_TEXT("beatproc", "%d ECG segments could not be decoded");
    const std::string format = ui::text(key, ui::companion_language(language));
    char text[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    std::snprintf(text, sizeof text, format.c_str(), segments);
#pragma GCC diagnostic pop
    return text;
}

} // namespace beatproc
