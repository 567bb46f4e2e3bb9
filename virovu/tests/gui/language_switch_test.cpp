// The Language submenu: the menu in the new language with its check marks,
// the greyed Print and the chosen views kept, color.ini written, the caption;
// a missing language file said and English used; a companion started
// afterwards speaks the new language.
#include "app/database_commands.h"
#include "app/main_window.h"
#include "fake_platform.h"
#include "shell/command_ids.h"
#include "temp_dir.h"

#include <common/color_ini.h>
#include <platform/language_files.h>
#include <platform/message_box.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

#include <filesystem>
#include <memory>

using namespace virovu;

namespace {

// The Language submenu's twelve item ids. The cases below pair 220 with code 1, 221 with 2, 222
// with 3, 223 with 4, 230 with 11 and 233 with 13; there is no 225 or 232.
constexpr int kLanguageItems[] = {220, 221, 222, 223, 224, 226, 227, 228, 229, 230, 231, 233};

// A program directory of its own with the built language files (but for
// `left_out`) and recpull.
struct Fixture {
    test::TempDir prog{"virovu-lang-prog"};
    test::TempDir data{"virovu-lang-data"};
    test::FakePlatform platform;
    test::ShellHooksStub hooks;
    MemoryPendingEdits edits;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(const std::string& left_out = "") {
        namespace fs = std::filesystem;
        // Copies every .qm file except left_out, plus recpull, so a test can have one language
        // file missing without touching the build directory.
        for (const auto& e : fs::directory_iterator(HOLTER_PROGRAM_DIR)) {
            const std::string name = e.path().filename().string();
            if ((e.path().extension() == ".qm" && name != left_out) || name == "recpull")
                fs::copy_file(e.path(), prog.file(name));
        }
        // Points language lookup at this copy before the window is made, so left_out really is
        // missing.
        plat::qt::use_language_files(prog.with_slash());
        ShellContext ctx;
        ctx.program_dir = prog.with_slash();
        ctx.working_dir = data.path();
        ctx.dirs = DataDirectories{data.path(), data.path()};
        ctx.settings.language = 2;
        // Every caption check expects it to end with this version string.
        ctx.version = "V3.8-260101";
        shell = std::make_unique<Shell>(ShellPorts{platform, hooks, edits}, ctx);
        window = std::make_unique<MainWindow>(*shell, 2);
        // Shell messages go to the window; the lambda keeps this, so the shell must not send once
        // the fixture is gone.
        shell->set_window_sender([this](const WindowMessage& m) { window->deliver(m); });
    }
    // Returns to English so the next test, and the next fixture, start from it.
    ~Fixture() { plat::qt::select_language(2); }
    QString text(int id) const { return window->action(id)->text(); }
    // Collects the checked language items in kLanguageItems order; each case expects exactly one.
    std::vector<int> checked_languages() const {
        std::vector<int> ids;
        for (int id : kLanguageItems)
            if (window->action(id)->isChecked()) ids.push_back(id);
        return ids;
    }
};

} // namespace

class LanguageSwitchTest : public QObject {
    Q_OBJECT
  private slots:
    void menuCheckMarksAndColorIniPerCode();
    void missingFileIsSaidAndEnglishServes();
    void companionStartedAfterwardsSpeaksTheLanguage();
    void toolTipsFollowTheSwitch();
    void exportItemComesBackAtTheEndOfTheBar();
    void windowMadeInALanguageHasItsCaption();
};

void LanguageSwitchTest::menuCheckMarksAndColorIniPerCode() {
    struct Case {
        int item; // 0: the reserved code 6, which no menu offers
        int code;
        const char* print;
        const char* patient;
        const char* hr_pause;
        int checked;
    };
    // The order is chosen so that every case is a real switch away from the previous language;
    // code 6 goes through switch_language, since no item offers it.
    const Case cases[] = {
        {222, 3, "&Drucken", "&Patient", "HF, PAUSE", 222},
        {230, 11, "&Печать", "Па&циент", "ЧСС, ПАУЗА", 230},
        {220, 1, "&Nyomtatás", "&Beteg", "HR, SZÜNET", 220},
        {233, 13, "&Skriv ut", "&Patient", "HF, PAUS", 233},
        {223, 4, "&Imprimer", "&Patient", "FC, PAUSE", 223},
        {0, 6, "&Print", "&Patient", "HR, PAUSE", 221},
        {221, 2, "&Print", "&Patient", "HR, PAUSE", 221},
    };
    Fixture f;
    plat::ScriptedMessageBoxes boxes;
    // Two view choices made before any switch, checked after each one to show a switch keeps them.
    f.window->action(cmd::kHrPause)->trigger();
    f.window->action(cmd::kStCh1LevelSlope)->trigger();
    for (const Case& c : cases) {
        if (c.item != 0)
            f.window->action(c.item)->trigger();
        else
            f.window->switch_language(c.code);
        const QString code = QString::number(c.code);
        QCOMPARE(f.text(cmd::kPrint), QString::fromUtf8(c.print));
        QCOMPARE(f.text(cmd::kPatient), QString::fromUtf8(c.patient));
        QCOMPARE(f.text(cmd::kHrPause), QString::fromUtf8(c.hr_pause));
        QCOMPARE(f.checked_languages(), std::vector<int>{c.checked});
        // No recording is loaded, so Print stays greyed in every language.
        QVERIFY2(!f.window->action(cmd::kPrint)->isEnabled(), qPrintable(code)); // still greyed
        QVERIFY(f.window->action(cmd::kHrPause)->isChecked());
        QVERIFY(!f.window->action(cmd::kHrFullDisclosure)->isChecked());
        QVERIFY2(f.window->action(cmd::kStCh1LevelSlope)->isChecked(), qPrintable(code));
        // The chosen code is written to the settings file in the program directory, including 6,
        // while English texts are shown and the English item is checked.
        QCOMPARE(cfg::read_settings(f.prog.with_slash()).settings.language, c.code);
        QCOMPARE(f.shell->context().settings.language, c.code);
        QVERIFY(f.window->windowTitle().endsWith("V3.8-260101"));
    }
    // None of these switches may raise a box.
    QCOMPARE(boxes.shown().size(), std::size_t{0});
    // The caption's title in Russian, the menu bar rebuilt once per switch.
    f.window->action(230)->trigger();
    QVERIFY(f.window->windowTitle().startsWith(QString::fromUtf8("СИСТЕМА VIROVU")));
    // The menu bar is rebuilt rather than added to: it still holds 13 items after all the
    // switches.
    QCOMPARE(f.window->menuBar()->actions().size(), 13);
    // A recording shown: Print stays enabled across a switch.
    f.window->set_print_enabled(true);
    f.window->action(222)->trigger();
    QVERIFY(f.window->action(cmd::kPrint)->isEnabled());
}

void LanguageSwitchTest::missingFileIsSaidAndEnglishServes() {
    struct Case {
        int item;
        int code;
        const char* file;
    };
    // English is built in, yet its missing file is said as well.
    for (const Case& c : {Case{222, 3, "vuvi_ger.qm"}, Case{221, 2, "vuvi_eng.qm"}}) {
        Fixture f(c.file);
        // Starts in Russian so that choosing English is a real switch and looks for vuvi_eng.qm.
        if (c.code == 2) f.window->action(230)->trigger(); // away from English first
        plat::ScriptedMessageBoxes boxes;
        f.window->action(c.item)->trigger();
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(boxes.shown()[0].text,
                 std::string("Language dll ") + c.file + " not found! Code: 0");
        QCOMPARE(boxes.shown()[0].caption, std::string("Error"));
        QCOMPARE(f.text(cmd::kPrint), QString("&Print"));
        QCOMPARE(f.checked_languages(), std::vector<int>{c.item});
        QCOMPARE(cfg::read_settings(f.prog.with_slash()).settings.language, c.code);
    }
}

void LanguageSwitchTest::companionStartedAfterwardsSpeaksTheLanguage() {
    Fixture f;
    f.window->action(233)->trigger(); // Swedish
    QProcess recpull;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOLTER_BUS_DIR", QString::fromStdString(f.data.file("bus")));
    // A port that cannot exist, so recpull fails at opening it and reports status 5 in the
    // language switched to before it started.
    env.insert("HOLTER_COM1", "/dev/no-such-tty");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    recpull.setProcessEnvironment(env);
    recpull.setWorkingDirectory(QString::fromStdString(f.data.path()));
    recpull.start(QString::fromStdString(f.prog.file("recpull")),
                  {"0", "0", QString::fromStdString(f.data.file("Virovu.Tmp"))});
    // Waits up to 20 seconds for recpull to exit before its error output is read.
    QVERIFY(recpull.waitForFinished(20000));
    const QString err = QString::fromUtf8(recpull.readAllStandardError());
    QVERIFY2(err.contains(QString::fromUtf8("status 5: Kan ej öppna porten!")), qPrintable(err));
}

// Texts the panels set once when made come again with Qt's LanguageChange.
void LanguageSwitchTest::toolTipsFollowTheSwitch() {
    Fixture f;
    const auto tips = [&f] {
        QStringList out;
        for (const QAbstractButton* b : f.window->findChildren<QAbstractButton*>())
            if (!b->toolTip().isEmpty()) out << b->toolTip();
        return out;
    };
    QVERIFY(tips().contains("Zoom"));
    QVERIFY(tips().contains("Double amplitude"));
    f.window->action(230)->trigger();
    // Lets the LanguageChange events reach the panels before their tool tips are read again.
    QCoreApplication::processEvents();
    QVERIFY(tips().contains(QString::fromUtf8("Масштаб")));
    QVERIFY(tips().contains(QString::fromUtf8("Двойная амплитуда")));
    QVERIFY(!tips().contains("Zoom"));
}

void LanguageSwitchTest::exportItemComesBackAtTheEndOfTheBar() {
    Fixture f;
    // The marker goes in the data directory because that is the directory passed to
    // install_export_item below.
    test::write_file(f.data.file("vdxef.txt"), ""); // the marker in the starting directory
    DatabaseCommands database(*f.shell, f.platform, f.window.get(), [] { return false; });
    f.window->set_database_commands(&database);
    database.install_export_item(f.window->menuBar(), f.data.path(), [](int) {});
    f.window->action(222)->trigger();
    f.window->action(230)->trigger();
    // Old menus are deleted later, so without processing events the old bar items would still be
    // counted.
    QCoreApplication::processEvents(); // the old menus go
    QStringList bar;
    for (const QAction* a : f.window->menuBar()->actions()) bar << a->text();
    QCOMPARE(bar.count("VDXEF"), 1);
    // After two rebuilds the export item is present once and last, while the first menu is the
    // Russian HR trend.
    QCOMPARE(bar.last(), QString("VDXEF"));
    QCOMPARE(bar.first(), QString::fromUtf8("Тренд &ЧСС"));
}

// A Virovu started in German or Russian: its language file is loaded before
// the window is made, and the window's caption is in that language.
void LanguageSwitchTest::windowMadeInALanguageHasItsCaption() {
    struct Case {
        int code;
        const char* title;
    };
    for (const Case& c : {Case{3, "VIROVU LANGZEIT-EKG-SYSTEM"}, Case{11, "СИСТЕМА VIROVU"},
                          Case{2, "FULL DISCLOSURE ECG VIROVU SYSTEM "}}) {
        Fixture f;
        // The language file is loaded before MainWindow is made, so the caption is translated from
        // the start; the English title ends with a space.
        load_language_file(f.prog.with_slash(), c.code);
        MainWindow window(*f.shell, c.code);
        QVERIFY2(window.windowTitle().startsWith(QString::fromUtf8(c.title)), qPrintable(window.windowTitle()));
        QVERIFY(window.windowTitle().endsWith("V3.8-260101"));
    }
}

QTEST_MAIN(LanguageSwitchTest)
#include "language_switch_test.moc"
