// Names are CP1250 bytes: \xC1 Á, \xD3 Ó, \xD6 Ö, \xD5 Ő, \xC8 Č, \xA3 Ł ...
#include "database/name_order.h"

#include <gtest/gtest.h>

namespace db {
namespace {

TEST(NameOrder, UpperCasingFollowsTheCodePage) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"kov\xe1"
         "cs \xf6"
         "d\xf6n",
         "KOV\xc1"
         "CS \xd6"
         "D\xd6N"},                   // Hungarian á ö
        {"\xf5r\xfbs", "\xd5R\xdbS"}, // ő ű
        {"\xe8"
         "apek \xbe"
         "ubo\x9a",
         "\xc8"
         "APEK \xbc"
         "UBO\x8a"}, // Czech/Slovak č ľ š
        {"\xb3"
         "ukasz \xbf\xf3\xb3w \x9c"
         "ciana",
         "\xa3UKASZ \xaf\xd3\xa3W \x8c"
         "CIANA"},                // Polish
        {"\xdf 1-2", "\xdf 1-2"}, // ß has no capital in the code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1250_upper(std::string(c.in)), c.out) << c.in;
}

// Each row: a sorts before b.
TEST(NameOrder, NamesSortByWeightWithAccentsBehindTheirBaseLetter) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"OZMA", "\xd3"
                 "AB"}, // every O before every Ó
        {"\xd3"
         "ZD",
         "\xd6"
         "AB"}, // Ó before Ö
        {"\xd6"
         "ZD",
         "\xd5"
         "AB"}, // Ö before Ő
        {"\xd5"
         "ZD",
         "PA"}, // Ő before P
        {"AZ", "\xc1"
               "A"}, // A < Á
        {"\xc1"
         "Z",
         "B"}, // Á < B
        {"UZ", "\xdc"
               "A"}, // U < Ü
        {"CZECH", "\xc8"
                  "APEK"}, // Czech Č among the C names ...
        {"\xc8"
         "APEK",
         "DVO\xd8\xc1K"},       // ... before D
        {"LIS", "\xa3UKASZ"},   // Polish Ł behind L ...
        {"\xa3UKASZ", "MAREK"}, // ... before M
        {"ZYGMUNT", "\xaf"
                    "AK"},     // Ż behind Z
        {"kiss", "KISS ANNA"}, // a prefix first, case ignored
        {"NAGY  ", "NAGYA"},   // blank before a letter
    };
    for (const Case& c : cases) {
        EXPECT_LT(compare_names(c.a, c.b), 0) << c.a << " < " << c.b;
        EXPECT_GT(compare_names(c.b, c.a), 0) << c.b << " > " << c.a;
    }
    EXPECT_EQ(compare_names("t\xf3th", "T\xd3TH"), 0);
}

TEST(NameOrder, EqualNamesSortByTheDateOfTheRecording) {
    PatientRecord a, b;
    a.name = b.name = "Szab\xf3";
    a.recorded = {31, 12, 2025};
    b.recorded = {1, 1, 2026};
    EXPECT_LT(compare_name_order(a, b), 0);
    EXPECT_EQ(compare_name_order(a, a), 0);
    b.name = "Aba";
    EXPECT_GT(compare_name_order(a, b), 0); // the name comes first
    EXPECT_LT(compare_date_order(a, b), 0); // the date comes first
    b.recorded = a.recorded;
    EXPECT_GT(compare_date_order(a, b), 0); // same day: by name
}

} // namespace
} // namespace db
