/*
 * Gets the patient entry for the recorder and tests the infrared box. The dialog starts from
 * PATF1.DAT of the directory, keeps OK enabled only while the name and birth date pass `valid`,
 * and on OK writes PATF1..3.DAT from the fields. Without a display and with no test answer time,
 * no dialog is shown and the stored entry is written back when it passes. The box test maps the
 * link layer's result to the three answer codes of this program.
 */
#include "recorder_patient_dialog.h"

#include "help_window.h"
#include "shell/help_files.h"
#include "shell/shell_hooks.h"

#include "common/patf_files.h"
#include "link/box_test.h"
#include "platform/message_box.h"
#include "platform/port_io.h"

#include <platform/language_files.h>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <thread>

namespace virovu {

namespace {

// A name that is not empty, day 1..31, month 1..12, year 1801..9999; each field is checked only
// against its own range. Height, weight, sex and ID number are not checked.
bool valid(const cfg::PatfPatient& p) {
    return !p.name.empty() && p.birth_day >= 1 && p.birth_day <= 31 && p.birth_month >= 1 &&
           p.birth_month <= 12 && p.birth_year > 1800 && p.birth_year < 10000;
}

// A zero or negative value shows an empty field. The validator allows 0..9999 for 4 digits and
// 0..999 otherwise, and the width grows with the digits: 2 digits give 40 px, 4 digits 64 px.
QLineEdit* number(QWidget* parent, int digits, int value) {
    auto* e = new QLineEdit(value > 0 ? QString::number(value) : QString(), parent);
    e->setMaxLength(digits);
    e->setValidator(new QIntValidator(0, digits == 4 ? 9999 : 999, e));
    e->setFixedWidth(16 + 12 * digits);
    return e;
}

// The Qt platforms that have no screen to show a dialog on.
bool headless() {
    const QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

} // namespace

bool recorder_patient_dialog(QWidget* parent, const std::string& dir, const std::string& program_dir,
                             int language) {
    const cfg::PatfPatient before = cfg::read_patf_patient(dir).value_or(cfg::PatfPatient{});
    // No one can answer here, so what PATF1.DAT holds is written again, and only when it passes
    // `valid`; otherwise the answer is false and nothing is written.
    if (headless() && plat::test_auto_answer_ms() <= 0)
        return valid(before) && cfg::write_patf_files(dir, before);

    QDialog dialog(parent);
    dialog.setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Patient identification")));
    auto* name = new QLineEdit(QString::fromLatin1(before.name.c_str()), &dialog);
    name->setMaxLength(30);
    auto* day = number(&dialog, 2, before.birth_day);
    auto* month = number(&dialog, 2, before.birth_month);
    auto* year = number(&dialog, 4, before.birth_year);
    auto* height = number(&dialog, 3, before.height_cm);
    auto* weight = number(&dialog, 3, before.weight_kg);
    auto* id = new QLineEdit(QString::fromLatin1(before.id_number.c_str()), &dialog);
    id->setMaxLength(17);
    auto* male = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Male")), &dialog);
    auto* female = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Female")), &dialog);
    (before.male ? male : female)->setChecked(true);

    auto* form = new QFormLayout(&dialog);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Name:")), name);
    auto* date = new QHBoxLayout;
    for (QLineEdit* e : {day, month, year})
        date->addWidget(e);
    date->addStretch();
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Born date (day, month, year):")), date);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Height (cm):")), height);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Weight (kg):")), weight);
    auto* sex = new QHBoxLayout;
    sex->addWidget(male);
    sex->addWidget(female);
    sex->addStretch();
    form->addRow("", sex);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "ID number: ")), id);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    add_help_button(buttons, &dialog, program_dir, language, help_context::kPatientDialog);
    form->addRow(buttons);

    auto entry = [&] {
        cfg::PatfPatient p;
        p.name = name->text().toLatin1().toStdString(); // 8-bit code page
        p.birth_day = day->text().toInt();
        p.birth_month = month->text().toInt();
        p.birth_year = year->text().toInt();
        p.height_cm = height->text().toInt();
        p.weight_kg = weight->text().toInt();
        p.male = male->isChecked();
        p.id_number = id->text().toLatin1().toStdString();
        return p;
    };
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    auto refresh = [&] { ok->setEnabled(valid(entry())); };
    // Only the fields that `valid` checks are watched; a change of height, weight, sex or ID
    // number cannot change whether OK is possible.
    for (QLineEdit* e : {name, day, month, year})
        QObject::connect(e, &QLineEdit::textChanged, &dialog, refresh);
    // Sets OK for the starting values before any text changes.
    refresh();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Test hook: nobody types on the test display; the dialog takes what it holds.
    if (const int ms = plat::test_auto_answer_ms(); ms > 0)
        QTimer::singleShot(ms, &dialog, [&] {
            // OK only when the fields pass, the same rule a user meets; otherwise Cancel.
            if (ok->isEnabled()) dialog.accept(); else dialog.reject();
        });
    // Cancel, or closing the dialog, writes nothing.
    if (dialog.exec() != QDialog::Accepted) return false;
    // The files are written from the fields as they stand at OK, and the write's result is the
    // answer.
    return cfg::write_patf_files(dir, entry());
}

// Every path returns a value; a result other than present or busy counts as absent.
std::optional<int> recorder_box_test(int com_index) {
    std::unique_ptr<plat::PortIo> io;
    // Direct port I/O is opened only when the COM index has a UART base address; otherwise `io`
    // stays null and the test gets a null port.
    if (const auto base = irlink::uart_base(com_index))
        io = plat::open_direct_port_io(*base, 8);
    // A plain wait: events processed here could start a second command on
    // the port under test.
    const irlink::BoxTestResult r = irlink::irda_box_test(
        com_index, io.get(), [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    // `method` is a C string; the method is printed only when it is not empty.
    if (*r.method) std::fprintf(stderr, "Virovu: infrared box test by %s\n", r.method);
    switch (r.result) {
    case irlink::kBoxPresent:
        return kIrdaBoxPresent;
    case irlink::kBoxPortBusy:
        return kIrdaPortBusy;
    default:
        return kIrdaBoxAbsent;
    }
}

} // namespace virovu
