/*
 * Runs a db::FileCopy in slices from a QTimer so the dialog keeps handling events between them.
 * start() greys OK, shows the progress bar and starts the timer. Each tick copies one slice and
 * moves the bar; the last tick stops the timer and reports to done_. reset() abandons the copy and
 * restores the bar and OK.
 */
#include "timed_copy.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace virovu {

TimedCopy::TimedCopy(QDialog* owner, std::function<void()> on_ok)
    : timer_(new QTimer(owner)), bar_(new QProgressBar(owner)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, owner)),
      ok_(buttons_->button(QDialogButtonBox::Ok)) {
    bar_->setVisible(false);
    QObject::connect(timer_, &QTimer::timeout, [this] { tick(); });
    QObject::connect(buttons_, &QDialogButtonBox::accepted, std::move(on_ok));
    QObject::connect(buttons_, &QDialogButtonBox::rejected, owner, &QDialog::reject);
}

void TimedCopy::start(std::function<void(bool)> done) {
    done_ = std::move(done);
    running_ = true;
    ok_->setEnabled(false);
    bar_->setRange(0, 1000);
    bar_->setValue(0);
    bar_->setVisible(true);
    // An interval of 0 fires each time the event loop has no pending events, so the copy runs
    // between user events.
    timer_->start(0);
}

void TimedCopy::tick() {
    const db::FileCopy::Step s = copy_.step(kCopyBytesPerTick);
    // Clamped to 1 so an empty file divides without fault and leaves the bar at 0.
    const std::uint64_t total = std::max<std::uint64_t>(copy_.total(), 1);
    // Scaled to the 0..1000 range set in start(): 262144 of 1048576 bytes copied gives 250.
    bar_->setValue(static_cast<int>(1000 * copy_.copied() / total));
    if (s == db::FileCopy::Step::More) return;
    timer_->stop();
    running_ = false;
    done_(s == db::FileCopy::Step::Done);
}

void TimedCopy::reset() {
    copy_.abandon();
    bar_->setVisible(false);
    ok_->setEnabled(true);
}

} // namespace virovu
