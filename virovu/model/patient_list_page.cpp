#include "patient_list_page.h"

#include <platform/ui_text.h>

#include <algorithm>
#include <cstdio>

namespace virovu::model {

namespace {

// Characters, not UTF-8 bytes, for padding the name column.
std::size_t characters(const std::string& s) {
    return std::size_t(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string pad(const std::string& s, std::size_t width) {
    const std::size_t n = characters(s);
    return s + std::string(n < width ? width - n : 1, ' ');
}

} // namespace

PatientListPage patient_list_page(const db::archive::PatientList& list) {
    PatientListPage page;
    page.title = ui::text(UI_TEXT("Virovu", "Patient list"));
    page.archived_from = ui::text(UI_TEXT("Virovu", "Archivated from: ")) + list.archived_from;
    page.date = ui::text(UI_TEXT("Virovu", "Date: ")) + list.date;
    page.name_heading = ui::text(UI_TEXT("Virovu", "Name"));
    page.date_heading = ui::text(UI_TEXT("Virovu", "Date of recording (dd mm yyyy)"));
    int n = 0;
    for (const db::archive::PatientList::Entry& e : list.entries) {
        char number[16], date[32];
        std::snprintf(number, sizeof number, "%-3.3d.", ++n);
        std::snprintf(date, sizeof date, "%02d %02d %04d", e.day, e.month, e.year);
        page.rows.push_back({number, e.name.substr(0, 30), date});
    }
    return page;
}

std::size_t patient_list_pages(const PatientListPage& page) {
    return std::max<std::size_t>(1, (page.rows.size() + kPatientListRowsPerPage - 1) /
                                        kPatientListRowsPerPage);
}

std::string patient_list_text(const PatientListPage& page) {
    std::string out = page.title + "\n\n" + page.archived_from + "\n" + page.date + "\n\n";
    // The headings over the name (32 columns from the seventh) and the date.
    out += "      " + pad(page.name_heading, 32) + page.date_heading + "\n";
    for (const PatientListRow& r : page.rows)
        out += r.number + "  " + pad(r.name, 30) + " " + r.date + "\n";
    return out;
}

} // namespace virovu::model
