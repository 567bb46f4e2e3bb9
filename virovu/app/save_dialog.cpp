/*
 * Saves the loaded recording into the patient database as a dialog. The constructor reads the
 * database and shows the patient fields decoded from the current record, a three-way data type
 * choice, the statistics and the free space. on_ok checks the name and birth date (opening
 * identification when either is missing), the free space, writability and a free slot. It then
 * writes the record into the recording file and starts a timed copy into the slot's file. The
 * copy's end calls finish, which commits the file, stores the record and accepts with the saved
 * number; current_, slot_ and record_ carry the state from on_ok to finish.
 */
#include "code_page_text.h"
#include "database_dialogs.h"
#include "help_window.h"
#include "patient_fields_dialog.h"
#include "statistics_box.h"

#include "shell/help_files.h"
#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <platform/files.h>

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace virovu {

namespace {

// A date counts as present only with a day of 1..31, a month of 1..12 and a positive year; a
// zeroed date shows as empty and blocks the save.
bool has_birth_date(const db::Date& d) {
    return d.day >= 1 && d.day <= 31 && d.month >= 1 && d.month <= 12 && d.year > 0;
}

} // namespace

SaveDialog::SaveDialog(DatabaseDialogContext ctx, const dbflow::RecordingIdentity& current,
                       QWidget* parent)
    : QDialog(parent), ctx_(std::move(ctx)), current_(current) {
    setObjectName("dialog_1184");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Save patient data")));
    database_ = db::read_database(ctx_.database_dir);
    db::save_rebuilt_indexes(ctx_.database_dir, database_); // a read-only folder keeps them
    // The record is decoded here only to preselect the data type; show_patient decodes it again
    // for the labels.
    const db::PatientRecord r = db::decode_record(current_.record);

    auto* patient = new QGroupBox(plat::qt::tx(UI_TEXT("Virovu", "Patient")), this);
    auto* form = new QFormLayout(patient);
    for (QLabel*& l : patient_labels_)
        l = new QLabel(patient);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Name:")), patient_labels_[0]);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Born date:")), patient_labels_[1]);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Height:")), patient_labels_[2]);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Sex:")), patient_labels_[3]);
    form->addRow(plat::qt::tx(UI_TEXT("Virovu", "Weight:")), patient_labels_[4]);
    show_patient();

    auto* types = new QGroupBox(plat::qt::tx(UI_TEXT("Virovu", "Data type")), this);
    auto* type_row = new QHBoxLayout(types);
    type_group_ = new QButtonGroup(this);
    const QString names[] = {plat::qt::tx(UI_TEXT("Virovu", "Temporary")), plat::qt::tx(UI_TEXT("Virovu", "Pre-evaluated")),
                             plat::qt::tx(UI_TEXT("Virovu", "Evaluated"))};
    for (int t = 1; t <= 3; ++t) {
        auto* b = new QRadioButton(names[t - 1], types);
        // The button ids are the type numbers 1..3, which checkedId later passes to
        // record_for_save.
        type_group_->addButton(b, t);
        type_row->addWidget(b);
    }
    // A stored type outside 1..3 falls back to evaluated.
    choose_type(r.type >= 1 && r.type <= 3 ? r.type : db::kTypeEvaluated);

    const db::Statistics statistics = db::scan_statistics(ctx_.database_dir, database_);
    const std::optional<std::uint64_t> free = ctx_.platform.free_bytes(ctx_.database_dir);
    stats_ = new StatisticsBox(this);
    stats_->show_statistics(statistics, free);
    status_ = new QLabel(QString::fromStdString(dbflow::free_space_message(
                             free.value_or(0), statistics.total_count())),
                         this);
    status_->setObjectName("status_line");
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    status_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The timed copy is given on_ok as its callback; its bar and buttons are placed in the layout
    // below.
    copy_ = std::make_unique<TimedCopy>(this, [this] { on_ok(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(patient);
    layout->addWidget(types);
    layout->addWidget(stats_);
    layout->addWidget(copy_->bar());
    add_help_button(copy_->buttons(), this, ctx_.program_dir, ctx_.language,
                    help_context::kDatabaseDialogs);
    layout->addWidget(copy_->buttons());
    layout->addStretch();
    layout->addWidget(status_);
    resize(460, 480);
    tell_database_problems(ctx_.platform, database_, ctx_.language);
}

SaveDialog::~SaveDialog() = default;

void SaveDialog::show_patient() {
    const db::PatientRecord r = db::decode_record(current_.record);
    patient_labels_[0]->setText(from_code_page(r.name, ctx_.language));
    patient_labels_[1]->setText(has_birth_date(r.born) ? QString::fromStdString(db::format_date(r.born))
                                                       : QString());
    patient_labels_[2]->setText(QString::number(r.height_cm) + " cm");
    // Any sex value other than 1 shows as female.
    patient_labels_[3]->setText(r.sex == 1 ? "male" : "female");
    patient_labels_[4]->setText(QString::number(r.weight_kg) + " kg");
}

// After M9 the identification window itself opens; what it stores is the
// recording's record from then on, and the save goes ahead.
bool SaveDialog::identify(const std::string& recording) {
    PatientFieldsDialog dialog(ctx_.platform, recording, ctx_.language, ctx_.program_dir, this);
    // Cancelling the identification window cancels the save.
    if (dialog.exec() != QDialog::Accepted) return false;
    const std::optional<dbflow::RecordingIdentity> fresh = dbflow::read_identity(recording);
    if (!fresh) return false;
    current_ = *fresh;
    patient_changed_ = true;
    show_patient();
    const db::PatientRecord r = db::decode_record(current_.record);
    // The save may go on only if the new record now has both a name and a valid birth date.
    return !r.name.empty() && has_birth_date(r.born);
}

void SaveDialog::choose_type(int type) {
    // An id with no button leaves the current choice as it is.
    if (auto* b = type_group_->button(type)) b->setChecked(true);
}

void SaveDialog::on_ok() {
    if (copy_->running()) return; // the copy is under way
    const db::PatientRecord r = db::decode_record(current_.record);
    // The recording file is looked up in the data folder regardless of letter case.
    const std::string recording = plat::resolve_nocase(ctx_.data_dir, "Virovu.Mem");
    if (r.name.empty() || !has_birth_date(r.born)) {
        ctx_.platform.message_box(ui::text(dbflow::kNameAndBornMissing), text(Text::Attention, ctx_.language),
                                  BoxButtons::Ok, BoxIcon::Stop);
        // Unless identification fills both fields, the dialog stays open and nothing is written.
        if (!identify(recording)) return;
    }
    std::error_code ec;
    const std::uint64_t size = std::filesystem::file_size(recording, ec);
    const std::optional<std::uint64_t> free = ctx_.platform.free_bytes(ctx_.database_dir);
    // The database folder must hold the recording's size plus dbflow::kReserveBytes; unknown free
    // space also refuses the save.
    if (!free || *free < size + dbflow::kReserveBytes) {
        ctx_.platform.message_box(ui::text(dbflow::kNotEnoughSpace), ui::text(dbflow::kNotEnoughSpaceCaption),
                                  BoxButtons::Ok, BoxIcon::Stop);
        return;
    }
    if (!database_.writable()) {
        tell_database_problems(ctx_.platform, database_, ctx_.language);
        return;
    }
    const std::optional<int> slot = dbflow::slot_for_save(database_, current_.record);
    if (!slot) {
        ctx_.platform.message_box(text(Text::DatabaseFull, ctx_.language),
                                  text(Text::Attention, ctx_.language), BoxButtons::Ok,
                                  BoxIcon::Exclamation);
        return;
    }
    // slot_ and record_ are kept for finish, which runs after the copy ends.
    slot_ = *slot;
    record_ = dbflow::record_for_save(current_.record, type_group_->checkedId(), current_.start);
    // The stored recording carries its record: a later load shows it as saved.
    dbflow::write_record_into(recording, record_);
    std::string error;
    db::remove_stale_temporaries(ctx_.database_dir); // what a killed save left
    // The copy goes from the recording to the database file for slot_ + 1, named with "Virovu.Tmp"
    // after stale temporaries were removed above. If opening fails, the error text it filled in is
    // shown.
    if (!copy_->file().open(recording, db::DatabaseFiles{ctx_.database_dir}.recording(slot_ + 1),
                            "Virovu.Tmp", error)) {
        ctx_.platform.message_box(error, text(Text::Attention, ctx_.language), BoxButtons::Ok,
                                  BoxIcon::Exclamation);
        return;
    }
    copy_->start([this](bool complete) { finish(complete); });
}

void SaveDialog::finish(bool complete) {
    // This default text stands when the copy did not complete; commit may replace it with its own
    // message.
    std::string error = "Can't copy the recording into the database.";
    if (!complete || !copy_->file().commit(error)) {
        // After a failure the copy is reset and the dialog stays open.
        copy_->reset();
        ctx_.platform.message_box(error, text(Text::Attention, ctx_.language), BoxButtons::Ok,
                                  BoxIcon::Exclamation);
        return;
    }
    const db::ChangeResult r = db::store_record(ctx_.database_dir, database_, slot_, record_,
                                                plat::resolve_nocase(ctx_.data_dir, "Forms.Mem"));
    // Messages from storing are shown even when the store succeeds.
    for (const std::string& m : r.messages)
        ctx_.platform.message_box(m, ui::text(dbflow::kNotEnoughSpaceCaption), BoxButtons::Ok, BoxIcon::Exclamation);
    if (!r.ok) {
        copy_->reset();
        return;
    }
    // saved_number_ takes the number the store returned before accept closes the dialog.
    saved_number_ = r.number;
    accept();
}

} // namespace virovu
