// The archive dialog and the archive setup dialog on the offscreen platform:
// the opening checks, Archivate into ARCHIV, Validate against a copy of it
// (the medium), the Restore list, and the setup's size field. Message boxes
// go to the fake platform. With HOLTER_GRAB_DIR set, the dialogs are saved
// there as PNGs.
#include "app/archive_dialogs.h"
#include "fake_platform.h"
#include "temp_dir.h"

#include <database/archive.h>
#include <database/database.h>
#include <database/store.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace virovu;
using test::FakePlatform;
namespace fs = std::filesystem;

namespace {

void grab(QWidget* w) {
    if (const char* dir = std::getenv("HOLTER_GRAB_DIR")) {
        w->show();
        w->grab().save(QString(dir) + "/" + w->objectName() + ".png");
    }
}

void save(const std::string& dir, const std::string& scratch, const std::string& name, int day) {
    db::PatientRecord r;
    r.name = name;
    r.recorded = {day, 1, 2026};
    r.type = db::kTypeEvaluated;
    test::write_file(scratch + "/Virovu.Mem", "REC-" + name);
    QVERIFY(db::insert_recording(dir, db::encode_record(r), scratch + "/Virovu.Mem",
                                 scratch + "/Forms.Mem")
                .ok);
}

} // namespace

class ArchiveDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void openingChecks();
    void archivateValidateRestore();
    void setupSizeField();
    void discMedium();
    void restorePrintsThePatientList();
};

void ArchiveDialogsTest::openingChecks() {
    test::TempDir base("virovu-archive-db");
    FakePlatform platform;
    platform.free = 599ull * 1024 * 1024;
    QVERIFY(!ArchiveDialog::may_open(platform, base.path(), 500));
    QCOMPARE(platform.boxes.back().text, std::string(db::archive::kNoSpace.text()));
    QCOMPARE(platform.boxes.back().caption, std::string("Error"));
    platform.free = 600ull * 1024 * 1024;
    QVERIFY(!ArchiveDialog::may_open(platform, base.path(), 500));
    QCOMPARE(platform.boxes.back().text, std::string(db::archive::kNoDatabase.text()));
}

void ArchiveDialogsTest::archivateValidateRestore() {
    test::TempDir base("virovu-archive-db"), scratch("virovu-archive-data"),
        medium("virovu-archive-cd");
    save(base.path(), scratch.path(), "Kiss Anna", 2);
    save(base.path(), scratch.path(), "Antal Ida", 1);
    FakePlatform platform;
    QVERIFY(ArchiveDialog::may_open(platform, base.path(), 70));
    ArchiveDialog dialog(platform, base.path(), medium.path(), 70);
    QVERIFY(!dialog.validate_button()->isEnabled());

    dialog.press_restore();
    QCOMPARE(platform.boxes.back().text, std::string(db::archive::kNoPatientList.text()));

    dialog.press_archivate();
    QCOMPARE(platform.boxes.back().caption, std::string("Archivation"));
    QVERIFY(platform.boxes.back().text.rfind("1. Copy to a CD.", 0) == 0);
    QCOMPARE(dialog.status_line()->text(), QString("The archive directory is completed."));
    QVERIFY(dialog.validate_button()->isEnabled());
    grab(&dialog);

    dialog.press_validate(); // the medium is still empty
    QCOMPARE(platform.boxes.back().text, std::string(db::archive::kWrongDirectory.text()));
    QCOMPARE(db::read_database(base.path()).decoded.size(), std::size_t{2});

    for (const auto& e : fs::directory_iterator(db::archive::archiv_path(base.path())))
        fs::copy_file(e.path(), fs::path(medium.path()) / e.path().filename());
    dialog.press_validate();
    QCOMPARE(platform.boxes.back().text, std::string("Successful validation."));
    QVERIFY(db::list_records(db::read_database(base.path()), db::Order::Date, {}).empty());
    QVERIFY(!fs::exists(base.file("Virovu.001")));
}

void ArchiveDialogsTest::setupSizeField() {
    FakePlatform platform;
    cfg::Settings settings;
    settings.archive_size_mb = 650;
    settings.archive_dir = "/media/cd";
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {Case{"9", "The minimum limit is 10 MByte!"},
                          Case{"6x0", "Use only cardinal numbers here, please!"}}) {
        ArchiveSetupDialog d(platform, settings);
        d.size_field()->setText(c.text);
        d.press_ok();
        QCOMPARE(platform.boxes.back().text, std::string(c.message));
        QCOMPARE(d.result(), int(QDialog::Rejected));
    }
    ArchiveSetupDialog d(platform, settings);
    grab(&d);
    QCOMPARE(d.size_field()->text(), QString("650"));
    d.size_field()->setText("700");
    d.destination_field()->setText("/media/usb/");
    d.press_ok();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.archive_mbyte(), 700);
    QCOMPARE(d.destination(), std::string("/media/usb"));
}

// The destination an optical disc: written through xorriso's image-file
// target, read back by Validate.
void ArchiveDialogsTest::discMedium() {
    if (std::system("xorriso -version >/dev/null 2>&1") != 0) QSKIP("no xorriso");
    test::TempDir base("virovu-archive-db"), scratch("virovu-archive-data"),
        medium("virovu-archive-cd");
    save(base.path(), scratch.path(), "Kiss Anna", 2);
    FakePlatform platform;
    ArchiveDialog dialog(platform, base.path(), "stdio:" + medium.file("disc.iso"), 70);
    dialog.press_archivate();
    QCOMPARE(platform.boxes.back().caption, std::string("Archivation"));
    QVERIFY(platform.boxes.back().text.rfind("The archive directory is completed.\n\n3.", 0) == 0);
    QVERIFY(fs::file_size(medium.file("disc.iso")) > 0);
    dialog.press_validate();
    QCOMPARE(platform.boxes.back().text, std::string("Successful validation."));
    QVERIFY(db::list_records(db::read_database(base.path()), db::Order::Date, {}).empty());
}

// Restore's patient list: the preview holds the list and its Print puts it
// through the print layer, here the "PDF file" printer.
void ArchiveDialogsTest::restorePrintsThePatientList() {
    test::TempDir base("virovu-archive-db"), scratch("virovu-archive-data"),
        medium("virovu-archive-cd");
    save(base.path(), scratch.path(), "Kiss Anna", 2);
    save(base.path(), scratch.path(), "Antal Ida", 1);
    FakePlatform platform;
    ArchiveDialog dialog(platform, base.path(), medium.path(), 70);
    dialog.press_archivate();
    for (const auto& e : fs::directory_iterator(db::archive::archiv_path(base.path())))
        fs::copy_file(e.path(), fs::path(medium.path()) / e.path().filename());
    const auto list = db::archive::read_patient_list(medium.path());
    QVERIFY(list.has_value());

    ::setenv("HOLTER_PRINTERS", "", 1); // "PDF file" is printer 0
    const std::string pdf = scratch.file("list.pdf");
    PatientListPreview preview(model::patient_list_page(*list), {0, pdf}, platform);
    grab(&preview);
    const auto* view = preview.findChild<QPlainTextEdit*>();
    QVERIFY(view);
    QVERIFY(view->toPlainText().contains("Kiss Anna"));
    QVERIFY(preview.findChild<QPushButton*>("print"));
    QVERIFY(preview.press_print());
    ::unsetenv("HOLTER_PRINTERS");
    QVERIFY(fs::exists(pdf));
    if (const char* dir = std::getenv("HOLTER_GRAB_DIR"))
        fs::copy_file(pdf, fs::path(dir) / "patient_list.pdf", fs::copy_options::overwrite_existing);
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) QSKIP("poppler-utils not installed");
    const std::string out = scratch.file("list.txt");
    QCOMPARE(std::system(("pdftotext -layout '" + pdf + "' '" + out + "'").c_str()), 0);
    std::ifstream in(out);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (const char* expected : {"Patient list", "Archivated from:", "Date of recording (dd mm yyyy)",
                                 "001.", "Antal Ida", "01 01 2026", "002.", "Kiss Anna", "02 01 2026"})
        QVERIFY2(text.find(expected) != std::string::npos, (std::string(expected) + "\n" + text).c_str());
}

QTEST_MAIN(ArchiveDialogsTest)
#include "archive_dialogs_test.moc"
