#pragma once
// The hardware setup dialog (HWSETUP_DLG, "Hardware setup"): recorder kind,
// "Auto speed", the LPT and the IrDA COM port. It shows what
// shell/hardware_setup.h computes; the shell stores the choice.
#include "shell/hardware_setup.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace virovu {

class HardwareSetupDialog : public QDialog {
    Q_OBJECT
  public:
    HardwareSetupDialog(const HardwareChoice& current, const std::string& program_dir,
                        QWidget* parent = nullptr);

    HardwareChoice choice() const;
    // Escape and the title bar's close act as Cancel: not at all while
    // Cancel is disabled (the operator must choose).
    void reject() override;

  private:
    void kind_chosen(int kind);
    void update_ok();

    HardwareChoice choice_;
    std::array<QRadioButton*, 3> kinds_{};
    std::array<QRadioButton*, 3> lpts_{};
    std::array<QRadioButton*, 4> coms_{};
    QCheckBox* auto_speed_ = nullptr;
    QGroupBox* lpt_group_ = nullptr;
    QGroupBox* com_group_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace virovu
