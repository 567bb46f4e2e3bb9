#pragma once
// platform_qt: the thin Qt adapter of the platform layer for the GUI programs.
//
//   plat::qt::install();                    // Qt message boxes, beep, sleep
//   auto bus = plat::qt::BusNotifier::open(&window);
//   connect(bus, &plat::qt::BusNotifier::messageReceived, ...);
//   plat::qt::activate_on_request(*bus, &window);   // single instance
#include "platform/message_box.h"
#include "platform/message_bus.h"

#include <QMetaType>
#include <QObject>
#include <functional>

class QSocketNotifier;
class QWidget;

namespace plat::qt {

// Owns a bus endpoint and delivers its messages on the thread it lives on
// (the GUI thread): a QSocketNotifier on the endpoint's fd drains every
// queued message, emitting messageReceived and calling the callback for each.
class BusNotifier : public QObject {
    Q_OBJECT
  public:
    explicit BusNotifier(BusEndpoint endpoint, QObject* parent = nullptr);
    // A notifier on a new endpoint, or nullptr when the bus cannot be opened.
    static BusNotifier* open(QObject* parent = nullptr);

    BusHandle handle() const { return endpoint_.handle(); }
    const BusEndpoint& endpoint() const { return endpoint_; }

    // Called for every message, before the signal (empty: none).
    void set_callback(std::function<void(const BusMessage&)> callback);

  signals:
    void messageReceived(const plat::BusMessage& message);

  private:
    void drain();

    BusEndpoint endpoint_;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void(const BusMessage&)> callback_;
};

// On kMsgActivateInstance (a second instance was started): show `window`
// maximised, raise it and make it active.
void activate_on_request(BusNotifier& bus, QWidget* window);

// Room a title bar takes beside its caption: the window's icon and buttons.
inline constexpr int kTitleBarButtonsPx = 120;

// The Qt dialog presenter of message boxes (QMessageBox with the buttons and
// icon of the request; the first button is the default, Esc gives Cancel when
// there is one; never narrower than its whole caption needs). Called off the GUI thread it runs the dialog on the GUI
// thread and waits for the answer.
int present_message_box(const MessageBoxRequest& request);

// Installs the Qt message-box presenter, QApplication::beep() as the beep,
// and a sleep that keeps processing events when called on the GUI thread
// (elsewhere it sleeps the thread). Needs a QApplication.
void install();

} // namespace plat::qt

Q_DECLARE_METATYPE(plat::BusMessage)
