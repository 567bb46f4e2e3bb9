// The archive's patient list as printed and previewed.
#include "model/patient_list_page.h"

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

TEST(PatientListPage, NumberedRowsHeadingsAndPages) {
    db::archive::PatientList list;
    list.archived_from = "/srv/holter/db";
    list.date = "Sun Dec 13 10:00:00 2026";
    list.entries.push_back({"Kiss Anna", 2026, 1, 2});
    list.entries.push_back({"A name far longer than thirty characters", 2025, 12, 31});
    const PatientListPage page = patient_list_page(list);
    EXPECT_EQ(page.title, "Patient list");
    EXPECT_EQ(page.archived_from, "Archivated from: /srv/holter/db");
    EXPECT_EQ(page.date, "Date: Sun Dec 13 10:00:00 2026");
    EXPECT_EQ(page.date_heading, "Date of recording (dd mm yyyy)");
    ASSERT_EQ(page.rows.size(), 2u);
    EXPECT_EQ(page.rows[0], (PatientListRow{"001.", "Kiss Anna", "02 01 2026"}));
    EXPECT_EQ(page.rows[1].name, "A name far longer than thirty ");
    EXPECT_EQ(page.rows[1].date, "31 12 2025");
    const std::string text = patient_list_text(page);
    EXPECT_NE(text.find("001.  Kiss Anna                      02 01 2026\n"), std::string::npos) << text;

    struct Case {
        std::size_t rows, pages;
    } cases[] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {100, 2}, {101, 3}};
    for (const Case& c : cases) {
        PatientListPage p;
        p.rows.resize(c.rows);
        EXPECT_EQ(patient_list_pages(p), c.pages) << c.rows;
    }
}

} // namespace
} // namespace virovu::model
