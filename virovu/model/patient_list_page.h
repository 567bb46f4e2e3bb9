#pragma once
// The archive's "Patient list" (Restore of the archive dialog) laid out as
// the printed page and its preview show it: the title, where and when the
// archive was made, the column headings and one numbered line per recording,
// split into pages. No Qt: the preview window and the printed page draw it.
#include <database/archive.h>

#include <string>
#include <vector>

namespace virovu::model {

inline constexpr std::size_t kPatientListRowsPerPage = 50;

struct PatientListRow {
    std::string number; // "%-3.3d." of the 1-based position: "001."
    std::string name;   // cut to 30 characters
    std::string date;   // "%02d %02d %04d": day, month, year
    bool operator==(const PatientListRow&) const = default;
};

struct PatientListPage {
    std::string title;         // "Patient list"
    std::string archived_from; // "Archivated from: <directory>"
    std::string date;          // "Date: <time stamp>"
    std::string name_heading, date_heading;
    std::vector<PatientListRow> rows;
};

PatientListPage patient_list_page(const db::archive::PatientList& list);

// Pages of at most kPatientListRowsPerPage rows (one page for an empty list).
std::size_t patient_list_pages(const PatientListPage& page);

// The preview's text: the same lines in fixed columns.
std::string patient_list_text(const PatientListPage& page);

} // namespace virovu::model
