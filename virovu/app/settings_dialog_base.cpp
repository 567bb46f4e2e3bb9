#include "settings_dialog_base.h"

#include "help_window.h"
#include "scroll_field.h"
#include "shell/help_files.h"

#include <model/settings_dialogs.h>

#include <platform/beep_sleep.h>
#include <platform/language_files.h>
#include <platform/message_box.h>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace virovu {

SettingsDialogBase::SettingsDialogBase(const cfg::Settings& current, HelpPlace help,
                                       int help_context, QWidget* parent)
    : QDialog(parent), settings_(current), help_(std::move(help)), help_context_(help_context) {}

QHBoxLayout* SettingsDialogBase::button_row(bool with_default) {
    auto* row = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(control_name(1));
    ok->setDefault(true); // Enter anywhere in the dialog is OK
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(control_name(2));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    if (with_default) {
        auto* preset = new QPushButton(tr("&Default"), this);
        preset->setObjectName(control_name(81));
        preset->setAutoDefault(false);
        connect(preset, &QPushButton::clicked, this, [this] { set_defaults(); });
        row->addWidget(preset);
    }
    if (help_context_ > 0) {
        auto* help = new QPushButton(tr("&Help"), this);
        help->setObjectName(control_name(9));
        help->setAutoDefault(false);
        connect(help, &QPushButton::clicked, this, [this] {
            open_help_window(this, help_.program_dir, help_.language,
                             QString::fromStdString(help_context_anchor(help_context_)));
        });
        row->addWidget(help);
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this); // as in the main window
        connect(f1, &QShortcut::activated, help, &QPushButton::click);
    }
    return row;
}

void SettingsDialogBase::data_error(QLineEdit* field, const QString& label, const std::string& lo,
                                    const std::string& hi) {
    plat::beep();
    plat::message_box(model::data_error_text(model::field_name_of_label(label.toStdString()), {lo, hi}),
                      plat::qt::tx(UI_TEXT("Shell", "Attention!")).toStdString(), plat::MbButtons::Ok,
                      plat::MbIcon::Stop);
    field->setFocus();
    field->selectAll();
}

} // namespace virovu
