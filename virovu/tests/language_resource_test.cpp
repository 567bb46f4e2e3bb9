#include "shell/language_resource.h"
#include "shell/language_table.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace virovu {
namespace {

TEST(LanguageResource, MissingFileIsNamedWithLoadResultZero) {
    test::TempDir prog;
    EXPECT_EQ(missing_language_resource_message(prog.with_slash(), 11),
              "Language dll vuvi_rus.qm not found! Code: 0");
    test::write_file(prog.file("VUVI_RUS.QM"), "");
    EXPECT_EQ(missing_language_resource_message(prog.with_slash(), 11), std::nullopt);
    // English is built in, but its missing file is reported all the same.
    EXPECT_EQ(missing_language_resource_message(prog.with_slash(), 2),
              "Language dll vuvi_eng.qm not found! Code: 0");
}

TEST(LanguageTable, MenuItemsAndTheReservedCode) {
    EXPECT_EQ(language_of_menu_item(221), 2);
    EXPECT_EQ(language_of_menu_item(233), 13);
    EXPECT_EQ(language_of_menu_item(225), std::nullopt);
    EXPECT_EQ(checked_language_item(6), 221); // the reserved code shows as English
    EXPECT_EQ(checked_language_item(1), 220);
    EXPECT_STREQ(language_info(6)->help_file, "VUVI_SLO.HLP");
}

} // namespace
} // namespace virovu
