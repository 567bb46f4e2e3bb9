/*
 * Carries out the D&Base menu commands against the shell's context. Each command makes its checks,
 * opens its dialog and then updates the shared state: the database number of the shown recording,
 * the data-modified flag and the enabled state of the VDXEF item. current_number_ ties Load and
 * Save to the export. It is set when a recording is loaded and shown, or when it is saved. It
 * returns to 0 when the database directory changes or when the shown recording no longer matches
 * that record. Save and Remove keep offering the Directories dialog until the database directory
 * passes its check or the user cancels.
 */
#include "database_commands.h"

#include "archive_dialogs.h"
#include "database_dialogs.h"
#include "patient_fields_dialog.h"

#include "shell/command_ids.h"
#include "shell/shell_texts.h"

#include <platform/ui_text.h>
#include <common/color_ini.h>
#include <common/path_files.h>
#include <database/vdxef_export.h>
#include <platform/files.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>

#include <filesystem>

namespace virovu {

DatabaseCommands::DatabaseCommands(Shell& shell, PlatformServices& platform, QWidget* window,
                                   std::function<bool()> show_current_recording)
    : shell_(shell), platform_(platform), window_(window),
      show_current_recording_(std::move(show_current_recording)) {}

// The paths and the language are copied as they are now; a dialog built with this context does not
// see a later Directories change.
DatabaseDialogContext DatabaseCommands::context() const {
    const ShellContext& c = shell_.context();
    return {platform_, c.dirs.data_dir, c.dirs.database_dir, c.settings.language, c.program_dir};
}

// Every message carries the Attention title in the current language and a single OK button.
void DatabaseCommands::say(const std::string& text_to_show, BoxIcon icon) {
    platform_.message_box(text_to_show, text(Text::Attention, shell_.context().settings.language),
                          BoxButtons::Ok, icon);
}

// The listed commands count as handled even when their checks fail or their dialog is cancelled;
// only other ids return false.
bool DatabaseCommands::handle(int command) {
    switch (command) {
    case cmd::kDbLoad:
        load();
        return true;
    case cmd::kDbSave:
        save();
        return true;
    case cmd::kDbRemove:
        remove();
        return true;
    case cmd::kDbDirectories:
        directories();
        return true;
    case cmd::kDbPatient:
        identify();
        return true;
    case cmd::kExport:
        export_beat_list();
        return true;
    case cmd::kDbArchive:
        archive();
        return true;
    case cmd::kArchiveSetup:
        archive_setup();
        return true;
    default:
        return false;
    }
}

void DatabaseCommands::load() {
    PatientListDialog dialog(PatientListDialog::Mode::Load, context(), window_);
    // A cancelled dialog, or a load that gives number 0, leaves the state untouched.
    if (dialog.exec() != QDialog::Accepted || dialog.loaded_number() == 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A missing callback counts as not shown. The number then stays 0 and export stays off, even
    // though the files were loaded.
    const bool shown = show_current_recording_ && show_current_recording_();
    QApplication::restoreOverrideCursor();
    shell_.state().data_modified = false;
    current_number_ = shown ? dialog.loaded_number() : 0;
    set_export_enabled(shown);
}

bool DatabaseCommands::usable_for_save() {
    const std::string recording = shell_.context().dirs.data_file("Virovu.Mem");
    const std::optional<dbflow::RecordingIdentity> current = dbflow::read_identity(recording);
    // Without a readable identity in Virovu.Mem there is no recording to save.
    if (!current) {
        say(text(Text::LoadPatientData, shell_.context().settings.language));
        return false;
    }
    // Each pass re-reads the database in the directory now chosen. A result other than Ok or
    // NotWritable is reported as a full database. The loop ends with true on Ok, and with false
    // when Directories is cancelled.
    for (;;) {
        const std::string& dir = shell_.context().dirs.database_dir;
        const dbflow::SaveCheck check =
            dbflow::check_save(platform_, dir, db::read_database(dir), current->record);
        if (check == dbflow::SaveCheck::Ok) return true;
        const int lang = shell_.context().settings.language;
        say(text(check == dbflow::SaveCheck::NotWritable ? Text::DataDirNotWritable
                                                         : Text::DatabaseFull,
                 lang));
        if (!directories()) return false;
    }
}

bool DatabaseCommands::save() {
    if (!usable_for_save()) return false;
    // The identity is read again because usable_for_save keeps only a local copy.
    const std::optional<dbflow::RecordingIdentity> current =
        dbflow::read_identity(shell_.context().dirs.data_file("Virovu.Mem"));
    if (!current) return false;
    SaveDialog dialog(context(), *current, window_);
    const bool saved = dialog.exec() == QDialog::Accepted && dialog.saved_number() != 0;
    // Even a cancelled Save refreshes the review when the patient fields were edited in it, so the
    // old identification is not left on show.
    if (dialog.patient_changed() && show_current_recording_) show_current_recording_();
    if (!saved) return false;
    current_number_ = dialog.saved_number();
    shell_.state().data_modified = false;
    set_export_enabled(true);
    return true;
}

bool DatabaseCommands::identify() {
    const ShellContext& c = shell_.context();
    const std::string recording = c.dirs.data_file("Virovu.Mem");
    // The Patient dialog needs readable patient fields in the recording; otherwise the user is
    // told to load patient data.
    if (!read_patient_fields(recording)) {
        say(text(Text::LoadPatientData, c.settings.language));
        return false;
    }
    PatientFieldsDialog dialog(platform_, recording, c.settings.language, c.program_dir, window_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The review shows the new name; the change is the recording's, not yet the database's.
    if (show_current_recording_) show_current_recording_();
    shell_.state().data_modified = true;
    return true;
}

bool DatabaseCommands::usable_for_remove() {
    // Repeats until the database directory is writable or the Directories dialog is cancelled.
    while (!platform_.probe_writable(shell_.context().dirs.database_dir)) {
        say(ui::text(dbflow::kCantRemove));
        if (!directories()) return false;
    }
    return true;
}

void DatabaseCommands::remove() {
    if (!usable_for_remove()) return;
    PatientListDialog dialog(PatientListDialog::Mode::Remove, context(), window_);
    // The result is not used: removing happens inside the dialog.
    dialog.exec();
}

void DatabaseCommands::archive() {
    const ShellContext& c = shell_.context();
    // may_open shows its own message when it refuses.
    if (!ArchiveDialog::may_open(platform_, c.dirs.database_dir, c.settings.archive_size_mb)) return;
    ArchiveDialog dialog(platform_, c.dirs.database_dir, c.settings.archive_dir,
                         c.settings.archive_size_mb, window_);
    // Restore's patient list goes to the configured printer index, or to the --pdf file.
    dialog.set_printer({c.settings.printer_index, pdf_file_});
    dialog.exec();
}

void DatabaseCommands::archive_setup() {
    ShellContext& c = shell_.context();
    ArchiveSetupDialog dialog(platform_, c.settings, window_);
    if (dialog.exec() != QDialog::Accepted) return;
    // The values are taken only on OK, and they are stored before the file is written.
    c.settings.archive_size_mb = dialog.archive_mbyte();
    c.settings.archive_dir = dialog.destination();
    cfg::write_settings(c.program_dir, c.settings); // a failure is skipped silently
}

bool DatabaseCommands::directories() {
    ShellContext& c = shell_.context();
    DirectoriesDialog dialog(platform_, c.program_dir, c.dirs.database_dir, window_);
    // Cancel or an empty choice returns false, which ends the loops in usable_for_save and
    // usable_for_remove.
    if (dialog.exec() != QDialog::Accepted || dialog.chosen().empty()) return false;
    if (dialog.chosen() != c.dirs.database_dir) {
        c.dirs.database_dir = dialog.chosen();
        current_number_ = 0; // the number belonged to the other database
        set_export_enabled(false);
    }
    // Written even when the same directory was chosen again.
    write_database_choice(c.program_dir, c.dirs); // aktp.dat follows the choice at once
    return true;
}

void DatabaseCommands::export_beat_list() {
    // Without a database number the export does nothing; the item is disabled in that case anyway.
    if (current_number_ == 0) return;
    const std::string recording = shell_.context().dirs.data_file("Virovu.Mem");
    const std::optional<dbflow::RecordingIdentity> current = dbflow::read_identity(recording);
    // Prefilled as the message for an unreadable recording; write_vdxef can replace it with its
    // own error.
    std::string error = ui::text(UI_TEXT("Database", "Can't read the recording ")) + recording;
    // The recording shown may have changed since (a download): the number
    // must still name its record.
    if (current && !dbflow::stored_as(db::read_database(shell_.context().dirs.database_dir),
                                      current_number_, current->record)) {
        current_number_ = 0;
        set_export_enabled(false);
        say(ui::text(UI_TEXT("Database", "The current recording is not the one loaded from the "
                                         "database; load or save it first.")));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The && skips write_vdxef when there is no identity.
    const bool ok =
        current && db::write_vdxef(shell_.context().dirs.database_dir, current_number_, recording,
                                   db::decode_record(current->record), error);
    QApplication::restoreOverrideCursor();
    if (!ok) say(error);
}

void DatabaseCommands::install_export_item(QMenuBar* bar, const std::string& working_dir,
                                           const std::function<void(int)>& trigger) {
    // Again after a language switch: the item goes back to the end of the bar.
    delete export_item_;
    export_item_ = nullptr;
    std::error_code ec;
    // The item appears only when the marker file is found (case-insensitive). A filesystem error
    // counts as absent.
    if (!std::filesystem::exists(plat::resolve_nocase(working_dir, db::kVdxefMarker), ec)) return;
    export_item_ = bar->addAction("VDXEF");
    export_item_->setData(cmd::kExport);
    // The lambda holds its own copy of trigger, so the caller's function object need not outlive
    // this call.
    QObject::connect(export_item_, &QAction::triggered, [trigger] { trigger(cmd::kExport); });
    set_export_enabled(current_number_ != 0);
}

void DatabaseCommands::set_export_enabled(bool on) {
    // Does nothing when no item was installed, for example when there is no marker file.
    if (export_item_) export_item_->setEnabled(on);
}

} // namespace virovu
