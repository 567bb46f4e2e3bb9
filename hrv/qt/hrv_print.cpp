/*
 * Lays out the printed HRV page in frame units of 0.01 mm, where y grows more negative further
 * down the page: a grey header box, a box with the beat counts, then the diagrams and the table
 * drawn by the same painters as the window but in a black-and-grey style. print_pages opens a
 * print job and maps a failed or cancelled start to an outcome. It then draws one page per copy,
 * opening a new page before each copy after the first. The outcome depends on whether the job
 * ended successfully.
 */
#include "hrv_print.h"

#include <platform/language_files.h>
#include <core/hrv_table.h>
#include <core/hrv_texts.h>

#include <print/print_job.h>

#include <QPainter>
#include <algorithm>

namespace hrv {
namespace {

QString q(ui::Key key) {
    return plat::qt::tx(key);
}

// A framed box with a black shadow 0.8 mm to the lower right (frame units, 0.01 mm).
void shadow_box(QPainter& p, const print::PageFrame& f, double x, double y, double w, double h,
                const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The shadow goes first so the framed box drawn over it leaves only an 80-unit (0.8 mm) strip
    // showing to the right and below.
    p.drawRect(f.rect(x + 80, y - 80, w, h));
    // The frame line is 15 frame units (0.15 mm), converted to device units by the frame's scale.
    p.setPen(QPen(Qt::black, 15 * f.scale()));
    p.setBrush(fill);
    p.drawRect(f.rect(x, y, w, h));
    // Clears the brush so later shapes on this painter are not filled with the box colour.
    p.setBrush(Qt::NoBrush);
}

} // namespace

void draw_page(QPainter& p, const print::PageFrame& f, const HrvData& data,
               const std::optional<std::string>& version) {
    const QString sans = "Liberation Sans";
    const QFont small = f.font(sans, 250, 400), title = f.font(sans, 450, 700);

    // Header 2.3 mm from the top, 180 x 14 mm, light grey.
    shadow_box(p, f, 1000, -230, 18000, 1400, QColor(220, 220, 220));
    p.setPen(Qt::black);
    p.setFont(small);
    f.text(p, 1200, -330, 6000, 600, Qt::AlignLeft | Qt::AlignVCenter, q(texts::kReportTitle));
    // The optional version text goes 6 mm below the report title, cut to at most 99 characters.
    if (version)
        f.text(p, 1200, -930, 6000, 600, Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromLatin1(version->substr(0, 99).c_str()));
    p.setFont(title);
    f.text(p, 6000, -330, 8000, 1200, Qt::AlignCenter, q(texts::kPageTitle));
    p.setFont(small);
    f.text(p, 13000, -630, 5800, 600, Qt::AlignRight | Qt::AlignVCenter,
           q(texts::kPatientLine).replace("%s", QString::fromLatin1(data.patient_name.c_str())));

    // The beat line at 20 mm, 180 x 7.4 mm.
    shadow_box(p, f, 1000, -2000, 18000, 740, Qt::white);
    p.setPen(Qt::black);
    f.text(p, 1000, -2000, 18000, 740, Qt::AlignCenter,
           QString::fromStdString(beat_line(data.result.counts)));

    // The screen colours are replaced by black for paper, and the pen is 10 frame units (0.1 mm).
    // Leaving the background unfilled keeps the page white.
    DrawStyle s;
    s.font = small;
    s.pen = 10 * f.scale();
    s.fill_background = false;
    s.hr = s.series = s.second = s.third = s.text = Qt::black;
    // rMSSD is grey so it can still be told apart from the black SDNN.
    s.second = QColor(90, 90, 90);
    // Diagrams from 30 mm to 135 mm, the table from 140 mm to the frame's foot.
    paint_diagrams(p, f.rect(1000, -3000, 18000, 10500), data, s);
    paint_table(p, f.rect(1000, -14000, 18000, 13500), data, s);
}

PrintOutcome print_pages(const HrvData& data, int printer_index, int copies,
                         const std::optional<std::string>& pdf_file,
                         const std::optional<std::string>& version_dat, QWidget* parent) {
    print::PrintJob job(parent);
    if (pdf_file) job.set_pdf_file(*pdf_file);
    switch (job.begin(printer_index, q(texts::kDocumentName), q(texts::kPageTitle))) {
    case print::JobStart::PrinterFailed: return PrintOutcome::PrinterFailed;
    case print::JobStart::Cancelled: return PrintOutcome::Cancelled;
    case print::JobStart::Started: break;
    }
    // A copy count below 1 still prints one page. A cancel stops before the next copy.
    for (int c = 0; c < std::max(1, copies) && !job.cancelled(); ++c) {
        // The first copy uses the page that begin opened. If a later page cannot be opened, no
        // more copies are drawn.
        if (c > 0 && !job.new_page()) break;
        job.status(q(texts::kPageTitle));
        draw_page(job.painter(), job.frame(), data, version_dat);
    }
    // A job that does not end successfully is reported as Cancelled.
    return job.end() ? PrintOutcome::Printed : PrintOutcome::Cancelled;
}

} // namespace hrv
