#include "menu_table.h"

#include "command_ids.h"

#include <array>
#include <utility>

namespace virovu {

MenuEntry MenuEntry::item(int id, std::string text) {
    MenuEntry e;
    e.kind = Kind::Item;
    e.id = id;
    e.text = std::move(text);
    return e;
}

MenuEntry MenuEntry::separator() {
    MenuEntry e;
    e.kind = Kind::Separator;
    return e;
}

MenuEntry MenuEntry::popup(std::string text, std::vector<MenuEntry> children) {
    MenuEntry e;
    e.kind = Kind::Popup;
    e.text = std::move(text);
    e.children = std::move(children);
    return e;
}

namespace {

struct Label {
    int id;
    const char* text;
};

constexpr std::array<Label, 21> kHrTrendLabels{{
    {cmd::kHrEventSum, "HR, &event sum"},
    {cmd::kHrVesSum, "HR, &VES sum"},
    {cmd::kHrVesIso, "HR, ves ISO"},
    {cmd::kHrVesCpl, "HR, ves CPL"},
    {cmd::kHrVesRun, "HR, ves RUN"},
    {cmd::kHrVesBig, "HR, ves BIG"},
    {cmd::kHrMin, "HR, HRm&in"},
    {cmd::kHrVesTch, "HR, ves TCH"},
    {cmd::kHrSvesSum, "HR, &sves sum"},
    {cmd::kHrSvesIso, "HR, sves ISO"},
    {cmd::kHrSvesCpl, "HR, sves CPL"},
    {cmd::kHrSvesRun, "HR, sves RUN"},
    {cmd::kHrMax, "HR, HRmax"},
    {cmd::kHrPause, "HR, PAUSE"},
    {cmd::kHrSvesTch, "HR, sves TCH"},
    {cmd::kHrManual, "HR, &manual"},
    {cmd::kHrFullDisclosure, "HR, &full discl"},
    {cmd::kHrArtifacts, "HR, &artifacts"},
    {cmd::kHrToPrinter, "HR, to printer"},
    {cmd::kHrStMin, "HR, STmin"},
    {cmd::kHrStMax, "HR, STmax"},
}};

std::vector<MenuEntry> hr_trend_entries() {
    std::vector<MenuEntry> entries;
    for (const Label& l : kHrTrendLabels)
        entries.push_back(MenuEntry::item(l.id, l.text));
    return entries;
}

MenuEntry ecg_signal_popup() {
    return MenuEntry::popup("&ECGsignal",
                            {
                                MenuEntry::item(cmd::kAverageEcg, "&Average ECG signal"),
                                MenuEntry::item(cmd::kEctopicEcg, "E&ctopic ECG signal"),
                                MenuEntry::item(cmd::kRrHrVariability, "&RR-HR variability"),
                                MenuEntry::separator(),
                                MenuEntry::item(cmd::kDeleteGroups, "&Delete groups..."),
                                MenuEntry::separator(),
                                MenuEntry::item(cmd::kNewAnalysis, "&New analysis, fast"),
                            });
}

MenuEntry misc_popup() {
    return MenuEntry::popup("&Misc", {
                                         MenuEntry::item(cmd::kTable, "&Table"),
                                         MenuEntry::item(cmd::kIschBurden, "&ISCH Burden"),
                                         MenuEntry::item(cmd::kCommentEdit, "&Comment edit"),
                                         MenuEntry::item(cmd::kQuality, "&Quality"),
                                         MenuEntry::item(cmd::kBattery, "&Battery"),
                                         MenuEntry::item(cmd::kLeadOnOff, "&Lead ON-OFF"),
                                         MenuEntry::item(cmd::kService, "S&ervice"),
                                     });
}

MenuEntry database_popup() {
    return MenuEntry::popup("D&Base", {
                                          MenuEntry::item(cmd::kDbLoad, "&Load..."),
                                          MenuEntry::item(cmd::kDbSave, "&Save..."),
                                          MenuEntry::item(cmd::kDbRemove, "&Remove..."),
                                          MenuEntry::item(cmd::kDbArchive, "&Archive..."),
                                          MenuEntry::separator(),
                                          MenuEntry::item(cmd::kDbDirectories, "&Directories..."),
                                      });
}

MenuEntry setup_popup() {
    return MenuEntry::popup("Set&up",
                            {
                                MenuEntry::item(cmd::kParameters, "&Parameters..."),
                                MenuEntry::item(cmd::kColorSetup, "&Color..."),
                                MenuEntry::item(cmd::kOptionSetup, "&Option..."),
                                MenuEntry::item(cmd::kHardwareSetup, "&Hardware setup..."),
                                MenuEntry::item(cmd::kArchiveSetup, "&Archive setup..."),
                                MenuEntry::item(cmd::kPrinterSetup, "Printer &setup..."),
                            });
}

// The language names are the same in every language's menu.
MenuEntry language_popup() {
    return MenuEntry::popup("&Language", {
                                             MenuEntry::item(226, "&Czech"),
                                             MenuEntry::item(221, "&English"),
                                             MenuEntry::item(223, "&French"),
                                             MenuEntry::item(222, "&German"),
                                             MenuEntry::item(220, "&Hungarian"),
                                             MenuEntry::item(228, "&Italian"),
                                             MenuEntry::item(227, "&Polish"),
                                             MenuEntry::item(229, "P&ortuguese"),
                                             MenuEntry::item(224, "&Romanian"),
                                             MenuEntry::item(230, "R&ussian"),
                                             MenuEntry::item(231, "&Spanish"),
                                         });
}

MenuEntry help_popup() {
    MenuEntry help =
        MenuEntry::popup("&Help", {
                                      MenuEntry::item(cmd::kHelpContents, "&Contents\tF1"),
                                      MenuEntry::item(cmd::kHelpOnHelp, "&Help on help"),
                                      MenuEntry::item(cmd::kAbout, "&About"),
                                      MenuEntry::separator(),
                                      language_popup(),
                                  });
    help.right_aligned = true;
    return help;
}

} // namespace

std::vector<MenuEntry> main_menu_table() {
    return {
        MenuEntry::popup("&HRtrend", hr_trend_entries()),
        MenuEntry::popup("&STtrend",
                         {
                             MenuEntry::item(cmd::kStCh1LevelSlope, "CH1 level, CH1 slope"),
                             MenuEntry::item(cmd::kStCh2LevelSlope, "CH2 level, CH2 slope"),
                             MenuEntry::item(cmd::kStCh1Ch2Level, "CH1 level, CH2 level"),
                         }),
        ecg_signal_popup(),
        misc_popup(),
        MenuEntry::item(cmd::kForms, "F&orms"),
        MenuEntry::item(cmd::kEcgFull, "ECG&Full"),
        MenuEntry::item(cmd::kEventViewer, "&Events"),
        MenuEntry::item(cmd::kHrv, "HR&V"),
        MenuEntry::item(cmd::kPatient, "&Patient"),
        MenuEntry::item(cmd::kRead, "Rea&d"),
        database_popup(),
        MenuEntry::item(cmd::kPrint, "&Print"),
        setup_popup(),
        help_popup(),
    };
}

std::vector<int> hr_trend_ids() {
    std::vector<int> ids;
    for (const Label& l : kHrTrendLabels)
        ids.push_back(l.id);
    return ids;
}

std::string hr_trend_label(int id) {
    for (const Label& l : kHrTrendLabels)
        if (l.id == id) return l.text;
    return {};
}

std::vector<int> default_checked_items() {
    return {cmd::kHrFullDisclosure, cmd::kStCh1Ch2Level, cmd::kEctopicEcg, cmd::kTable};
}

const MenuEntry* find_menu_item(const std::vector<MenuEntry>& menu, int id) {
    for (const MenuEntry& e : menu) {
        if (e.kind == MenuEntry::Kind::Item && e.id == id) return &e;
        if (e.kind == MenuEntry::Kind::Popup)
            if (const MenuEntry* found = find_menu_item(e.children, id)) return found;
    }
    return nullptr;
}

} // namespace virovu
