// The report's page plan: page counts, the dialog's fields and the job's pages.
#include "model/ecg_page_plan.h"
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

// The dialog's page fields and "Total pages:" for a choice of sections and
// copies: a 24-hour recording with two marked events (forms 3 pages, full
// ECG 48). Fields by ReportSection: summary, diagrams, forms, half hour,
// full ECG, HRV.
TEST(ReportPlan, DialogFieldsPerSectionChoice) {
    const PageCounts counts = report_page_counts(2, 8640, 10);
    struct Case {
        const char* what;
        std::array<bool, kReportSections> on;
        std::array<int, kReportSections> copies;
        std::array<const char*, kReportSections> pages;
        const char* total;
    } cases[] = {
        {"nothing checked", {}, {1, 1, 1, 1, 1, 1}, {"", "", "", "", "", ""}, ""},
        {"summary only", {true}, {1, 1, 1, 1, 1, 1}, {"1", "", "", "", "", ""}, "1"},
        {"copies of an unchecked section count nothing", {true}, {2, 9, 9, 9, 9, 9},
         {"1", "", "", "", "", ""}, "2"},
        {"forms twice, full ECG, HRV", {false, false, true, false, true, true}, {1, 1, 2, 1, 1, 1},
         {"", "", "3", "", "48", "1"}, "55"},
        {"everything, full ECG three times", {true, true, true, true, true, true},
         {1, 1, 1, 1, 3, 1}, {"1", "1", "3", "1", "48", "1"}, "151"},
    };
    for (const Case& c : cases) {
        const PrintDialogFields f = print_dialog_fields({c.on, c.copies}, counts);
        for (std::size_t i = 0; i < kReportSections; ++i)
            EXPECT_EQ(f.pages[i], c.pages[i]) << c.what << ", section " << i;
        EXPECT_EQ(f.total, c.total) << c.what;
    }
}

TEST(ReportPlan, StoredSwitchesAndCopiesKeepTheirOwnOrder) {
    cfg::PrintCopies stored; // summary checked by default
    stored[cfg::PrintPage::HrvDiagrams] = {1, 4};
    stored[cfg::PrintPage::FullEcg] = {1, 12}; // out of range: read as 9
    const ReportSettings s = report_settings_from(stored);
    EXPECT_TRUE(s.on[0]);
    EXPECT_TRUE(s.on[static_cast<std::size_t>(ReportSection::Hrv)]);
    EXPECT_EQ(s.copies[static_cast<std::size_t>(ReportSection::Hrv)], 4);
    EXPECT_FALSE(s.on[kForms]);
    EXPECT_EQ(s.copies[kFull], 9);
    cfg::PrintCopies back;
    store_report_settings(s, back);
    EXPECT_EQ(back[cfg::PrintPage::HrvDiagrams], (cfg::PageCopies{1, 4}));
    EXPECT_EQ(back[cfg::PrintPage::FullEcg], (cfg::PageCopies{1, 9}));
    EXPECT_EQ(back[cfg::PrintPage::FormsAndSamples], (cfg::PageCopies{0, 1}));
}

TEST(ReportPlan, JobPagesInOrderWithHrvLastInTheSameJob) {
    const PageCounts counts = report_page_counts(0, 361, 10); // full ECG 3 pages
    ReportSettings s;
    s.on.fill(true);
    s.copies[0] = 2;
    s.copies[static_cast<std::size_t>(ReportSection::Hrv)] = 2;
    const auto pages = report_pages(s, counts);
    // 2 summary + 1 diagrams + 2 forms + 1 half hour + 3 full ECG + 2 HRV.
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages[1].section, ReportSection::Summary);
    EXPECT_EQ(pages[1].copy, 1);
    EXPECT_EQ(pages[4].section, ReportSection::Forms);
    EXPECT_EQ(pages[4].page, 1);
    EXPECT_EQ(pages[8].section, ReportSection::FullEcg);
    EXPECT_EQ(pages[8].ecg_centre, 45000u + 2 * 90000u);
    EXPECT_EQ(pages[9].section, ReportSection::Hrv);
    EXPECT_EQ(pages[10].section, ReportSection::Hrv);
    EXPECT_EQ(pages[10].copy, 1);
    EXPECT_TRUE(report_pages(ReportSettings{}, counts).empty());
    // Only the HRV diagrams checked: a job of its own pages.
    ReportSettings hrv_only;
    hrv_only.on[static_cast<std::size_t>(ReportSection::Hrv)] = true;
    ASSERT_EQ(report_pages(hrv_only, counts).size(), 1u);
}

// The status box names the section and the page among all of the job's.
TEST(ReportPlan, StatusTextCountsThePagesOfTheJob) {
    EXPECT_EQ(print_status_text(ReportSection::Summary, 0, 52), "Summary page\nPage 1 of 52");
    EXPECT_EQ(print_status_text(ReportSection::FullEcg, 51, 52), "Full ECG\nPage 52 of 52");
    EXPECT_EQ(print_status_text(ReportSection::Hrv, 3, 4), "HRV diagrams\nPage 4 of 4");
}

// The full-ECG pages hold the ECG, however long the HR trend is: a trend
// with a point more than the ECG (the engine's 20-hour recording: 7201
// points, 7200 segments) adds no empty page, ECG beyond the trend gets its
// page.
TEST(ReportPlan, FullEcgPagesFollowTheEcg) {
    struct Case {
        std::uint32_t segments, points, step;
        int pages;
    } cases[] = {
        {8640, 8640, 10, 48}, // 24 hours
        {8640, 8641, 10, 48}, // a trend point more: no empty 49th page
        {7200, 7201, 10, 40}, // 20 hours
        {8641, 8640, 10, 49}, // 10 s of ECG beyond the trend: their own page
        {180, 0, 0, 1},       // exactly 30 minutes
        {181, 0, 0, 2},
        {1, 0, 0, 1},
        {0, 181, 10, 2},      // no segment index: the trend's time
        {0, 0, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report_page_counts(0, c.points, c.step, c.segments)[kFull], c.pages)
            << c.segments << " segments, " << c.points << " points";
}

// Every step of the ECG on exactly one page, the last 10 s of the recording
// included, at its row and offset; no page without ECG.
TEST(ReportPlan, EcgPagesCoverTheRecordingToItsLastTenSeconds) {
    for (std::uint32_t segments : {8640u, 8641u, 7200u, 181u, 1u}) {
        const int pages = report_page_counts(0, 0, 0, segments)[kFull];
        std::uint64_t next = 0; // the first step not yet on a page
        for (int p = 0; p < pages; ++p) {
            const auto on_page =
                ecg_page_pieces(ecg_page_start(kFullEcgFirstCentre + kFullEcgCentreStep * std::uint32_t(p)), segments);
            EXPECT_FALSE(on_page.empty()) << "empty page " << p << " of " << segments;
            for (const EcgPagePiece& piece : on_page) {
                ASSERT_EQ(piece.first, next) << segments;
                next += piece.steps;
            }
        }
        EXPECT_EQ(next, std::uint64_t{segments} * 500) << segments;
    }
    // The last 10 s of a 24-hour recording: page 48, row 19, 80 s in.
    const auto last = ecg_page_pieces(ecg_page_start(kFullEcgFirstCentre + kFullEcgCentreStep * 47), 8640);
    ASSERT_EQ(last.size(), 180u);
    EXPECT_EQ(last.back(), (EcgPagePiece{8639 * 500, 500, 19, 80 * 50}));
    // A half-hour page centred 5 s into a segment: stretches from its start,
    // the last one ending with the recording.
    const auto mid = ecg_page_pieces(ecg_page_start(45000 + 250), 10);
    ASSERT_EQ(mid.size(), 10u);
    EXPECT_EQ(mid.front(), (EcgPagePiece{250, 500, 0, 0}));
    EXPECT_EQ(mid.back(), (EcgPagePiece{4750, 250, 1, 0}));
    EXPECT_TRUE(ecg_page_pieces(0, 0).empty());
}

TEST(ReportPlan, EcgRowTimesWrapAtMidnight) {
    const auto rows = ecg_row_times(90000 * 47, 9 * 3600); // page 48 of a day from 09:00
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), " 08:30:00");
    EXPECT_EQ(rows.back(), " 08:58:30");
    EXPECT_EQ(ecg_row_times(0, 23 * 3600 + 59 * 60)[1], " 00:00:30");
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
    const auto hrv = parse_report_sections("all,hrv");
    ASSERT_TRUE(hrv);
    EXPECT_TRUE(hrv->on[static_cast<std::size_t>(ReportSection::Hrv)]);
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
