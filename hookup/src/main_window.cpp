/*
 * Turns the worker's messages into what the operator sees and feeds the operator's answers back.
 * handle passes each message to MonitorModel, sends live ECG blocks through the reducer into
 * EcgArea, sets the hand-shake flag for that message kind, then refreshes the picture, message
 * line and painting from the model. Yes goes through press_start, which asks the model and, for a
 * full recorder, the erase question before setting start_wanted. Painting reads only the model and
 * the clock, a one-second timer repaints the clock line, and closing hands over to on_closed.
 */
#include "main_window.h"

#include "ecg_area.h"

#include "platform/beep_sleep.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/ui_text.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

namespace hookup {

namespace {

// Index i of these arrays belongs to the i-th amplitude and speed button: the labels read 5, 10
// and 20 mm, and 12.5, 25 and 50 mm, which set the reductions 4, 2 and 1.
const QColor kLightGrey(192, 192, 192);
constexpr std::array<int, 3> kAmplitudeMm = {5, 10, 20};
constexpr std::array<double, 3> kSpeedMm = {12.5, 25, 50};
constexpr std::array<int, 3> kSpeedReductions = {4, 2, 1};

// The header picture of the status band when nothing is wrong (400 x 60).
QPixmap make_header(const QString& caption) {
    QPixmap pm(400, 60);
    pm.fill(kLightGrey);
    QPainter p(&pm);
    p.setPen(QColor(0, 0, 128));
    QFont f("Arial");
    f.setPixelSize(18);
    f.setBold(true);
    // A long caption (German, Russian ...) gets a smaller font, never a cut.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(caption.trimmed()) > pm.width() - 10)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, caption.trimmed());
    return pm;
}

} // namespace

// The texts are printf formats. With one value, kSpeed takes it as a double (12.5 stays 12.5) and
// every other text takes an int. Three values go in as three ints. Any other count prints the text
// through "%s", so its percent signs are not read. The result is cut at 159 bytes.
QString MainWindow::format(int index, std::initializer_list<double> values) const {
    char buf[160];
    const char* f = texts_[std::size_t(index)];
    const auto* v = values.begin();
    switch (values.size()) {
    case 1:
        if (index == text::kSpeed)
            std::snprintf(buf, sizeof buf, f, v[0]);
        else
            std::snprintf(buf, sizeof buf, f, int(v[0]));
        break;
    case 3:
        std::snprintf(buf, sizeof buf, f, int(v[0]), int(v[1]), int(v[2]));
        break;
    default:
        std::snprintf(buf, sizeof buf, "%s", f);
    }
    return QString::fromUtf8(buf);
}

MainWindow::MainWindow(const TextTable& texts, Handshake& flags, const WindowColours& colours,
                       const std::string& picture_dir, const std::string& build_stamp)
    : texts_(texts), flags_(flags) {
    setObjectName("main");
    setWindowTitle(QString::fromUtf8(texts_[text::kCaption]) + QString::fromStdString(build_stamp));
    resize(640, 480);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kLightGrey);
    setPalette(pal);
    setAutoFillBackground(true);

    ecg_ = new EcgArea(colours.background, colours.grid, colours.pen, this);
    ecg_->setObjectName("ekg");
    // Button i sets kAmplitudeFactors[i] or kSpeedReductions[i]; each lambda keeps its own copy of
    // i.
    for (int i = 0; i < 3; ++i) {
        amplitude_buttons_[std::size_t(i)] =
            new QPushButton(format(text::kAmplitude, {double(kAmplitudeMm[std::size_t(i)])}), this);
        connect(amplitude_buttons_[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { set_amplitude(kAmplitudeFactors[std::size_t(i)]); });
        speed_buttons_[std::size_t(i)] =
            new QPushButton(format(text::kSpeed, {kSpeedMm[std::size_t(i)]}), this);
        connect(speed_buttons_[std::size_t(i)], &QPushButton::clicked, this,
                [this, i] { set_speed_reduction(kSpeedReductions[std::size_t(i)]); });
    }
    start_ = new QPushButton(QString::fromUtf8(texts_[text::kYes]), this);
    start_->setObjectName("start");
    connect(start_, &QPushButton::clicked, this, [this] { press_start(); });
    exit_ = new QPushButton(QString::fromUtf8(texts_[text::kExit]), this);
    connect(exit_, &QPushButton::clicked, this, [this] { close(); });
    message_ = new QLabel(this);
    message_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    update_message_line();

    const QPixmap comp1(QString::fromStdString(plat::resolve_nocase(picture_dir, "Pictures/Comp1.bmp")));
    comp1_ = comp1;
    header_ = make_header(QString::fromUtf8(texts_[text::kCaption]));
    clock_.setInterval(1000);
    // Each second only the 30-pixel strip from height-45 is repainted; it holds the date and time
    // line, whose baseline is at height-20.
    connect(&clock_, &QTimer::timeout, this, [this] { update(0, height() - 45, width(), 30); });
    clock_.start();
}

// Example for 1000 x 700: the ECG area is 980 x 500 at (10, 90), between the two bands. Yes sits
// at x 800 and Exit at x 900, each 95 wide at y 635. The message line starts at x 400 and is 390
// wide. max(1, ...) keeps the ECG size positive in a tiny window.
void MainWindow::resizeEvent(QResizeEvent*) {
    const int w = width(), h = height();
    ecg_->setGeometry(10, 90, std::max(1, w - 20), std::max(1, h - 200));
    for (int i = 0; i < 3; ++i) {
        amplitude_buttons_[std::size_t(i)]->setGeometry(20, 8 + 20 * i, 100, 20);
        speed_buttons_[std::size_t(i)]->setGeometry(w - 110, 8 + 20 * i, 90, 20);
    }
    start_->setGeometry(8 * w / 10, h - 65, w / 10 - 5, 30);
    exit_->setGeometry(9 * w / 10, h - 65, w / 10 - 5, 30);
    message_->setGeometry(4 * w / 10, h - 64, 4 * w / 10 - 10, 28);
}

// Only blocks fed to the reducer afterwards are scaled; points already handed to the ECG area keep
// theirs.
void MainWindow::set_amplitude(int factor) {
    amplitude_ = factor;
}

void MainWindow::set_speed_reduction(int reduction) {
    reducer_.set_speed_reduction(reduction);
}

void MainWindow::update_message_line() {
    message_->setText(model_.message_text ? QString::fromUtf8(texts_[std::size_t(*model_.message_text)])
                                          : QString());
    start_->setEnabled(model_.start_enabled);
}

void MainWindow::handle(const WorkerMessage& m) {
    // The model is updated first, so the steps below and the repaint see the new state. The
    // heart-rate text changes only when the rate did. A live block is reduced with the current
    // amplitude and counted for the watcher in main.
    const bool rate_changed = model_.apply(m);
    switch (m.code) {
    case code::kStatus:
        if (rate_changed)
            ecg_->set_heart_rate_text(format(text::kHeartRate, {double(model_.heart_rate)}));
        flags_.status_wanted = true;
        break;
    case code::kLiveEcg:
        ecg_->add_points(reducer_.feed(m.ecg, amplitude_));
        ++ecg_blocks_;
        last_ecg_ns_ = m.posted_ns;
        flags_.ecg_wanted = true;
        break;
    default:
        break;
    }
    ecg_->set_picture(model_.picture_shown ? &comp1_ : nullptr);
    update_message_line();
    update(); // the band and the identity lines
    // Later messages still arrive, so started_said_ limits the box to one showing; close() below
    // follows it.
    if (model_.started && !started_said_) {
        // The operator sees that the recorder runs before the window goes.
        started_said_ = true;
        plat::message_box(QString::fromUtf8(texts_[text::kStartedLine]).trimmed().toStdString(),
                          QString::fromUtf8(texts_[text::kCaption]).trimmed().toStdString(),
                          plat::MbButtons::Ok, plat::MbIcon::Information);
    }
    if (model_.close_window) close();
    // This runs after the model has turned Yes off and shown the communication error.
    if (m.code == code::kLinkDead && on_link_dead) on_link_dead();
}

bool MainWindow::erase_confirmed() {
    // The title is the not-empty status text. In the test mode, a single-shot timer logs the box
    // the way the other message boxes are logged, then answers Yes after the auto answer time.
    QMessageBox box(QMessageBox::Warning,
                    QString::fromUtf8(texts_[std::size_t(text::kStatusFirst + band::kNotEmpty)]),
                    QString::fromStdString(ui::text(UI_TEXT(
                        "hookup", "The recorder still holds a recording. Starting a new recording "
                                  "erases it for good.\nRead it into the workstation first (Read) "
                                  "unless it is stored already.\n\nErase it and start the new "
                                  "recording?"))),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText(QString::fromStdString(ui::text(UI_TEXT("Buttons", "&Yes"))));
    box.button(QMessageBox::No)->setText(QString::fromStdString(ui::text(UI_TEXT("Buttons", "&No"))));
    // Enter and Escape keep the recording: only a deliberate Yes erases it.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setObjectName("erase_question");
    if (const int ms = plat::test_auto_answer_ms(); ms > 0) {
        // Test hook: the operator who pressed Yes means it.
        QTimer::singleShot(ms, &box, [&box] {
            plat::log_message_box({box.text().toStdString(), box.windowTitle().toStdString(),
                                   plat::MbButtons::YesNo, plat::MbIcon::Exclamation},
                                  plat::kIdYes);
            box.done(QMessageBox::Yes);
        });
    }
    return box.exec() == QMessageBox::Yes;
}

void MainWindow::press_start() {
    if (asking_) return; // the erase question is open
    // The question's exec() runs an event loop in which handle and the watcher keep running, hence
    // asking_. confirm_erase checks the model again, which may have changed meanwhile; No leaves
    // everything as it was.
    StartAction action = model_.press_start();
    if (action == StartAction::confirm_erase) {
        asking_ = true;
        const bool erase = erase_confirmed();
        asking_ = false;
        action = erase ? model_.confirm_erase() : StartAction::none;
    }
    switch (action) {
    case StartAction::beep:
        plat::beep();
        break;
    case StartAction::start:
        flags_.start_wanted = true;
        break;
    case StartAction::none:
    case StartAction::confirm_erase:
        break;
    }
}

void MainWindow::paint_status_band(QPainter& p) {
    const int w = width();
    // The band runs from a fifth to four fifths of the width: for a width of 1000 it starts at x
    // 200, is 600 wide, and spans y 10 to 70.
    const QRect band(w / 5, 10, 4 * w / 5 - w / 5, 60);
    if (model_.status == band::kNone) {
        p.fillRect(band, kLightGrey);
        p.drawPixmap(band.center().x() - header_.width() / 2, 10, header_);
        return;
    }
    // For any problem status the band turns red, and the status number picks its text counting
    // from kStatusFirst.
    p.fillRect(band, Qt::red);
    QFont f("Arial");
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(band.left(), 25, band.width(), 40), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8(texts_[std::size_t(text::kStatusFirst + model_.status)]));
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width(), h = height();
    // Two raised bands: 80 pixels at the top, 100 at the bottom.
    for (const QRect r : {QRect(0, 0, w, 80), QRect(0, h - 100, w, 100)}) {
        p.fillRect(r, kLightGrey);
        p.setPen(Qt::white);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(Qt::darkGray);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    paint_status_band(p);

    QFont f("Arial");
    f.setPixelSize(17);
    p.setFont(f);
    p.setPen(Qt::black);
    if (model_.identity_shown) {
        const auto& id = model_.identity;
        p.drawText(15, h - 85 + 15, QString::fromUtf8(texts_[text::kName]));
        // The name is drawn as Latin-1, one character per byte.
        p.drawText(75, h - 85 + 15, QString::fromLatin1(id.name.c_str()));
        p.drawText(15, h - 60 + 15,
                   format(text::kBornDate, {double(id.birth_day), double(id.birth_month),
                                            double(id.birth_year)}));
    }
    // The date and time are read afresh at each paint, which the one-second timer triggers.
    const QDateTime now = QDateTime::currentDateTime();
    f.setPixelSize(13);
    p.setFont(f);
    p.drawText(15, h - 35 + 15,
               format(text::kDate, {double(now.date().year()), double(now.date().month()),
                                    double(now.date().day())}));
    p.drawText(150, h - 35 + 15,
               format(text::kTime, {double(now.time().hour()), double(now.time().minute()),
                                    double(now.time().second())}));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is never refused, so Exit, a stop signal and a started recording all reach
    // on_closed when it is set.
    event->accept();
    clock_.stop();
    if (on_closed) on_closed();
}

} // namespace hookup
