#include "lpt_download_dialog.h"

#include "lpt/download_texts.h"
#include "lpt_port_source.h"

#include <platform/language_files.h>
#include <platform/beep_sleep.h>
#include <platform/message_box.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace virovu {

namespace {

constexpr int kPollMs = 50;

} // namespace

LptDownloadDialog::LptDownloadDialog(LptDownloadRequest request, QWidget* parent)
    : QDialog(parent), request_(std::move(request)) {
    setObjectName(request_.recorder_kind == 0 ? "LCD_RECORDER_DLG" : "LPT_DOWNLOAD_DLG");
    setWindowTitle(request_.recorder_kind == 0 ? plat::qt::tx(UI_TEXT("Virovu", "Virovu with LCD display"))
                                               : plat::qt::tx(UI_TEXT("Virovu", "Read recorder")));
    status_ = new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Looking for the recorder...")), this);
    status_->setObjectName("status");
    bar_ = new QProgressBar(this);
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->setMinimumWidth(360);
    cancel_ = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Cancel")), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(request_.recorder_kind == 0
                       ? plat::qt::tx(UI_TEXT("Virovu", "Reading the LCD recorder over the parallel port."))
                       : plat::qt::tx(UI_TEXT("Virovu", "Reading the recorder through the infrared box on the parallel port.")),
                   this));
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(cancel_, 0, Qt::AlignRight);
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, [this] { poll(); });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        cancel_asked_ = true;
        cancel_->setEnabled(false);
        status_->setText(plat::qt::tx(UI_TEXT("Virovu", "Stopping...")));
    });
}

LptDownloadDialog::~LptDownloadDialog() {
    cancel_asked_ = true;
    if (worker_.joinable()) worker_.join();
}

bool LptDownloadDialog::run() {
    QTimer::singleShot(0, this, [this] { start(); });
    exec();
    return result_ == lpt::DownloadResult::Ok;
}

// The port belongs to the worker thread from opening to closing; the dialog
// sees only the atomic progress words.
void LptDownloadDialog::start() {
    worker_ = std::thread([this] {
        LptPortSource port = open_lpt_port(request_.lpt_index, request_.recorder_kind);
        if (!port.io) {
            port_error_ = port.error;
            result_ = lpt::DownloadResult::PortLost;
            done_ = true;
            return;
        }
        const lpt::LptMode mode = request_.recorder_kind == 0
                                      ? lpt::LptMode::Lcd
                                      : lpt::detect_lpt_mode(*port.io, port.base);
        lpt::LptExchange link(*port.io, port.base, mode);
        lpt::DownloadHooks hooks;
        hooks.progress = [this](int n, int total) {
            total_ = total;
            block_ = n;
        };
        hooks.beep = [this] { ++beeps_; }; // the dialog beeps, on the GUI thread
        hooks.cancelled = [this] { return cancel_asked_.load(); };
        lpt::LptDownload download(link, request_.files, hooks);
        result_ = download.run();
        stats_ = download.stats();
        done_ = true;
    });
    timer_->start(kPollMs);
}

void LptDownloadDialog::poll() {
    for (; beeps_shown_ < beeps_; ++beeps_shown_)
        plat::beep();
    const int total = total_;
    if (total > 0) {
        bar_->setRange(0, total);
        bar_->setValue(block_);
        status_->setText(QString::fromStdString(lpt::progress_text(block_, total)));
    }
    if (done_) finished();
}

void LptDownloadDialog::finished() {
    timer_->stop();
    worker_.join();
    lpt::ResultMessage m = lpt::result_message(result_, stats_);
    if (!port_error_.empty())
        m = {ui::format(UI_TEXT("Download", "Cannot open the parallel port: %s.\nPlease check the "
                                            "HARDWARE SETUP!"),
                        port_error_.c_str()),
             ui::text(UI_TEXT("Download", "Error"))};
    if (!m.text.empty())
        plat::message_box(m.text, m.caption, plat::MbButtons::Ok, plat::MbIcon::Stop);
    if (result_ == lpt::DownloadResult::Ok)
        accept();
    else
        reject();
}

} // namespace virovu
