/*
 * Lets the user choose the recorder kind, its LPT and IRDA ports and the "Auto speed" option. The
 * widgets hold the live state, and choice() reads them back over a copy of the starting choice, so
 * fields the dialog does not show pass through unchanged. setup_enables decides which groups can
 * be used for a given kind, and setup_complete decides whether Ok is enabled, re-checked after
 * each kind or port change. Cancel, including the reject path, works only when
 * setup_cancel_allowed was true for the starting choice.
 */
#include "hardware_setup_dialog.h"

#include <platform/language_files.h>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace virovu {

namespace {

// Control ids of the dialog: 200-202 the kinds, 203 "Auto speed", 100-102
// the LPT ports, 300-303 the COM ports. They name the widgets.
QString control_name(int id) {
    // E.g. id 203 gives "control203".
    return QStringLiteral("control%1").arg(id);
}

const ui::Key kKindTexts[3] = {UI_TEXT("Virovu", "Virovu with LCD display"),
                               UI_TEXT("Virovu", "Virovu with IRDA + LPT"),
                               UI_TEXT("Virovu", "Virovu with fast IRDA")};

// Builds a titled box of N mutually exclusive radio buttons, button i labelled from entries[i] and
// with group id i. `entries` must hold at least N items. The title is taken as UTF-8 text, not
// translated.
template <std::size_t N>
QGroupBox* port_group(const char* title, const std::vector<PortEntry>& entries, int first_id,
                      std::array<QRadioButton*, N>& buttons, QWidget* parent) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    auto* layout = new QVBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromStdString(port_entry_label(entries[i])), box);
        buttons[i]->setObjectName(control_name(first_id + static_cast<int>(i)));
        group->addButton(buttons[i], static_cast<int>(i));
        layout->addWidget(buttons[i]);
    }
    return box;
}

} // namespace

HardwareSetupDialog::HardwareSetupDialog(const HardwareChoice& current,
                                         const std::string& program_dir, QWidget* parent)
    : QDialog(parent), choice_(current) {
    setObjectName("HWSETUP_DLG");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Hardware setup")));

    auto* device = new QGroupBox(plat::qt::tx(UI_TEXT("Virovu", " Virovu device ")), this);
    auto* device_layout = new QVBoxLayout(device);
    auto* kind_group = new QButtonGroup(device);
    for (int k = 0; k < 3; ++k) {
        kinds_[k] = new QRadioButton(plat::qt::tx(kKindTexts[k]), device);
        kinds_[k]->setObjectName(control_name(200 + k));
        kind_group->addButton(kinds_[k], k);
        device_layout->addWidget(kinds_[k]);
    }
    auto_speed_ = new QCheckBox(plat::qt::tx(UI_TEXT("Virovu", "Auto speed")), device);
    auto_speed_->setObjectName(control_name(203));
    device_layout->addWidget(auto_speed_);

    lpt_group_ = port_group(" LPT Port ", lpt_port_entries(), 100, lpts_, this);
    com_group_ = port_group(" IRDA port", com_port_entries(program_dir), 300, coms_, this);

    ok_ = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Ok")), this);
    ok_->setObjectName(control_name(1));
    ok_->setDefault(true);
    auto* cancel = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Cancel")), this);
    cancel->setObjectName(control_name(0));
    // Whether Cancel can be used is fixed once, from the starting choice.
    cancel->setEnabled(setup_cancel_allowed(current));
    cancel_ = cancel;

    auto* ports = new QHBoxLayout;
    ports->addWidget(lpt_group_);
    ports->addWidget(com_group_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(device);
    layout->addLayout(ports);
    layout->addLayout(buttons);

    // Out-of-range indices leave their group with no button checked, which setup_complete then
    // judges.
    if (current.recorder_kind >= 0 && current.recorder_kind <= 2)
        kinds_[current.recorder_kind]->setChecked(true);
    if (current.lpt_index >= 0 && current.lpt_index < 3) lpts_[current.lpt_index]->setChecked(true);
    if (current.com_index >= 0 && current.com_index < 4) coms_[current.com_index]->setChecked(true);
    const SetupEnables e = setup_enables(current);
    lpt_group_->setEnabled(e.lpt_group);
    com_group_->setEnabled(e.com_group);
    auto_speed_->setEnabled(e.auto_speed);
    // The tick is set only here; choosing a kind later changes only whether the box is enabled.
    auto_speed_->setChecked(e.auto_speed_ticked);

    connect(kind_group, &QButtonGroup::idClicked, this, [this](int k) { kind_chosen(k); });
    // Each toggle of a port button re-checks whether Ok can be enabled.
    for (QRadioButton* b : lpts_)
        connect(b, &QRadioButton::toggled, this, [this] { update_ok(); });
    for (QRadioButton* b : coms_)
        connect(b, &QRadioButton::toggled, this, [this] { update_ok(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    update_ok();
}

// Choosing a kind changes only which groups are enabled; "Auto speed"
// keeps its tick.
void HardwareSetupDialog::kind_chosen(int kind) {
    // The clicked kind is set explicitly on the current widget state to decide the new enables.
    HardwareChoice c = choice();
    c.recorder_kind = kind;
    const SetupEnables e = setup_enables(c);
    lpt_group_->setEnabled(e.lpt_group);
    com_group_->setEnabled(e.com_group);
    auto_speed_->setEnabled(e.auto_speed);
    update_ok();
}

void HardwareSetupDialog::reject() {
    // Escape also goes through reject, so a disabled Cancel keeps the dialog open however it is
    // dismissed.
    if (cancel_->isEnabled()) QDialog::reject();
}

void HardwareSetupDialog::update_ok() {
    ok_->setEnabled(setup_complete(choice()));
}

HardwareChoice HardwareSetupDialog::choice() const {
    HardwareChoice c = choice_;
    // A group with nothing checked keeps the starting choice's value.
    for (int k = 0; k < 3; ++k)
        if (kinds_[k]->isChecked()) c.recorder_kind = k;
    for (int i = 0; i < 3; ++i)
        if (lpts_[i]->isChecked()) c.lpt_index = i;
    for (int i = 0; i < 4; ++i)
        if (coms_[i]->isChecked()) c.com_index = i;
    // The stored flag is the inverse of the box: ticked gives 0, unticked gives 1.
    c.no_auto_speed = auto_speed_->isChecked() ? 0 : 1;
    return c;
}

} // namespace virovu
