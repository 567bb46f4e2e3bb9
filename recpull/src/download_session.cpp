#include "download_session.h"

#include "platform/message_box.h"
#include "status_window.h"

#include <QMetaObject>
#include <QTimer>

#include <cstdio>

namespace recpull {

class DownloadSession::Reporter : public ExchangeReporter {
  public:
    explicit Reporter(StatusWindow& window) : window_(window) {}
    void title(int speed_index) override {
        post([this, speed_index] { window_.set_title_index(speed_index); });
    }
    void status(int status) override {
        post([this, status] { window_.set_status(status); });
    }
    void progress(int value) override {
        post([this, value] { window_.set_progress(value); });
    }
    void log(std::string_view line) override {
        std::fprintf(stderr, "recpull: %.*s\n", int(line.size()), line.data());
    }
    // A status line carries the text the window shows, in the user's language.
    void log_status(int status) override {
        std::fprintf(stderr, "recpull: status %d: %s\n", status, window_.status_text(status).c_str());
    }
    void error_box(std::string_view text, std::string_view caption) override {
        post([t = std::string(text), c = std::string(caption)] {
            plat::message_box(t, c, plat::MbButtons::Ok, plat::MbIcon::Stop);
        });
    }

  private:
    template <class F> void post(F f) {
        QMetaObject::invokeMethod(&window_, std::move(f), Qt::QueuedConnection);
    }
    StatusWindow& window_;
};

DownloadSession::DownloadSession(StatusWindow& window, LinkPort& port, plat::PortIo* direct_io,
                                 ExchangeSettings settings, bool headless)
    : window_(window), headless_(headless), reporter_(std::make_unique<Reporter>(window)),
      exchange_(std::make_unique<DownloadExchange>(port, direct_io, *reporter_, abort_,
                                                   std::move(settings))) {
    connect(&window_, &StatusWindow::cancel_requested, this, &DownloadSession::cancel);
}

DownloadSession::~DownloadSession() {
    abort_ = true;
    join_worker();
}

void DownloadSession::start() {
    worker_ = std::thread([this] {
        const bool ok = exchange_->run();
        QMetaObject::invokeMethod(
            this, [this, ok] { worker_done(ok); }, Qt::QueuedConnection);
    });
}

void DownloadSession::join_worker() {
    if (worker_.joinable()) worker_.join();
}

void DownloadSession::worker_done(bool ok) {
    join_worker();
    if (ok) success_ = true;
    // A complete download closes the window; a failed one waits for Cancel,
    // unless there is nobody to press it.
    if (ok || headless_) {
        window_.close_for_good();
    } else if (const int ms = plat::test_auto_answer_ms(); ms > 0) {
        QTimer::singleShot(ms, this, [this] { cancel(); });
    }
}

void DownloadSession::cancel() {
    abort_ = true;
    join_worker();
    window_.close_for_good();
}

} // namespace recpull
