/*
 * Shows the two play-speed delays from the settings as paired edit fields and scroll bars, and
 * writes them back on OK. The constructor loads them through model::option_values, and
 * set_defaults() puts the kPlayDelay preset into both. accept() stores only when
 * model::first_bad_option finds nothing wrong; otherwise it shows the error and stays open.
 */
#include "option_dialog.h"

#include "dialog_script.h"
#include "scroll_field.h"
#include "shell/help_files.h"

#include <model/settings_dialogs.h>

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <climits>

namespace virovu {

namespace {
constexpr int kDelayStep = 10; // ms per scroll step
}

OptionDialog::OptionDialog(const cfg::Settings& current, HelpPlace help, QWidget* parent)
    : SettingsDialogBase(current, std::move(help), help_context::kOptionDialog, parent) {
    setObjectName("OPTION_DLG");
    setWindowTitle(tr("Options"));
    using cfg::ranges::kPlayDelay;
    using cfg::ranges::kPlayDelayScrollLow;

    auto* box = new QGroupBox(tr("Play speed (delay per step, ms)"), this);
    auto* grid = new QGridLayout(box);
    // Both fields scroll from kPlayDelayScrollLow up to the top of kPlayDelay, 10 ms per step.
    ectopic_ = new ScrollField(4601, 4602, kPlayDelayScrollLow, kPlayDelay.hi, kDelayStep, box);
    average_ = new ScrollField(4603, 4604, kPlayDelayScrollLow, kPlayDelay.hi, kDelayStep, box);
    auto* ectopic_label = new QLabel(tr("&Ectopic ECG:"), box);
    auto* average_label = new QLabel(tr("&Average ECG:"), box);
    // The buddy makes the label's & letter move focus to the edit field.
    ectopic_label->setBuddy(ectopic_->edit());
    average_label->setBuddy(average_->edit());
    grid->addWidget(ectopic_label, 0, 0);
    grid->addWidget(ectopic_->edit(), 0, 1);
    grid->addWidget(ectopic_->scroll(), 0, 2);
    grid->addWidget(average_label, 1, 0);
    grid->addWidget(average_->edit(), 1, 1);
    grid->addWidget(average_->scroll(), 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(button_row(true));
    setTabOrder(ectopic_->edit(), average_->edit());

    const model::OptionValues v = model::option_values(current);
    ectopic_->set_value(v.ectopic_delay);
    average_->set_value(v.average_delay);
    ectopic_->edit()->setFocus();
    run_dialog_script(this);
}

void OptionDialog::set_defaults() {
    ectopic_->set_value(cfg::ranges::kPlayDelay.preset);
    average_->set_value(cfg::ranges::kPlayDelay.preset);
}

void OptionDialog::accept() {
    // A field whose text gives no number becomes INT_MIN rather than an old value, so the range
    // check still sees it.
    const model::OptionValues v{ectopic_->value().value_or(INT_MIN),
                                average_->value().value_or(INT_MIN)};
    if (const auto bad = model::first_bad_option(v)) {
        const bool ectopic = *bad == model::OptionField::EctopicDelay;
        const model::RangeTexts range = model::option_range_texts(*bad);
        // The error names the field with the same label text the dialog shows. The return keeps
        // the dialog open.
        data_error((ectopic ? ectopic_ : average_)->edit(), ectopic ? tr("&Ectopic ECG:") : tr("&Average ECG:"),
                   range.lo, range.hi);
        return;
    }
    model::store_options(v, settings_);
    QDialog::accept();
}

} // namespace virovu
