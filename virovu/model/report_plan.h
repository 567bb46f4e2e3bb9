#pragma once
// The printed report's page plan: the six sections with their switches and
// copies, the pages per copy of each, the fields of the print dialog and the
// pages the job draws, in order. No Qt: the dialog and the job draw from it.
#include <common/settings.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virovu::model {

// In the order the job prints them; the HRV page comes last, in the same
// job (and the same PDF file) as the others.
enum class ReportSection { Summary, Diagrams, Forms, HalfHourEcg, FullEcg, Hrv };
inline constexpr std::size_t kReportSections = 6;
inline constexpr int kMaxCopies = 9;
inline constexpr std::uint32_t kFullEcgPageSeconds = 1800;
// Display positions of the full-ECG pages: 45000 + 90000 × p (50 per second,
// so each page is centred on the middle of its half hour).
inline constexpr std::uint32_t kFullEcgFirstCentre = 45000;
inline constexpr std::uint32_t kFullEcgCentreStep = 90000;

struct ReportSettings {
    std::array<bool, kReportSections> on{};                        // by ReportSection
    std::array<int, kReportSections> copies{1, 1, 1, 1, 1, 1};     // 1 .. 9
};

using PageCounts = std::array<int, kReportSections>; // pages per copy, by ReportSection

// Forms and samples: (marked events + 1) ÷ 3 + 2; full ECG: the ECG's
// length (`ecg_segments` of 10 s) in half hours, rounded up, so that the
// last 10 s get their page and no page is left without ECG (the HR trend
// can hold a point more than the ECG, or fewer); without segments the HR
// trend's time (points × step) stands in; every other section 1. A
// recording without either gets one full-ECG page.
PageCounts report_page_counts(std::uint32_t marked_events, std::uint32_t hr_points,
                              std::uint32_t hr_step_s, std::uint32_t ecg_segments = 0);

// A section's page field in the dialog: its count when on and above 0, else "".
std::string page_field_text(const ReportSettings& s, const PageCounts& c, ReportSection section);
// Sum of pages × copies over the sections that are on (Hrv included).
int total_pages(const ReportSettings& s, const PageCounts& c);
// "Total pages:" field: the sum, or "" when it is 0.
std::string total_pages_text(const ReportSettings& s, const PageCounts& c);

// What the print dialog shows after every change: the page field of each
// section (by ReportSection) and "Total pages:".
struct PrintDialogFields {
    std::array<std::string, kReportSections> pages;
    std::string total;
};
PrintDialogFields print_dialog_fields(const ReportSettings& s, const PageCounts& c);

// The switches and copies kept in PRINT_COPYNUMBERS (its own order of the
// six kinds); copies outside 1 .. 9 are read as the nearest of them.
ReportSettings report_settings_from(const cfg::PrintCopies& stored);
void store_report_settings(const ReportSettings& s, cfg::PrintCopies& stored);

struct ReportPage {
    ReportSection section = ReportSection::Summary;
    int copy = 0;                    // 0 .. copies − 1
    int page = 0;                    // 0 .. pages − 1 within the copy
    std::uint32_t ecg_centre = 0;    // full ECG: the display position of the page's centre
};

// The pages the job draws, in order.
std::vector<ReportPage> report_pages(const ReportSettings& s, const PageCounts& c);

// The status box's text while page `index` (0-based) of `total` is drawn:
// the section's status text and "Page %d of %d" on a second line.
std::string print_status_text(ReportSection section, std::size_t index, std::size_t total);

// The section's title in the page header ("Summary", "HR, RR, ST Diagrams",
// "Forms and samples", "Half hour ECG", "Full ECG", "HRV diagrams").
std::string section_title(ReportSection section);
// Its status text while printing ("Summary page", "HR, RR, ST diagrams", ...).
std::string section_status(ReportSection section);

// `--sections` of the batch report: names separated by commas (summary,
// diagrams, forms, halfhour, fullecg, hrv, all); nothing when a name is
// unknown. "all" is the five sections before hrv.
std::optional<ReportSettings> parse_report_sections(const std::string& list);

// Age in whole years on `today` of a person born on the given date: one
// less while this year's birthday has not come; 0 when the birth year is not
// before today's year, and 0 without a birth date (year 0).
int age_in_years(int birth_day, int birth_month, int birth_year, int day, int month, int year);

} // namespace virovu::model
