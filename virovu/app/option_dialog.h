#pragma once
// The option dialog (1202): the play speeds of the ectopic and the average
// ECG view, each an edit field with its scroll bar.
#include "settings_dialog_base.h"

namespace virovu {

class ScrollField;

class OptionDialog : public SettingsDialogBase {
    Q_OBJECT
  public:
    OptionDialog(const cfg::Settings& current, HelpPlace help, QWidget* parent = nullptr);
    void accept() override;

  private:
    void set_defaults() override;
    ScrollField* ectopic_ = nullptr;
    ScrollField* average_ = nullptr;
};

} // namespace virovu
