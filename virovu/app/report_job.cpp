/*
 * Builds the inputs of the report pages and draws a list of planned pages onto a started print
 * job. summary_input, hrv_data and hrv_version_line gather figures from the recording model, the
 * settings and the program directory before drawing begins. draw_report then takes the pages in
 * order, opening a new page before each one but the first, updating the status box and handing
 * each page to its section's drawer. Cancel is checked before and after the status update, and the
 * returned count covers only pages actually drawn.
 */
#include "report_job.h"

#include <model/recording_model.h>
#include <model/report_summary.h>
#include <print/print_job.h>
#include <qt/hrv_print.h>

#include <platform/files.h>

#include <QDate>
#include <QPainter>

#include <fstream>
#include <iterator>

namespace virovu {

SummaryPageInput summary_input(const model::RecordingModel& m, const cfg::Settings& settings,
                               const model::ReportHeaderTexts& header) {
    // Today's date goes to summary_texts as day, month and year, with the ST limits from the
    // settings.
    const QDate today = QDate::currentDate();
    SummaryPageInput in{&m,
                        model::summary_texts(m, {today.day(), today.month(), today.year()},
                                             settings.st_elevation_limit_160th_mv,
                                             settings.st_depression_limit_160th_mv),
                        header.institution, header.physician, header.assistant};
    return in;
}

hrv::HrvData hrv_data(const model::RecordingModel& m) {
    hrv::HrvData data;
    // A failed load resets data to an empty HrvData, so a partly filled result never reaches the
    // HRV page.
    if (!hrv::load_recording(m.path(), plat::program_directory(), data)) data = {};
    return data;
}

std::optional<std::string> hrv_version_line(const std::string& dir) {
    std::ifstream in(plat::resolve_nocase(dir, "version.dat"), std::ios::binary);
    // A missing or unopenable version.dat gives nullopt; otherwise the whole file is read as bytes
    // and hrv::first_line takes the header line from them.
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    return hrv::first_line(bytes, 99);
}

std::size_t draw_report(print::PrintJob& job, const ReportContent& c,
                        const std::vector<model::ReportPage>& pages) {
    const model::RecordingModel& m = *c.model;
    QPainter& p = job.painter();
    std::size_t drawn = 0;
    for (const model::ReportPage& page : pages) {
        if (job.cancelled()) break;
        // The first page goes on the page already open on the job; when new_page fails drawing
        // stops, so drawn counts only finished pages.
        if (drawn > 0 && !job.new_page()) break;
        job.status(QString::fromStdString(
            model::print_status_text(page.section, std::size_t(&page - pages.data()), pages.size())));
        if (job.cancelled()) break;
        // Every page starts from the frame's transform, so a transform left by the previous page's
        // drawer does not carry over.
        p.setTransform(job.frame().transform());
        switch (page.section) {
        case model::ReportSection::Summary:
            draw_summary_page(p, job.frame(), c.summary);
            break;
        case model::ReportSection::Diagrams:
            draw_diagram_page(p, job.frame(), m, c.summary.texts);
            break;
        case model::ReportSection::Forms:
            draw_forms_page(p, job.frame(), m, c.decoder, page.page, c.strips, c.summary.texts);
            break;
        case model::ReportSection::FullEcg:
            draw_ecg_page(p, job.frame(), m, c.decoder, page.section, page.page, page.ecg_centre,
                          c.summary.texts);
            break;
        case model::ReportSection::HalfHourEcg:
            // The half-hour page always passes page 0 and the content's half_hour_centre, not the
            // page's own ecg_centre.
            draw_ecg_page(p, job.frame(), m, c.decoder, page.section, 0, c.half_hour_centre,
                          c.summary.texts);
            break;
        case model::ReportSection::Hrv:
            // The HRV page is laid out in device units through the frame.
            p.resetTransform();
            hrv::draw_page(p, job.frame(), c.hrv, c.hrv_version);
            break;
        }
        ++drawn;
    }
    return drawn;
}

} // namespace virovu
