#include "platform/qt_adapter.h"

#include "../test_support.h"
#include "platform/beep_sleep.h"
#include "platform/single_instance.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

using plat::test::Child;
using plat::test::helper_command;

namespace {

// One QApplication for the test process, on the offscreen platform. Made and
// destroyed by a gtest environment: a static QApplication would be destroyed
// after Qt's own statics and crash at exit.
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app_ = new QApplication(argc_, argv_);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }
    static QApplication* app_;

  private:
    int argc_ = 1;
    char name_[18] = "platform_qt_tests";
    char* argv_[2] = {name_, nullptr};
};
QApplication* QtEnvironment::app_ = nullptr;
[[maybe_unused]] ::testing::Environment* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

QApplication& app() {
    return *QtEnvironment::app_;
}

// Processes events until `done` holds or timeout_ms pass.
template <class Pred> bool spin_until(Pred done, int timeout_ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeout_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

TEST(QtBusNotifier, DeliversMessagesFromAnotherProcessOnTheGuiThread) {
    app();
    std::unique_ptr<plat::qt::BusNotifier> bus(plat::qt::BusNotifier::open());
    ASSERT_TRUE(bus);
    std::vector<plat::BusMessage> got;
    QThread* delivered_on = nullptr;
    QObject::connect(bus.get(), &plat::qt::BusNotifier::messageReceived,
                     [&](const plat::BusMessage& m) {
                         got.push_back(m);
                         delivered_on = QThread::currentThread();
                     });
    int callbacks = 0;
    bus->set_callback([&](const plat::BusMessage&) { ++callbacks; });

    Child poster(
        helper_command({"bus-post", std::to_string(bus->handle()), "0x0111", "9999", "9998"}));
    ASSERT_EQ(poster.wait_exit(10000), 0);
    Child broadcaster(helper_command({"bus-broadcast", "0x0221", "1", "0"}));
    ASSERT_EQ(broadcaster.wait_exit(10000), 0);

    ASSERT_TRUE(spin_until([&] { return got.size() >= 2; }));
    EXPECT_EQ(got[0].message, 0x0111u);
    EXPECT_EQ(got[0].wparam, 9999u);
    EXPECT_EQ(got[0].lparam, 9998);
    EXPECT_EQ(got[1].message, 0x0221u);
    EXPECT_EQ(got[1].wparam, 1u);
    EXPECT_EQ(delivered_on, app().thread());
    EXPECT_EQ(callbacks, 2);
    spin_until([] { return false; }, 100);
    EXPECT_EQ(got.size(), 2u);
}

TEST(QtBusNotifier, ActivationRequestShowsTheWindowMaximised) {
    app();
    QWidget window;
    std::unique_ptr<plat::qt::BusNotifier> bus(plat::qt::BusNotifier::open());
    ASSERT_TRUE(bus);
    plat::qt::activate_on_request(*bus, &window);
    ASSERT_FALSE(window.isVisible());
    ASSERT_TRUE(plat::bus_post(bus->handle(), 0x0221, 0, 0)); // other messages: nothing
    spin_until([] { return false; }, 100);
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(plat::bus_post(bus->handle(), plat::kMsgActivateInstance, 0, 0));
    ASSERT_TRUE(spin_until([&] { return window.isVisible(); }));
    EXPECT_TRUE(window.windowState() & Qt::WindowMaximized);
}

// Waits for the modal message box, records what it shows and clicks `answer`.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button = QMessageBox::NoButton;
    int width = 0;
};
void click_when_shown(QMessageBox::StandardButton answer, BoxSeen& seen) {
    auto* timer = new QTimer(&app());
    QObject::connect(timer, &QTimer::timeout, [timer, answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        timer->stop();
        timer->deleteLater();
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                box->standardButton(box->defaultButton()), box->width()};
        if (answer == QMessageBox::Escape)
            box->reject();
        else
            box->button(answer)->click();
    });
    timer->start(10);
}

TEST(QtMessageBox, ShowsTextCaptionButtonsAndIconAndReturnsWindowsAnswers) {
    app();
    plat::qt::install();
    struct Case {
        plat::MbButtons buttons;
        plat::MbIcon icon;
        QMessageBox::StandardButton click;
        int answer;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon qt_icon;
    };
    const Case cases[] = {
        {plat::MbButtons::Ok, plat::MbIcon::Stop, QMessageBox::Ok, plat::kIdOk, QMessageBox::Ok,
         QMessageBox::Critical},
        {plat::MbButtons::OkCancel, plat::MbIcon::Exclamation, QMessageBox::Cancel, plat::kIdCancel,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning},
        {plat::MbButtons::YesNo, plat::MbIcon::Question, QMessageBox::No, plat::kIdNo,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Question},
        {plat::MbButtons::YesNoCancel, plat::MbIcon::Stop, QMessageBox::Yes, plat::kIdYes,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical},
        {plat::MbButtons::RetryCancel, plat::MbIcon::Information, QMessageBox::Retry,
         plat::kIdRetry, QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Information},
        {plat::MbButtons::YesNoCancel, plat::MbIcon::None, QMessageBox::Escape, plat::kIdCancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoIcon},
    };
    for (const Case& c : cases) {
        BoxSeen seen;
        click_when_shown(c.click, seen);
        EXPECT_EQ(plat::message_box("Änderungen speichern?", "Attention!", c.buttons, c.icon),
                  c.answer);
        EXPECT_EQ(seen.title, "Attention!");
        EXPECT_EQ(seen.text, QString::fromUtf8("Änderungen speichern?"));
        EXPECT_EQ(seen.buttons, c.shown);
        EXPECT_EQ(seen.icon, c.qt_icon);
        EXPECT_EQ(seen.default_button, c.shown.testFlag(QMessageBox::Ok)    ? QMessageBox::Ok
                                       : c.shown.testFlag(QMessageBox::Yes) ? QMessageBox::Yes
                                                                            : QMessageBox::Retry);
    }
    plat::set_message_box_presenter({});
}

// A short text under a long caption: the box is made wide enough for the
// whole caption and the title bar's buttons (else the caption is cut).
TEST(QtMessageBox, IsWideEnoughForItsWholeCaption) {
    app();
    plat::qt::install();
    for (const char* caption : {"Attention!", "Achtung! Ungültige Eingabe im Parameterfenster"}) {
        BoxSeen seen;
        click_when_shown(QMessageBox::Ok, seen);
        EXPECT_EQ(plat::message_box("No.", caption, plat::MbButtons::Ok, plat::MbIcon::None), plat::kIdOk);
        QFont title = QApplication::font();
        title.setBold(true);
        const int caption_px = QFontMetrics(title).horizontalAdvance(QString::fromUtf8(caption));
        EXPECT_GE(seen.width, caption_px + plat::qt::kTitleBarButtonsPx) << caption;
    }
    plat::set_message_box_presenter({});
}

TEST(QtMessageBox, FromAWorkerThreadTheDialogRunsOnTheGuiThread) {
    app();
    plat::qt::install();
    BoxSeen seen;
    click_when_shown(QMessageBox::Retry, seen);
    int answer = 0;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        answer = plat::message_box("Cannot open the serial port!", "Attention!",
                                   plat::MbButtons::RetryCancel, plat::MbIcon::Exclamation);
        finished = true;
    });
    spin_until([&] { return finished.load(); }, 10000);
    worker.join();
    EXPECT_EQ(answer, plat::kIdRetry);
    EXPECT_EQ(seen.text, "Cannot open the serial port!");
    plat::set_message_box_presenter({});
}

TEST(QtSleep, ProcessesEventsWhileWaitingOnTheGuiThread) {
    app();
    plat::qt::install();
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    QElapsedTimer t;
    t.start();
    plat::sleep_ms(200);
    EXPECT_GE(t.elapsed(), 199);
    EXPECT_TRUE(fired);
    plat::set_sleep_handler({});
    plat::set_beep_handler({});
}

TEST(QtSleep, BusMessagesArriveDuringTheWait) {
    app();
    plat::qt::install();
    std::unique_ptr<plat::qt::BusNotifier> bus(plat::qt::BusNotifier::open());
    ASSERT_TRUE(bus);
    int received = 0;
    QObject::connect(bus.get(), &plat::qt::BusNotifier::messageReceived,
                     [&](const plat::BusMessage&) { ++received; });
    ASSERT_TRUE(plat::bus_post(bus->handle(), 0x0221, 0, 0));
    plat::sleep_ms(100);
    EXPECT_EQ(received, 1);
    plat::set_sleep_handler({});
    plat::set_beep_handler({});
}

TEST(QtBeep, InstalledBeepDoesNotRingOnStderr) {
    app();
    plat::qt::install();
    ::testing::internal::CaptureStderr();
    plat::beep();
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find('\a'), std::string::npos);
    plat::set_sleep_handler({});
    plat::set_beep_handler({});
    plat::set_message_box_presenter({});
}

} // namespace
