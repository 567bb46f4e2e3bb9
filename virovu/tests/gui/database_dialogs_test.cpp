// The D&Base commands end to end on the offscreen platform: save two
// recordings into an empty database, remove one, load the other, export its
// beat list, and save through the close question. The dialogs are the real
// ones, driven as a user would (rows picked, OK pressed) while they are
// shown modally. With HOLTER_GRAB_DIR set, each dialog is saved there as a
// PNG as it opens.
#include "../../model/tests/recording_builder.h"
#include "app/database_commands.h"
#include "app/database_dialogs.h"
#include "app/patient_fields_dialog.h"
#include "app/window_hooks.h"
#include "fake_platform.h"
#include "shell/command_ids.h"
#include "shell/pending_edits.h"
#include "temp_dir.h"

#include <platform/language_files.h>

#include <database/patient_record.h>
#include <model/recording_model.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QMenuBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <functional>

using namespace virovu;
namespace mt = virovu::model::test;

namespace {

// An analysed-looking recording of `name` (CP1250) with a birth date unless told.
void write_recording(const std::string& path, const std::string& name, bool born = true) {
    // Builds the patient record that becomes block 1 of the recording; each field set here is one
    // the Save, Remove, Load and identification paths later read back or compare.
    db::PatientRecord r;
    r.name = name;
    // The date is given as day, month, year, so this is 7 May 1961. With born false the date keeps
    // its default, which is the case Save refuses with the identification message.
    if (born) r.born = {7, 5, 1961};
    r.height_cm = 170;
    r.weight_kg = 72;
    r.sex = 1;
    // substr takes the first three bytes, not characters: "Kov\xe1cs P\xe9ter" gives "A-Kov" and
    // "Nagy" gives "A-Nag". A name shorter than three bytes is taken whole.
    r.id = "A-" + name.substr(0, 3);
    const db::RecordBytes bytes = db::encode_record(r);
    std::vector<std::uint8_t> block1(bytes.begin(), bytes.end());
    // Pads the encoded record with zero bytes to the 800 bytes given to block 1; a longer encoding
    // would be cut to 800 by the same call.
    block1.resize(800, 0);
    // Block 21 holds three beat words at 200, 400 and 600. The last one also carries 2 shifted to
    // bit 25, and the export check expects that beat as the V line.
    const std::vector<std::uint8_t> image =
        mt::RecordingBuilder()
            .set(1, block1)
            .set(2, std::vector<std::uint8_t>(30, 70), 10)
            .set(21, mt::beat_words({200, 400, 600 | (2u << 25)}))
            .image();
    // The image is written byte for byte, so the CP1250 name bytes reach the file unchanged.
    test::write_file(path, std::string(image.begin(), image.end()));
}

// Runs `act` on the modal dialog as soon as it is shown.
void when_dialog_opens(std::function<void(QDialog*)> act) {
    // The dialog's modal loop blocks the command handler, so the action has to be armed before
    // handle() is called. A parentless timer polling every 10 ms runs inside that nested loop and
    // finds the dialog once it is shown.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // activeModalWidget may be null, or a widget that is not a QDialog; either way the timer
        // keeps polling.
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // The timer is stopped before act runs so the action fires once, even if act opens further
        // modal loops that keep timers ticking.
        poll->stop();
        poll->deleteLater();
        if (const char* dir = std::getenv("HOLTER_GRAB_DIR"))
            dialog->grab().save(QString(dir) + "/" + dialog->objectName() + ".png");
        // act runs inside the dialog's own event loop; pressing OK or rejecting there is what lets
        // the blocked handle() call return.
        act(dialog);
    });
    poll->start(10);
}

// Runs `act` on the modal dialog named `name` as soon as it is the one shown
// (a dialog opened from another one).
void when_named_dialog_opens(const QString& name, std::function<void(QDialog*)> act) {
    // Used from inside another dialog's action: that outer dialog is still the active modal widget
    // until the inner one is shown, so matching on objectName keeps this from acting on the outer
    // one.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name) return;
        poll->stop();
        poll->deleteLater();
        if (const char* dir = std::getenv("HOLTER_GRAB_DIR"))
            dialog->grab().save(QString(dir) + "/" + dialog->objectName() + ".png");
        act(dialog);
    });
    poll->start(10);
}

// Clears first so that exactly one row is selected. The row must exist, since topLevelItem returns
// null for an index out of range.
void pick_row(QTreeWidget* list, int row) {
    list->clearSelection();
    list->topLevelItem(row)->setSelected(true);
}

// prog is both the program and the working directory, data holds Virovu.Mem and Forms.Mem, and
// base is the database directory. Shell and DatabaseCommands hold references to the members
// declared above them, so this declaration order must stay.
struct Fixture {
    test::TempDir prog{"virovu-db-prog"};
    test::TempDir data{"virovu-db-data"};
    test::TempDir base{"virovu-db-base"};
    test::FakePlatform platform;
    WindowHooks hooks;
    MemoryPendingEdits edits;
    model::RecordingModel model;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<DatabaseCommands> database;

    Fixture() {
        ShellContext ctx;
        ctx.program_dir = prog.with_slash();
        ctx.working_dir = prog.path();
        ctx.dirs = DataDirectories{data.path(), base.path()};
        // Names are written as CP1250 bytes, and the dialogs are expected to show them as "Kovács"
        // and "Szabó".
        ctx.settings.language = 1; // Hungarian: CP1250 names
        shell = std::make_unique<Shell>(ShellPorts{platform, hooks, edits}, ctx);
        // No parent window is passed. The last argument is the reload step the commands call after
        // writing Virovu.Mem: it reloads the model from that file and reports whether the load
        // succeeded.
        database = std::make_unique<DatabaseCommands>(
            *shell, platform, nullptr, [this] { return model.load(data.file("Virovu.Mem")).ok; });
        // Lets the shell's close path reach the database Save, which closeQuestionSaves relies on.
        hooks.attach_database(database.get());
    }
    // The live recording's bytes, compared against the numbered copies in the database directory.
    std::string recording() const { return test::read_file(data.file("Virovu.Mem")); }
};

} // namespace

class DatabaseDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void saveRemoveLoadExport();
    void saveRefusesWithoutNameAndBirthDate();
    void saveOpensTheIdentificationAndGoesOn();
    void identificationFromTheMenu();
    void identificationInEveryLanguage();
    void closeQuestionSaves();
    void directoriesDialog();
};

void DatabaseDialogsTest::saveRemoveLoadExport() {
    Fixture f;
    // The literal is split because "\xe1cs" would read the hex digit c into the escape; ending the
    // literal ends the escape at \xe1.
    write_recording(f.data.file("Virovu.Mem"), "Kov\xe1"
                                               "cs P\xe9ter");
    // A 1400-byte forms file beside the recording, which Save is expected to copy as Forms.001.
    test::write_file(f.data.file("Forms.Mem"), std::string(1400, 'f'));
    QString status;
    when_dialog_opens([&](QDialog* d) {
        auto* save = dynamic_cast<SaveDialog*>(d);
        QVERIFY(save);
        status = save->status_line()->text();
        // The first record is stored as pre-evaluated; the second save keeps the dialog's default
        // type, which the list later shows as "evaluated".
        save->choose_type(db::kTypePreEvaluated);
        save->press_ok();
    });
    f.database->handle(cmd::kDbSave);
    QCOMPARE(status, QString("Free space 400 MByte for 40 patient data."));
    // The first record in an empty database gets number 1 and is stored as Virovu.001, identical
    // to the live file.
    QCOMPARE(f.database->current_number(), 1);
    QCOMPARE(test::read_file(f.base.file("Virovu.001")), f.recording());
    QVERIFY(test::file_exists(f.base.file("Forms.001")));

    write_recording(f.data.file("Virovu.Mem"), "Szab\xf3 Anna");
    // Without Forms.Mem the second record has no forms file, so loading it later must leave none
    // in the data directory.
    std::filesystem::remove(f.data.file("Forms.Mem"));
    when_dialog_opens([](QDialog* d) { dynamic_cast<SaveDialog*>(d)->press_ok(); });
    f.database->handle(cmd::kDbSave);
    QCOMPARE(f.database->current_number(), 2);
    // Kept to prove that Load later restores exactly these bytes.
    const std::string szabo = f.recording();

    // Remove Kovács (first in name order).
    f.platform.answers = {BoxAnswer::Ok};
    // Each entry joins column 0 (the name) and column 2 (the type); the rows come sorted by name,
    // so Kovács is row 0.
    QStringList names;
    when_dialog_opens([&](QDialog* d) {
        auto* list = dynamic_cast<PatientListDialog*>(d);
        for (int i = 0; i < list->list()->topLevelItemCount(); ++i)
            names << list->list()->topLevelItem(i)->text(0) + " " +
                         list->list()->topLevelItem(i)->text(2);
        pick_row(list->list(), 0);
        list->press_ok();
    });
    // The Ok answer queued above confirms the removal box, whose text and OkCancel buttons are
    // then checked.
    f.database->handle(cmd::kDbRemove);
    QCOMPARE(names, (QStringList{"Kovács Péter pre-evaluated", "Szabó Anna evaluated"}));
    QCOMPARE(QString::fromStdString(f.platform.boxes.back().text),
             QString("Do you wish to remove 1 entry (s)?"));
    QVERIFY(f.platform.boxes.back().buttons == BoxButtons::OkCancel);
    QVERIFY(!test::file_exists(f.base.file("Virovu.001")));

    // Load Szabó over another recording.
    write_recording(f.data.file("Virovu.Mem"), "Other");
    when_dialog_opens([](QDialog* d) {
        auto* list = dynamic_cast<PatientListDialog*>(d);
        QCOMPARE(list->list()->topLevelItemCount(), 1);
        pick_row(list->list(), 0);
        list->press_ok();
    });
    f.database->handle(cmd::kDbLoad);
    // The loaded bytes equal Szabó's saved ones, Forms.Mem is gone because that record had none,
    // the model was reloaded through the fixture's callback, and the loaded record becomes the
    // current one.
    QCOMPARE(f.recording(), szabo);
    QVERIFY(!test::file_exists(f.data.file("Forms.Mem")));
    QVERIFY(f.model.loaded());
    QCOMPARE(f.database->current_number(), 2);

    // Saved again: the stored record is replaced, not doubled.
    when_dialog_opens([](QDialog* d) {
        auto* save = dynamic_cast<SaveDialog*>(d);
        save->choose_type(db::kTypeTemporary);
        save->press_ok();
    });
    // Saving while record 2 is current replaces it: the number stays 2 and only one live record is
    // listed.
    f.database->handle(cmd::kDbSave);
    QCOMPARE(f.database->current_number(), 2);
    const db::Database stored = db::read_database(f.base.path());
    QCOMPARE(db::list_records(stored, db::Order::Name, {}).size(), std::size_t{1});
    // The test expects record 2's decoded entry at index 1, even though record 1 has been removed.
    QCOMPARE(stored.decoded[1].type, db::kTypeTemporary);

    // The export item appears with the marker file and writes VDXEF002.TXT.
    test::write_file(f.prog.file("vdxef.txt"), "");
    QMenuBar bar;
    f.database->install_export_item(&bar, f.prog.path(), [](int) {});
    QVERIFY(f.database->export_item());
    QCOMPARE(f.database->export_item()->text(), QString("VDXEF"));
    QVERIFY(f.database->export_item()->isEnabled());
    f.database->handle(cmd::kExport);
    // The test expects VDXEF002.TXT under the database directory while record 2 is current.
    const std::string vdxef = test::read_file(f.base.file("VDXEF/VDXEF002.TXT"));
    // rfind with position 0 matches only at the start, so this is a starts-with test.
    QVERIFY(vdxef.rfind("#1\tVantidex export file v1.0\t", 0) == 0);
    QVERIFY(vdxef.find("#5\t3     \t") != std::string::npos);
    // The beats at 200, 400 and 600 appear as 0, 1000 and 1000, one line per beat; the third is V
    // because of the class bits set in write_recording.
    QVERIFY(vdxef.find("0\tN\r\n1000\tN\r\n1000\tV\r\n#7\r\n") != std::string::npos);
}

void DatabaseDialogsTest::saveRefusesWithoutNameAndBirthDate() {
    Fixture f;
    write_recording(f.data.file("Virovu.Mem"), "Nagy", false);
    bool stayed = false;
    // The inner wait is armed before press_ok, because press_ok opens the identification window
    // modally and does not return until it closes. Rejecting it leaves Save refused and the Save
    // dialog open, which stayed records; the final reject then lets handle() return.
    when_dialog_opens([&](QDialog* d) {
        // After M9 the identification window opens; cancelled, nothing is stored.
        when_named_dialog_opens("dialog_patient_identification", [](QDialog* id) { id->reject(); });
        dynamic_cast<SaveDialog*>(d)->press_ok();
        stayed = d->isVisible();
        d->reject();
    });
    f.database->handle(cmd::kDbSave);
    QVERIFY(stayed);
    QCOMPARE(QString::fromStdString(f.platform.boxes.back().text),
             QString("The Name and Born must be specified in identification window !"));
    QVERIFY(f.platform.boxes.back().icon == BoxIcon::Stop);
    // With the save refused nothing is written to the database directory.
    QVERIFY(!test::file_exists(f.base.file("Patient.dat")));
}

// An imported or synthetic recording has no birth date: Save says M9 and
// opens the identification window; what is entered there is checked (a
// message naming the field, the window stays), stored into the recording
// and the save goes on with it.
void DatabaseDialogsTest::saveOpensTheIdentificationAndGoesOn() {
    Fixture f;
    write_recording(f.data.file("Virovu.Mem"), "Nagy", false);
    // Loaded beforehand, so the final check shows that the save reloaded the model after writing
    // the fields.
    f.model.load(f.data.file("Virovu.Mem"));
    std::vector<std::string> refusals;
    when_dialog_opens([&](QDialog* d) {
        when_named_dialog_opens("dialog_patient_identification", [&](QDialog* dialog) {
            auto* id = dynamic_cast<PatientFieldsDialog*>(dialog);
            QCOMPARE(id->name_field()->text(), QString("Nagy"));
            QCOMPARE(id->height_field()->text(), QString("170"));
            id->day_field()->setText("31");
            id->month_field()->setText("4");
            id->year_field()->setText("1961");
            // 30 April is the last day, so accept() refuses: a box is raised and the window stays
            // open for another try.
            id->accept(); // 31 April
            QVERIFY(id->isVisible());
            refusals.push_back(f.platform.boxes.back().text);
            id->day_field()->setText("30");
            id->weight_field()->setText("74");
            id->id_field()->setText("P-1961-0430");
            // The second accept() passes the checks, and the paused Save goes on with the entered
            // fields.
            id->accept();
        });
        dynamic_cast<SaveDialog*>(d)->press_ok();
    });
    f.database->handle(cmd::kDbSave);
    // Exactly one refusal, from the 31 April attempt; the corrected entry raised none.
    QCOMPARE(refusals.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(refusals[0]), QString("Born: the day must be in range 1...30 in that month."));
    QCOMPARE(f.database->current_number(), 1);
    const db::Database stored = db::read_database(f.base.path());
    QVERIFY(stored.decoded[0].name == "Nagy");
    QVERIFY(stored.decoded[0].born == (db::Date{30, 4, 1961}));
    QCOMPARE(stored.decoded[0].weight_kg, 74);
    // The recording carries the same, and the review was loaded again.
    QCOMPARE(test::read_file(f.base.file("Virovu.001")), f.recording());
    const auto fields = read_patient_fields(f.data.file("Virovu.Mem"));
    QVERIFY(fields);
    QVERIFY(fields->id_number == "P-1961-0430");
    QVERIFY(f.model.loaded());
}

// D&Base > Patient identification: the shown recording's fields; Cancel
// changes no byte, OK stores them and marks the recording changed.
void DatabaseDialogsTest::identificationFromTheMenu() {
    Fixture f;
    // Cleared so the count below holds only the box from this call.
    f.platform.boxes.clear();
    // Without a recording the command shows one box and opens no dialog.
    f.database->handle(cmd::kDbPatient); // no recording
    QCOMPARE(f.platform.boxes.size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(f.platform.boxes[0].text), QString("Load patient data, please!"));

    write_recording(f.data.file("Virovu.Mem"), "Kov\xe1" "cs", false);
    const std::string before = f.recording();
    when_dialog_opens([](QDialog* d) {
        auto* id = dynamic_cast<PatientFieldsDialog*>(d);
        QCOMPARE(id->name_field()->text(), QString("Kovács"));
        id->name_field()->setText("Kovács Éva");
        // Rejecting after editing must leave every byte of the file as it was.
        id->reject();
    });
    f.database->handle(cmd::kDbPatient);
    QCOMPARE(f.recording(), before);

    when_dialog_opens([](QDialog* d) {
        auto* id = dynamic_cast<PatientFieldsDialog*>(d);
        id->name_field()->setText("Kovács Éva");
        id->day_field()->setText("2");
        id->month_field()->setText("3");
        id->year_field()->setText("1950");
        id->female_button()->setChecked(true);
        id->accept();
    });
    f.database->handle(cmd::kDbPatient);
    const auto fields = read_patient_fields(f.data.file("Virovu.Mem"));
    QVERIFY(fields);
    // The name comes back as CP1250 bytes: \xe1 for á and \xc9 for É, with the literal split again
    // so the escape stops at \xe1.
    QVERIFY(fields->name == "Kov\xe1" "cs \xc9va"); // CP1250
    QCOMPARE(fields->birth_year, 1950);
    QVERIFY(!fields->male);
    // OK marks the data as modified, and the file keeps its size, so the fields were written in
    // place.
    QVERIFY(f.shell->state().data_modified);
    QCOMPARE(f.recording().size(), before.size());
}

// The identification dialog speaks the user's language like the other
// dialogs, and its refusals too. With HOLTER_GRAB_DIR set each language's
// dialog is saved as dialog_patient_identification_<code>.png.
void DatabaseDialogsTest::identificationInEveryLanguage() {
    Fixture f;
    write_recording(f.data.file("Virovu.Mem"), "Nagy", false);
    // Uses the built language files from the program directory so every code below has its texts.
    plat::qt::use_language_files(HOLTER_PROGRAM_DIR);
    // All codes but 2, whose English title the check below rules out, and 6, which no menu offers.
    for (int code : {1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) {
        QVERIFY(plat::qt::select_language(code));
        // Both the translator and the shell's setting are switched, so the dialog and its refusal
        // messages follow the same code.
        f.shell->context().settings.language = code;
        QString title, refusal;
        when_named_dialog_opens("dialog_patient_identification", [&](QDialog* d) {
            auto* id = dynamic_cast<PatientFieldsDialog*>(d);
            title = d->windowTitle();
            if (const char* dir = std::getenv("HOLTER_GRAB_DIR"))
                d->grab().save(QString(dir) + "/dialog_patient_identification_" + QString::number(code) + ".png");
            // Month 13 is invalid whatever the day, so accept() always raises a refusal, which is
            // read from the last box.
            id->month_field()->setText("13");
            id->day_field()->setText("1");
            id->year_field()->setText("1950");
            id->accept();
            refusal = QString::fromStdString(f.platform.boxes.back().text);
            d->reject();
        });
        f.database->handle(cmd::kDbPatient);
        QVERIFY2(title != "Patient identification", qPrintable(QString::number(code) + ": " + title));
        // The refusal must be present and must not be the English text that starts with "Born:".
        QVERIFY2(!refusal.isEmpty() && !refusal.startsWith("Born:"), qPrintable(QString::number(code) + ": " + refusal));
    }
    // Restores English so the process's other tests start from it.
    QVERIFY(plat::qt::select_language(2));
}

void DatabaseDialogsTest::closeQuestionSaves() {
    Fixture f;
    write_recording(f.data.file("Virovu.Mem"), "Nagy");
    // Marked as modified so that closing asks whether to save; the queued Yes answers that
    // question.
    f.shell->state().data_modified = true;
    f.platform.answers = {BoxAnswer::Yes};
    when_dialog_opens([](QDialog* d) { dynamic_cast<SaveDialog*>(d)->press_ok(); });
    // Yes leads into the Save dialog; OK there saves and clears the modified flag, and the window
    // may then be destroyed.
    QVERIFY(f.shell->on_close() == CloseDecision::Destroy);
    QVERIFY(test::file_exists(f.base.file("Virovu.001")));
    QVERIFY(!f.shell->state().data_modified);

    // Cancelled in the dialog: the window stays.
    f.shell->state().data_modified = true;
    f.platform.answers = {BoxAnswer::Yes};
    // Rejecting the Save dialog after Yes cancels the close, so the window stays.
    when_dialog_opens([](QDialog* d) { d->reject(); });
    QVERIFY(f.shell->on_close() == CloseDecision::Stay);
}

void DatabaseDialogsTest::directoriesDialog() {
    Fixture f;
    test::TempDir other("virovu-db-other");
    DirectoriesDialog dialog(f.platform, f.prog.with_slash(), f.base.path());
    if (const char* dir = std::getenv("HOLTER_GRAB_DIR"))
        dialog.grab().save(QString(dir) + "/DIRECTORY_DLG.png");
    // The dialog starts with the one database directory as its only entry.
    QCOMPARE(dialog.list()->count(), 1);
    // Deleting the last entry is refused with a box and the list keeps its row.
    dialog.delete_path();
    QCOMPARE(QString::fromStdString(f.platform.boxes.back().text),
             QString("The last data directory is not to be deleted!"));
    dialog.add_path(other.path());
    QCOMPARE(dialog.list()->count(), 2);
    QCOMPARE(dialog.list()->currentRow(), 1);
    // Adding a path selects the new row and rewrites path.dat in the program directory, one path
    // per line, each ending in a newline.
    QCOMPARE(QString::fromStdString(test::read_file(f.prog.file("path.dat"))),
             QString::fromStdString(f.base.path() + "\n" + other.path() + "\n"));
}

// The moc include below is needed because the Q_OBJECT test class is declared in this .cpp.
QTEST_MAIN(DatabaseDialogsTest)
#include "database_dialogs_test.moc"
