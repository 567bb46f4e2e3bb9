/*
 * Shows one decoded two-channel ECG page around a display position, with its beats, an optional
 * grid, class letters and run labels, and a selectable beat that can be relabelled. Buttons and
 * keys go through command(). Moving the page runs decode(), which reads the samples into strip_
 * and sets decoded_. build_page() then takes the beats from the model and keeps or resets
 * selected_, and render_strip() paints everything except the selection into strip_image_.
 * paintEvent copies that image and draws the selected beat over it, so a change of selection only
 * needs update(), while data or option changes need render_strip() first. decode and build_page
 * must run before render_strip, which reads decoded_, page_ and strip_.
 */
#include "ectopic_view.h"

#include "panel_buttons.h"

#include <platform/language_files.h>
#include <model/label_contrast.h>
#include <model/trend_labels.h>

#include <common/recording_layout.h>
#include <platform/message_box.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace virovu {

namespace {

// The width of the button column; the strip leaves this much plus a 4 px gap on the right.
constexpr int kButtonColumn = 76; // the stacked buttons at the right edge
constexpr int kSelectionHalfSteps = 5; // the selected beat's QRS: ±0.1 s
// A click selects a beat within this many pixels of it; mousePressEvent turns the distance into
// page steps.
constexpr int kClickReachPx = 24;
const QColor kGridLine(70, 70, 70);
const QColor kGridDot(110, 110, 110);

// One button of the column: the command it sends and the keys of its text and tooltip.
struct ButtonSpec {
    int id;
    ui::Key text; // the beat class letters are the same in every language
    ui::Key tip;
};
// The order of this array is the top-to-bottom order of the buttons. place_buttons adds a small
// gap after the X and the "2s >>" entries.
constexpr ButtonSpec kButtons[] = {
    {ectopic_cmd::kNormal, UI_TEXT("Virovu", "N"), UI_TEXT("Virovu", "Normal beat (N)")},
    {ectopic_cmd::kVes, UI_TEXT("Virovu", "V"), UI_TEXT("Virovu", "VES (V)")},
    {ectopic_cmd::kExcluded, UI_TEXT("Virovu", "X"), UI_TEXT("Virovu", "Excluded beat (X)")},
    {ectopic_cmd::kBack, UI_TEXT("Virovu", "<< 2s"), UI_TEXT("Virovu", "2 s back (Page Up)")},
    {ectopic_cmd::kForward, UI_TEXT("Virovu", "2s >>"), UI_TEXT("Virovu", "2 s forward (Page Down)")},
    {ectopic_cmd::kGrid, UI_TEXT("Virovu", "Grid"), UI_TEXT("Virovu", "Grid on/off")},
    {ectopic_cmd::kDouble, UI_TEXT("Virovu", "x2"), UI_TEXT("Virovu", "Double amplitude")},
    {ectopic_cmd::kLetters, UI_TEXT("Virovu", "Beats"), UI_TEXT("Virovu", "Class letters on/off")},
    {ectopic_cmd::kRunLabels, UI_TEXT("Virovu", "Runs"), UI_TEXT("Virovu", "Event run labels on/off")},
};

} // namespace

EctopicView::EctopicView(QWidget* parent) : QWidget(parent) {
    setObjectName("EctopicView");
    setFocusPolicy(Qt::StrongFocus);
    font_ = QFont("Arial");
    font_.setPixelSize(14);
    font_.setWeight(QFont::Bold);
    for (const ButtonSpec& s : kButtons) {
        auto* b = new LabelButton(this);
        // The lambda captures the spec by reference, which stays valid because kButtons has static
        // storage; it re-sets the text and tooltip when the language changes.
        plat::qt::retranslate_with(b, [b, &s] {
            b->setText(plat::qt::tx(s.text));
            b->setToolTip(plat::qt::tx(s.tip));
        });
        b->setObjectName(QString("ectopic_%1").arg(s.id));
        connect(b, &QAbstractButton::clicked, this, [this, id = s.id] { command(id); });
        buttons_.emplace_back(s.id, b);
    }
    play_ = new PlayButton(6431, this);
}

void EctopicView::attach(const model::RecordingModel* model, const cfg::ColourTable* colours,
                         const rec::ChannelDecoder* decoder) {
    model_ = model;
    colours_ = colours;
    decoder_ = decoder;
}

void EctopicView::set_play_tick(std::function<void()> tick) {
    play_->set_tick(std::move(tick));
}

void EctopicView::set_play_interval_ms(int ms) {
    play_->set_interval_ms(ms);
}

void EctopicView::set_font_for_labels(const QFont& font) {
    font_ = font;
    for (auto& [id, b] : buttons_)
        b->setFont(font);
}

QColor EctopicView::colour(cfg::ColourKey key) const {
    // Without an attached colour table the default colour of the key is used, so the view can
    // paint before attach().
    const cfg::Rgb c = colours_ ? (*colours_)[key] : cfg::default_colour(key);
    return QColor(c.red, c.green, c.blue);
}

// The beat marks by class, readable on the scheme's background.
QColor EctopicView::class_colour(std::uint8_t code) const {
    const auto rgb = [this](cfg::ColourKey key) {
        return colours_ ? (*colours_)[key] : cfg::default_colour(key);
    };
    // The mark colour depends on the class code and is worked out against the background and the
    // NotHr colour, so it stays readable in any scheme.
    const cfg::Rgb c = model::beat_mark_colour(code, rgb(cfg::ColourKey::Background), rgb(cfg::ColourKey::NotHr));
    return QColor(c.red, c.green, c.blue);
}

std::span<const std::uint8_t> EctopicView::block(std::uint8_t id) const {
    // An empty span when no recording is loaded; the callers get that span as it is.
    if (!model_ || !model_->loaded()) return {};
    return model_->block(id).view();
}

bool EctopicView::option(int id) const {
    switch (id) {
    case ectopic_cmd::kGrid: return grid_;
    case ectopic_cmd::kDouble: return doubled_;
    case ectopic_cmd::kLetters: return letters_;
    case ectopic_cmd::kRunLabels: return run_labels_;
    // Ids that are not display options report false.
    default: return false;
    }
}

QRect EctopicView::strip_rect() const {
    // The header row above the strip is one line of the label font plus 4 px. E.g. a view 800 wide
    // gives a strip 800 - 76 - 4 = 720 px wide; width and height never drop below 10.
    const int header = QFontMetrics(font_).height() + 4;
    return QRect(0, header, std::max(width() - kButtonColumn - 4, 10), std::max(height() - header, 10));
}

int EctopicView::x_of_step(std::uint32_t step) const {
    const QRect r = strip_rect();
    // An empty page (steps 0) falls back to the standard page length, so the division never
    // divides by zero.
    const std::uint32_t steps = page_.steps ? page_.steps : model::kEctopicPageSteps;
    // The product is taken in 64 bits so that large steps times the width cannot overflow. E.g.
    // with a width of 720, the middle step of the page maps to left + 360.
    return r.left() + static_cast<int>(std::uint64_t(step) * std::uint64_t(r.width()) / steps);
}

void EctopicView::place_buttons() {
    const int x = width() - kButtonColumn;
    // The button height is a 1/11 share of the view, kept within 16..28 px; each button is 2 px
    // shorter to leave a gap.
    const int h = std::max(16, std::min(28, height() / 11));
    int y = 0;
    for (auto& [id, b] : buttons_) {
        b->setGeometry(x, y, kButtonColumn, h - 2);
        y += h;
        if (id == ectopic_cmd::kExcluded || id == ectopic_cmd::kForward) y += 4;
    }
    // The play button sits at the bottom edge, or right under the last button if the view is too
    // short. E.g. a height of 220 gives h = 20, the nine buttons end at y = 188, and play is
    // placed at max(188, 200) = 200.
    play_->setGeometry(x, std::max(y, height() - h), kButtonColumn, h - 2);
}

void EctopicView::resizeEvent(QResizeEvent*) {
    // The off-screen image has the widget's size, so every resize paints it again.
    place_buttons();
    render_strip();
}

void EctopicView::command(int id) {
    switch (id) {
    case ectopic_cmd::kOpen:
        open_ = true;
        show();
        // show() comes first so that decoding and painting use the widget's real size.
        decode_and_render();
        break;
    case ectopic_cmd::kClose:
        open_ = false;
        decoded_ = false;
        play_->stop();
        hide();
        // Closing drops the decoded samples and the image, so the next open decodes from scratch.
        strip_ = {};
        strip_image_ = QImage();
        break;
    case ectopic_cmd::kRedraw:
        render_strip();
        update();
        break;
    case ectopic_cmd::kDecode:
        decode_and_render();
        update();
        break;
    case ectopic_cmd::kBack:
    case ectopic_cmd::kForward: {
        // Going back stops at 0 rather than wrapping the unsigned position; going forward is not
        // limited here.
        const std::uint32_t p = id == ectopic_cmd::kBack
                                    ? (position_ > model::kEctopicMoveSteps ? position_ - model::kEctopicMoveSteps : 0)
                                    : position_ + model::kEctopicMoveSteps;
        show_position(p);
        // The new position is also sent to the move sink, if one is set.
        if (move_) move_(p); // the HR cursor follows
        break;
    }
    case ectopic_cmd::kNormal:
        // The relabel codes are 0 for N, 2 for V and 3 for X.
        relabel(0);
        break;
    case ectopic_cmd::kVes:
        relabel(2);
        break;
    case ectopic_cmd::kExcluded:
        relabel(3);
        break;
    case ectopic_cmd::kGrid:
    case ectopic_cmd::kDouble:
    case ectopic_cmd::kLetters:
    case ectopic_cmd::kRunLabels: {
        // A reference to the flag of the pressed option, so one toggle and repaint serves all four
        // buttons.
        bool& flag = id == ectopic_cmd::kGrid     ? grid_
                     : id == ectopic_cmd::kDouble ? doubled_
                     : id == ectopic_cmd::kLetters ? letters_
                                                   : run_labels_;
        flag = !flag;
        render_strip();
        update();
        break;
    }
    default:
        break;
    }
}

void EctopicView::show_position(std::uint32_t position_50hz) {
    // The same position is skipped only once a page has been decoded, so a failed decode is tried
    // again.
    if (position_50hz == position_ && decoded_) return;
    position_ = position_50hz;
    // While the view is closed only the position is stored; kOpen decodes it later.
    if (open_) {
        decode_and_render();
        update();
    }
}

void EctopicView::recording_changed(std::uint32_t position_50hz) {
    // Unlike show_position there is no same-position shortcut, because the recording's data
    // changed even if the position did not.
    position_ = position_50hz;
    if (!open_) return;
    decode_and_render();
    update();
}

void EctopicView::decode() {
    // The state is cleared before anything is tried, so any early return leaves an empty strip and
    // render_strip paints a blank page.
    decoded_ = false;
    strip_ = {};
    if (!model_ || !model_->loaded() || !decoder_) return;
    rec::RecordingFile file;
    // The recording file is opened read-only on each decode. A failed open or read shows
    // kUnpackError and leaves decoded_ false.
    if (file.open(model_->path(), rec::OpenMode::ReadOnly) != rec::RecStatus::Ok ||
        model::read_ecg_strip(file, *decoder_, model::ectopic_page_start(position_),
                              model::kEctopicPageSteps, strip_) != model::StripStatus::Ok) {
        plat::message_box(kUnpackError, plat::qt::tx(UI_TEXT("Shell", "Attention!")).toStdString());
        return;
    }
    decoded_ = true;
}

void EctopicView::build_page() {
    // The selected beat's absolute step (page start plus its offset), or -1 when nothing valid is
    // selected.
    const int old_step = selected_ >= 0 && std::size_t(selected_) < page_.beats.size()
                             ? int(page_.start + page_.beats[std::size_t(selected_)])
                             : -1;
    page_ = model_ && model_->loaded()
                ? model::build_ectopic_page(model_->data().beats, model::ectopic_page_start(position_))
                : model::EctopicPage{};
    // The selection stays on its beat while it is on the page, else the
    // beat nearest the centre (the event the page opened on).
    selected_ = -1;
    // The old beat is searched again, with a reach of 0, only if it is not before the new page
    // start. Otherwise, or if no beat is found there, the centre beat is taken.
    if (old_step >= int(page_.start))
        selected_ = model::beat_near(page_, std::uint32_t(old_step) - page_.start, 0);
    if (selected_ < 0) selected_ = model::centre_beat(page_);
}

void EctopicView::decode_and_render() {
    decode();
    build_page();
    render_strip();
}

void EctopicView::render_strip() {
    const QSize size(std::max(width(), 1), std::max(height(), 1));
    // The image is reallocated only when the size changed; otherwise it is reused and refilled.
    if (strip_image_.size() != size) strip_image_ = QImage(size, QImage::Format_RGB32);
    strip_image_.fill(palette().color(QPalette::Window));
    QPainter p(&strip_image_);
    p.setFont(font_);
    const QRect r = strip_rect();
    p.fillRect(r, colour(cfg::ColourKey::Background));
    // The header is not drawn either, so only the strip background shows.
    if (!decoded_) return; // an unreadable page shows nothing
    const auto patient = block(rec::kBlockPatient);

    // Header: the page's start time and the recorder gain.
    const std::uint32_t start_s = model_->data().times.start_seconds_of_day();
    const QString header =
        QString("%1   %2   %3 %4")
            .arg(QString::fromStdString(model::ectopic_title(model_->display_mode(), ui::current_language())))
            .arg(QString::fromStdString(model::clock_text(start_s + page_.start / 50)))
            .arg(plat::qt::tx(UI_TEXT("Virovu", "Gain:")))
            .arg(QString::fromStdString(model::recorder_gain_text(patient)));
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, r.width(), r.top()), Qt::AlignLeft | Qt::AlignVCenter, header);

    p.setClipRect(r);
    if (grid_) {
        // A line every second, a dot every 0.2 s and every eighth of the height.
        for (std::uint32_t s = 0; s <= page_.steps; s += 10) {
            const int x = x_of_step(s);
            if (s % 50 == 0) {
                p.setPen(kGridLine);
                p.drawLine(x, r.top(), x, r.bottom());
                continue;
            }
            p.setPen(kGridDot);
            for (int k = 1; k < 8; ++k)
                p.drawPoint(x, r.top() + k * r.height() / 8);
        }
    }
    // Each channel gets half the strip and is centred in its half: channel 1 at a quarter of the
    // height, channel 2 at three quarters.
    const int band = r.height() / 2;
    const int centres[] = {r.top() + band / 2, r.top() + band + band / 2};
    // The scale is computed for the full strip height (two bands), from the patient block and the
    // x2 option.
    const int scale = model::sample_scale_milli(patient, band * 2, doubled_);
    const std::vector<std::uint8_t>* channels[] = {&strip_.channel1, &strip_.channel2};
    const cfg::ColourKey keys[] = {cfg::ColourKey::EctopicEcgCh1, cfg::ColourKey::EctopicEcgCh2};
    for (int ch = 0; ch < 2; ++ch) {
        const auto& samples = *channels[ch];
        QPolygon line(static_cast<int>(samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i)
            line.setPoint(int(i), x_of_step(std::uint32_t(i)),
                          model::sample_y(samples[i], centres[ch], scale));
        p.setPen(colour(keys[ch]));
        p.drawPolyline(line);
    }
    // Beats: a short mark and the class letter above channel 1.
    const QFontMetrics fm(font_);
    for (std::uint32_t s : page_.beats) {
        const std::uint8_t code = page_.class_at(s);
        const int x = x_of_step(s);
        p.setPen(class_colour(code));
        // A 4 px mark at the top edge, in the class colour; the letter goes in a 20 px box just
        // below it.
        p.drawLine(x, r.top() + 2, x, r.top() + 6);
        if (letters_)
            p.drawText(QRect(x - 10, r.top() + 6, 20, fm.height()), Qt::AlignCenter,
                       model::class_letter(code));
    }
    if (run_labels_) {
        p.setPen(colour(cfg::ColourKey::NotHr));
        // The run labels come from the events block, limited to this page's steps, and are drawn
        // at the bottom edge.
        for (const model::RunLabel& l :
             model::run_labels(block(rec::kBlockEvents), page_.start, page_.steps,
                               model_->data().beats.words()))
            p.drawText(x_of_step(l.step) + 2, r.bottom() - 4, QString::fromStdString(l.text));
    }
}

void EctopicView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Painting before any resize, or after a size change, first renders the image at the current
    // size.
    if (strip_image_.size() != size()) render_strip();
    p.drawImage(0, 0, strip_image_);
    // Without a decoded page or a valid selection only the image is shown.
    if (!decoded_ || selected_ < 0 || std::size_t(selected_) >= page_.beats.size()) return;
    // The selected beat: its QRS in the colours of the current beat, framed.
    const QRect r = strip_rect();
    const std::uint32_t s = page_.beats[std::size_t(selected_)];
    const std::uint32_t from = s > kSelectionHalfSteps ? s - kSelectionHalfSteps : 0;
    // The highlighted span is clamped to the page: from 0 at the start and up to the last step at
    // the end.
    const std::uint32_t to = std::min<std::uint32_t>(s + kSelectionHalfSteps, page_.steps - 1);
    const int band = r.height() / 2;
    const int centres[] = {r.top() + band / 2, r.top() + band + band / 2};
    const int scale = model::sample_scale_milli(block(rec::kBlockPatient), band * 2, doubled_);
    const std::vector<std::uint8_t>* channels[] = {&strip_.channel1, &strip_.channel2};
    const cfg::ColourKey keys[] = {cfg::ColourKey::AktEctEcgCh1, cfg::ColourKey::AktEctEcgCh2};
    p.setClipRect(r);
    for (int ch = 0; ch < 2; ++ch) {
        const auto& samples = *channels[ch];
        // A channel with fewer samples than the span needs is not highlighted.
        if (samples.size() <= to) continue;
        QPolygon line;
        for (std::uint32_t i = from; i <= to; ++i)
            line << QPoint(x_of_step(i), model::sample_y(samples[i], centres[ch], scale));
        p.setPen(QPen(colour(keys[ch]), 2));
        p.drawPolyline(line);
    }
    p.setPen(QPen(colour(cfg::ColourKey::Bar), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // A dashed frame 2 px wider than the span on each side, inset 1 px from the top and bottom.
    p.drawRect(QRect(QPoint(x_of_step(from) - 2, r.top() + 1), QPoint(x_of_step(to) + 2, r.bottom() - 1)));
}

void EctopicView::select(int beat_index) {
    // Out-of-range indices, such as -1 from a step or search that found nothing, are ignored.
    if (beat_index < 0 || std::size_t(beat_index) >= page_.beats.size()) return;
    selected_ = beat_index;
    update();
}

void EctopicView::relabel(int beat_class) {
    if (!model::relabel_selected(page_, selected_, beat_class)) return;
    // The edit sink receives the page number and the whole edited class array; what it returns is
    // not used here.
    if (edit_) edit_(page_.page, page_.classes);
    // The page is built again from the edited beat table.
    build_page();
    render_strip();
    update();
}

void EctopicView::mousePressEvent(QMouseEvent* e) {
    // Taking focus on a click makes the keys work right after it.
    setFocus();
    const QRect r = strip_rect();
    const QPoint pos = e->position().toPoint();
    if (!r.contains(pos) || page_.steps == 0) return;
    // The click's x is turned back into a page step, the reverse of x_of_step.
    const std::uint32_t step =
        std::uint32_t(std::uint64_t(pos.x() - r.left()) * page_.steps / std::uint32_t(r.width()));
    // The 24 px reach converted to steps, plus one. E.g. with 400 steps over 720 px this gives 24
    // * 400 / 720 + 1 = 14 steps.
    const std::uint32_t reach = std::uint32_t(kClickReachPx) * page_.steps / std::uint32_t(r.width()) + 1;
    const int beat = model::beat_near(page_, step, reach);
    if (beat >= 0) select(beat);
}

void EctopicView::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Left steps to the previous beat and Right to the next one; a result outside the page is
        // ignored by select().
        select(model::step_selection(page_, selected_, e->key() == Qt::Key_Left ? -1 : 1));
        return;
    case Qt::Key_N:
        command(ectopic_cmd::kNormal);
        return;
    case Qt::Key_V:
        command(ectopic_cmd::kVes);
        return;
    case Qt::Key_X:
        command(ectopic_cmd::kExcluded);
        return;
    case Qt::Key_PageUp:
        command(ectopic_cmd::kBack);
        return;
    case Qt::Key_PageDown:
        command(ectopic_cmd::kForward);
        return;
    default:
        // Keys not handled here go to the base class.
        QWidget::keyPressEvent(e);
    }
}

} // namespace virovu
