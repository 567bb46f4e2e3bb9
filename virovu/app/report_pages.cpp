/*
 * Draws the header box that the report pages share and the whole summary page, in the frame's 0.01
 * mm units with y up, so everything below the top edge has a negative y. Small helpers place one
 * line of text, a line or a box; draw_summary_page fills the page from top to bottom: header,
 * institution and staff, the patient box with the first summary and the beat totals, the second
 * summary, the ischaemic burden, the hourly event table and the comment box. The figures arrive as
 * ready-made texts in SummaryTexts; only the print dialog's header texts are converted here from
 * the language's code page.
 */
#include "report_pages.h"

#include "code_page_text.h"

#include <platform/language_files.h>
#include <model/hourly_table_view.h>
#include <print/page_frame.h>

#include <common/recording_layout.h>

#include <QPainter>
#include <QString>

namespace virovu {

namespace {

constexpr double W = print::kFrameWidth;
constexpr double H = -print::kFrameHeight; // y of the page foot
const QString kSans = QStringLiteral("Liberation Sans");
const QString kSerif = QStringLiteral("Liberation Serif");

// The texts of the report model are UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// One line of text with its top-left corner at (x, y); `align` right or
// centre puts x at the text's right end or middle.
void line(QPainter& p, const print::PageFrame& f, double x, double y, const QString& s,
          int align = Qt::AlignLeft) {
    // Every line gets a fixed box 12000 wide and 600 high; with AlignRight and x = 19500 the box's
    // left is 7500, so the text ends at 19500.
    constexpr double kBox = 12000;
    double left = x;
    if (align & Qt::AlignRight) left = x - kBox;
    if (align & Qt::AlignHCenter) left = x - kBox / 2;
    f.text(p, left, y, kBox, 600, int(align) | Qt::AlignTop, s);
}

void frame_line(QPainter& p, double x1, double y1, double x2, double y2) {
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void frame_box(QPainter& p, double x1, double y1, double x2, double y2) {
    // y1 is the upper edge and y2 the lower one (y up), so building the rect from (x1, y2) to (x2,
    // y1) gives it a positive height.
    p.drawRect(QRectF(QPointF(x1, y2), QPointF(x2, y1)));
}

// The hourly event table from y `top` downwards between x 1200 and 19500.
void draw_hourly_table(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                       double top) {
    const auto table = m.block(rec::kBlockHourlyTable).view();
    const std::size_t records = model::table_record_count(table);
    const int left = 1200, width = 18300;
    constexpr double kRow = 460;
    // Rows: the group titles, the column headings, at least 24 record rows (empty ones pad short
    // tables) and the total row; 10 records give 2 + 24 + 1 = 27 rows, so bottom = top - 27 * 460.
    const std::size_t rows = 2 + std::max<std::size_t>(records, 24) + 1;
    const double bottom = top - kRow * double(rows);
    frame_box(p, left, top, left + width, bottom);
    // Rules run between rows from r = 1; the outer box supplies the top and bottom edges.
    for (std::size_t r = 1; r < rows; ++r)
        frame_line(p, left, top - kRow * double(r), left + width, top - kRow * double(r));
    for (int unit : model::table_rules())
        frame_line(p, model::table_unit_x(unit, left, width), top,
                   model::table_unit_x(unit, left, width), bottom);
    p.setFont(f.font(kSans, 240, 700));
    // Each group title is centred over the span from unit `from` to unit `to` in the first row, 60
    // below the top rule.
    const auto group = [&](int from, int to, const QString& text) {
        f.text(p, model::table_unit_x(from, left, width), top - 60,
               model::table_unit_x(to, left, width) - model::table_unit_x(from, left, width), kRow,
               Qt::AlignHCenter | Qt::AlignTop, text);
    };
    group(0, 17, plat::qt::tx(UI_TEXT("Report", "TIME")));
    group(17, 26, plat::qt::tx(UI_TEXT("Report", "BEATS")));
    group(26, 47, plat::qt::tx(UI_TEXT("Report", "HEART RATE")));
    group(47, 91, plat::qt::tx(UI_TEXT("Report", "VENTRICULAR")));
    group(91, 137, plat::qt::tx(UI_TEXT("Report", "SUPRAVENTRICULAR")));
    group(137, 146, plat::qt::tx(UI_TEXT("Report", "MAN")));
    const auto draw_row = [&](const model::TableRow& row, double y) {
        for (const auto& cell : row) {
            const int x = model::table_cell_x(cell, left, width);
            // Centred cells are centred on their x; the others are right-aligned to end 40 left of
            // it. Text sits 110 below the row's top rule.
            line(p, f, cell.centred ? x : x - 40, y - 110, qs(cell.text),
                 cell.centred ? Qt::AlignHCenter : Qt::AlignRight);
        }
    };
    p.setFont(f.font(kSans, 220, 400));
    model::TableRow headings = model::table_headings(m.data().times.totals_mark);
    // The first heading cell is replaced by the translated "hour : min".
    headings.front().text = ui::text(UI_TEXT("Report", "hour : min"));
    draw_row(headings, top - kRow);
    const auto& times = m.data().times;
    for (std::size_t r = 0; r < records; ++r)
        draw_row(model::table_record_row(table, r, times), top - kRow * double(2 + r));
    // The total row is drawn only when there are records, always in the last row (bottom + kRow is
    // its top), after any padding rows.
    if (records > 0) {
        p.setFont(f.font(kSans, 220, 700));
        model::TableRow total = model::table_total_row(table, m.data().hourly_beat_total, times);
        total.front().text = ui::text(UI_TEXT("Report", "TOTAL"));
        draw_row(total, bottom + kRow);
    }
}

} // namespace

void draw_report_header(QPainter& p, const print::PageFrame& f, const std::string& title,
                        bool numbered, int page, const model::SummaryTexts& texts) {
    // The header box starts at 6% of the frame width and is 18200 wide, reaching from 230 to 1630
    // below the top edge.
    const double x = W * 6 / 100;
    p.setPen(QPen(Qt::black, 20));
    p.setBrush(Qt::NoBrush);
    frame_box(p, x, -230, x + 18200, -1630);
    p.setFont(f.font(kSerif, 400, 700)); // two title lines 3.5 mm apart
    line(p, f, x + 300, -330, plat::qt::tx(UI_TEXT("Report", "FULL DISCLOSURE")));
    line(p, f, x + 300, -680, plat::qt::tx(UI_TEXT("Report", "ECG VIROVU REPORT")));
    p.setFont(f.font(kSans, 350, 400));
    QString t = qs(title);
    // Numbered titles print page + 1, so page 0 reads as "<title> 1".
    if (numbered) t = QStringLiteral("%1 %2").arg(t).arg(page + 1);
    line(p, f, x + 18200 - 300, -430, t, Qt::AlignRight);
    p.setFont(f.font(kSans, 250, 400));
    line(p, f, x + 300, -1130, qs(texts.recorder_version));
    p.setFont(f.font(kSans, 300, 700));
    line(p, f, x + 18200 - 300, -1100, qs(texts.header_line), Qt::AlignRight);
}

void draw_summary_page(QPainter& p, const print::PageFrame& f, const SummaryPageInput& in) {
    const model::SummaryTexts& t = in.texts;
    draw_report_header(p, f, model::section_title(model::ReportSection::Summary), false, 0, t);

    // Institution and staff.
    p.setFont(f.font(kSans, 300, 900));
    line(p, f, 1200, -1800, plat::qt::tx(UI_TEXT("Report", "Hospital/Institute:")));
    // The header file keeps its texts in the code page of the language.
    const QString physician = from_code_page(in.physician, ui::current_language()),
                  assistant = from_code_page(in.assistant, ui::current_language());
    line(p, f, 19500, -2000, physician, Qt::AlignRight);
    line(p, f, 19500, -2400, assistant, Qt::AlignRight);
    // The labels are right-aligned 200 left of the wider of the two names, so both colons line up
    // whichever name is longer; the metric widths are divided by f.scale() to bring them into
    // frame units.
    const QFontMetricsF fm(p.font());
    const double longer = std::max(fm.horizontalAdvance(physician), fm.horizontalAdvance(assistant)) /
                          f.scale();
    line(p, f, 19500 - (longer + 200), -2000, plat::qt::tx(UI_TEXT("Report", "Physician :")), Qt::AlignRight);
    line(p, f, 19500 - (longer + 200), -2400, plat::qt::tx(UI_TEXT("Report", "Assistant :")), Qt::AlignRight);
    p.setFont(f.font(kSans, 300, 700));
    // The institution text may wrap within a 14000 x 1000 box under the heading.
    f.text(p, 1200, -2200, 14000, 1000, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
           from_code_page(in.institution, ui::current_language()));

    // Patient box and the first summary.
    frame_box(p, 1200, -3200, 19500, -6500);
    frame_line(p, 1200, -4700, 9900, -4700);
    frame_line(p, 9900, -3200, 9900, -6500);
    // The patient box and its rules are drawn always; the patient's texts only when a model is
    // present and loaded.
    if (in.model && in.model->loaded()) {
        p.setFont(f.font(kSans, 300, 700));
        line(p, f, 1800, -3480, plat::qt::tx(UI_TEXT("Report", "Patient name:")));
        const double label_end = 1800 + QFontMetricsF(p.font()).horizontalAdvance(plat::qt::tx(UI_TEXT("Report", "Patient name:"))) /
                                            f.scale();
        p.setFont(f.font(kSans, 400, 700));
        // The name starts at 4300, or 150 past the end of the label when the translated label
        // reaches beyond 4150.
        line(p, f, std::max(4300.0, label_end + 150), -3400, qs(t.name));
        p.setFont(f.font(kSans, 320, 400));
        f.text(p, 1800, -4100, 8700, 600, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               qs(t.id_line));
        line(p, f, 1800, -5000, qs(t.birth_line));
        line(p, f, 9500, -5000, qs(t.age_line), Qt::AlignRight);
        line(p, f, 1800, -5600, qs(t.height_line));
        line(p, f, 5700, -5600, qs(t.weight_line), Qt::AlignHCenter);
        line(p, f, 9500, -5600, qs(t.sex_line), Qt::AlignRight);
    }
    // step is 1.3% of the page height: the AF share may wrap over two steps, and the longest-AF
    // line follows at the third.
    const double step = -H * 0.013;
    p.setFont(f.font(kSans, 300, 700));
    line(p, f, 10100, -3400, plat::qt::tx(UI_TEXT("Report", "SUMMARY 1.:")));
    p.setFont(f.font(kSans, 260, 400));
    f.text(p, 10100, -3400 - step, 9300, 2 * step, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
           qs(t.af_share_line));
    line(p, f, 10100, -3400 - 3 * step, qs(t.af_longest_line));
    // The beats by class under them: label, count, share of all beats.
    if (!t.beat_totals.empty()) {
        p.setFont(f.font(kSans, 250, 700));
        line(p, f, 10100, -4790, qs(t.beat_totals_heading));
        // Six rows at most between the heading and the box's foot at -6500.
        constexpr double kRowTop = -5060, kRowStep = 228;
        for (std::size_t i = 0; i < t.beat_totals.size(); ++i) {
            // Rows marked as totals are bold. Rows drop by 228 each, so the sixth row (i = 5) sits
            // at -5060 - 1140 = -6200.
            p.setFont(f.font(kSans, 215, t.beat_totals[i].total ? 700 : 400));
            const double y = kRowTop - kRowStep * double(i);
            line(p, f, 10300, y, qs(t.beat_totals[i].label));
            line(p, f, 16600, y, qs(t.beat_totals[i].count), Qt::AlignRight);
            line(p, f, 19200, y, qs(t.beat_totals[i].share), Qt::AlignRight);
        }
    }

    // Second box.
    p.setFont(f.font(kSans, 300, 700));
    // The second box spans from 26% to 32.5% of the page height down, with its title 450 above the
    // box's top edge.
    line(p, f, 1200, H * 0.26 + 450, plat::qt::tx(UI_TEXT("Report", "SUMMARY 2.:")));
    frame_box(p, 1200, H * 0.26, 19500, H * 0.325);
    p.setFont(f.font(kSans, 260, 400));
    // Five lines at fixed fractions 1.3% of the page height apart, each raised by 60 from its
    // fraction.
    const double ys[5] = {0.265, 0.278, 0.291, 0.304, 0.317};
    for (std::size_t i = 0; i < 5; ++i)
        line(p, f, 1400, H * ys[i] + 60, qs(t.lines[i]));

    // Ischaemic burden.
    if (t.burden) {
        p.setFont(f.font(kSans, 300, 700));
        line(p, f, 13700, -7400, plat::qt::tx(UI_TEXT("Report", "TOTAL ISCHAEMIC BURDEN")), Qt::AlignHCenter);
        p.setFont(f.font(kSans, 240, 400));
        line(p, f, 11400, -7950 + 100, qs(t.elevation_heading), Qt::AlignHCenter);
        line(p, f, 15000, -7950 + 100, qs(t.depression_heading), Qt::AlignHCenter);
        line(p, f, 18200, -7950 + 100, plat::qt::tx(UI_TEXT("Report", "normal ST")), Qt::AlignHCenter);
        const double rows[2] = {-8450 + 300, -8850 + 300};
        for (std::size_t c = 0; c < 2; ++c) {
            line(p, f, 9200, rows[c], c == 0 ? "CH1" : "CH2");
            const model::StBurdenRow& r = t.channels[c];
            // The channel labels CH1 and CH2 are always printed; a channel's times and shares only
            // when it has data.
            if (!r.has_data) continue;
            line(p, f, 9850, rows[c], qs(r.elevation_time));
            line(p, f, 13100, rows[c], qs(r.elevation_share), Qt::AlignRight);
            line(p, f, 13400, rows[c], qs(r.depression_time));
            line(p, f, 16500, rows[c], qs(r.depression_share), Qt::AlignRight);
            line(p, f, 18200, rows[c], qs(r.normal_share), Qt::AlignHCenter);
        }
    }

    // Hourly events.
    p.setFont(f.font(kSans, 300, 900));
    line(p, f, 1200, -9450 + 350, plat::qt::tx(UI_TEXT("Report", "Total events(events/hour):")));
    // The hourly table hangs from -9500, just under its heading, and only for a loaded model.
    if (in.model && in.model->loaded()) draw_hourly_table(p, f, *in.model, -9500);

    // Comment.
    p.setFont(f.font(kSans, 300, 900));
    line(p, f, 1200, -22700 + 350, plat::qt::tx(UI_TEXT("Report", "Comments:")));
    // The comment box runs from -22750 down to 200 above the page foot. The text box starts at
    // -22850, and its height -H - 22850 - 300 ends it at H + 300, 100 inside the box's bottom
    // edge.
    frame_box(p, 1200, -22750, 19500, H + 200);
    p.setFont(f.font(kSans, 280, 400));
    f.text(p, 1400, -22850, 17900, -H - 22850 - 300,
           Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, qs(t.comment));
}

} // namespace virovu
