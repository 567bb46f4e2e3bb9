/*
 * Builds the patient identification dialog from translated labels and fills it from an optional
 * prefill. On OK it reads the fields into a PatientEntry, which must pass ok_check before the
 * dialog closes. The three date fields are watched by the event filter: each is checked as it
 * loses the focus, and a refused field gets the focus back. While the dialog is shown, the
 * instruction window sits at a screen corner, follows the dialog's moves and is closed when the
 * dialog finishes with any result.
 */
#include "patient_dialog.h"

#include "instruction_window.h"

#include "platform/message_box.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace hookup {

namespace {

QLineEdit* number_field(int max_chars, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setMaxLength(max_chars);
    // Only the four-character field (the year) accepts up to 9999; the others accept up to 999.
    // The width grows 12 pixels per character, so a width of 2 gives 40 and a width of 4 gives 64.
    e->setValidator(new QIntValidator(0, max_chars >= 4 ? 9999 : 999, e));
    e->setFixedWidth(16 + 12 * max_chars);
    return e;
}

QString number_text(int v) {
    // Zero and negative numbers leave the field empty, so an unset prefill value shows nothing
    // rather than 0.
    return v > 0 ? QString::number(v) : QString();
}

} // namespace

PatientDialog::PatientDialog(const TextTable& texts, int language,
                             const std::optional<PatientEntry>& prefill,
                             InstructionWindow* instructions)
    : texts_(texts), instructions_(instructions) {
    const DialogLabels& labels = dialog_labels(language);
    setObjectName(patient_dialog_resource(language));
    setWindowTitle(QString::fromUtf8(labels.title));
    name_ = new QLineEdit(this);
    name_->setMaxLength(int(kNameMaxChars));
    day_ = number_field(2, this);
    month_ = number_field(2, this);
    year_ = number_field(4, this);
    height_ = number_field(3, this);
    weight_ = number_field(3, this);
    id_number_ = new QLineEdit(this);
    id_number_->setMaxLength(int(kIdNumberMaxChars));
    male_ = new QRadioButton(QString::fromUtf8(labels.male), this);
    female_ = new QRadioButton(QString::fromUtf8(labels.female), this);
    female_->setChecked(true);

    auto* form = new QFormLayout(this);
    form->addRow(QString::fromUtf8(texts_[text::kName]), name_);
    auto* date = new QHBoxLayout;
    date->addWidget(day_);
    date->addWidget(month_);
    date->addWidget(year_);
    date->addStretch();
    form->addRow(QString::fromUtf8(labels.born), date);
    form->addRow(QString::fromUtf8(labels.height), height_);
    form->addRow(QString::fromUtf8(labels.weight), weight_);
    auto* sex = new QHBoxLayout;
    sex->addWidget(male_);
    sex->addWidget(female_);
    sex->addStretch();
    form->addRow("", sex);
    form->addRow(QString::fromUtf8(labels.id_number), id_number_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PatientDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PatientDialog::reject);
    form->addRow(buttons);

    if (prefill) {
        // The name is decoded as Latin-1 and cut to kNameMaxChars, the same 8-bit form that
        // read_fields encodes back.
        name_->setText(QString::fromLatin1(prefill->name.c_str()).left(int(kNameMaxChars)));
        day_->setText(number_text(prefill->birth_day));
        month_->setText(number_text(prefill->birth_month));
        year_->setText(number_text(prefill->birth_year));
        height_->setText(number_text(prefill->height_cm));
        weight_->setText(number_text(prefill->weight_kg));
        id_number_->setText(QString::fromStdString(prefill->id_number));
        male_->setChecked(prefill->male);
        female_->setChecked(!prefill->male);
    }
    // Only the three date fields get the focus-out check. Height, weight and the ID number are
    // bounded only by their validators and length limits.
    for (QLineEdit* e : {day_, month_, year_})
        e->installEventFilter(this);
    name_->setFocus();

    // Test hook: on a display nobody types; the dialog takes what it holds,
    // or is cancelled when that would be refused.
    if (const int ms = plat::test_auto_answer_ms(); ms > 0)
        QTimer::singleShot(ms, this, [this] {
            // refusal() runs the same ok_check as accept(), so an entry that OK would refuse
            // cancels the dialog instead of opening a message box that nobody answers.
            if (refusal())
                reject();
            else
                accept();
        });
}

PatientEntry PatientDialog::read_fields() const {
    PatientEntry e;
    e.name = name_->text().left(int(kNameReadChars)).toLatin1().toStdString(); // 8-bit code page
    e.id_number = id_number_->text().left(int(kIdNumberMaxChars)).toLatin1().toStdString();
    // An empty field reads as 0. ok_check lets day 0 and month 0 pass, but year 0 is refused.
    e.birth_day = field_number(day_->text().toStdString());
    e.birth_month = field_number(month_->text().toStdString());
    e.birth_year = field_number(year_->text().toStdString());
    e.height_cm = field_number(height_->text().toStdString());
    e.weight_kg = field_number(weight_->text().toStdString());
    e.male = male_->isChecked();
    return e;
}

std::optional<OkRefusal> PatientDialog::refusal() const {
    return ok_check(read_fields());
}

void PatientDialog::accept() {
    const PatientEntry e = read_fields();
    // A refusal shows its message and keeps the dialog open with entry_ unchanged. Only an entry
    // that passes is stored before QDialog::accept closes the dialog.
    if (const auto r = ok_check(e)) {
        plat::message_box(texts_[std::size_t(r->text)], texts_[std::size_t(r->caption)],
                          plat::MbButtons::Ok, plat::MbIcon::Exclamation);
        return;
    }
    entry_ = e;
    QDialog::accept();
}

// One check at a time; the focus goes back to the field that failed.
bool PatientDialog::eventFilter(QObject* watched, QEvent* event) {
    // check_open_ stops a second check while the message box is open, since the box takes the
    // focus from a field and could raise another FocusOut.
    if (event->type() == QEvent::FocusOut && !check_open_) {
        auto* field = qobject_cast<QLineEdit*>(watched);
        // Any watched field that is neither day nor month is taken as the year. The filter is
        // installed only on these three fields.
        const DateField which = field == day_     ? DateField::day
                                : field == month_ ? DateField::month
                                                  : DateField::year;
        if (field && isVisible()) {
            if (const auto t = field_check(which, field->text().toStdString())) {
                check_open_ = true;
                plat::message_box(texts_[std::size_t(*t)], texts_[text::kInvalidCaption],
                                  plat::MbButtons::Ok, plat::MbIcon::Exclamation);
                check_open_ = false;
                // The focus is given back through a zero-delay timer, so it is set after the
                // current focus change has finished rather than during it.
                QTimer::singleShot(0, field, [field] { field->setFocus(); });
            }
        }
    }
    // The event always goes on to the base filter, so the field still loses the focus in the
    // normal way.
    return QDialog::eventFilter(watched, event);
}

void PatientDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (instructions_) instructions_->show_at_screen_corner();
}

// The instruction window follows the dialog.
void PatientDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // A null old position marks the first placement, which the instruction window does not follow.
    // Later moves shift it by the same amount, so a dialog moved by (+10, -5) moves the window by
    // (+10, -5).
    if (instructions_ && instructions_->isVisible() && event->oldPos() != QPoint())
        instructions_->move(instructions_->pos() + event->pos() - event->oldPos());
}

void PatientDialog::done(int result) {
    // Accept, reject and close all end in done(), so the instruction window closes whatever the
    // result.
    if (instructions_) instructions_->close();
    QDialog::done(result);
}

} // namespace hookup
