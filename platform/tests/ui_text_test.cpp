#include "platform/ui_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// German file stand-in: one text per English source.
std::string german(int language, const char*, const char* english) {
    const std::string e = english;
    if (language != 3) return {};
    if (e == "Save the changes?") return "Änderungen speichern?";
    if (e == "Cannot execute HRV.EXE! Code: %d") return "HRV.EXE nicht startbar! Code: %d";
    if (e == "Free space %ld MByte") return "Freier Platz %d MByte"; // wrong field
    if (e == "%d%% done") return "%d %% fertig";
    return {};
}

TEST(UiText, TranslationOrEnglish) {
    ui::set_lookup(&german);
    struct Case {
        const char* english;
        int language;
        const char* shown;
    };
    const Case cases[] = {
        {"Save the changes?", 3, "Änderungen speichern?"},
        {"Save the changes?", 2, "Save the changes?"},
        {"Save the changes?", 4, "Save the changes?"},     // no file text
        {"Not in the file", 3, "Not in the file"},
        {"Cannot execute HRV.EXE! Code: %d", 3, "HRV.EXE nicht startbar! Code: %d"},
        {"Free space %ld MByte", 3, "Free space %ld MByte"}, // fields differ: English
        {"%d%% done", 3, "%d %% fertig"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::text("Ctx", c.english, c.language), c.shown) << c.english << " " << c.language;
    ui::set_lookup(nullptr);
    EXPECT_EQ(ui::text(UI_TEXT("Ctx", "Save the changes?"), 3), "Save the changes?");
}

TEST(UiText, FilesAndCompanionLanguages) {
    EXPECT_STREQ(ui::language_file(1), "vuvi_hun.qm");
    EXPECT_STREQ(ui::language_file(6), "vuvi_bul.qm");
    EXPECT_STREQ(ui::language_file(13), "vuvi_swe.qm");
    EXPECT_EQ(ui::language_file(0), nullptr);
    EXPECT_EQ(ui::language_file(14), nullptr);
    for (auto [code, shown] : {std::pair{1, 1}, {6, 2}, {11, 11}, {0, 2}, {14, 2}, {-1, 2}})
        EXPECT_EQ(ui::companion_language(code), shown) << code;
}

} // namespace
