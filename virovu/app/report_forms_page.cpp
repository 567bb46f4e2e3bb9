// The forms-and-samples pages: page 0 the QRS forms of the forms file and
// the heart-rate minimum and maximum strips, pages 1 and later three strips
// of the ST extremes and the events marked for the printer. 0.1 mm with y
// down; the forms at 10 mm/mV and 25 mm/s, the strips at the amplitude and
// speed of the sample strip settings (those by default).
#include "report_pages.h"

#include <platform/language_files.h>
#include <model/ecg_strip.h>
#include <model/report_samples.h>
#include <print/page_frame.h>

#include <common/recording_file.h>
#include <common/sample_step.h>

#include <QPainter>
#include <QPolygonF>

#include <cstdio>

namespace virovu {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
constexpr double kUnitsPerMv = 100;   // 10 mm/mV
constexpr double kUnitsPerStep = 5;   // 25 mm/s at 50 samples per second
constexpr double kStripLeft = 120, kStripWidth = 1800;
constexpr double kChannelHeight = 250;

// A strip's scale: 0.1 mm per mV and per sample.
struct StripScale {
    double per_mv = kUnitsPerMv;
    double per_sample = kUnitsPerStep;
};

StripScale strip_scale(const SampleStripSettings& s) {
    StripScale k;
    if (s.amplitude >= 1 && s.amplitude <= 3) k.per_mv = 50.0 * (1 << (s.amplitude - 1));
    if (s.zoom == 1 || s.zoom == 2 || s.zoom == 4) k.per_sample = 2.5 * s.zoom;
    return k;
}

// The texts of the report model are UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

void text(QPainter& p, const print::PageFrame& f, double x, double y, const QString& s) {
    f.text(p, x * 10, -y * 10, 15000, 500, Qt::AlignLeft | Qt::AlignTop, s);
}

// 0.1 mm per sample step at `per_mv` for the recording's scale code.
double units_per_sample(std::uint8_t scale_code, double per_mv = kUnitsPerMv) {
    return per_mv * rec::step_microvolts(scale_code <= rec::kMaxScaleCode ? scale_code : 1) / 1000.0;
}

void trace(QPainter& p, const std::uint8_t* v, std::size_t n, double x0, double mid, double gain,
           double top, double bottom, double step = kUnitsPerStep) {
    QPolygonF line;
    for (std::size_t i = 0; i < n; ++i)
        line << QPointF(x0 + double(i) * step,
                        std::clamp(mid - (int(v[i]) - 128) * gain, top, bottom));
    p.drawPolyline(line);
}

// One strip: its labels, a frame and both channels from the event's start
// - 1 s, 180 mm long (7.2 s at 25 mm/s).
void draw_strip(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                const rec::ChannelDecoder* decoder, const model::SampleStrip& s, double y,
                const StripScale& scale) {
    const auto steps = std::uint32_t(kStripWidth / scale.per_sample);
    p.setFont(f.font(kSans, 250, 700));
    text(p, f, kStripLeft, y, qs(s.time + "   " + s.heart_rate + "   " + s.label));
    const double top = y + 45, bottom = top + 2 * kChannelHeight;
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(kStripLeft, top, kStripWidth, bottom - top));
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(kStripLeft, top + kChannelHeight), QPointF(kStripLeft + kStripWidth, top + kChannelHeight));
    const std::uint32_t at = s.start_01s * 5;
    const std::uint32_t start = at > 50 ? at - 50 : 0;
    rec::RecordingFile file;
    model::EcgStrip strip;
    if (!decoder || file.open(m.path(), rec::OpenMode::ReadOnly) != rec::RecStatus::Ok ||
        model::read_ecg_strip(file, *decoder, start, steps, strip) != model::StripStatus::Ok) {
        p.setFont(f.font(kSans, 250, 400));
        text(p, f, kStripLeft + 40, top + 40, plat::qt::tx(UI_TEXT("Report", "Unpack error!")));
        return;
    }
    std::uint8_t code = 1;
    if (file.read_scale_code(code) != rec::RecStatus::Ok) code = 1;
    const double gain = units_per_sample(code, scale.per_mv);
    p.setPen(QPen(Qt::black, 1.5));
    trace(p, strip.channel1.data(), strip.channel1.size(), kStripLeft, top + kChannelHeight * 0.6,
          gain, top, top + kChannelHeight, scale.per_sample);
    trace(p, strip.channel2.data(), strip.channel2.size(), kStripLeft,
          top + kChannelHeight * 1.6, gain, top + kChannelHeight, bottom, scale.per_sample);
}

void draw_forms(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m) {
    const auto& forms = m.forms();
    p.setFont(f.font(kSans, 250, 400));
    if (!forms) {
        text(p, f, 120, 200, model::kInvalidFormsFile);
        return;
    }
    text(p, f, 120, 190, "10mm/mV  25mm/s");
    const double gain = units_per_sample(forms->scale_code);
    constexpr double kBoxW = 360, kBoxH = 330;
    for (std::size_t i = 0; i < forms->count && i < model::kFormSlots; ++i) {
        const double x = 120 + double(i % 5) * kBoxW, y = 240 + double(i / 5) * kBoxH;
        const model::QrsForm& form = forms->forms[i];
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(x, y, kBoxW, kBoxH));
        char buf[48];
        std::snprintf(buf, sizeof buf, "%zu: %u %s", i + 1, form.members, form.ventricular ? "V" : "N");
        p.setFont(f.font(kSans, 200, 400));
        text(p, f, x + 10, y + 5, buf);
        p.setPen(QPen(Qt::black, 1.5));
        const double x0 = x + (kBoxW - 60 * kUnitsPerStep) / 2;
        trace(p, form.channel1.data(), 60, x0, y + 120, gain, y + 30, y + 180);
        trace(p, form.channel2.data(), 60, x0, y + 270, gain, y + 180, y + kBoxH);
    }
}

} // namespace

void draw_forms_page(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                     const rec::ChannelDecoder* decoder, int page, const SampleStripSettings& strips,
                     const model::SummaryTexts& texts) {
    draw_report_header(p, f, model::section_title(model::ReportSection::Forms), true, page, texts);
    p.save();
    p.setTransform(QTransform::fromScale(10, -10) * f.transform());
    p.setBrush(Qt::NoBrush);
    if (page == 0) draw_forms(p, f, m);
    const double samples_y = page == 0 ? 920 : 170;
    p.setFont(f.font(kSans, 300, 900));
    text(p, f, 120, samples_y, plat::qt::tx(UI_TEXT("Report", "Samples:")));
    // The sample strip settings, on every page.
    p.setFont(f.font(kSans, 250, 700));
    text(p, f, 1100, samples_y + 5, qs(model::amplitude_label(strips.amplitude)));
    text(p, f, 1500, samples_y + 5, qs(model::speed_label(strips.zoom)));
    const StripScale scale = strip_scale(strips);
    double y = samples_y + 60;
    for (const model::SampleStrip& s : model::sample_strips(m, page)) {
        draw_strip(p, f, m, decoder, s, y, scale);
        y += 2 * kChannelHeight + 150;
    }
    p.restore();
}

} // namespace virovu
