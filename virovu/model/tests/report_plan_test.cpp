// The report's page plan: page counts, the dialog's fields and the job's pages.
#include "model/report_plan.h"

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

constexpr auto kForms = static_cast<std::size_t>(ReportSection::Forms);
constexpr auto kFull = static_cast<std::size_t>(ReportSection::FullEcg);

TEST(ReportPlan, PageCountsTable) {
    struct Case {
        std::uint32_t marked, points, step;
        int forms, full;
    } cases[] = {
        {0, 0, 0, 2, 1},        // nothing marked: two forms pages; no trend: one ECG page
        {1, 0, 0, 2, 1},
        {2, 0, 0, 3, 1},        // two marked events: three pages
        {5, 0, 0, 4, 1},
        {0, 100, 10, 2, 1},     // under 30 minutes
        {0, 180, 10, 2, 1},     // exactly 30 minutes
        {0, 1801, 1, 2, 2},     // 30 minutes and 1 second
        {0, 8640, 10, 2, 48},   // 24 hours
        {0, 9000, 10, 2, 50},   // 25 hours
    };
    for (const Case& c : cases) {
        const PageCounts counts = report_page_counts(c.marked, c.points, c.step);
        EXPECT_EQ(counts[kForms], c.forms) << c.marked;
        EXPECT_EQ(counts[kFull], c.full) << c.points << " x " << c.step;
        EXPECT_EQ(counts[0], 1);
    }
}

TEST(ReportPlan, DialogFieldsAndTotal) {
    const PageCounts counts = report_page_counts(2, 8640, 10); // forms 3, full ECG 48
    ReportSettings s;
    EXPECT_EQ(total_pages_text(s, counts), ""); // nothing checked: empty total
    EXPECT_EQ(page_field_text(s, counts, ReportSection::Forms), "");
    s.on[kForms] = true;
    s.copies[kForms] = 2;
    s.on[kFull] = true;
    s.on[static_cast<std::size_t>(ReportSection::Hrv)] = true;
    EXPECT_EQ(page_field_text(s, counts, ReportSection::Forms), "3");
    EXPECT_EQ(page_field_text(s, counts, ReportSection::FullEcg), "48");
    EXPECT_EQ(total_pages_text(s, counts), "55"); // 3 x 2 + 48 + 1 (Hrv)
}

TEST(ReportPlan, JobPagesInOrderWithoutHrv) {
    const PageCounts counts = report_page_counts(0, 361, 10); // full ECG 3 pages
    ReportSettings s;
    s.on.fill(true);
    s.copies[0] = 2;
    const auto pages = report_pages(s, counts);
    // 2 summary + 1 diagrams + 2 forms + 1 half hour + 3 full ECG.
    ASSERT_EQ(pages.size(), 9u);
    EXPECT_EQ(pages[1].section, ReportSection::Summary);
    EXPECT_EQ(pages[1].copy, 1);
    EXPECT_EQ(pages[4].section, ReportSection::Forms);
    EXPECT_EQ(pages[4].page, 1);
    EXPECT_EQ(pages[8].section, ReportSection::FullEcg);
    EXPECT_EQ(pages[8].ecg_centre, 45000u + 2 * 90000u);
    EXPECT_TRUE(report_pages(ReportSettings{}, counts).empty());
}

TEST(ReportPlan, SectionsOption) {
    const auto s = parse_report_sections("summary,fullecg");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->on[0]);
    EXPECT_TRUE(s->on[kFull]);
    EXPECT_FALSE(s->on[kForms]);
    const auto all = parse_report_sections("all");
    ASSERT_TRUE(all);
    EXPECT_FALSE(all->on[static_cast<std::size_t>(ReportSection::Hrv)]);
    EXPECT_FALSE(parse_report_sections("summary,ecg"));
    EXPECT_FALSE(parse_report_sections(""));
}

TEST(ReportPlan, AgeTable) {
    struct Case {
        int bd, bm, by, d, m, y, age;
    } cases[] = {
        {15, 6, 1950, 14, 6, 2026, 75}, // the day before the birthday
        {15, 6, 1950, 15, 6, 2026, 76}, // on it
        {15, 6, 1950, 1, 7, 2026, 76},
        {1, 1, 2026, 2, 2, 2026, 0},    // born this year
        {1, 1, 2030, 2, 2, 2026, 0},    // a birth year after today's
        {0, 0, 0, 2, 2, 2026, 0},       // no birth date stored
    };
    for (const Case& c : cases)
        EXPECT_EQ(age_in_years(c.bd, c.bm, c.by, c.d, c.m, c.y), c.age) << c.by;
}

} // namespace
} // namespace virovu::model
