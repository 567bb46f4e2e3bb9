/*
 * Lets the user pick one directory from a list held in dirs_, which owns the directories and the
 * current selection, and can add or remove entries. The list widget only mirrors dirs_: every
 * change goes through dirs_, then fill() rebuilds the widget from it, and row changes in the
 * widget are passed back to dirs_.select. The chosen directory is copied to chosen_ only when Ok
 * or a double click finds a valid selected row, and then the dialog is accepted.
 */
#include "database_dialogs.h"

#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace virovu {

DirectoriesDialog::DirectoriesDialog(PlatformServices& platform, const std::string& program_dir,
                                     const std::string& database_dir, QWidget* parent)
    : QDialog(parent), platform_(platform), dirs_(program_dir, database_dir) {
    setObjectName("DIRECTORY_DLG");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Directories")));
    list_ = new QListWidget(this);
    list_->setObjectName("list_10");
    auto* ok = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Ok")), this);
    auto* cancel = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Cancel")), this);
    auto* add = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "New path")), this);
    add->setObjectName("button_100");
    auto* del = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Del path")), this);
    del->setObjectName("button_101");
    ok->setDefault(true);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {ok, cancel, add, del})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    resize(520, 260);

    connect(ok, &QPushButton::clicked, this, [this] { on_ok(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(add, &QPushButton::clicked, this, [this] { new_path(); });
    connect(del, &QPushButton::clicked, this, [this] { delete_path(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { on_ok(); });
    // This connection keeps dirs_ as the owner of the selection, so every later step reads the row
    // from dirs_, not from the widget.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { dirs_.select(row); });
    fill();
}

void DirectoriesDialog::fill() {
    // The selection is read before clear(), because clearing and refilling the widget can change
    // its current row, and the currentRowChanged connection would pass that change on to dirs_.
    const int selected = dirs_.selected();
    list_->clear();
    for (const std::string& d : dirs_.dirs())
        list_->addItem(QString::fromStdString(d));
    // With a row of -1 no item is current, and the Ok path then does nothing.
    list_->setCurrentRow(selected);
}

void DirectoriesDialog::new_path() {
    const QString dir = QFileDialog::getExistingDirectory(
        this, plat::qt::tx(UI_TEXT("Virovu", "Choose a database directory")), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    // An empty string means the file dialog was cancelled, so nothing is added.
    if (!dir.isEmpty()) add_path(dir.toStdString());
}

void DirectoriesDialog::add_path(const std::string& dir) {
    std::string error;
    // On failure dirs_.add fills `error`, which is shown as is, and the list is left as it was.
    if (!dirs_.add(dir, error)) {
        platform_.message_box(error, text(Text::Attention, 2), BoxButtons::Ok,
                              BoxIcon::Exclamation);
        return;
    }
    fill();
}

void DirectoriesDialog::delete_path() {
    // When dirs_ refuses to remove the selected entry, the kLastDirectory text is shown and the
    // list stays unchanged.
    if (!dirs_.remove_selected()) {
        platform_.message_box(ui::text(dbflow::kLastDirectory), text(Text::Attention, ui::current_language()), BoxButtons::Ok,
                              BoxIcon::Exclamation);
        return;
    }
    fill();
}

void DirectoriesDialog::on_ok() {
    const int row = dirs_.selected();
    // Without a valid selection (row -1, or a row past the end) the dialog stays open and chosen_
    // keeps its value.
    if (row < 0 || row >= static_cast<int>(dirs_.dirs().size())) return;
    chosen_ = dirs_.dirs()[static_cast<std::size_t>(row)];
    accept();
}

} // namespace virovu
