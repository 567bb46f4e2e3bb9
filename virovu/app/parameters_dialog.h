#pragma once
// The parameters dialog (1171): J point, tachycardia, pause and SVE limits,
// the ST limits and the stored-strip limits of the event kinds, each with
// its scroll bar. model/settings_dialogs.h holds the ranges and the units.
#include "settings_dialog_base.h"

#include <model/settings_dialogs.h>

#include <array>

class QLabel;
class QRadioButton;
class QScrollBar;

namespace virovu {

class ScrollField;

class ParametersDialog : public SettingsDialogBase {
    Q_OBJECT
  public:
    ParametersDialog(const cfg::Settings& current, HelpPlace help, QWidget* parent = nullptr);

    void accept() override; // checks; "Data error." keeps the dialog open

  private:
    void set_defaults() override;
    void show_values(const model::ParameterValues& v);
    ScrollField* field(model::ParameterField f) const;
    void show_strip_text(int index);

    std::array<ScrollField*, 6> fields_{}; // in ParameterField order
    QRadioButton* fixed_ = nullptr;
    QRadioButton* adaptive_ = nullptr;
    std::array<QScrollBar*, model::kStripLimitCount> strips_{};
    std::array<QLabel*, model::kStripLimitCount> strip_texts_{};
};

} // namespace virovu
