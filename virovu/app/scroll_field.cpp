#include "scroll_field.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include <optional>

namespace virovu {

QString control_name(int id) {
    return QStringLiteral("control%1").arg(id);
}

ScrollField::ScrollField(int edit_id, int scroll_id, int lo, int hi, int step, QWidget* parent,
                         Format format, Parse parse)
    : QObject(parent), edit_(new QLineEdit(parent)), scroll_(new QScrollBar(Qt::Horizontal, parent)),
      step_(step), format_(std::move(format)), parse_(std::move(parse)) {
    if (!format_) format_ = [](int v) { return QString::number(v); };
    if (!parse_)
        parse_ = [](const QString& text) -> std::optional<int> {
            bool ok = false;
            const int v = text.trimmed().toInt(&ok);
            return ok ? std::optional<int>(v) : std::nullopt;
        };
    edit_->setObjectName(control_name(edit_id));
    edit_->setMaximumWidth(90);
    scroll_->setObjectName(control_name(scroll_id));
    scroll_->setRange(lo, hi);
    scroll_->setSingleStep(step);
    scroll_->setPageStep(2 * step);
    scroll_->setMinimumWidth(160);
    // The scroll bar takes no focus of its own: Tab goes from field to field
    // and the arrow keys are the edit field's.
    scroll_->setFocusPolicy(Qt::NoFocus);
    edit_->installEventFilter(this);
    connect(scroll_, &QScrollBar::valueChanged, this, &ScrollField::scrolled);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const auto v = parse_(text)) {
            const QSignalBlocker quiet(scroll_);
            scroll_->setValue(*v); // clamped to the range; the text stays as typed
        }
    });
}

bool ScrollField::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
        action = QAbstractSlider::SliderSingleStepAdd;
        break;
    case Qt::Key_Down:
        action = QAbstractSlider::SliderSingleStepSub;
        break;
    case Qt::Key_PageUp:
        action = QAbstractSlider::SliderPageStepAdd;
        break;
    case Qt::Key_PageDown:
        action = QAbstractSlider::SliderPageStepSub;
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    scroll_->triggerAction(action);
    return true;
}

void ScrollField::scrolled(int value) {
    const int lo = scroll_->minimum();
    const int snapped = lo + (value - lo) / step_ * step_;
    if (snapped != value) {
        scroll_->setValue(snapped); // comes back here once more
        return;
    }
    edit_->setText(format_(value));
}

void ScrollField::set_value(int value) {
    {
        const QSignalBlocker quiet(scroll_);
        scroll_->setValue(value);
    }
    edit_->setText(format_(value));
}

std::optional<int> ScrollField::value() const {
    return parse_(edit_->text());
}

} // namespace virovu
