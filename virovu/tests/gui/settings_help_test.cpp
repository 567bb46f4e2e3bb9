// The settings dialogs and the help window on the offscreen platform: the
// "Data error" answer (field and allowed values) with the focus on the failing field, Default, the
// colour schemes, the keyboard (mnemonics, Escape), and the help window on
// a dialog's page and its search. With HOLTER_GRAB_DIR set, the dialogs and
// the help window are saved there as PNGs.
#include "app/colour_dialog.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/option_dialog.h"
#include "app/parameters_dialog.h"
#include "fake_platform.h"
#include "shell/help_files.h"
#include "shell/menu_table.h"
#include "shell/pending_edits.h"
#include "temp_dir.h"

#include <model/settings_dialogs.h>
#include <platform/beep_sleep.h>
#include <platform/language_files.h>
#include <platform/message_box.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

#include <cstdlib>
#include <filesystem>

using namespace virovu;
namespace fs = std::filesystem;

namespace {

// Saves a PNG of the widget into the directory named by HOLTER_GRAB_DIR, as "<name>.png"; with the
// variable unset nothing is written, so the tests that call this run the same either way.
void grab(QWidget* w, const QString& name) {
    if (const char* dir = std::getenv("HOLTER_GRAB_DIR")) w->grab().save(QString(dir) + "/" + name + ".png");
}

// Finds a dialog's control by its object name "control<id>", e.g. id 603 looks for "control603";
// the result is null when no child of type T has that name.
template <typename T>
T* control(QWidget* dialog, int id) {
    return dialog->findChild<T*>(QStringLiteral("control%1").arg(id));
}

// setText alone does not emit textEdited, so the signal is emitted by hand; handlers connected to
// textEdited then react as if the user had typed the text.
void type_into(QWidget* dialog, int id, const QString& text) {
    QLineEdit* edit = control<QLineEdit>(dialog, id);
    QVERIFY(edit);
    edit->setText(text);
    emit edit->textEdited(text);
}

// The underlined letter of a text ("S&VE" -> 'v'), lower case; 0 for none.
QChar mnemonic(const QString& text) {
    // The bound i + 1 < size means a trailing '&' is never read as a mnemonic; "A&&B" skips the
    // pair and returns a null QChar.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return text[i + 1].toLower();
        ++i; // "&&" is a plain '&'
    }
    return {};
}

// The texts of `widget`'s labels and buttons that share an underlined letter.
QStringList shared_letters(const QWidget* widget) {
    // Groups every label and button text under its lower-case underlined letter; texts without one
    // are left out.
    QMap<QChar, QStringList> by_letter;
    for (const QLabel* l : widget->findChildren<QLabel*>())
        if (QChar c = mnemonic(l->text()); !c.isNull()) by_letter[c] << l->text();
    for (const QAbstractButton* b : widget->findChildren<QAbstractButton*>())
        if (QChar c = mnemonic(b->text()); !c.isNull()) by_letter[c] << b->text();
    QStringList shared;
    // Any letter holding two or more texts is reported as one entry, e.g. "&Save / &Stop".
    for (const QStringList& texts : by_letter)
        if (texts.size() > 1) shared << texts.join(" / ");
    return shared;
}

} // namespace

class SettingsHelpTest : public QObject {
    Q_OBJECT
  private slots:
    // The beep handler is replaced by a no-op for the whole run, so data errors and other beeps
    // make no sound.
    void initTestCase() { plat::set_beep_handler([] {}); }

    // Each row gives a field id, a text just outside the field's range (or not a number at all, as
    // "x"), and the exact message the dialog must show.
    void parameters_data_error_keeps_the_dialog_open_on_the_field_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("answer");
        QTest::newRow("J point") << 601 << "39" << "Data error: J point (ms) must be between 40 and 80.";
        QTest::newRow("tachycardia")
            << 602 << "181" << "Data error: Tachycardia limit (beat/min) must be between 130 and 180.";
        QTest::newRow("pause") << 603 << "1599" << "Data error: Pause limit (ms) must be between 1600 and 6000.";
        QTest::newRow("SVE") << 620 << "x" << "Data error: SVE limit (%) must be between 10 and 80.";
        QTest::newRow("ST elevation")
            << 604 << "0.45" << "Data error: ST elevation limit (mV) must be between 0.00 mV and 0.40 mV.";
        QTest::newRow("ST depression")
            << 605 << "-0.5" << "Data error: ST depression limit (mV) must be between 0.00 mV and -0.40 mV.";
    }
    // ScriptedMessageBoxes records each box shown instead of blocking. A rejected OK must show one
    // box with caption "Attention!", leave the dialog visible with result 0, and move the focus to
    // the failing field.
    void parameters_data_error_keeps_the_dialog_open_on_the_field() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, answer);
        plat::ScriptedMessageBoxes boxes;
        ParametersDialog dialog(cfg::Settings{}, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        type_into(&dialog, field, text);
        control<QAbstractButton>(&dialog, 1)->click();
        QCOMPARE(boxes.shown().size(), 1u);
        QCOMPARE(QString::fromStdString(boxes.shown()[0].text), answer);
        QCOMPARE(boxes.shown()[0].caption, std::string("Attention!"));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(&dialog, field));
    }

    // The pause of 1600 ms is stored in 5 ms units: 1600 / 5 = 320. Scroll bar 716 at 5 shows "No
    // limit" and is stored as kNoStripLimit; scroll bar 706 at 2 shows "20" and is stored as 20.
    void parameters_store_the_pause_in_5ms_units_and_no_limit() {
        ParametersDialog dialog(cfg::Settings{}, {});
        dialog.show();
        type_into(&dialog, 603, "1600");
        control<QScrollBar>(&dialog, 716)->setValue(5); // PAUSE strips
        control<QScrollBar>(&dialog, 706)->setValue(2); // VISO strips
        QCOMPARE(control<QLabel>(&dialog, 616)->text(), QString("No limit"));
        QCOMPARE(control<QLabel>(&dialog, 606)->text(), QString("20"));
        grab(&dialog, "parameters");
        control<QAbstractButton>(&dialog, 1)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.settings().pause_limit_5ms, 320);
        QCOMPARE(dialog.settings().strip_limits.pause, cfg::kNoStripLimit);
        QCOMPARE(dialog.settings().strip_limits.ventricular_isolated, 20);
    }

    // Default (button 81) then OK must give the starting settings with only the default parameter
    // values written over them; the default ST depression of -16 in 160ths of a mV is -0.10 mV.
    void parameters_default_then_ok() {
        cfg::Settings s;
        s.j_point_fixed = false;
        s.tachycardia_bpm = 170;
        s.strip_limits.pause = 10;
        ParametersDialog dialog(s, {});
        dialog.show();
        control<QAbstractButton>(&dialog, 81)->click();
        control<QAbstractButton>(&dialog, 1)->click();
        cfg::Settings expected = s;
        model::store_parameters(model::default_parameter_values(), expected);
        QVERIFY(dialog.settings() == expected);
        QVERIFY(expected.j_point_fixed);
        QCOMPARE(expected.st_depression_limit_160th_mv, -16);
    }

    // Field 603 and scroll bar 703 follow each other both ways: typing 3000 moves the bar; a page
    // step of 200 gives 3200 in the field; 3333 snaps down to the 100 ms step 3300; the Up key in
    // the field adds one step, 3300 + 100 = 3400.
    void scroll_bar_and_field_move_together() {
        ParametersDialog dialog(cfg::Settings{}, {});
        dialog.show();
        auto* pause = control<QScrollBar>(&dialog, 703);
        type_into(&dialog, 603, "3000");
        QCOMPARE(pause->value(), 3000);
        pause->triggerAction(QAbstractSlider::SliderPageStepAdd); // two steps of 100 ms
        QCOMPARE(control<QLineEdit>(&dialog, 603)->text(), QString("3200"));
        pause->setValue(3333); // a dragged thumb lands on a step
        QCOMPARE(pause->value(), 3300);
        QCOMPARE(control<QLineEdit>(&dialog, 603)->text(), QString("3300"));
        control<QLineEdit>(&dialog, 603)->setFocus();
        QTest::keyClick(control<QLineEdit>(&dialog, 603), Qt::Key_Up);
        QCOMPARE(pause->value(), 3400);
    }

    // Alt+P must put the focus on the pause field 603, and Escape must close the dialog as
    // Rejected.
    void keyboard_mnemonics_and_escape() {
        ParametersDialog dialog(cfg::Settings{}, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_P, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(&dialog, 603));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Alt and a letter reaches one control only, in every language; in the
    // menu bar too, except English Patient and Print, whose letters are the
    // system's own.
    void every_language_gives_each_control_a_letter_of_its_own() {
        // Language files come from the program directory. The English guard's destructor selects
        // language 2 again even when a QVERIFY returns early from the loop, so later tests still
        // see the English texts.
        plat::qt::use_language_files(HOLTER_PROGRAM_DIR);
        struct English { // also after a failed check
            ~English() { plat::qt::select_language(2); }
        } english;
        // Codes 1 to 13 are checked; code 6 is skipped.
        for (int code = 1; code <= 13; ++code) {
            if (code == 6) continue; // reserved: the English texts
            QVERIFY(plat::qt::select_language(code));
            const QString where = QStringLiteral("language %1: ").arg(code);
            ParametersDialog parameters(cfg::Settings{}, {HOLTER_PROGRAM_DIR, code});
            OptionDialog option(cfg::Settings{}, {HOLTER_PROGRAM_DIR, code});
            ColourDialog colour(cfg::Settings{}, 0);
            HelpWindow help(QString{});
            for (const QWidget* w : {static_cast<QWidget*>(&parameters), static_cast<QWidget*>(&option),
                                     static_cast<QWidget*>(&colour), static_cast<QWidget*>(&help)})
                QVERIFY2(shared_letters(w).isEmpty(),
                         qPrintable(where + shared_letters(w).join(", ")));
            // Menu texts with no underlined letter all fall under the null QChar key, so only one
            // such entry passes the size check; the one group allowed two texts is exactly
            // "&Patient" and "&Print".
            QMap<QChar, QStringList> bar;
            for (const MenuEntry& e : main_menu_table(code))
                bar[mnemonic(QString::fromStdString(e.text))] << QString::fromStdString(e.text);
            for (const QStringList& texts : bar)
                if (texts != QStringList{"&Patient", "&Print"})
                    QVERIFY2(texts.size() == 1, qPrintable(where + texts.join(" / ")));
        }
    }

    // Alt+A must focus field 4603; PageUp there moves it two steps of 10 ms, and Return on the
    // field accepts the dialog with that value.
    void keyboard_enter_is_ok() {
        OptionDialog dialog(cfg::Settings{}, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier); // "&Average ECG:"
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(&dialog, 4603));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp); // two steps of 10 ms
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.settings().average_play_delay, 320);
    }

    // A stored delay of 50 must still be shown as "50" although it lies below the scroll bar. 2001
    // fails the check with one box and the focus back on 4603; Default then OK gives 300 for both
    // delays.
    void option_checks_and_default() {
        plat::ScriptedMessageBoxes boxes;
        cfg::Settings s;
        s.ectopic_play_delay = 50; // below the scroll bar, still a valid value
        OptionDialog dialog(s, {});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(control<QLineEdit>(&dialog, 4601)->text(), QString("50"));
        type_into(&dialog, 4603, "2001");
        control<QAbstractButton>(&dialog, 1)->click();
        QCOMPARE(boxes.shown().size(), 1u);
        QCOMPARE(QApplication::focusWidget(), control<QWidget>(&dialog, 4603));
        grab(&dialog, "option");
        control<QAbstractButton>(&dialog, 81)->click();
        control<QAbstractButton>(&dialog, 1)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.settings().ectopic_play_delay, 300);
        QCOMPARE(dialog.settings().average_play_delay, 300);
    }

    // The dialog opened with item 3 must have button 21 checked. Default2 (82) loads scheme 2's
    // colours; Background (18) shows its red as 255 in field 13; typing 200 into field 14 changes
    // the green and turns the scheme to Custom. Default1 (81) then Custom (85) must bring that
    // edit back, so the custom colours outlive a switch to a built-in scheme.
    void colour_schemes_and_edits() {
        cfg::Settings s;
        s.colour_scheme = 1;
        ColourDialog dialog(s, 3);
        dialog.show();
        QVERIFY(control<QAbstractButton>(&dialog, 21)->isChecked()); // item 3 remembered
        control<QAbstractButton>(&dialog, 82)->click();             // Default2
        QVERIFY(dialog.settings().colours == model::scheme_colours(2));
        QCOMPARE(dialog.settings().colour_scheme, 2);
        control<QAbstractButton>(&dialog, 18)->click(); // Background
        QCOMPARE(control<QLineEdit>(&dialog, 13)->text(), QString("255"));
        type_into(&dialog, 14, "200"); // green of the background
        QCOMPARE(dialog.settings().colours[cfg::ColourKey::Background], (cfg::Rgb{255, 200, 255}));
        QCOMPARE(dialog.settings().colour_scheme, model::kCustomScheme);
        control<QAbstractButton>(&dialog, 81)->click(); // Default1, then Custom brings the edit back
        control<QAbstractButton>(&dialog, 85)->click();
        QCOMPARE(dialog.settings().colours[cfg::ColourKey::Background], (cfg::Rgb{255, 200, 255}));
        grab(&dialog, "colours");
        control<QAbstractButton>(&dialog, 1)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selected_item(), 0);
    }

    // Code 6 must open the English help file, the same as code 2.
    void help_opens_the_dialog_page_and_finds_words_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("file");
        QTest::newRow("English") << 2 << "vuvi_eng.html";
        QTest::newRow("German") << 3 << "vuvi_ger.html";
        QTest::newRow("reserved code: English") << 6 << "vuvi_eng.html";
    }
    // The window must open on the language's file at anchor "context27" and scroll down to it.
    // find selects the matched text and returns false for a word that is absent; show_page with an
    // empty anchor returns to the top of the file.
    void help_opens_the_dialog_page_and_finds_words() {
        QFETCH(int, language);
        QFETCH(QString, file);
        HelpWindow* w = open_help_window(nullptr, HOLTER_PROGRAM_DIR, language,
                                         QString::fromStdString(help_context_anchor(27)));
        QVERIFY(w);
        QTextBrowser* b = w->browser();
        QCOMPARE(b->source().fileName(), file);
        QCOMPARE(b->source().fragment(), QString("context27"));
        QVERIFY(b->verticalScrollBar()->value() > 0); // scrolled down to the page
        QVERIFY(w->find("Default"));
        QCOMPARE(b->textCursor().selectedText(), QString("Default"));
        QVERIFY(!w->find("xyzzy"));
        w->show_page({});
        QVERIFY(w->find("Virovu"));
        if (language == 2) grab(w, "help");
        w->close();
    }

    // The Help button added by add_help_button opens a HelpWindow as a child of its dialog at
    // context 28; the parameters dialog's button 9, built for language 3, opens the German file at
    // context 27.
    void help_buttons_open_their_dialog_page() {
        QDialog dialog;
        auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
        add_help_button(box, &dialog, HOLTER_PROGRAM_DIR, 2, help_context::kDatabaseDialogs);
        box->button(QDialogButtonBox::Help)->click();
        auto* help = dialog.findChild<HelpWindow*>();
        QVERIFY(help);
        QCOMPARE(help->browser()->source().fragment(), QString("context28"));
        ParametersDialog parameters(cfg::Settings{}, {HOLTER_PROGRAM_DIR, 3});
        control<QAbstractButton>(&parameters, 9)->click();
        help = parameters.findChild<HelpWindow*>();
        QVERIFY(help);
        QCOMPARE(help->browser()->source().fileName(), QString("vuvi_ger.html"));
        QCOMPARE(help->browser()->source().fragment(), QString("context27"));
    }

    // With no help files in the directory, open_help_window returns null and shows one box naming
    // the English file it looked for.
    void help_without_files_says_so() {
        plat::ScriptedMessageBoxes boxes;
        test::TempDir empty("virovu-help");
        QVERIFY(!open_help_window(nullptr, empty.with_slash(), 2, {}));
        QCOMPARE(boxes.shown().size(), 1u);
        QCOMPARE(boxes.shown()[0].text, std::string("File not found \"vuvi_eng.html\" !"));
    }

    // Alt and the underlined letter opens each menu of the menu bar (the Help
    // menu in the right corner too), each by a letter of its own.
    void menus_open_from_the_keyboard_data() {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<QString>("menu");
        QTest::newRow("STtrend") << QList<Qt::Key>{Qt::Key_S} << "&STtrend";
        QTest::newRow("Misc") << QList<Qt::Key>{Qt::Key_M} << "&Misc";
        QTest::newRow("D&Base") << QList<Qt::Key>{Qt::Key_B} << "D&Base";
        QTest::newRow("Setup") << QList<Qt::Key>{Qt::Key_U} << "Set&up";
        QTest::newRow("HRtrend") << QList<Qt::Key>{Qt::Key_R} << "H&Rtrend";
        QTest::newRow("ECGsignal") << QList<Qt::Key>{Qt::Key_E} << "&ECGsignal";
        QTest::newRow("Help") << QList<Qt::Key>{Qt::Key_H} << "&Help";
    }
    // The window is built on a fake platform with stub hooks and edits held in memory, with
    // English texts.
    void menus_open_from_the_keyboard() {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(QString, menu);
        test::FakePlatform platform;
        test::TempDir prog("virovu-keys");
        test::ShellHooksStub hooks;
        MemoryPendingEdits edits;
        ShellContext ctx;
        ctx.program_dir = prog.with_slash();
        ctx.settings.language = 2;
        Shell shell(ShellPorts{platform, hooks, edits}, ctx);
        MainWindow window(shell, 2);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QStringList opened;
        // Alt and each key go to the focused widget, or to the window when nothing has focus.
        // processEvents lets the menu pop up before activePopupWidget is read; both lists are
        // sorted, so the order of the keys does not matter.
        for (Qt::Key k : keys) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, k,
                            Qt::AltModifier);
            QApplication::processEvents();
            QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(open);
            opened << open->title();
        }
        QStringList expected = menu.split(',');
        opened.sort();
        expected.sort();
        QCOMPARE(opened, expected);
    }
};

// QTEST_MAIN creates the application and runs every private slot, each _data slot before its test.
QTEST_MAIN(SettingsHelpTest)
#include "settings_help_test.moc"
