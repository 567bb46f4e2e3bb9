#include "menu_table.h"

#include "command_ids.h"
#include "language_table.h"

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

MenuEntry MenuEntry::item(int id, ui::Key text) {
    return item(id, std::string(text.english));
}

MenuEntry MenuEntry::popup(ui::Key text, std::vector<MenuEntry> children) {
    return popup(std::string(text.english), std::move(children));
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
    ui::Key text;
};

constexpr std::array<Label, 21> kHrTrendLabels{{
    {cmd::kHrEventSum, UI_TEXT("Menu", "HR, &event sum")},
    {cmd::kHrVesSum, UI_TEXT("Menu", "HR, &VES sum")},
    {cmd::kHrVesIso, UI_TEXT("Menu", "HR, ves ISO")},
    {cmd::kHrVesCpl, UI_TEXT("Menu", "HR, ves CPL")},
    {cmd::kHrVesRun, UI_TEXT("Menu", "HR, ves RUN")},
    {cmd::kHrVesBig, UI_TEXT("Menu", "HR, ves BIG")},
    {cmd::kHrMin, UI_TEXT("Menu", "HR, HRm&in")},
    {cmd::kHrVesTch, UI_TEXT("Menu", "HR, ves TCH")},
    {cmd::kHrSvesSum, UI_TEXT("Menu", "HR, &sves sum")},
    {cmd::kHrSvesIso, UI_TEXT("Menu", "HR, sves ISO")},
    {cmd::kHrSvesCpl, UI_TEXT("Menu", "HR, sves CPL")},
    {cmd::kHrSvesRun, UI_TEXT("Menu", "HR, sves RUN")},
    {cmd::kHrMax, UI_TEXT("Menu", "HR, HRmax")},
    {cmd::kHrPause, UI_TEXT("Menu", "HR, PAUSE")},
    {cmd::kHrSvesTch, UI_TEXT("Menu", "HR, sves TCH")},
    {cmd::kHrManual, UI_TEXT("Menu", "HR, &manual")},
    {cmd::kHrFullDisclosure, UI_TEXT("Menu", "HR, &full discl")},
    {cmd::kHrArtifacts, UI_TEXT("Menu", "HR, &artifacts")},
    {cmd::kHrToPrinter, UI_TEXT("Menu", "HR, to printer")},
    {cmd::kHrStMin, UI_TEXT("Menu", "HR, STmin")},
    {cmd::kHrStMax, UI_TEXT("Menu", "HR, STmax")},
}};

std::vector<MenuEntry> hr_trend_entries() {
    std::vector<MenuEntry> entries;
    for (const Label& l : kHrTrendLabels)
        entries.push_back(MenuEntry::item(l.id, l.text.english));
    return entries;
}

MenuEntry ecg_signal_popup() {
    return MenuEntry::popup(UI_TEXT("Menu", "&ECGsignal"),
                            {
                                MenuEntry::item(cmd::kAverageEcg, UI_TEXT("Menu", "&Average ECG signal")),
                                MenuEntry::item(cmd::kEctopicEcg, UI_TEXT("Menu", "E&ctopic ECG signal")),
                                MenuEntry::item(cmd::kRrHrVariability, UI_TEXT("Menu", "&RR-HR variability")),
                                MenuEntry::separator(),
                                MenuEntry::item(cmd::kDeleteGroups, UI_TEXT("Menu", "&Delete groups...")),
                                MenuEntry::separator(),
                                MenuEntry::item(cmd::kNewAnalysis, UI_TEXT("Menu", "&New analysis, fast")),
                            });
}

MenuEntry misc_popup() {
    return MenuEntry::popup(UI_TEXT("Menu", "&Misc"), {
                                         MenuEntry::item(cmd::kTable, UI_TEXT("Menu", "&Table")),
                                         MenuEntry::item(cmd::kIschBurden, UI_TEXT("Menu", "&ISCH Burden")),
                                         MenuEntry::item(cmd::kCommentEdit, UI_TEXT("Menu", "&Comment edit")),
                                         MenuEntry::item(cmd::kQuality, UI_TEXT("Menu", "&Quality")),
                                         MenuEntry::item(cmd::kBattery, UI_TEXT("Menu", "&Battery")),
                                         MenuEntry::item(cmd::kLeadOnOff, UI_TEXT("Menu", "&Lead ON-OFF")),
                                         MenuEntry::item(cmd::kService, UI_TEXT("Menu", "S&ervice")),
                                     });
}

MenuEntry database_popup() {
    return MenuEntry::popup(UI_TEXT("Menu", "D&Base"), {
                                          MenuEntry::item(cmd::kDbLoad, UI_TEXT("Menu", "&Load...")),
                                          MenuEntry::item(cmd::kDbSave, UI_TEXT("Menu", "&Save...")),
                                          MenuEntry::item(cmd::kDbPatient,
                                                          UI_TEXT("Menu", "Patient &identification...")),
                                          MenuEntry::item(cmd::kDbRemove, UI_TEXT("Menu", "&Remove...")),
                                          MenuEntry::item(cmd::kDbArchive, UI_TEXT("Menu", "&Archive...")),
                                          MenuEntry::separator(),
                                          MenuEntry::item(cmd::kDbDirectories, UI_TEXT("Menu", "&Directories...")),
                                      });
}

MenuEntry setup_popup() {
    return MenuEntry::popup(UI_TEXT("Menu", "Set&up"),
                            {
                                MenuEntry::item(cmd::kParameters, UI_TEXT("Menu", "&Parameters...")),
                                MenuEntry::item(cmd::kColorSetup, UI_TEXT("Menu", "&Color...")),
                                MenuEntry::item(cmd::kOptionSetup, UI_TEXT("Menu", "&Option...")),
                                MenuEntry::item(cmd::kHardwareSetup, UI_TEXT("Menu", "&Hardware setup...")),
                                MenuEntry::item(cmd::kArchiveSetup, UI_TEXT("Menu", "&Archive setup...")),
                                MenuEntry::item(cmd::kPrinterSetup, UI_TEXT("Menu", "Printer &setup...")),
                            });
}

// The language names are the same in every language's menu.
MenuEntry language_popup() {
    return MenuEntry::popup(UI_TEXT("Menu", "&Language"), {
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
                                             MenuEntry::item(233, "S&wedish"),
                                         });
}

MenuEntry help_popup() {
    MenuEntry help =
        MenuEntry::popup(UI_TEXT("Menu", "&Help"), {
                                      MenuEntry::item(cmd::kHelpContents, UI_TEXT("Menu", "&Contents\tF1")),
                                      MenuEntry::item(cmd::kHelpOnHelp, UI_TEXT("Menu", "&Help on help")),
                                      MenuEntry::item(cmd::kAbout, UI_TEXT("Menu", "&About")),
                                      MenuEntry::separator(),
                                      language_popup(),
                                  });
    help.right_aligned = true;
    return help;
}

// The texts of a language; the language names stay as they are.
void translate_entries(std::vector<MenuEntry>& entries, int language) {
    for (MenuEntry& e : entries) {
        if (e.kind == MenuEntry::Kind::Separator || language_of_menu_item(e.id)) continue;
        e.text = ui::text("Menu", e.text, language);
        translate_entries(e.children, language);
    }
}

} // namespace

std::vector<MenuEntry> main_menu_table(int language) {
    std::vector<MenuEntry> menu = main_menu_table();
    translate_entries(menu, language);
    return menu;
}

std::vector<MenuEntry> main_menu_table() {
    return {
        MenuEntry::popup(UI_TEXT("Menu", "H&Rtrend"), hr_trend_entries()),
        MenuEntry::popup(UI_TEXT("Menu", "&STtrend"),
                         {
                             MenuEntry::item(cmd::kStCh1LevelSlope, UI_TEXT("Menu", "CH1 level, CH1 slope")),
                             MenuEntry::item(cmd::kStCh2LevelSlope, UI_TEXT("Menu", "CH2 level, CH2 slope")),
                             MenuEntry::item(cmd::kStCh1Ch2Level, UI_TEXT("Menu", "CH1 level, CH2 level")),
                         }),
        ecg_signal_popup(),
        misc_popup(),
        MenuEntry::item(cmd::kForms, UI_TEXT("Menu", "F&orms")),
        MenuEntry::item(cmd::kEcgFull, UI_TEXT("Menu", "ECG&Full")),
        MenuEntry::item(cmd::kEventViewer, UI_TEXT("Menu", "Eve&nts")),
        MenuEntry::item(cmd::kHrv, UI_TEXT("Menu", "HR&V")),
        MenuEntry::item(cmd::kPatient, UI_TEXT("Menu", "&Patient")),
        MenuEntry::item(cmd::kRead, UI_TEXT("Menu", "Rea&d")),
        database_popup(),
        MenuEntry::item(cmd::kPrint, UI_TEXT("Menu", "&Print")),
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

std::string hr_trend_label(int id, int language) {
    for (const Label& l : kHrTrendLabels)
        if (l.id == id) return ui::text(l.text, language);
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
