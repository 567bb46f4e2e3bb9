/*
 * Holds two dialogs. PrintDialog edits the report header texts and, for each section, whether it
 * prints and how many copies, and shows the page counts and the total. Every change to a box or a
 * copies field recomputes those counts through model::print_dialog_fields and passes state() to
 * the change callback. state() reads everything back, converting the texts into the current
 * language's code page and passing the spare field through unchanged. PrinterSetupDialog lists the
 * installed printers and returns the chosen row.
 */
#include "print_dialog.h"

#include "code_page_text.h"
#include "dialog_script.h"

#include <platform/language_files.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace virovu {

namespace {

// The header texts are stored in the 8-bit code page of the language (as
// the printed report reads them).
QString from_bytes(const std::string& s) { return from_code_page(s, ui::current_language()); }
std::string to_bytes(const QString& s) { return to_code_page(s, ui::current_language()); }

// Room for the terminating zero of each field of "coo".
constexpr int kInstitutionChars = int(model::kInstitutionBytes) - 1;
// A field of N bytes takes N - 1 characters, leaving the last byte for the terminating zero.
constexpr int kStaffChars = int(model::kStaffBytes) - 1;

// The dialog's order of the sections, top to bottom.
constexpr model::ReportSection kRows[] = {
    model::ReportSection::Summary,     model::ReportSection::Diagrams,
    model::ReportSection::Forms,       model::ReportSection::HalfHourEcg,
    model::ReportSection::FullEcg,     model::ReportSection::Hrv,
};

} // namespace

// The page counts and the spare header field are kept as given; only the widgets change
// afterwards.
PrintDialog::PrintDialog(const PrintDialogState& state, const model::PageCounts& counts,
                         const std::string& printer_name,
                         std::function<void(const PrintDialogState&)> changed, QWidget* parent)
    : QDialog(parent), counts_(counts), spare_(state.header.spare), changed_(std::move(changed)) {
    setObjectName("tprint_dlg");
    setWindowTitle(plat::qt::tx(UI_TEXT("Report", "Print")));
    auto* layout = new QVBoxLayout(this);

    auto* texts = new QGridLayout;
    texts->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Hospital/Institute:")), this), 0, 0, Qt::AlignTop);
    institution_ = new QPlainTextEdit(from_bytes(state.header.institution), this);
    institution_->setObjectName("institution");
    institution_->setFixedHeight(institution_->fontMetrics().lineSpacing() * 4 + 12);
    texts->addWidget(institution_, 0, 1);
    texts->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Physician :")), this), 1, 0);
    physician_ = new QLineEdit(from_bytes(state.header.physician), this);
    physician_->setObjectName("physician");
    physician_->setMaxLength(kStaffChars);
    texts->addWidget(physician_, 1, 1);
    texts->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Assistant :")), this), 2, 0);
    assistant_ = new QLineEdit(from_bytes(state.header.assistant), this);
    assistant_->setObjectName("assistant");
    assistant_->setMaxLength(kStaffChars);
    texts->addWidget(assistant_, 2, 1);
    texts->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Printer:")), this), 3, 0);
    auto* printer = new QLineEdit(QString::fromStdString(printer_name), this);
    printer->setObjectName("printer");
    printer->setReadOnly(true);
    texts->addWidget(printer, 3, 1);
    layout->addLayout(texts);
    // A multi-line field has no length limit of its own.
    connect(institution_, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = institution_->toPlainText();
        if (t.size() <= kInstitutionChars) return;
        institution_->setPlainText(t.left(kInstitutionChars));
        institution_->moveCursor(QTextCursor::End);
    });

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Pages")), this), 0, 1, Qt::AlignRight);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Copies")), this), 0, 3);
    int row = 1;
    // Widgets are stored at the section's own index, not at the row number, so kRows sets only the
    // display order.
    for (model::ReportSection s : kRows) {
        const std::size_t i = index(s);
        boxes_[i] = new QCheckBox(QString::fromStdString(model::section_title(s)), this);
        boxes_[i]->setChecked(state.sections.on[i]);
        pages_[i] = new QLabel(this);
        // Wide enough for four digits, so the counts do not shift the columns.
        pages_[i]->setMinimumWidth(pages_[i]->fontMetrics().horizontalAdvance("0000"));
        pages_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        copies_[i] = new QSpinBox(this);
        // A stored copy count outside 1..kMaxCopies is clamped by the spin box to the nearest
        // bound.
        copies_[i]->setRange(1, model::kMaxCopies);
        copies_[i]->setValue(state.sections.copies[i]);
        grid->addWidget(boxes_[i], row, 0);
        grid->addWidget(pages_[i], row, 1);
        grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "X")), this), row, 2, Qt::AlignCenter);
        grid->addWidget(copies_[i], row, 3);
        connect(boxes_[i], &QCheckBox::toggled, this, [this] { section_changed(); });
        connect(copies_[i], &QSpinBox::valueChanged, this, [this] { section_changed(); });
        ++row;
    }
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Total pages:")), this), row, 0, Qt::AlignRight);
    total_ = new QLabel(this);
    total_->setObjectName("total_pages");
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(total_, row, 1);
    layout->addLayout(grid);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The counts are filled before the dialog is shown; refresh does not call changed_, so opening
    // the dialog reports no change.
    refresh();
    run_dialog_script(this);
}

// Sections are read for every index up to kReportSections, which relies on kRows having filled
// every slot.
PrintDialogState PrintDialog::state() const {
    PrintDialogState s;
    for (std::size_t i = 0; i < model::kReportSections; ++i) {
        s.sections.on[i] = boxes_[i]->isChecked();
        s.sections.copies[i] = copies_[i]->value();
    }
    s.header.institution = to_bytes(institution_->toPlainText());
    s.header.physician = to_bytes(physician_->text());
    s.header.assistant = to_bytes(assistant_->text());
    s.header.spare = spare_;
    return s;
}

// Returns the text the page labels and the total show at this moment.
model::PrintDialogFields PrintDialog::shown() const {
    model::PrintDialogFields f;
    for (std::size_t i = 0; i < model::kReportSections; ++i)
        f.pages[i] = pages_[i]->text().toStdString();
    f.total = total_->text().toStdString();
    return f;
}

void PrintDialog::refresh() {
    const model::PrintDialogFields f = model::print_dialog_fields(state().sections, counts_);
    for (std::size_t i = 0; i < model::kReportSections; ++i)
        pages_[i]->setText(QString::fromStdString(f.pages[i]));
    total_->setText(QString::fromStdString(f.total));
}

// The counts are updated before the callback runs, so the callback gets the state that the labels
// now show.
void PrintDialog::section_changed() {
    refresh();
    if (changed_) changed_(state());
}

PrinterSetupDialog::PrinterSetupDialog(const std::vector<std::string>& printers, int current,
                                       QWidget* parent)
    : QDialog(parent) {
    setObjectName("tprintsetup_dlg");
    setWindowTitle(plat::qt::tx(UI_TEXT("Report", "Choose a printer")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Report", "Installed printers:")), this));
    list_ = new QListWidget(this);
    for (const std::string& name : printers)
        list_->addItem(QString::fromStdString(name));
    // A current index out of range leaves no row selected.
    if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    run_dialog_script(this);
}

// With no row selected, or an empty list, currentRow() is -1 and the choice becomes 0.
int PrinterSetupDialog::chosen() const {
    return std::max(0, list_->currentRow());
}

} // namespace virovu
