// Stored texts in their code page, shown and printed as UTF-8.
#include "model/code_page.h"

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

TEST(CodePage, StoredBytesBothWays) {
    struct Case {
        const char* stored;
        int language;
        const char* utf8;
    };
    const Case cases[] = {
        {"Kov\xE1" "cs \xF5r", 1, "Kovács őr"},   // CP1250, Hungarian
        {"\xC8\xE2\xE0\xED\xEE\xE2", 11, "Иванов"}, // CP1251, Russian
        {"Fran\xE7ois", 4, "François"},            // CP1252, French
        {"Plain", 2, "Plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8_from_code_page(c.stored, c.language), c.utf8) << c.language;
        bool ok = false;
        EXPECT_EQ(code_page_from_utf8(c.utf8, c.language, ok), c.stored) << c.language;
        EXPECT_TRUE(ok);
    }
    // A character the code page lacks becomes '?'.
    bool ok = false;
    EXPECT_EQ(code_page_from_utf8("Иван", 1, ok), "????");
}

} // namespace
} // namespace virovu::model
