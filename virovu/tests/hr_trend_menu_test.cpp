#include "shell/hr_trend_menu.h"

#include <gtest/gtest.h>

namespace virovu {
namespace {

std::string text_of(const std::vector<HrTrendMenuEntry>& entries, int id) {
    for (const auto& e : entries)
        if (e.id == id) return e.text;
    return "<missing>";
}

TEST(HrTrendMenu, LabelsAloneWithoutAnAnalysis) {
    auto entries = hr_trend_menu_texts(std::nullopt);
    ASSERT_EQ(entries.size(), 21u);
    EXPECT_EQ(entries.front().id, 101);
    EXPECT_EQ(entries.front().text, "HR, &event sum");
    EXPECT_EQ(text_of(entries, 251), "HR, STmax");
}

TEST(HrTrendMenu, CountsRightAlignedInTenDigits) {
    HrTrendCounts c;
    c.by_event_kind[32] = 7;     // ves ISO
    c.by_event_kind[33] = 2;     // ves CPL
    c.by_event_kind[36] = 99;    // HRmin kind: the entry always shows 1
    c.by_event_kind[48] = 65535; // sves ISO
    c.by_event_kind[52] = 3;     // pause
    c.manual_marks = 4;
    c.artefacts = 5;
    c.to_printer = 6;
    auto entries = hr_trend_menu_texts(c);
    const std::pair<int, const char*> cases[] = {
        {101, "HR, &event sum\t     65547"}, // 7 + 2 + 65535 + 3
        {102, "HR, &VES sum\t         9"},    {109, "HR, &sves sum\t     65535"}, // no pauses
        {103, "HR, ves ISO\t         7"},     {114, "HR, PAUSE\t         3"},
        {107, "HR, HRm&in\t         1"},      {113, "HR, HRmax\t         1"},
        {250, "HR, STmin\t         1"},       {116, "HR, &manual\t         4"},
        {118, "HR, &artifacts\t         5"},  {119, "HR, to printer\t         6"},
        {117, "HR, &full discl\t         0"},
    };
    for (auto [id, expected] : cases)
        EXPECT_EQ(text_of(entries, id), expected) << id;
}

} // namespace
} // namespace virovu
