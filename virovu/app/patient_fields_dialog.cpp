/*
 * Edits the patient block of a recording file. read_patient_fields opens the file read-only and
 * decodes that block, and the constructor fills the fields from it, converting texts from the
 * language's code page. accept() checks the entries and writes them back with
 * rec::store_recording_patient. stored_ holds the last record read or stored; when reading failed
 * it stays empty, the fields start from a default RecordingPatient, and OK only shows a message.
 * Each failure on OK is reported through platform_.message_box and leaves the dialog open.
 */
#include "patient_fields_dialog.h"

#include "code_page_text.h"
#include "help_window.h"

#include "shell/help_files.h"
#include "shell/shell_texts.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <platform/language_files.h>

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace virovu {

namespace {

QLineEdit* number_field(QWidget* parent, int digits, int value) {
    // A value of zero or less shows as an empty field, and number_of reads an empty field back as
    // 0.
    auto* e = new QLineEdit(value > 0 ? QString::number(value) : QString(), parent);
    e->setMaxLength(digits);
    // maxLength limits the digits and the validator limits the value: 0-9999 for four digits,
    // otherwise 0-999. A two-digit field still cannot go past 99.
    e->setValidator(new QIntValidator(0, digits == 4 ? 9999 : 999, e));
    // The width grows with the digits: 40 pixels for two, 52 for three, 64 for four.
    e->setFixedWidth(16 + 12 * digits);
    return e;
}

int number_of(const QLineEdit* e) {
    // toInt gives 0 for empty or non-numeric text.
    return e->text().trimmed().toInt();
}

} // namespace

std::optional<rec::RecordingPatient> read_patient_fields(const std::string& recording_path) {
    rec::RecordingFile f;
    // A failed open or a failed block read both give nullopt, which the dialog treats as having no
    // patient data.
    if (f.open(recording_path, rec::OpenMode::ReadOnly) != rec::RecStatus::Ok) return std::nullopt;
    std::vector<std::uint8_t> block;
    if (f.read_block(rec::kBlockPatient, block) != rec::RecStatus::Ok) return std::nullopt;
    return rec::read_recording_patient(block);
}

PatientFieldsDialog::PatientFieldsDialog(PlatformServices& platform, std::string recording_path,
                                         int language, const std::string& program_dir, QWidget* parent)
    : QDialog(parent), platform_(platform), path_(std::move(recording_path)), language_(language),
      stored_(read_patient_fields(path_)) {
    setObjectName("dialog_patient_identification");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Patient identification")));
    const rec::RecordingPatient p = stored_.value_or(rec::RecordingPatient{});

    name_ = new QLineEdit(from_code_page(p.name, language_), this);
    name_->setMaxLength(int(rec::kPatientNameMax));
    name_->setMinimumWidth(260);
    day_ = number_field(this, 2, p.birth_day);
    month_ = number_field(this, 2, p.birth_month);
    year_ = number_field(this, 4, p.birth_year);
    height_ = number_field(this, 3, p.height_cm);
    weight_ = number_field(this, 3, p.weight_kg);
    id_ = new QLineEdit(from_code_page(p.id_number, language_), this);
    id_->setMaxLength(int(rec::kPatientIdMax));
    male_ = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Male")), this);
    female_ = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Female")), this);
    (p.male ? male_ : female_)->setChecked(true);

    auto* form = new QFormLayout(this);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Name:")), name_);
    auto* date = new QHBoxLayout;
    for (QLineEdit* e : {day_, month_, year_})
        date->addWidget(e);
    date->addStretch();
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Born date (day, month, year):")), date);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Height (cm):")), height_);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Weight (kg):")), weight_);
    auto* sex = new QHBoxLayout;
    sex->addWidget(male_);
    sex->addWidget(female_);
    sex->addStretch();
    form->addRow("", sex);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "ID number: ")), id_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(plat::qt::tx(UI_TEXT("Buttons", "OK")));
    buttons->button(QDialogButtonBox::Cancel)->setText(plat::qt::tx(UI_TEXT("Buttons", "Cancel")));
    add_help_button(buttons, this, program_dir, language, help_context::kPatientDialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &PatientFieldsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Keyboard: the fields in reading order, Enter is OK, Escape Cancel.
    QWidget::setTabOrder(name_, day_);
    QWidget::setTabOrder(day_, month_);
    QWidget::setTabOrder(month_, year_);
    QWidget::setTabOrder(year_, height_);
    QWidget::setTabOrder(height_, weight_);
    QWidget::setTabOrder(weight_, male_);
    QWidget::setTabOrder(male_, female_);
    QWidget::setTabOrder(female_, id_);
    // The OK button is the default, so Enter in a field runs accept().
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    name_->setFocus();
}

rec::RecordingPatient PatientFieldsDialog::entered() const {
    rec::RecordingPatient p;
    // Texts are trimmed and converted back to the language's code page. Numbers become 0 where a
    // field is empty.
    p.name = to_code_page(name_->text().trimmed(), language_);
    p.birth_day = number_of(day_);
    p.birth_month = number_of(month_);
    p.birth_year = number_of(year_);
    p.height_cm = number_of(height_);
    p.weight_kg = number_of(weight_);
    p.male = male_->isChecked();
    p.id_number = to_code_page(id_->text().trimmed(), language_);
    return p;
}

void PatientFieldsDialog::accept() {
    const std::string caption = text(Text::Attention, language_);
    // Without a stored record nothing is written, even if the fields were filled in.
    if (!stored_) {
        platform_.message_box(text(Text::LoadPatientData, language_), caption, BoxButtons::Ok,
                              BoxIcon::Stop);
        return;
    }
    const rec::RecordingPatient p = entered();
    // rec::patient_problem returns a message when an entry is refused, and that message becomes
    // the box text.
    if (const auto problem = rec::patient_problem(p)) {
        platform_.message_box(*problem, caption, BoxButtons::Ok, BoxIcon::Stop);
        return;
    }
    std::string error;
    if (!rec::store_recording_patient(path_, p, error)) {
        platform_.message_box(error, caption, BoxButtons::Ok, BoxIcon::Stop);
        return;
    }
    // stored_ takes the new record only after the write has succeeded.
    stored_ = p;
    QDialog::accept();
}

} // namespace virovu
