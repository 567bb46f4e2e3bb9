#include "texts.h"

#include <platform/ui_text.h>

namespace recpull {

namespace {

// In table order; the other languages come from the language files.
const ui::Key kTexts[] = {
    UI_TEXT("recpull", "SEARCHING"),
    UI_TEXT("recpull", "READING ..."),
    UI_TEXT("recpull", "COMMUNICATION ERROR !"),
    UI_TEXT("recpull", "Irda modul not found!"),
    UI_TEXT("recpull", "Recording was not successful!\nPlease, repeat it !"),
    UI_TEXT("recpull", "Unable to open port !"),
    UI_TEXT("recpull", "RecRead  (115kBps)"),
    UI_TEXT("recpull", "RecRead  (230kBps TURBO)"),
    UI_TEXT("recpull", "RecRead  (460kBps TURBO)"),
    UI_TEXT("recpull", "Cancel"),
};
static_assert(std::size(kTexts) == std::tuple_size_v<TextTable>);

} // namespace

TextTable texts_for_language(int language) {
    TextTable t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = ui::text(kTexts[i], ui::companion_language(language));
    return t;
}

} // namespace recpull
