#pragma once
// The report's pages drawn on a started print job, section after section,
// with the section's text in the status box; the print command and the batch
// report (--print-report) share it.
#include "report_pages.h"

#include <model/report_header_file.h>
#include <model/report_plan.h>

#include <common/settings.h>
#include <platform/ui_text.h>

#include <core/hrv_recording.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace print {
class PrintJob;
}

namespace virovu {

// The job's document name, the status box's caption and its first text.
inline constexpr ui::Key kReportDocumentName = UI_TEXT("Report", "Virovu printing");
inline constexpr ui::Key kReportStatusTitle = UI_TEXT("Report", "Printing status");
inline constexpr ui::Key kReportInitializing = UI_TEXT("Report", "Initializing...");

struct ReportContent {
    const model::RecordingModel* model = nullptr;
    const rec::ChannelDecoder* decoder = nullptr; // none: the ECG prints empty
    SummaryPageInput summary;
    std::uint32_t half_hour_centre = model::kFullEcgFirstCentre; // display position, 1/50 s
    SampleStripSettings strips;
    hrv::HrvData hrv;                         // the HRV page's figures
    std::optional<std::string> hrv_version;   // its header line (version.dat)
};

// The HRV page's figures of the shown recording's file, computed as Hrv
// computes them (empty when the file cannot be read).
hrv::HrvData hrv_data(const model::RecordingModel& m);
// The first line of version.dat in `dir`, which the HRV page's header shows.
std::optional<std::string> hrv_version_line(const std::string& dir);

// The summary page's input: the model's figures (the ST thresholds of
// `settings`, the age on the recording's date) and the dialog's header texts.
SummaryPageInput summary_input(const model::RecordingModel& m, const cfg::Settings& settings,
                               const model::ReportHeaderTexts& header);

// Draws `pages` (the first on the job's open page), showing the section and
// "Page n of m" in the status box; stops when its Cancel is pressed. The
// number of pages drawn.
std::size_t draw_report(print::PrintJob& job, const ReportContent& content,
                        const std::vector<model::ReportPage>& pages);

} // namespace virovu
