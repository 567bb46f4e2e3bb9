#include "shell/command_ids.h"
#include "shell/menu_table.h"

#include <gtest/gtest.h>

namespace virovu {
namespace {

// One line per entry: "-" for a separator, ">text" for a popup, "id" for an item.
std::vector<std::string> outline(const std::vector<MenuEntry>& menu) {
    std::vector<std::string> lines;
    for (const MenuEntry& e : menu) {
        if (e.kind == MenuEntry::Kind::Separator)
            lines.push_back("-");
        else if (e.kind == MenuEntry::Kind::Popup)
            lines.push_back(">" + e.text);
        else
            lines.push_back(std::to_string(e.id));
    }
    return lines;
}

const MenuEntry& popup(const std::vector<MenuEntry>& menu, const std::string& text) {
    for (const MenuEntry& e : menu)
        if (e.kind == MenuEntry::Kind::Popup && e.text == text) return e;
    throw std::runtime_error("no popup " + text);
}

TEST(MenuTable, BarOrderLeftToRight) {
    std::vector<std::string> expected{">H&Rtrend", ">&STtrend", ">&ECGsignal", ">&Misc", "134",
                                      "151",       "153",       "152",         "161",    "172",
                                      ">D&Base",   "192",       ">Set&up",     ">&Help"};
    EXPECT_EQ(outline(main_menu_table()), expected);
}

TEST(MenuTable, SubmenusHoldTheirIdsInOrder) {
    auto menu = main_menu_table();
    struct Case {
        std::string popup;
        std::vector<std::string> items;
    };
    const Case cases[] = {
        {"&STtrend", {"121", "122", "123"}},
        {"&ECGsignal", {"131", "132", "133", "-", "136", "-", "137"}},
        {"&Misc", {"143", "144", "145", "147", "142", "141", "146"}},
        {"D&Base", {"181", "184", "189", "187", "185", "-", "188"}},
        {"Set&up", {"171", "201", "202", "203", "204", "193"}},
        {"&Help", {"212", "211", "213", "-", ">&Language"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(outline(popup(menu, c.popup).children), c.items) << c.popup;
    EXPECT_EQ(outline(popup(popup(menu, "&Help").children, "&Language").children),
              (std::vector<std::string>{"226", "221", "223", "222", "220", "228", "227", "229",
                                        "224", "230", "231", "233"}));
}

TEST(MenuTable, HrTrendSubmenuIsTheFirstAndCarriesEveryDisplayMode) {
    auto menu = main_menu_table();
    std::vector<std::string> ids;
    for (int id : hr_trend_ids())
        ids.push_back(std::to_string(id));
    EXPECT_EQ(outline(menu.front().children), ids);
    EXPECT_EQ(ids.size(), 21u);
    EXPECT_EQ(ids.back(), "251");
}

TEST(MenuTable, OnlyHelpIsRightAligned) {
    for (const MenuEntry& e : main_menu_table())
        EXPECT_EQ(e.right_aligned, e.text == "&Help") << e.text;
}

TEST(MenuTable, ItemTexts) {
    auto menu = main_menu_table();
    const std::pair<int, const char*> cases[] = {
        {101, "HR, &event sum"},
        {102, "HR, &VES sum"},
        {107, "HR, HRm&in"},
        {109, "HR, &sves sum"},
        {116, "HR, &manual"},
        {117, "HR, &full discl"},
        {118, "HR, &artifacts"},
        {119, "HR, to printer"},
        {250, "HR, STmin"},
        {251, "HR, STmax"},
        {121, "CH1 level, CH1 slope"},
        {122, "CH2 level, CH2 slope"},
        {123, "CH1 level, CH2 level"},
        {134, "F&orms"},
        {151, "ECG&Full"},
        {152, "HR&V"},
        {161, "&Patient"},
        {172, "Rea&d"},
        {181, "&Load..."},
        {184, "&Save..."},
        {187, "&Remove..."},
        {188, "&Directories..."},
        {189, "Patient &identification..."},
        {192, "&Print"},
        {171, "&Parameters..."},
        {193, "Printer &setup..."},
        {201, "&Color..."},
        {202, "&Option..."},
        {203, "&Hardware setup..."},
        {204, "&Archive setup..."},
        {212, "&Contents\tF1"},
        {213, "&About"},
    };
    for (auto [id, text] : cases) {
        const MenuEntry* item = find_menu_item(menu, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->text, text) << id;
    }
}

TEST(MenuTable, DefaultChecks) {
    EXPECT_EQ(default_checked_items(), (std::vector<int>{117, 123, 132, 143}));
}

} // namespace
} // namespace virovu
