#pragma once
// What the three settings dialogs share: the settings copy they work on, the
// button row (OK, Cancel, Default, Help) and the "Data error" answer (the
// field and its allowed values) that leaves the dialog open with the focus
// on the failing field.
#include <common/settings.h>

#include <QDialog>

#include <string>

class QHBoxLayout;
class QLineEdit;

namespace virovu {

// Where the Help button finds the help file.
struct HelpPlace {
    std::string program_dir;
    int language = 2;
};

class SettingsDialogBase : public QDialog {
    Q_OBJECT
  public:
    SettingsDialogBase(const cfg::Settings& current, HelpPlace help, int help_context,
                       QWidget* parent);
    // The settings with the dialog's values, once OK was accepted.
    const cfg::Settings& settings() const { return settings_; }

  protected:
    // OK (1), Cancel (2), and where given Default (81) and Help (9).
    QHBoxLayout* button_row(bool with_default);
    // `label`: the field's label as shown; `lo`, `hi`: its allowed values.
    void data_error(QLineEdit* field, const QString& label, const std::string& lo,
                    const std::string& hi);
    virtual void set_defaults() {}

    cfg::Settings settings_; // the working copy
    HelpPlace help_;
    int help_context_;
};

} // namespace virovu
