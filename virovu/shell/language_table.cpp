#include "language_table.h"

#include <array>

namespace virovu {

namespace {

constexpr std::array<LanguageInfo, 13> kLanguages{{
    {1, "VUVI_HUN.HLP", 220},
    {2, "VUVI_ENG.HLP", 221},
    {3, "VUVI_GER.HLP", 222},
    {4, "VUVI_FRE.HLP", 223},
    {5, "VUVI_ROM.HLP", 224},
    {6, "VUVI_SLO.HLP", 225},
    {7, "VUVI_CZE.HLP", 226},
    {8, "VUVI_POL.HLP", 227},
    {9, "VUVI_ITA.HLP", 228},
    {10, "VUVI_POR.HLP", 229},
    {11, "VUVI_RUS.HLP", 230},
    {12, "VUVI_SPA.HLP", 231},
    {13, "VUVI_SWE.HLP", 233},
}};

} // namespace

std::optional<LanguageInfo> language_info(int code) {
    if (code < 1 || code > static_cast<int>(kLanguages.size())) return std::nullopt;
    return kLanguages[static_cast<std::size_t>(code - 1)];
}

std::optional<int> language_of_menu_item(int menu_item) {
    if (menu_item == 225) return std::nullopt;
    for (const LanguageInfo& l : kLanguages)
        if (l.menu_item == menu_item) return l.code;
    return std::nullopt;
}

int checked_language_item(int code) {
    if (code == 6) return 221;
    auto info = language_info(code);
    return info ? info->menu_item : 221;
}

} // namespace virovu
