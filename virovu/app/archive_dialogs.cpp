/*
 * Provides the archiving dialog and the archive setup dialog, both reporting through the
 * platform's message boxes. ArchiveDialog holds a database directory and a destination medium;
 * each button calls one db::archive routine, shows its outcome, then resets which buttons are
 * enabled. Archiving sends progress into the status label and, when the medium is a disc target,
 * goes straight on to write the disc. ArchiveSetupDialog keeps a size and a destination that start
 * from the settings; the size text is checked whenever it loses focus and again on OK, and only an
 * accepted OK overwrites the two values.
 */
#include "archive_dialogs.h"

#include <model/patient_list_page.h>
#include <platform/language_files.h>
#include <database/archive.h>
#include <database/archive_disc.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace virovu {

namespace ar = db::archive;

namespace {

// Used both as a caption and as a marker: tell() compares the caption with this text to pick the
// stop icon, and any other caption gets the information icon.
constexpr const char* kError = "Error";

void tell(PlatformServices& platform, const std::string& message, const std::string& caption) {
    platform.message_box(message, caption, BoxButtons::Ok,
                         caption == kError ? BoxIcon::Stop : BoxIcon::Information);
}

} // namespace

// Returns true only when open_check finds no problem for the directory, the archive size and the
// free bytes the platform reports for that directory; otherwise it shows the problem in an error
// box first.
bool ArchiveDialog::may_open(PlatformServices& platform, const std::string& database_dir,
                             int archive_mbyte) {
    const std::optional<std::string> problem =
        ar::open_check(database_dir, archive_mbyte, platform.free_bytes(database_dir));
    if (problem) tell(platform, *problem, kError);
    return !problem;
}

// The status label starts out holding the database directory and later shows progress and the
// final result; refresh_buttons at the end sets the first enabled state.
ArchiveDialog::ArchiveDialog(PlatformServices& platform, std::string database_dir,
                             std::string medium, int archive_mbyte, QWidget* parent)
    : QDialog(parent), platform_(platform), database_dir_(std::move(database_dir)),
      medium_(std::move(medium)), archive_mbyte_(archive_mbyte) {
    setObjectName("archive");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Archivating")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Data directory marked to archivate:"))));
    status_ = new QLabel(QString::fromStdString(database_dir_));
    status_->setMinimumWidth(360);
    status_->setFrameShape(QFrame::Panel);
    status_->setFrameShadow(QFrame::Sunken);
    layout->addWidget(status_);
    auto* buttons = new QHBoxLayout;
    archivate_ = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Archivate")));
    validate_ = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Validate")));
    restore_ = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Restore")));
    auto* cancel = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "Cancel")));
    for (QPushButton* b : {archivate_, validate_, restore_, cancel}) buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(archivate_, &QPushButton::clicked, this, [this] { archivate(); });
    connect(validate_, &QPushButton::clicked, this, [this] { validate(); });
    connect(restore_, &QPushButton::clicked, this, [this] { restore(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    refresh_buttons();
}

void ArchiveDialog::refresh_buttons() {
    archivate_->setEnabled(true);
    // Validate is enabled only when archive_complete reports a finished archive in the directory;
    // the other two buttons are always enabled again here.
    validate_->setEnabled(ar::archive_complete(database_dir_));
    restore_->setEnabled(true);
}

void ArchiveDialog::archivate() {
    // The buttons are disabled and user input is kept out of the event processing in the progress
    // callback, so no second action can start mid-run; refresh_buttons re-enables them at the end.
    for (QPushButton* b : {archivate_, validate_, restore_}) b->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ar::Outcome o =
        ar::archivate(database_dir_, archive_mbyte_, std::time(nullptr), [this](int n, int total) {
            status_->setText(QString::fromStdString(ui::format(ar::kProgress.key, n, total)));
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            return true;
        });
    // The box shows the last step taken: the archivate outcome, or the disc outcome when the disc
    // was written. A failed archivate never reaches the disc.
    ar::Outcome shown = o;
    // A disc drive as the destination: the archive goes onto the disc at once.
    if (o.ok && ar::is_disc_target(medium_)) {
        status_->setText(QString::fromStdString("Writing the disc " + medium_));
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        shown = ar::write_disc(database_dir_, medium_);
        if (shown.ok) shown.message = ar::kCompleted.text() + "\n\n" + ar::step3_text();
    }
    QApplication::restoreOverrideCursor();
    // On failure the status keeps its last progress text; only success replaces it.
    if (shown.ok) status_->setText(QString::fromStdString(ar::kCompleted.text()));
    tell(platform_, shown.message, shown.caption);
    refresh_buttons();
}

void ArchiveDialog::validate() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A disc target is checked with validate_disc, which receives the database directory twice;
    // any other medium goes to validate.
    const ar::Outcome o = ar::is_disc_target(medium_)
                              ? ar::validate_disc(database_dir_, medium_, database_dir_)
                              : ar::validate(database_dir_, medium_);
    QApplication::restoreOverrideCursor();
    // Success uses the instructions caption and so the information icon; failure uses kError and
    // the stop icon.
    tell(platform_, o.message, o.ok ? ar::kInstructionsCaption.text() : kError);
    if (o.ok) {
        // Success closes the dialog; a failure leaves it open with its buttons refreshed.
        accept();
        return;
    }
    refresh_buttons();
}

void ArchiveDialog::restore() {
    // With no readable patient list on the medium, only an error box appears and no preview is
    // built.
    const std::optional<ar::PatientList> list = ar::read_patient_list(medium_);
    if (!list) {
        tell(platform_, ar::kNoPatientList.text(), kError);
        return;
    }
    // The list as it will be printed, with Print and Close.
    PatientListPreview preview(model::patient_list_page(*list), printer_, platform_, this);
    preview.exec();
}

// Both values start from the settings, so cancelling leaves the callers with the settings' own
// size and directory.
ArchiveSetupDialog::ArchiveSetupDialog(PlatformServices& platform, const cfg::Settings& settings,
                                       QWidget* parent)
    : QDialog(parent), platform_(platform), size_mbyte_(settings.archive_size_mb),
      destination_(settings.archive_dir) {
    setObjectName("archive_setup");
    setWindowTitle(plat::qt::tx(UI_TEXT("Virovu", "Archive setup")));
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Maximum archive size:"))), 0, 0);
    size_ = new QLineEdit(QString::number(settings.archive_size_mb));
    // The filter lets eventFilter re-check the size each time this field loses focus.
    size_->installEventFilter(this);
    grid->addWidget(size_, 0, 1);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "MByte"))), 0, 2);
    grid->addWidget(new QLabel(plat::qt::tx(UI_TEXT("Virovu", "Choose a destination directory:"))), 1, 0, 1, 3);
    dir_ = new QLineEdit(QString::fromStdString(settings.archive_dir));
    dir_->setMinimumWidth(300);
    grid->addWidget(dir_, 2, 0, 1, 2);
    auto* browse = new QPushButton(plat::qt::tx(UI_TEXT("Virovu", "...")));
    grid->addWidget(browse, 2, 2);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(this, "", dir_->text());
        if (!chosen.isEmpty()) dir_->setText(chosen);
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(box, &QDialogButtonBox::accepted, this, [this] { on_ok(); });
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(box, 3, 0, 1, 3);
}

// check_size_text gives a problem text or nothing; on a problem the box is shown and the field
// gets the focus back with its text selected for retyping.
bool ArchiveSetupDialog::size_acceptable() {
    const std::optional<std::string> problem = ar::check_size_text(size_->text().toStdString());
    if (!problem) return true;
    telling_ = true; // the box takes the focus: no second check meanwhile
    tell(platform_, *problem, kError);
    telling_ = false;
    size_->setFocus();
    size_->selectAll();
    return false;
}

bool ArchiveSetupDialog::eventFilter(QObject* watched, QEvent* event) {
    // Focus-outs are ignored while the dialog is hidden, and while a box is showing, so the focus
    // the box takes cannot raise a second box.
    if (watched == size_ && event->type() == QEvent::FocusOut && !telling_ && isVisible())
        size_acceptable();
    // The event is always passed on; the filter never consumes it.
    return QDialog::eventFilter(watched, event);
}

void ArchiveSetupDialog::on_ok() {
    if (!size_acceptable()) return;
    // At most nine characters reach std::stoi, so the number always fits in an int; the text has
    // already passed check_size_text.
    size_mbyte_ = std::stoi(size_->text().toStdString().substr(0, 9));
    destination_ = ar::trim_destination(dir_->text().toStdString());
    accept();
}

} // namespace virovu
