// Help file names per language code, and the English help where a language
// has none.
#include "shell/help_files.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace virovu::test {
namespace {

TEST(HelpFiles, NamesFollowTheLanguageTable) {
    const std::pair<int, const char*> cases[] = {
        {1, "vuvi_hun.html"}, {2, "vuvi_eng.html"},  {3, "vuvi_ger.html"}, {11, "vuvi_rus.html"},
        {13, "vuvi_swe.html"}, {0, "vuvi_eng.html"}, {14, "vuvi_eng.html"},
    };
    for (auto [code, name] : cases)
        EXPECT_EQ(help_file_for_language(code), name) << code;
    EXPECT_EQ(help_context_anchor(28), "context28");
}

TEST(HelpFiles, MissingLanguageFallsBackToEnglish) {
    TempDir prog("virovu-help");
    EXPECT_EQ(help_path(prog.with_slash(), 3), "");
    write_file(prog.file("VUVI_ENG.html"), "<html></html>"); // any letter case
    EXPECT_EQ(help_path(prog.with_slash(), 3), prog.file("VUVI_ENG.html"));
    write_file(prog.file("vuvi_ger.html"), "<html></html>");
    EXPECT_EQ(help_path(prog.with_slash(), 3), prog.file("vuvi_ger.html"));
}

} // namespace
} // namespace virovu::test
