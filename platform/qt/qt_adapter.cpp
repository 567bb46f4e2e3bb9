// The Qt adapter: bus notifier, message-box dialog, beep and sleep.
#include "platform/qt_adapter.h"

#include "platform/beep_sleep.h"
#include "platform/single_instance.h"

#include "platform/ui_text.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <thread>
#include <utility>

namespace plat::qt {

BusNotifier::BusNotifier(BusEndpoint endpoint, QObject* parent)
    : QObject(parent), endpoint_(std::move(endpoint)) {
    qRegisterMetaType<plat::BusMessage>();
    notifier_ =
        new QSocketNotifier(static_cast<qintptr>(endpoint_.fd()), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { drain(); });
}

BusNotifier* BusNotifier::open(QObject* parent) {
    auto endpoint = BusEndpoint::open();
    return endpoint ? new BusNotifier(std::move(*endpoint), parent) : nullptr;
}

void BusNotifier::set_callback(std::function<void(const BusMessage&)> callback) {
    callback_ = std::move(callback);
}

void BusNotifier::drain() {
    while (const auto m = endpoint_.receive(0)) {
        if (callback_) callback_(*m);
        emit messageReceived(*m);
    }
}

void activate_on_request(BusNotifier& bus, QWidget* window) {
    QObject::connect(&bus, &BusNotifier::messageReceived, window, [window](const BusMessage& m) {
        if (m.message != kMsgActivateInstance) return;
        window->showMaximized();
        window->raise();
        window->activateWindow();
    });
}

namespace {

QMessageBox::StandardButtons qt_buttons(MbButtons b) {
    switch (b) {
    case MbButtons::Ok:
        return QMessageBox::Ok;
    case MbButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MbButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MbButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MbButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon qt_icon(MbIcon i) {
    switch (i) {
    case MbIcon::None:
        return QMessageBox::NoIcon;
    case MbIcon::Stop:
        return QMessageBox::Critical;
    case MbIcon::Question:
        return QMessageBox::Question;
    case MbIcon::Exclamation:
        return QMessageBox::Warning;
    case MbIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton qt_button_of(int answer) {
    switch (answer) {
    case kIdOk:
        return QMessageBox::Ok;
    case kIdCancel:
        return QMessageBox::Cancel;
    case kIdRetry:
        return QMessageBox::Retry;
    case kIdYes:
        return QMessageBox::Yes;
    case kIdNo:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

int answer_of(int qt_button, const MessageBoxRequest& r) {
    switch (qt_button) {
    case QMessageBox::Ok:
        return kIdOk;
    case QMessageBox::Cancel:
        return kIdCancel;
    case QMessageBox::Retry:
        return kIdRetry;
    case QMessageBox::Yes:
        return kIdYes;
    case QMessageBox::No:
        return kIdNo;
    }
    // Closed some other way: Cancel when offered, else the default answer.
    const std::vector<int> answers = answers_for(r.buttons);
    return answers.back() == kIdCancel ? kIdCancel : answers.front();
}

// The buttons' words in the current language (Qt's own translations do not
// cover every language of the programs).
void name_buttons(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, ui::Key> names[] = {
        {QMessageBox::Ok, UI_TEXT("Buttons", "OK")},
        {QMessageBox::Cancel, UI_TEXT("Buttons", "Cancel")},
        {QMessageBox::Retry, UI_TEXT("Buttons", "&Retry")},
        {QMessageBox::Yes, UI_TEXT("Buttons", "&Yes")},
        {QMessageBox::No, UI_TEXT("Buttons", "&No")},
    };
    for (const auto& [button, name] : names)
        if (QAbstractButton* b = box.button(button)) b->setText(QString::fromStdString(ui::text(name)));
}

// A box as wide as its text and buttons can be narrower than its caption;
// the window manager then cuts the caption ("A... !"). A row of that width
// under the box's contents keeps the caption whole.
void make_room_for_caption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    QFont title = QApplication::font();
    title.setBold(true); // title bars draw their text bold, a little larger
    const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) * 5 / 4 + kTitleBarButtonsPx;
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

int run_dialog(const MessageBoxRequest& r) {
    QMessageBox box(qt_icon(r.icon), QString::fromStdString(r.caption),
                    QString::fromStdString(r.text), qt_buttons(r.buttons),
                    QApplication::activeWindow());
    name_buttons(box);
    make_room_for_caption(box);
    const std::vector<int> answers = answers_for(r.buttons);
    box.setDefaultButton(qt_button_of(answers.front()));
    box.setEscapeButton(qt_button_of(answers.back() == kIdCancel ? kIdCancel : answers.front()));
    if (const int ms = test_auto_answer_ms(); ms > 0) {
        // The box is shown for real; only the person who would answer it is simulated.
        QTimer::singleShot(ms, &box, [&box, &r, &answers] {
            log_message_box(r, answers.front());
            box.done(qt_button_of(answers.front()));
        });
    }
    return answer_of(box.exec(), r);
}

void sleep_processing_events(unsigned ms) {
    if (!QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int present_message_box(const MessageBoxRequest& request) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<QApplication*>(app)) return answers_for(request.buttons).front();
    if (QThread::currentThread() == app->thread()) return run_dialog(request);
    int answer = kIdOk;
    QMetaObject::invokeMethod(
        app, [&] { answer = run_dialog(request); }, Qt::BlockingQueuedConnection);
    return answer;
}

void install() {
    set_message_box_presenter(present_message_box);
    set_beep_handler([] { QApplication::beep(); });
    set_sleep_handler(sleep_processing_events);
}

} // namespace plat::qt
