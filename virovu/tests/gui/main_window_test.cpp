/*
 * Tests MainWindow over a real Shell, checking the menu bar, its check marks, its command gate,
 * its message boxes, the close prompt and the status line. The shell gets either a FakePlatform,
 * which records what it is asked to open or start, or the real PlatformBridge with
 * ScriptedMessageBoxes catching every box. Fixture builds the shell first and then the window on
 * it. Only after that does it let the shell send messages to the window, so shell output reaches
 * the window from then on. main points every per-user directory into a temporary one before
 * QApplication exists, so no test touches the real home.
 */
#include "app/main_window.h"
#include "fake_platform.h"
#include "shell/command_ids.h"
#include "shell/menu_table.h"
#include "shell/platform_bridge.h"
#include "temp_dir.h"

#include <common/recording_assembler.h>
#include <model/recording_model.h>
#include <platform/message_box.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <QLabel>
#include <QStatusTipEvent>

#include <cstdlib>
#include <memory>

using namespace virovu;

namespace {

// "-" separator, ">title" popup followed by its entries and "<", "id text" item.
void outline_of_table(const std::vector<MenuEntry>& entries, QStringList& out) {
    for (const MenuEntry& e : entries) {
        if (e.kind == MenuEntry::Kind::Separator) {
            out << "-";
        } else if (e.kind == MenuEntry::Kind::Popup) {
            out << ">" + QString::fromStdString(e.text);
            outline_of_table(e.children, out);
            out << "<";
        } else {
            out << QString::number(e.id) + " " + QString::fromStdString(e.text);
        }
    }
}

// Mirrors outline_of_table over the built QActions: a submenu's own actions are walked between ">"
// and "<", and a plain item prints the command id kept in its data. The two outlines match only
// when order, nesting, ids and texts all agree.
void outline_of_actions(const QList<QAction*>& actions, QStringList& out) {
    for (QAction* a : actions) {
        if (a->isSeparator()) {
            out << "-";
        } else if (a->menu()) {
            out << ">" + a->text();
            outline_of_actions(a->menu()->actions(), out);
            out << "<";
        } else {
            out << QString::number(a->data().toInt()) + " " + a->text();
        }
    }
}

// Members are destroyed in reverse order, so the window goes before the shell it was built from,
// and both go before the temporary directories they use.
struct Fixture {
    test::TempDir prog{"virovu-gui-prog"};
    test::TempDir data{"virovu-gui-data"};
    test::ShellHooksStub hooks;
    MemoryPendingEdits edits;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(PlatformServices& platform) {
        ShellContext ctx;
        // The program directory is given with its trailing slash; the working directory and both
        // data directories are the same temporary directory.
        ctx.program_dir = prog.with_slash();
        ctx.working_dir = data.path();
        ctx.dirs = DataDirectories{data.path(), data.path()};
        ctx.settings.language = 2;
        ctx.version = "V3.8-260101";
        shell = std::make_unique<Shell>(ShellPorts{platform, hooks, edits}, ctx);
        window = std::make_unique<MainWindow>(*shell, 2);
        // Set only once window exists: the lambda reads window when each message arrives and hands
        // it to deliver.
        shell->set_window_sender([this](const WindowMessage& m) { window->deliver(m); });
    }
    // Fires the command's action as a menu click would, going through the window's gate and
    // check-mark handling rather than calling the shell directly.
    void trigger(int id) { window->action(id)->trigger(); }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void menuBarFollowsTheTable();
    void startStateOfTheMenu();
    void hrTrendMenuRebuild();
    void gateIgnoresCommandsWhileACompanionRuns();
    void messageBoxesGoThroughThePlatform();
    void closeAsksToSave();
    void loadedRecordingInStatusLineAndMenu();
};

void MainWindowTest::menuBarFollowsTheTable() {
    test::FakePlatform platform;
    Fixture f(platform);
    QStringList expected_left, expected_right, actual_left, actual_right;
    // Each top-level entry is outlined alone so that its right_aligned flag can send it to the
    // corner bar's list or to the main bar's list.
    for (const MenuEntry& e : main_menu_table())
        outline_of_table({e}, e.right_aligned ? expected_right : expected_left);
    outline_of_actions(f.window->menuBar()->actions(), actual_left);
    outline_of_actions(f.window->menu().corner_bar()->actions(), actual_right);
    QCOMPARE(actual_left, expected_left);
    QCOMPARE(actual_right, expected_right);
    // The corner bar must be installed as the menu bar's top-right corner widget, not merely
    // exist.
    QCOMPARE(f.window->menuBar()->cornerWidget(Qt::TopRightCorner), f.window->menu().corner_bar());
    QCOMPARE(f.window->action(cmd::kHelpContents)->shortcut(), QKeySequence(Qt::Key_F1));
}

void MainWindowTest::startStateOfTheMenu() {
    test::FakePlatform platform;
    Fixture f(platform);
    QVERIFY(!f.window->action(cmd::kPrint)->isEnabled());
    // These ids start checked, one per radio group; the loop below checks ids that start
    // unchecked.
    for (int id : {117, 123, 132, 143, 221})
        QVERIFY2(f.window->action(id)->isChecked(), qPrintable(QString::number(id)));
    for (int id : {101, 121, 131, 141, 220})
        QVERIFY(!f.window->action(id)->isChecked());
    // Triggering HR pause moves the mark within its group, off HR full disclosure, and sets the
    // shell's display_mode to the same id.
    f.trigger(cmd::kHrPause);
    QVERIFY(f.window->action(cmd::kHrPause)->isChecked());
    QVERIFY(!f.window->action(cmd::kHrFullDisclosure)->isChecked());
    QCOMPARE(f.shell->state().review.display_mode, cmd::kHrPause);
    // The other groups keep their marks (the HR group's ids span theirs).
    for (int id : {123, 132, 143, 221})
        QVERIFY2(f.window->action(id)->isChecked(), qPrintable(QString::number(id)));
    // Triggering the item that is already current must not toggle its mark off.
    f.trigger(221); // the current language: the check mark stays
    QVERIFY(f.window->action(221)->isChecked());
}

void MainWindowTest::hrTrendMenuRebuild() {
    test::FakePlatform platform;
    Fixture f(platform);
    // Without loaded data the rebuilt item shows its bare text; with data a tab and a count padded
    // to ten characters follow, for example 0 becomes nine spaces then "0".
    f.window->post_command(cmd::kRebuildHrTrendMenu);
    QCOMPARE(f.window->action(cmd::kHrEventSum)->text(), QString("HR, &event sum"));
    f.shell->state().data_loaded = true;
    f.window->post_command(cmd::kRebuildHrTrendMenu);
    QCOMPARE(f.window->action(cmd::kHrEventSum)->text(), QString("HR, &event sum\t         0"));
    QCOMPARE(f.window->action(cmd::kHrVesIso)->text(), QString("HR, ves ISO\t         0"));
    // The rebuild keeps the current display mode's mark.
    QVERIFY(f.window->action(cmd::kHrFullDisclosure)->isChecked());
    QCOMPARE(f.window->menu().hr_trend_menu()->actions().size(), 21);
}

void MainWindowTest::gateIgnoresCommandsWhileACompanionRuns() {
    test::FakePlatform platform;
    Fixture f(platform);
    f.shell->state().data_loaded = true;
    f.shell->state().review.display_position_50hz = 50;
    // With companion_running set, every one of the six commands below is dropped before it reaches
    // the platform, the shell state or the menu marks.
    f.shell->state().companion_running = true;
    for (int id : {cmd::kEcgFull, cmd::kHrv, cmd::kEventViewer, cmd::kNewAnalysis, cmd::kRead,
                   cmd::kHrPause})
        f.trigger(id);
    QVERIFY(platform.opens.empty());
    QVERIFY(platform.plain_starts.empty());
    QVERIFY(platform.boxes.empty());
    QCOMPARE(f.shell->state().review.display_mode, cmd::kHrFullDisclosure);
    // The gate acts before the radio group moves its mark, so the menu stays in step with the
    // unchanged display_mode.
    QVERIFY(!f.window->action(cmd::kHrPause)->isChecked()); // the mark did not move
    QVERIFY(f.window->action(cmd::kHrFullDisclosure)->isChecked());

    // Clearing the flag lets the same command through, which shows the flag alone held it back.
    f.shell->state().companion_running = false;
    f.trigger(cmd::kEcgFull);
    QCOMPARE(platform.opens.size(), std::size_t{1});
}

void MainWindowTest::messageBoxesGoThroughThePlatform() {
    PlatformBridge platform; // companions not found: every start fails with its message
    Fixture f(platform);
    // From here boxes records each text and caption shown, in order, checked against expected
    // below.
    plat::ScriptedMessageBoxes boxes;
    f.shell->state().data_loaded = true;
    // With data loaded and the cursor still at 0, this first ECG command yields the first expected
    // box.
    f.trigger(cmd::kEcgFull); // cursor at 0
    // A nonzero cursor lets the next commands go on to start their companions, which the bridge
    // cannot find, and each failure shows its own box.
    f.shell->state().review.display_position_50hz = 100;
    for (int id : {cmd::kEcgFull, cmd::kEventViewer, cmd::kHrv, cmd::kForms, cmd::kAbout})
        f.trigger(id);
    f.shell->state().data_loaded = false;
    // With no data loaded, a new analysis is refused with the request to load patient data.
    f.trigger(cmd::kNewAnalysis);
    // (Patient on the LPT box recorder no longer needs direct port I/O: the
    // shell tests cover it.)

    const std::vector<std::pair<std::string, std::string>> expected{
        {"Vonalzo nulla!", "ok"},
        {"Cannot execute 'stripdesk' !", "Fatal error!"},
        {"Cannot execute 'eventdesk' !", "Fatal error!"},
        {"Cannot execute 'Hrv' ! Code: 2", "Error"},
        {"Couldn't execute 'forms' .", "Error"},
        {"Virovu V3.8-260101\nFull disclosure ECG holter system\n\n", "About"},
        {"Load patient data, please!", "Attention!"},
    };
    // Seven triggers give seven boxes, and the loop compares them pairwise in trigger order.
    QCOMPARE(boxes.shown().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(boxes.shown()[i].text, expected[i].first);
        QCOMPARE(boxes.shown()[i].caption, expected[i].second);
    }
}

void MainWindowTest::closeAsksToSave() {
    PlatformBridge platform;
    Fixture f(platform);
    // The scripted answers are consumed one per box: Cancel for the first close, No for the
    // second.
    plat::ScriptedMessageBoxes boxes({plat::kIdCancel, plat::kIdNo});
    f.window->show();
    f.shell->state().data_modified = true;
    // close() returns false when the save question is cancelled, and the window stays shown.
    QVERIFY(!f.window->close()); // Cancel: the window stays
    QVERIFY(f.window->isVisible());
    QVERIFY(f.window->close()); // No: closed without saving
    QCOMPARE(boxes.shown().size(), std::size_t{2});
    QCOMPARE(boxes.shown()[0].text, std::string("Save the changes?"));
    QCOMPARE(boxes.shown()[0].caption, std::string("Attention!"));
    QVERIFY(boxes.shown()[0].buttons == plat::MbButtons::YesNoCancel);
    // Both files exist in the program directory after the close answered No.
    QVERIFY(test::file_exists(f.prog.file("color.ini")));
    QVERIFY(test::file_exists(f.prog.file("aktp.dat")));
}

// A recording of one hour with a patient name in code page 1252 and five
// VES runs in its hourly table.
std::string write_small_recording(const std::string& dir) {
    // 760 zero bytes with the name at the front; the byte 0xFC is read back as ü, as the status
    // line expected below shows.
    std::vector<std::uint8_t> patient(760, 0);
    const std::string name = "M\xFCller";
    std::copy(name.begin(), name.end(), patient.begin());
    // The status line below shows these bytes as 01.02.2024 08:30:00.
    std::vector<std::uint8_t> start = {1, 2, 124, 0, 30, 8}; // 1.2.2024 08:30:00
    // Two 33-byte hourly records.
    std::vector<std::uint8_t> hourly(2 * 33, 0);             // one hour and the total's room
    // Byte 12 of the first record is the counter both the VES run item and the event sum item show
    // as 5.
    hourly[12] = 5;                                          // counter of kind 34
    const std::vector<rec::BlockContent> blocks = {{1, 0, patient},
                                                   {12, 0, hourly},
                                                   {13, 0, start},
                                                   {18, 0, std::vector<std::uint8_t>(3 * 360, 0)}};
    std::vector<std::uint8_t> image;
    // An empty path comes back on failure, so model.load below fails its QVERIFY instead of
    // reading a stale file.
    if (rec::assemble_recording(blocks, {}, image) != rec::RecStatus::Ok) return {};
    const std::string path = dir + "/virovu.mem";
    test::write_file(path, std::string(image.begin(), image.end()));
    return path;
}

void MainWindowTest::loadedRecordingInStatusLineAndMenu() {
    test::FakePlatform platform;
    Fixture f(platform);
    model::RecordingModel model{model::ModelOptions{f.data.path(), [] {}}};
    f.window->attach_model(&model);
    // With no recording loaded the status text is empty.
    f.window->recording_changed();
    QCOMPARE(f.window->status_text(), QString());

    const std::string path = write_small_recording(f.data.path());
    QVERIFY(model.load(path).ok);
    f.window->recording_changed();
    // Name, two spaces, start date and time, two spaces, then the length as hh:mm:ss.
    QCOMPARE(f.window->status_text(),
             QString::fromUtf8("M\u00fcller  01.02.2024 08:30:00  01:00:00"));
    // Passing over menu items (their empty status tips) leaves the line as it is.
    QStatusTipEvent tip{QString()};
    // A status-tip event with an empty tip, as hovering a menu item sends, must not blank the
    // recording summary.
    QApplication::sendEvent(f.window.get(), &tip);
    QCOMPARE(f.window->shown_status(), f.window->status_text());
    QVERIFY(f.window->findChild<QLabel*>("recording_summary")->isVisibleTo(f.window.get()));
    QCOMPARE(f.window->action(cmd::kHrVesRun)->text(), QString("HR, ves RUN\t         5"));
    QCOMPARE(f.window->action(cmd::kHrEventSum)->text(), QString("HR, &event sum\t         5"));
    // The command reaches the attached model, not only the shell state.
    f.trigger(cmd::kHrMax);
    QCOMPARE(model.display_mode(), cmd::kHrMax);
}

// HOME and the XDG and bus directories are always overwritten; QT_QPA_PLATFORM is set only if
// unset, so a chosen platform plugin stays in use.
int main(int argc, char** argv) {
    // Every per-user place of the platform points into a temporary directory.
    static test::TempDir home("virovu-gui-home");
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    ::setenv("HOLTER_BUS_DIR", home.file("bus").c_str(), 1);
    ::unsetenv("HOLTER_DIRECT_IO");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Created after the environment is set, because Qt reads QT_QPA_PLATFORM when the application
    // object is built.
    QApplication app(argc, argv);
    MainWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "main_window_test.moc"
