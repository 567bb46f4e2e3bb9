// The window texts per language and the command line.
#include "command_line.h"
#include "language_texts.h"
#include "mode_runner.h"

#include <gtest/gtest.h>

namespace beatproc {
namespace {

// Without language files (and for 6 and unknown codes) the texts are English.
TEST(LanguageTexts, EnglishWithoutLanguageFiles) {
    // The codes mix 0, 2 and 3 with 6, 14 and -1, so a missing language file, an unknown code and
    // a negative code must all fall back to the same English table.
    for (int language : {0, 2, 3, 6, 14, -1}) {
        EXPECT_EQ(language_texts(language)[kTextPleaseWait], "Please wait !") << language;
        EXPECT_EQ(language_texts(language)[kTextArrhythmia], "Arrithmia analysis") << language;
    }
}

TEST(LanguageTexts, TitleHasEmptyFirstStringVersionAndTwoDigitDate) {
    // The date part takes the year's last two digits and pads month and day to two digits: 2025,
    // 12, 3 gives 251203 and 1999, 8, 24 gives 990824, whatever the language.
    EXPECT_EQ(window_title(2, 2025, 12, 3), "ECG analysis fast FUZZY  V3.8 - 251203");
    EXPECT_EQ(window_title(6, 1999, 8, 24), "ECG analysis fast FUZZY  V3.8 - 990824");
}

TEST(CommandLine, RegistrationTokensDataDirectoryAndOthers) {
    // A registration token needs its "/" or "-" prefix but not a set case, so "RegServer" without
    // a prefix is not one.
    EXPECT_TRUE(parse_command_line({"/regserver"}).registration_only);
    EXPECT_TRUE(parse_command_line({"-UNREGSERVER"}).registration_only);
    EXPECT_FALSE(parse_command_line({"RegServer"}).registration_only);
    const CommandLine batch = parse_command_line({"x", "--data", "/tmp/d"});
    EXPECT_FALSE(batch.registration_only);
    EXPECT_EQ(batch.data_dir.value_or(""), "/tmp/d");
    // "--data" as the last argument has no value to take, so it must fill the error text rather
    // than data_dir.
    EXPECT_FALSE(parse_command_line({"--data"}).error.empty());
}

TEST(Signature, ExtendedKinds) {
    for (const char* s : {"V3", "BETA", "Ombravela"})
        EXPECT_TRUE(is_extended_signature(s)) << s;
    // Only exact spellings count: a trailing space or a lowercase "beta" is rejected.
    for (const char* s : {"V2", "", "V3 ", "beta"})
        EXPECT_FALSE(is_extended_signature(s)) << s;
}

} // namespace
} // namespace beatproc
