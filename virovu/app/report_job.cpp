#include "report_job.h"

#include <model/recording_model.h>
#include <model/report_summary.h>
#include <print/print_job.h>

#include <QDate>
#include <QPainter>

namespace virovu {

SummaryPageInput summary_input(const model::RecordingModel& m, const cfg::Settings& settings,
                               const model::ReportHeaderTexts& header) {
    const QDate today = QDate::currentDate();
    SummaryPageInput in{&m,
                        model::summary_texts(m, {today.day(), today.month(), today.year()},
                                             settings.st_elevation_limit_160th_mv,
                                             settings.st_depression_limit_160th_mv),
                        header.institution, header.physician, header.assistant};
    return in;
}

std::size_t draw_report(print::PrintJob& job, const ReportContent& c,
                        const std::vector<model::ReportPage>& pages) {
    const model::RecordingModel& m = *c.model;
    const std::string& version = c.summary.texts.recorder_version;
    QPainter& p = job.painter();
    std::size_t drawn = 0;
    for (const model::ReportPage& page : pages) {
        if (job.cancelled()) break;
        if (drawn > 0 && !job.new_page()) break;
        job.status(QString::fromStdString(model::section_status(page.section)));
        if (job.cancelled()) break;
        p.setTransform(job.frame().transform());
        switch (page.section) {
        case model::ReportSection::Summary:
            draw_summary_page(p, job.frame(), c.summary);
            break;
        case model::ReportSection::Diagrams:
            draw_diagram_page(p, job.frame(), m, c.summary.texts);
            break;
        case model::ReportSection::Forms:
            draw_forms_page(p, job.frame(), m, c.decoder, page.page, c.strips, version);
            break;
        case model::ReportSection::FullEcg:
            draw_ecg_page(p, job.frame(), m, c.decoder, page.section, page.page, page.ecg_centre,
                          version);
            break;
        case model::ReportSection::HalfHourEcg:
            draw_ecg_page(p, job.frame(), m, c.decoder, page.section, 0, c.half_hour_centre,
                          version);
            break;
        case model::ReportSection::Hrv: // printed by Hrv after the job
            continue;
        }
        ++drawn;
    }
    return drawn;
}

} // namespace virovu
