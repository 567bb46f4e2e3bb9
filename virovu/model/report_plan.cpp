#include "report_plan.h"

#include "ecg_page_plan.h"

#include <platform/ui_text.h>
#include <algorithm>
#include <utility>
#include <sstream>

namespace virovu::model {

namespace {

std::size_t at(ReportSection s) { return static_cast<std::size_t>(s); }

} // namespace

PageCounts report_page_counts(std::uint32_t marked_events, std::uint32_t hr_points,
                              std::uint32_t hr_step_s, std::uint32_t ecg_segments) {
    PageCounts c{1, 1, 1, 1, 1, 1};
    c[at(ReportSection::Forms)] = static_cast<int>((marked_events + 1) / 3 + 2);
    c[at(ReportSection::FullEcg)] = full_ecg_page_count(ecg_segments, hr_points, hr_step_s);
    return c;
}

std::string page_field_text(const ReportSettings& s, const PageCounts& c, ReportSection section) {
    const std::size_t i = at(section);
    return s.on[i] && c[i] > 0 ? std::to_string(c[i]) : std::string();
}

int total_pages(const ReportSettings& s, const PageCounts& c) {
    int sum = 0;
    for (std::size_t i = 0; i < kReportSections; ++i)
        if (s.on[i]) sum += c[i] * s.copies[i];
    return sum;
}

std::string total_pages_text(const ReportSettings& s, const PageCounts& c) {
    const int sum = total_pages(s, c);
    return sum > 0 ? std::to_string(sum) : std::string();
}

PrintDialogFields print_dialog_fields(const ReportSettings& s, const PageCounts& c) {
    PrintDialogFields f;
    for (std::size_t i = 0; i < kReportSections; ++i)
        f.pages[i] = page_field_text(s, c, static_cast<ReportSection>(i));
    f.total = total_pages_text(s, c);
    return f;
}

namespace {

// PRINT_COPYNUMBERS order: summary, diagrams, HRV, forms, half hour, full ECG.
constexpr std::pair<ReportSection, cfg::PrintPage> kStoredOrder[] = {
    {ReportSection::Summary, cfg::PrintPage::Summary},
    {ReportSection::Diagrams, cfg::PrintPage::Diagrams},
    {ReportSection::Hrv, cfg::PrintPage::HrvDiagrams},
    {ReportSection::Forms, cfg::PrintPage::FormsAndSamples},
    {ReportSection::HalfHourEcg, cfg::PrintPage::HalfHourEcg},
    {ReportSection::FullEcg, cfg::PrintPage::FullEcg},
};

} // namespace

ReportSettings report_settings_from(const cfg::PrintCopies& stored) {
    ReportSettings s;
    for (const auto& [section, kind] : kStoredOrder) {
        s.on[at(section)] = stored[kind].selected != 0;
        s.copies[at(section)] = std::clamp(stored[kind].copies, 1, kMaxCopies);
    }
    return s;
}

void store_report_settings(const ReportSettings& s, cfg::PrintCopies& stored) {
    for (const auto& [section, kind] : kStoredOrder) {
        stored[kind].selected = s.on[at(section)] ? 1 : 0;
        stored[kind].copies = s.copies[at(section)];
    }
}

std::vector<ReportPage> report_pages(const ReportSettings& s, const PageCounts& c) {
    std::vector<ReportPage> pages;
    for (std::size_t i = 0; i < kReportSections; ++i) {
        const auto section = static_cast<ReportSection>(i);
        if (!s.on[i]) continue;
        for (int copy = 0; copy < s.copies[i]; ++copy)
            for (int p = 0; p < c[i]; ++p) {
                ReportPage page{section, copy, p, 0};
                if (section == ReportSection::FullEcg)
                    page.ecg_centre = kFullEcgFirstCentre + kFullEcgCentreStep * std::uint32_t(p);
                pages.push_back(page);
            }
    }
    return pages;
}

std::string section_title(ReportSection section) {
    switch (section) {
    case ReportSection::Summary: return ui::text(UI_TEXT("Report", "Summary"));
    case ReportSection::Diagrams: return ui::text(UI_TEXT("Report", "HR, RR, ST Diagrams"));
    case ReportSection::Forms: return ui::text(UI_TEXT("Report", "Forms and samples"));
    case ReportSection::HalfHourEcg: return ui::text(UI_TEXT("Report", "Half hour ECG"));
    case ReportSection::FullEcg: return ui::text(UI_TEXT("Report", "Full ECG"));
    case ReportSection::Hrv: return ui::text(UI_TEXT("Report", "HRV diagrams"));
    }
    return {};
}

std::string print_status_text(ReportSection section, std::size_t index, std::size_t total) {
    return section_status(section) + "\n" +
           ui::format(UI_TEXT("Report", "Page %d of %d"), int(index + 1), int(total));
}

std::string section_status(ReportSection section) {
    switch (section) {
    case ReportSection::Summary: return ui::text(UI_TEXT("Report", "Summary page"));
    case ReportSection::Diagrams: return ui::text(UI_TEXT("Report", "HR, RR, ST diagrams"));
    default: return section_title(section);
    }
}

std::optional<ReportSettings> parse_report_sections(const std::string& list) {
    static constexpr struct {
        const char* name;
        ReportSection section;
    } kNames[] = {{"summary", ReportSection::Summary},     {"diagrams", ReportSection::Diagrams},
                  {"forms", ReportSection::Forms},         {"halfhour", ReportSection::HalfHourEcg},
                  {"fullecg", ReportSection::FullEcg}, {"hrv", ReportSection::Hrv}};
    ReportSettings s;
    std::stringstream in(list);
    std::string name;
    bool any = false;
    while (std::getline(in, name, ',')) {
        if (name == "all") {
            for (const auto& n : kNames)
                if (n.section != ReportSection::Hrv) s.on[at(n.section)] = true;
            any = true;
            continue;
        }
        bool known = false;
        for (const auto& n : kNames)
            if (name == n.name) s.on[at(n.section)] = known = true;
        if (!known) return std::nullopt;
        any = true;
    }
    if (!any) return std::nullopt;
    return s;
}

int age_in_years(int birth_day, int birth_month, int birth_year, int day, int month, int year) {
    if (birth_year <= 0 || birth_year >= year) return 0; // no birth date stored
    int age = year - birth_year;
    if (month < birth_month || (month == birth_month && day < birth_day)) --age;
    return age;
}

} // namespace virovu::model
