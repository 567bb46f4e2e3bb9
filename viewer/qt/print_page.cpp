// The printed full-disclosure page in the page frame's 0.01 mm units.
#include "core/beat_labels.h"
#include "core/viewer_texts.h"
#include "viewer_app.h"

#include <platform/language_files.h>
#include <platform/message_box.h>
#include <print/print_job.h>

#include <QPainter>
#include <algorithm>

namespace viewer {

namespace {

// i must lie in 0..22, the size of texts::kPrint, since operator[] does not check it.
QString t(int i) {
    return plat::qt::tx(texts::kPrint[static_cast<std::size_t>(i)]);
}

// The printed detail strip: 720 samples at zoom 1 (12.5 mm/s over 180 mm),
// 360 at zoom 2 (25 mm/s), 180 at zoom 4 and 8 (50 mm/s).
int printed_samples(int zoom) {
    // Zoom 8 prints like zoom 4, because the printed speed stops at 50 mm/s.
    return 720 / std::min(4, valid_zoom(zoom));
}
int speed_text(int zoom) {
    // Returns the index of the matching speed text in texts::kPrint.
    switch (std::min(4, valid_zoom(zoom))) {
    case 1:
        return 2;
    case 2:
        return 3;
    default:
        return 4;
    }
}

double channel_mv(ViewerRecording& rec, int channel, std::int64_t from, int n) {
    int lo = 255, hi = 0;
    for (int i = 0; i < n; ++i) {
        const int v = rec.sample(channel, from + i);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // Peak-to-peak amplitude in mV: samples from 100 to 140 at 5 µV per unit give 0.2. With n of
    // 0, lo stays above hi and the result is 0.
    return hi >= lo ? (hi - lo) * rec.microvolts_per_unit() / 1000.0 : 0.0;
}

void draw_page(print::PrintJob& job, ViewerWindow& w, const QString& extra) {
    QPainter& p = job.painter();
    const print::PageFrame& f = job.frame();
    ViewerRecording& rec = w.recording();
    const ViewState& st = w.state();
    const QString sans = "Liberation Sans";
    const QFont small = f.font(sans, 250, 300), large = f.font(sans, 350, 300),
                title = f.font("Liberation Serif", 400, 100);
    const QPen thin(Qt::black, 8 * f.scale()), thick(Qt::black, 40 * f.scale()),
        mid(Qt::black, 20 * f.scale());

    // Header at 10 mm, 2.3 mm down: 180 x 14 mm.
    p.setPen(mid);
    // Frame coordinates are in 0.01 mm with y negative downward, so -230 is 2.3 mm below the top.
    p.drawRect(f.rect(1000, -230, 18000, 1400));
    p.setPen(Qt::black);
    p.setFont(large);
    f.text(p, 1200, -330, 6000, 600, Qt::AlignLeft | Qt::AlignVCenter, t(16));
    f.text(p, 1200, -930, 6000, 600, Qt::AlignLeft | Qt::AlignVCenter, t(13));
    p.setFont(title);
    f.text(p, 5200, -330, 9600, 1200, Qt::AlignCenter, t(17));
    p.setFont(small);
    f.text(p, 13000, -330, 5800, 600, Qt::AlignRight | Qt::AlignVCenter, t(14));
    f.text(p, 13000, -930, 5800, 600, Qt::AlignRight | Qt::AlignVCenter,
           t(0).replace("%s", QString::fromLatin1(rec.patient_name().c_str())));

    // Summary at 30 mm.
    const BeatCounts c = count_beats(rec.beats());
    const BeatPercents pc = percents(c);
    p.setPen(mid);
    p.drawRect(f.rect(1000, -3000, 18000, 740));
    p.setPen(Qt::black);
    p.setFont(small);
    // The translated text is used as a printf format, so it must keep six conversions in this
    // order of counts and percents.
    f.text(p, 1000, -3000, 18000, 740, Qt::AlignCenter,
           QString::asprintf(t(9).toUtf8().constData(), c.normal, pc.normal, c.ventricular,
                             pc.ventricular, c.supraventricular, pc.supraventricular));

    // Overview at 40 mm: 180 x 130 mm, 20 mm time column.
    p.setPen(mid);
    const QRectF overview = f.rect(1000, -4000, 18000, 13000);
    p.drawRect(overview);
    StripColours black = StripColours::for_print();
    OverviewGeometry g;
    g.label_width = 2000 * f.scale();
    g.strip_width = 16000 * f.scale();
    p.setFont(small);
    // The overview and the magnified strip are both painted from a copy of the window's state.
    ViewState printed = st;
    const int mag_n = printed_samples(st.zoom);
    paint_overview(p, overview, rec, printed, black, g);
    p.setPen(Qt::black);

    // The line at 180 mm: amplitude, speed, heart rate.
    const int mm_per_mv = 5 << (valid_amplitude(st.amplitude) - 1);
    // Heart rate at the middle of the printed strip: at zoom 2 that is 180 samples after
    // mag_start.
    const auto hr = heart_rate_at(rec, st.mag_start + mag_n / 2);
    p.setFont(small);
    f.text(p, 1000, -18000, 6000, 600, Qt::AlignLeft | Qt::AlignVCenter,
           QString::asprintf(t(1).toUtf8().constData(), mm_per_mv));
    f.text(p, 7000, -18000, 6000, 600, Qt::AlignCenter, t(speed_text(st.zoom)));
    f.text(p, 13000, -18000, 6000, 600, Qt::AlignRight | Qt::AlignVCenter,
           hr ? QString::asprintf("HR: %3d %s", *hr, "b/min") : QString("HR: --- b/min"));
    if (!extra.isEmpty()) f.text(p, 7000, -17400, 6000, 600, Qt::AlignCenter, extra);

    // The magnified strip at 190 mm, 180 x 70 mm.
    const QRectF detail = f.rect(1000, -19000, 18000, 7000);
    p.setPen(mid);
    p.drawRect(detail);
    MagnifiedOptions o;
    o.samples = mag_n;
    o.print = true;
    // mm/mV times 100 gives frame units (0.01 mm) per mV, then times the frame's scale like every
    // other length on this page.
    o.units_per_mv = mm_per_mv * 100 * f.scale();
    o.letter_height = 400 * f.scale();
    // Caliper columns are stored as pixels of the on-screen magnified strip; this ratio maps them
    // onto the printed strip, and max(1, ...) keeps a zero width from dividing.
    o.caliper_scale = detail.width() / std::max(1, w.magnified_width());
    p.setFont(small);
    paint_magnified(p, detail, rec, printed, black, o);
    p.setFont(small);
    p.setPen(Qt::black);
    p.setPen(Qt::black);
    f.text(p, 1000, -26100, 9000, 600, Qt::AlignLeft | Qt::AlignVCenter,
           QString::asprintf(t(20).toUtf8().constData(), channel_mv(rec, 1, st.mag_start, mag_n)));
    f.text(p, 10000, -26100, 9000, 600, Qt::AlignRight | Qt::AlignVCenter,
           QString::asprintf(t(21).toUtf8().constData(), channel_mv(rec, 2, st.mag_start, mag_n)));
    if (hr) f.text(p, 7000, -26100, 6000, 600, Qt::AlignCenter, QString::asprintf("%d bpm", *hr));
    (void)thin;
    (void)thick;
}

} // namespace

void print_page(ViewerWindow& w, const ViewerStart& start, const QString& extra) {
    // Nothing is printed unless the user answers Yes to the confirmation.
    if (plat::message_box(t(5).toStdString(), t(15).toStdString(), plat::MbButtons::YesNo,
                          plat::MbIcon::Question) != plat::kIdYes)
        return;
    print::PrintJob job(&w);
    // A PDF target from the start options is handed to the job before it begins.
    if (start.pdf_file) job.set_pdf_file(*start.pdf_file);
    switch (job.begin(start.printer_index, t(6), t(15))) {
    // A cancelled job ends quietly; only a printer that fails to start is reported.
    case print::JobStart::Cancelled:
        return;
    case print::JobStart::PrinterFailed:
        plat::message_box(t(7).toStdString(), t(8).toStdString(), plat::MbButtons::Ok,
                          plat::MbIcon::Exclamation);
        return;
    case print::JobStart::Started:
        break;
    }
    // The status shows texts 11 and 12 joined by a space while the page is drawn.
    job.status(t(11) + " " + t(12));
    draw_page(job, w, extra);
    job.end();
}

} // namespace viewer
