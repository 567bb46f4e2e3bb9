#pragma once
// The report's pages drawn through the print layer's page frame (0.01 mm,
// y up): the page header every page shares and the summary page. The
// figures come from the Qt-free model (report_summary.h, hourly_table_view.h).
#include <model/report_plan.h>
#include <model/report_summary.h>

#include <string>

class QPainter;
class QRectF;
namespace rec {
class ChannelDecoder;
}
namespace print {
class PageFrame;
}

namespace virovu {

// The framed header box: the report title, `title` (with " %d" and `page`
// + 1 when `numbered`), the recorder version text and the patient's name
// with the recording date (texts.header_line), on every page.
void draw_report_header(QPainter& p, const print::PageFrame& frame, const std::string& title,
                        bool numbered, int page, const model::SummaryTexts& texts);

struct SummaryPageInput {
    const model::RecordingModel* model = nullptr;
    model::SummaryTexts texts;
    std::string institution, physician, assistant; // the print dialog's header texts
};

void draw_summary_page(QPainter& p, const print::PageFrame& frame, const SummaryPageInput& in);

// The HR trend and the ST trends of both channels over the whole recording.
void draw_diagram_page(QPainter& p, const print::PageFrame& frame, const model::RecordingModel& m,
                       const model::SummaryTexts& texts);

// The RR-HR variability box of the diagram page in `box` (0.1 mm, y down,
// drawn under the page's 0.1-mm transform).
void draw_rr_hr_box(QPainter& p, const print::PageFrame& frame, const model::RecordingModel& m,
                    const QRectF& box);

// A half-hour or full ECG page of 30 minutes around display position
// `centre` (1/50 s); `page` numbers the full-ECG pages. Without a decoder or
// ECG the grid is printed empty.
void draw_ecg_page(QPainter& p, const print::PageFrame& frame, const model::RecordingModel& m,
                   const rec::ChannelDecoder* decoder, model::ReportSection section, int page,
                   std::uint32_t centre, const model::SummaryTexts& texts);

// The sample strip settings the event viewer hands back (doef.mem): its
// amplitude step and zoom, printed as "Ampl.: .." and "Speed: .." labels.
struct SampleStripSettings {
    int amplitude = 0;
    int zoom = 0;
};

// Forms-and-samples page `page`: 0 the QRS forms (or "Invalid forms.mem
// file.") and the HR minimum and maximum strips, later pages three strips of
// the events marked for the printer each.
void draw_forms_page(QPainter& p, const print::PageFrame& frame, const model::RecordingModel& m,
                     const rec::ChannelDecoder* decoder, int page, const SampleStripSettings& strips,
                     const model::SummaryTexts& texts);

} // namespace virovu
