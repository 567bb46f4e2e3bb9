/*
 * Supplies the program's translated texts: the main text table, the patient dialog's labels, and
 * the dialog's resource name for each language. language_of loads a language's strings once, under
 * a mutex, and keeps them for the program's life. That way the const char* pointers handed out in
 * TextTable and DialogLabels stay valid.
 */
#include "texts.h"

#include <platform/ui_text.h>

#include <memory>
#include <mutex>
#include <string>

namespace hookup {

namespace {

// In table order; the other languages come from the language files.
const ui::Key kTexts[kTextCount] = {
    UI_TEXT("hookup", "Name:"),
    UI_TEXT("hookup", "Born date: %02d.%02d.%04d."),
    UI_TEXT("hookup", "Invalid data !"),
    UI_TEXT("hookup", "Error"),
    UI_TEXT("hookup", "You must give a patient name !"),
    UI_TEXT("hookup", "Invalid data"),
    UI_TEXT("hookup", "The day must be in range 1...31!"),
    UI_TEXT("hookup", "The month must be in range 1...12!"),
    UI_TEXT("hookup", "The year must be greater than 1800!"),
    UI_TEXT("hookup", "Unable to open serial port !\nother program uses it."),
    UI_TEXT("hookup", "IRDA Communication Modul not found !"),
    UI_TEXT("hookup", "Yes"),
    UI_TEXT("hookup", "Exit"),
    UI_TEXT("hookup", " ECG quality is right ?"),
    UI_TEXT("hookup", "Date: %02d.%02d.%d."),
    UI_TEXT("hookup", "Time: %02d:%02d:%02d"),
    UI_TEXT("hookup", " Recorder is not empty."),
    UI_TEXT("hookup", " Recording is started."),
    UI_TEXT("hookup", "Communication error!"),
    UI_TEXT("hookup", "Lead off error!"),
    UI_TEXT("hookup", "Battery error!"),
    UI_TEXT("hookup", "Recorder is not empty!"),
    UI_TEXT("hookup", "Initializing..."),
    UI_TEXT("hookup", "FULL DISCLOSURE ECG VIROVU SYSTEM "),
    UI_TEXT("hookup", "%d mm/mV"),
    UI_TEXT("hookup", "%.1f mm/s"),
    UI_TEXT("hookup", "%d b/min"),
};

// These labels are listed in the order in which the labels aggregate in language_of is filled,
// from label(0) to label(6).
const ui::Key kLabels[7] = {
    UI_TEXT("hookup", "Patient identification"),
    UI_TEXT("hookup", "Born date (day, month, year):"),
    UI_TEXT("hookup", "Height (cm):"),
    UI_TEXT("hookup", "Weight (kg):"),
    UI_TEXT("hookup", "Male"),
    UI_TEXT("hookup", "Female"),
    UI_TEXT("hookup", "ID number: "),
};

// There is one language slot for each code from 0 to 13.
constexpr int kCodes = 14; // 0 stands for every code outside 1..13

// The texts of each language, read once and kept for the program's life
// (the tables hand out pointers into them).
struct Language {
    // The table texts come first, and the seven dialog labels follow them from index kTextCount
    // on.
    std::array<std::string, kTextCount + 7> strings;
    TextTable table{};
    DialogLabels labels{};
};

const Language& language_of(int code) {
    static std::mutex mutex;
    // Slots are filled on first use. unique_ptr keeps each Language at a fixed address, so
    // pointers into it survive later calls.
    static std::array<std::unique_ptr<Language>, kCodes> languages;
    // The requested code is mapped to the language actually shown before the lookup. Codes that
    // share a shown language therefore share one entry.
    const int shown = ui::companion_language(code);
    // The lock is held while a language is built, so two threads asking at once build only one
    // copy.
    std::lock_guard lock(mutex);
    auto& l = languages[static_cast<std::size_t>(shown)];
    if (!l) {
        l = std::make_unique<Language>();
        for (int i = 0; i < kTextCount; ++i) {
            l->strings[std::size_t(i)] = ui::text(kTexts[i], shown);
            // c_str() is taken after the string is stored. The strings are never changed
            // afterwards, so the pointers stay valid.
            l->table[std::size_t(i)] = l->strings[std::size_t(i)].c_str();
        }
        for (int i = 0; i < 7; ++i)
            l->strings[std::size_t(kTextCount + i)] = ui::text(kLabels[i], shown);
        const auto label = [&](int i) { return l->strings[std::size_t(kTextCount + i)].c_str(); };
        l->labels = {label(0), label(1), label(2), label(3), label(4), label(5), label(6)};
    }
    return *l;
}

} // namespace

const TextTable& texts_for_language(int language) {
    return language_of(language).table;
}

const DialogLabels& dialog_labels(int language) {
    return language_of(language).labels;
}

const char* patient_dialog_resource(int language) {
    // Codes 2 and 6, and any code not listed, get the English resource.
    switch (language) {
    case 1: return "patient_dlg_hun";
    case 3: return "patient_dlg_ger";
    case 4: return "patient_dlg_fre";
    case 5: return "patient_dlg_rom";
    case 7: return "patient_dlg_cze";
    case 8: return "patient_dlg_pol";
    case 9: return "patient_dlg_ita";
    case 10: return "patient_dlg_por";
    case 11: return "patient_dlg_rus";
    case 12: return "patient_dlg_spa";
    case 13: return "patient_dlg_swe";
    default: return "patient_dlg_eng";
    }
}

} // namespace hookup
