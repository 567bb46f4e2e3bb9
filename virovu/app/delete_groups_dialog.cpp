/*
 * Shows the Delete groups choice as a modal dialog on the stack. There is one radio button per
 * entry of model::kDeleteGroupChoices, and each button's id is its index, which OK returns.
 */
#include "delete_groups_dialog.h"

#include <platform/language_files.h>
#include <model/delete_groups.h>

#include <QButtonGroup>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace virovu {

std::optional<std::size_t> run_delete_groups_dialog(QWidget* parent, std::size_t remembered) {
    QDialog dialog(parent);
    dialog.setObjectName("delete_groups");
    dialog.setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Delete groups")));
    auto* layout = new QVBoxLayout(&dialog);
    auto* grid = new QGridLayout;
    // The exclusive group allows one checked button at a time, and it lives exactly as long as the
    // dialog.
    QButtonGroup group(&dialog);
    // VES groups in the first column, SVES groups in the second.
    for (std::size_t i = 0; i < model::kDeleteGroupChoices.size(); ++i) {
        auto* b = new QRadioButton(QString::fromUtf8(model::kDeleteGroupChoices[i].label.data(),
                                                     qsizetype(model::kDeleteGroupChoices[i].label.size())),
                                   &dialog);
        group.addButton(b, int(i));
        // Six rows per column: index 7, for example, goes to row 1, column 1.
        grid->addWidget(b, int(i % 6), int(i / 6));
        if (i == remembered) b->setChecked(true);
    }
    layout->addLayout(grid);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // checkedId is -1 when nothing is checked, for example when the remembered index is past the
    // list. OK then also gives nothing.
    if (dialog.exec() != QDialog::Accepted || group.checkedId() < 0) return std::nullopt;
    return static_cast<std::size_t>(group.checkedId());
}

} // namespace virovu
