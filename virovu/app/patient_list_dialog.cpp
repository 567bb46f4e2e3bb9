/*
 * Lists the database's patient records in a tree that can be narrowed by the name field, the exam
 * date field and the three type boxes, and sorted by name or date. From that list the user loads
 * one recording or removes several. The constructor reads the database, saves its rebuilt indexes,
 * shows the statistics and free space, fills the list, and then reports any problems the read
 * found. shown_ holds the entries in the same order as the tree's rows, so a selected row i stands
 * for shown_[i]. Every refill replaces the two together. The dialog accepts only after a
 * successful removal (setting removed_count_) or a finished load (setting loaded_number_ and
 * loaded_record_).
 */
#include "code_page_text.h"
#include "database_dialogs.h"
#include "help_window.h"
#include "statistics_box.h"

#include "shell/help_files.h"
#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <database/name_order.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdio>

namespace virovu {

namespace {

// Indexed by type minus 1. The same order labels the three type boxes and fills ListFilter::types,
// so box t filters type t+1.
const char* const kTypeNames[] = {"temporary", "pre-evaluated", "evaluated"};

// Types 1 to 3 get their names from kTypeNames[0..2]; any other value, say 7, shows as the digits
// "7" instead of indexing past the array.
QString type_name(int type) {
    return type >= 1 && type <= 3 ? kTypeNames[type - 1] : QString::number(type);
}

} // namespace

// One exclamation box per recorded problem, in the order the read recorded them; with no problems
// nothing is shown.
void tell_database_problems(PlatformServices& platform, const db::Database& database,
                            int language) {
    for (const std::string& p : database.problems)
        platform.message_box(p, text(Text::Attention, language), BoxButtons::Ok,
                             BoxIcon::Exclamation);
}

PatientListDialog::PatientListDialog(Mode mode, DatabaseDialogContext ctx, QWidget* parent)
    : QDialog(parent), mode_(mode), ctx_(std::move(ctx)) {
    setObjectName(mode == Mode::Load ? "dialog_1181" : "dialog_1187");
    setWindowTitle(mode == Mode::Load ? plat::qt::tx(UI_TEXT("Virovu", "Load patient data"))
                                   : plat::qt::tx(UI_TEXT("Virovu", "Remove patient data")));
    // Read before any widget is made, because the statistics and the first refill both work from
    // database_.
    database_ = db::read_database(ctx_.database_dir);
    db::save_rebuilt_indexes(ctx_.database_dir, database_); // a read-only folder keeps them

    name_ = new QLineEdit(this);
    name_->setObjectName("field_4001");
    exam_ = new QLineEdit(this);
    exam_->setObjectName("field_4002");
    exam_->setPlaceholderText(plat::qt::tx(UI_TEXT("Virovu", "dd-mm-yy")));
    auto* filter = new QGridLayout;
    filter->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Name:"))), 0, 0);
    filter->addWidget(name_, 0, 1);
    filter->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Exam(dd-mm-yy):"))), 0, 2);
    filter->addWidget(exam_, 0, 3);

    by_name_ = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Name")), this);
    by_date_ = new QRadioButton(plat::qt::tx(UI_TEXT("Virovu", "Date")), this);
    by_name_->setChecked(true);
    auto* order = new QHBoxLayout;
    order->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Sort by:"))));
    order->addWidget(by_name_);
    order->addWidget(by_date_);
    order->addSpacing(24);
    // All three types start checked, so every record is listed at first; each toggle refills at
    // once.
    for (int t = 0; t < 3; ++t) {
        types_[t] = new QCheckBox(kTypeNames[t], this);
        types_[t]->setChecked(true);
        order->addWidget(types_[t]);
        connect(types_[t], &QCheckBox::toggled, this, [this] { refill(); });
    }
    order->addStretch();

    list_ = new QTreeWidget(this);
    list_->setObjectName("patient_list");
    list_->setHeaderLabels({plat::qt::tx(UI_TEXT("Virovu", "Name")), plat::qt::tx(UI_TEXT("Virovu", "Date of recording")), plat::qt::tx(UI_TEXT("Virovu", "Type"))});
    list_->setRootIsDecorated(false);
    // Remove acts on every selected row, while Load only ever has one row to take.
    list_->setSelectionMode(mode == Mode::Remove ? QAbstractItemView::ExtendedSelection
                                                 : QAbstractItemView::SingleSelection);
    list_->header()->resizeSection(0, 300);
    list_->header()->resizeSection(1, 150);
    list_->setMinimumHeight(260);
    born_ = new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Born date:")), this);
    id_ = new QLabel(plat::qt::tx(UI_TEXT("Virovu", "ID number:")), this);
    auto* details = new QHBoxLayout;
    details->addWidget(born_);
    details->addWidget(id_);

    stats_ = new StatisticsBox(this);
    stats_->show_statistics(db::scan_statistics(ctx_.database_dir, database_),
                            ctx_.platform.free_bytes(ctx_.database_dir));
    // The copy object supplies the progress bar and the button row placed below; its callback
    // leads to on_ok like a double click does.
    copy_ = std::make_unique<TimedCopy>(this, [this] { on_ok(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addLayout(order);
    layout->addWidget(list_, 1);
    layout->addLayout(details);
    layout->addWidget(stats_);
    layout->addWidget(copy_->bar());
    // The help button goes into the copy's button row before that row is added to the layout.
    add_help_button(copy_->buttons(), this, ctx_.program_dir, ctx_.language,
                    help_context::kDatabaseDialogs);
    layout->addWidget(copy_->buttons());
    resize(640, 620);

    connect(name_, &QLineEdit::textChanged, this, [this] { refill(); });
    connect(exam_, &QLineEdit::textChanged, this, [this] { refill(); });
    // The two radio buttons share one parent, so Qt makes them exclusive; picking Date unchecks
    // Name, and this single toggled signal refills on either change.
    connect(by_name_, &QRadioButton::toggled, this, [this] { refill(); });
    connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { show_details(); });
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { on_ok(); });
    // The first fill comes after every widget exists, since refill reads the filter widgets and
    // show_details writes born_ and id_. The database problems are reported only after that.
    refill();
    tell_database_problems(ctx_.platform, database_, ctx_.language);
}

PatientListDialog::~PatientListDialog() = default;

// The name is converted into the language's code page because records hold their names as those
// bytes. The tree is cleared and rebuilt from the new shown_ so that row i again matches
// shown_[i]. Clearing drops the selection, so show_details then resets the detail labels.
void PatientListDialog::refill() {
    db::ListFilter f;
    for (int t = 0; t < 3; ++t)
        f.types[static_cast<std::size_t>(t)] = types_[t]->isChecked();
    f.name = to_code_page(name_->text().trimmed(), ctx_.language);
    f.exam = db::parse_exam_date(exam_->text().trimmed().toStdString());
    shown_ =
        db::list_records(database_, by_name_->isChecked() ? db::Order::Name : db::Order::Date, f);
    list_->clear();
    for (const db::ListEntry& e : shown_) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(0, from_code_page(e.record.name, ctx_.language));
        item->setText(1, QString::fromStdString(db::format_date(e.record.recorded)));
        item->setText(2, type_name(e.record.type));
    }
    show_details();
}

// The birth date and ID number are shown only for exactly one selected row; with none or several
// the labels return to their bare captions.
void PatientListDialog::show_details() {
    const std::vector<db::ListEntry> picked = chosen();
    if (picked.size() != 1) {
        born_->setText(plat::qt::tx(UI_TEXT("Virovu", "Born date:")));
        id_->setText(plat::qt::tx(UI_TEXT("Virovu", "ID number:")));
        return;
    }
    const db::PatientRecord& r = picked.front().record;
    born_->setText(plat::qt::tx(UI_TEXT("Virovu", "Born date: ")) + QString::fromStdString(db::format_date(r.born)));
    id_->setText(plat::qt::tx(UI_TEXT("Virovu", "ID number: ")) + from_code_page(r.id, ctx_.language));
}

// This relies on the tree rows matching shown_ index for index. The entries come back in list
// order, not in the order they were clicked.
std::vector<db::ListEntry> PatientListDialog::chosen() const {
    std::vector<db::ListEntry> out;
    for (int i = 0; i < list_->topLevelItemCount(); ++i)
        if (list_->topLevelItem(i)->isSelected())
            out.push_back(shown_[static_cast<std::size_t>(i)]);
    return out;
}

void PatientListDialog::on_ok() {
    if (copy_->running()) return; // a load is under way
    const std::vector<db::ListEntry> picked = chosen();
    // With nothing selected, OK and a double click do nothing. In Load mode the single selection
    // means front() is the only pick.
    if (picked.empty()) return;
    if (mode_ == Mode::Remove)
        remove_chosen();
    else
        start_load(picked.front());
}

// The question carries the number of picked records, and any answer but OK leaves the database as
// it was. Messages from the removal are shown whether or not it worked; on failure the dialog
// stays open with its list unchanged.
void PatientListDialog::remove_chosen() {
    const std::vector<db::ListEntry> picked = chosen();
    const std::string question = ui::format(dbflow::kRemoveQuestion, static_cast<int>(picked.size()));
    if (ctx_.platform.message_box(question, text(Text::Attention, ctx_.language),
                                  BoxButtons::OkCancel, BoxIcon::Exclamation) != BoxAnswer::Ok)
        return;
    const db::ChangeResult r = db::remove_records(ctx_.database_dir, picked);
    for (const std::string& m : r.messages)
        ctx_.platform.message_box(m, text(Text::Attention, ctx_.language), BoxButtons::Ok,
                                  BoxIcon::Exclamation);
    if (!r.ok) return;
    removed_count_ = static_cast<int>(picked.size());
    accept();
}

// begin_load prepares the copy of the record's number into the copy's file. If it refuses, its
// message is shown and no copy starts. loading_ remembers the entry so that loaded() can finish
// the same record later.
void PatientListDialog::start_load(const db::ListEntry& e) {
    const dbflow::LoadResult begun =
        dbflow::begin_load(ctx_.data_dir, ctx_.database_dir, e.number(), copy_->file());
    if (!begun.ok) {
        ctx_.platform.message_box(begun.message, text(Text::Attention, ctx_.language),
                                  BoxButtons::Ok, BoxIcon::Exclamation);
        return;
    }
    loading_ = e;
    copy_->start([this](bool complete) { loaded(complete); });
}

// An incomplete copy keeps the default failure text, and finish_load runs only after a complete
// copy. On failure the copy is reset so another load can start from the same dialog. On success
// the number and record are kept for the caller before the dialog accepts.
void PatientListDialog::loaded(bool complete) {
    dbflow::LoadResult r{false, "Can't copy the recording of this patient."};
    if (complete)
        r = dbflow::finish_load(ctx_.data_dir, ctx_.database_dir, loading_.number(), copy_->file());
    if (!r.ok) {
        copy_->reset();
        ctx_.platform.message_box(r.message, text(Text::Attention, ctx_.language), BoxButtons::Ok,
                                  BoxIcon::Exclamation);
        return;
    }
    loaded_number_ = loading_.number();
    loaded_record_ = loading_.record;
    accept();
}

} // namespace virovu
