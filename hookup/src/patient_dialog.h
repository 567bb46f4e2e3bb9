#pragma once
// The patient dialog ("Patient identification"): name, birth date, height,
// weight, sex, ID number; field checks when a date field is left, the OK
// check, and the electrode instruction window beside it while it is open.
#include "patient_checks.h"
#include "texts.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QRadioButton;

namespace hookup {

class InstructionWindow;

class PatientDialog : public QDialog {
  public:
    // `prefill`: what Virovu handed over (PATF1.DAT), if anything.
    PatientDialog(const TextTable& texts, int language, const std::optional<PatientEntry>& prefill,
                  InstructionWindow* instructions);

    // The entry as OK accepted it.
    const PatientEntry& entry() const { return entry_; }
    // What OK would do now: nothing when it would be accepted.
    std::optional<OkRefusal> refusal() const;

    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    PatientEntry read_fields() const;

    const TextTable& texts_;
    QLineEdit* name_;
    QLineEdit* day_;
    QLineEdit* month_;
    QLineEdit* year_;
    QLineEdit* height_;
    QLineEdit* weight_;
    QLineEdit* id_number_;
    QRadioButton* male_;
    QRadioButton* female_;
    InstructionWindow* instructions_;
    PatientEntry entry_;
    bool check_open_ = false;
};

} // namespace hookup
