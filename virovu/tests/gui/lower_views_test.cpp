// The lower views on the offscreen platform, checked as a user sees them:
// a relabelled beat in the ectopic view, the hourly table's rows and total,
// the comment editor's text through the data file, and a page that does
// not decode.
#include "app/delete_groups_dialog.h"
#include "app/ectopic_view.h"
#include "app/lower_views.h"
#include "app/main_window.h"
#include "app/play_button.h"
#include "app/review_panels.h"
#include "app/window_hooks.h"
#include "fake_platform.h"
#include "shell/command_ids.h"

#include "../../model/tests/recording_builder.h"

#include <model/hourly_table.h>
#include <model/model_pending_edits.h>

#include <common/channel_encoder.h>
#include <common/code_table_builder.h>
#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <platform/language_files.h>
#include <platform/message_box.h>

#include <QDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>


using namespace virovu;
namespace mt = virovu::model::test;

namespace {

const QColor kVes(255, 0, 0);

cfg::ColourTable test_colours() {
    cfg::ColourTable c = cfg::default_colour_table();
    c[cfg::ColourKey::Background] = {0, 0, 0};
    c[cfg::ColourKey::NotHr] = {255, 0, 0};
    c[cfg::ColourKey::EctopicEcgCh1] = {0, 255, 0};
    c[cfg::ColourKey::EctopicEcgCh2] = {0, 255, 0};
    return c;
}

// A code for every difference.
rec::CodeTable every_difference_table() {
    rec::SymbolHistogram counts{};
    counts.fill(1);
    return rec::build_code_table(counts);
}

// One beat a second from step 25 on, all normal: position in 1/200 s.
constexpr int kSegments = 30; // 5 minutes
std::vector<std::uint32_t> beat_steps() {
    std::vector<std::uint32_t> steps;
    for (std::uint32_t s = 25; s < kSegments * 500u; s += 50)
        steps.push_back(s);
    return steps;
}

std::vector<std::uint8_t> hourly_record(int end_hour, int end_minute, int beats, int ves, int sves) {
    std::vector<std::uint8_t> r(33, 0);
    r[1] = std::uint8_t(end_hour), r[2] = std::uint8_t(end_minute);
    r[3] = std::uint8_t(beats & 0xFF), r[4] = std::uint8_t(beats >> 8);
    r[5] = 60, r[6] = 70, r[7] = 90;
    r[8] = std::uint8_t(ves);   // kind 32
    r[20] = std::uint8_t(sves); // kind 48
    return r;
}

std::string write_recording(const std::string& dir, const rec::CodeTable& table) {
    // The ECG: a flat line with a spike at every beat.
    std::vector<std::uint8_t> ecg(kSegments * 500, 128);
    for (std::uint32_t s : beat_steps())
        ecg[s] = 200;
    const rec::ChannelEncoder encoder(table);
    std::vector<std::vector<std::uint8_t>> records;
    for (int k = 0; k < kSegments; ++k) {
        std::vector<std::uint8_t> rec;
        const std::span<const std::uint8_t> part(ecg.data() + k * 500, 500);
        if (encoder.encode_segment(part, part, rec) != rec::EncodeStatus::Ok) throw std::runtime_error("encode");
        records.push_back(std::move(rec));
    }
    std::vector<std::uint32_t> words;
    for (std::uint32_t s : beat_steps())
        words.push_back(rec::BeatWord::make(s * 4, 0).word);
    std::vector<std::uint8_t> hourly = hourly_record(9, 0, 1800, 3, 2);
    const auto second = hourly_record(10, 0, 3700, 4, 1);
    hourly.insert(hourly.end(), second.begin(), second.end());
    return mt::RecordingBuilder()
        .set(2, std::vector<std::uint8_t>(kSegments, 70), 10)
        .set(12, hourly)
        .set(8, std::vector<std::uint8_t>(5 * 123, 127), 60) // five 1-minute templates
        .set(21, mt::beat_words(words))
        .segments(std::move(records))
        .write(dir);
}

QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

// Pixels of `colour` in a box of the view's picture.
int pixels_of(const QImage& image, const QRect& box, const QColor& colour) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (x >= 0 && y >= 0 && x < image.width() && y < image.height() && at(image, x, y) == colour) ++n;
    return n;
}

struct Window {
    mt::TempDir prog, data;
    test::FakePlatform platform;
    WindowHooks hooks;
    model::RecordingModel model{model::ModelOptions{data.path(), [] {}}};
    model::ModelPendingEdits edits{model};
    ShellContext ctx;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<MainWindow> window;
    rec::CodeTable table = every_difference_table();
    std::string path;

    explicit Window(const rec::CodeTable* decode_with = nullptr) {
        ctx.program_dir = prog.path() + "/";
        ctx.dirs = DataDirectories{data.path(), data.path()};
        ctx.settings.language = 2;
        ctx.settings.colours = test_colours();
        shell = std::make_unique<Shell>(ShellPorts{platform, hooks, edits}, ctx);
        window = std::make_unique<MainWindow>(*shell, 2);
        hooks.attach(window.get());
        window->attach_model(&model);
        window->set_code_table(decode_with ? decode_with : &table);
        window->resize(1600, 1000);
        window->show();
        path = write_recording(data.path(), table);
        QVERIFY(model.load(path).ok);
        shell->recording_state_changed(true);
        window->recording_changed();
        QApplication::processEvents();
    }
    LowerViews& lower() { return window->panels().lower(); }
    EctopicView& ectopic() { return *lower().ectopic(); }
};

QImage picture(QWidget& w) {
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

} // namespace

class LowerViewsTest : public QObject {
    Q_OBJECT
  private slots:
    void relabelledBeatChangesColourAndClass();
    void movesAndKeysOfTheEctopicView();
    void tableRowsAndTotalAsPainted();
    void commentRoundTripsThroughTheFile();
    void commentRefusesASeventhLine();
    void pageThatFailsToDecodeShowsTheMessageOnly();
    void deleteGroupsDialogStartsOnTheRememberedChoice();
    void averageViewHoldsBlockEightAndPlaysTemplateByTemplate();
    void languageSwitchesKeepTheEcgAndTheHelpMenu();
};

void LowerViewsTest::relabelledBeatChangesColourAndClass() {
    Window w;
    w.window->post_command(cmd::kEctopicEcg);
    EctopicView& v = w.ectopic();
    QVERIFY(v.is_open() && v.decoded());
    v.command(ectopic_cmd::kGrid); // a plain background for counting pixels
    const int selected = v.selected();
    QVERIFY(selected >= 0);
    const std::uint32_t step = v.page().beats[std::size_t(selected)];
    const QRect letter(v.x_of_step(step) - 10, v.strip_rect().top() + 2, 21, 24);
    QCOMPARE(pixels_of(picture(v), letter, kVes), 0);
    QCOMPARE(v.page().class_at(step), std::uint8_t(0));

    QTest::keyClick(&v, Qt::Key_V);
    // On screen: the beat's mark and letter in the VES colour.
    QVERIFY(pixels_of(picture(v), letter, kVes) > 10);
    QCOMPARE(v.page().class_at(step), std::uint8_t(2));
    // In the model: that beat's class, the counters, the modified flag.
    const std::uint32_t position = (v.page().start + step) * 4;
    bool found = false;
    for (std::uint32_t word : w.model.data().beats.words())
        if (rec::BeatWord{word}.position_200hz() == position) {
            QCOMPARE(int(rec::BeatWord{word}.class_code()), 2);
            found = true;
        }
    QVERIFY(found);
    QCOMPARE(w.model.data().beats.counters().ventricular, 1u);
    QVERIFY(w.model.modified());
    QVERIFY(w.edits.has_pending_edits());

    // Back to normal with the button; then the next gated command hands the
    // edits to the engine first: the beat table and the change counter (two
    // changes) go into the file, dore.mem names the edit kind.
    v.command(ectopic_cmd::kNormal);
    QCOMPARE(pixels_of(picture(v), letter, kVes), 0);
    QCOMPARE(w.model.data().beats.counters().ventricular, 0u);
    w.window->post_command(cmd::kEcgFull);
    QVERIFY(!w.edits.has_pending_edits());
    QVERIFY(QFile::exists(QString::fromStdString(w.prog.file("dore.mem"))));
    rec::RecordingFile file;
    QCOMPARE(file.open(w.path, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::uint32_t changes = 0;
    QCOMPARE(file.read_change_counter(changes), rec::RecStatus::Ok);
    QCOMPARE(rec::change_count(changes), 2u);
    QVERIFY(rec::hand_edited(changes)); // a new analysis asks before it discards them
}

void LowerViewsTest::movesAndKeysOfTheEctopicView() {
    Window w;
    w.window->post_command(cmd::kEctopicEcg);
    EctopicView& v = w.ectopic();
    const std::uint32_t p0 = v.position();
    v.command(ectopic_cmd::kForward);
    QCOMPARE(v.position(), p0 + 100);
    // The HR cursor follows to the new time.
    QCOMPARE(w.window->panels().axis().cursor_point(), int((p0 + 100) / 500));
    v.command(ectopic_cmd::kBack);
    QCOMPARE(v.position(), p0);
    // Beats one a second: Right selects the next, and stops at the last.
    const int s = v.selected();
    QTest::keyClick(&v, Qt::Key_Right);
    QCOMPARE(v.selected(), s + 1);
    for (int k = 0; k < 20; ++k)
        QTest::keyClick(&v, Qt::Key_Right);
    QCOMPARE(v.selected(), int(v.page().beats.size()) - 1);
    // A click near a beat selects it.
    const QPoint at_beat(v.x_of_step(v.page().beats[2]) + 3, v.strip_rect().center().y());
    QTest::mouseClick(&v, Qt::LeftButton, {}, at_beat);
    QCOMPARE(v.selected(), 2);
    // The play timer steps the page through the main window's 1501.
    w.window->post_command(cmd::kZoomIn);
    QCOMPARE(v.position(), p0 + 100);
    // Leaving the view closes the window.
    w.window->post_command(cmd::kTable);
    QVERIFY(!v.is_open());
}

void LowerViewsTest::tableRowsAndTotalAsPainted() {
    Window w;
    w.window->post_command(cmd::kTable);
    LowerViews& lower = w.lower();
    picture(lower);
    const auto& rows = lower.painted_table();
    // Headings, the two hours, the total.
    QCOMPARE(int(rows.size()), 4);
    QCOMPARE(rows[1].first, 1);
    QCOMPARE(QString::fromStdString(rows[1].second[0]), QString("08:30-09:00"));
    QCOMPARE(QString::fromStdString(rows[2].second[0]), QString("09:00-10:00"));
    // The total row below every hour row the layout holds, the totals line
    // under it, both inside the view; text of at least 12 pixels.
    const model::TableLayout layout = lower.table_layout();
    QCOMPARE(rows[3].first, layout.total_line());
    QVERIFY(layout.text_px >= model::kMinTableTextPx);
    QVERIFY((layout.totals_line() + 1) * layout.row_height <= lower.height());
    const std::vector<std::string> total = rows[3].second;
    QCOMPARE(QString::fromStdString(total[0]), QString("Summary"));
    QCOMPARE(QString::fromStdString(total[1]), QString("5500")); // beats
    QCOMPARE(QString::fromStdString(total[5]), QString("7"));    // VES: 3 + 4
    QCOMPARE(QString::fromStdString(total[11]), QString("3"));   // SVES: 2 + 1
    QCOMPARE(w.model.data().hourly_beat_total, 5500u);
    // The cursor's hour is marked: the trend is 5 minutes long.
    QCOMPARE(lower.marked_row(), 0);
    // On the window a 1366 x 768 screen leaves: the same, the text no smaller.
    w.window->resize(1366, 740);
    QApplication::processEvents();
    picture(lower);
    const model::TableLayout small = lower.table_layout();
    QVERIFY(small.text_px >= model::kMinTableTextPx);
    QVERIFY((small.totals_line() + 1) * small.row_height <= lower.height());
    QCOMPARE(lower.painted_table().back().first, small.total_line());
}

void LowerViewsTest::commentRoundTripsThroughTheFile() {
    Window w;
    w.window->post_command(cmd::kCommentEdit);
    QPlainTextEdit* editor = w.lower().comment_editor();
    QVERIFY(editor);
    editor->setPlainText("Palpitations at 08:32\nafter stairs");
    QVERIFY(w.model.modified());
    w.window->post_command(cmd::kTable); // leaving stores and writes back
    QVERIFY(!w.lower().comment_editor());
    QCOMPARE(QString::fromStdString(w.model.comment_text()), QString("Palpitations at 08:32\r\nafter stairs"));
    // The data file holds the whole buffer; a fresh load reads it byte for byte.
    model::RecordingModel again{model::ModelOptions{w.data.path(), [] {}}};
    QVERIFY(again.load(w.path).ok);
    QVERIFY(std::equal(again.comment().begin(), again.comment().end(), w.model.comment().begin(),
                       w.model.comment().end()));
    w.window->post_command(cmd::kCommentEdit);
    QCOMPARE(w.lower().comment_editor()->toPlainText(), QString("Palpitations at 08:32\nafter stairs"));
}

void LowerViewsTest::commentRefusesASeventhLine() {
    Window w;
    w.window->post_command(cmd::kCommentEdit);
    QPlainTextEdit* editor = w.lower().comment_editor();
    editor->setPlainText("1\n2\n3\n4\n5\n6");
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(editor->toPlainText(), QString("1\n2\n3\n4\n5\n6"));
    // A paste that makes a seventh line is undone.
    editor->insertPlainText("\n7");
    QCOMPARE(editor->toPlainText(), QString("1\n2\n3\n4\n5\n6"));
}

void LowerViewsTest::pageThatFailsToDecodeShowsTheMessageOnly() {
    const rec::CodeTable no_codes{}; // no entry matches: every channel fails
    plat::ScriptedMessageBoxes boxes;
    Window w(&no_codes);
    w.window->post_command(cmd::kEctopicEcg);
    EctopicView& v = w.ectopic();
    QVERIFY(!v.decoded());
    QCOMPARE(int(boxes.shown().size()), 1);
    QCOMPARE(QString::fromStdString(boxes.shown()[0].text), QString("Unpack error."));
    QCOMPARE(QString::fromStdString(boxes.shown()[0].caption), QString("Attention!"));
    // Nothing but the background in the strip.
    const QImage image = picture(v);
    const QRect r = v.strip_rect();
    QCOMPARE(pixels_of(image, r, QColor(0, 0, 0)), r.width() * r.height());
}

// Dialog 135: twelve choices, the remembered one checked; OK returns the
// chosen one, Cancel nothing.
void LowerViewsTest::deleteGroupsDialogStartsOnTheRememberedChoice() {
    for (bool ok : {true, false}) {
        QString checked;
        int buttons = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            const auto radios = dialog->findChildren<QRadioButton*>();
            buttons = int(radios.size());
            for (QRadioButton* r : radios)
                if (r->isChecked()) checked = r->text();
            radios[10]->click(); // "all PAUSE"
            ok ? dialog->accept() : dialog->reject();
        });
        const auto choice = run_delete_groups_dialog(nullptr, 3);
        QCOMPARE(buttons, 12);
        QCOMPARE(checked, QString("all VRUN"));
        if (ok)
            QCOMPARE(choice, std::optional<std::size_t>(10));
        else
            QVERIFY(!choice);
    }
}

void LowerViewsTest::averageViewHoldsBlockEightAndPlaysTemplateByTemplate() {
    Window w;
    QVERIFY(w.model.block(8).empty()); // not loaded before its view
    w.window->post_command(cmd::kAverageEcg);
    QCOMPARE(w.model.block(8).size(), 5u * 123u);
    QVERIFY(w.lower().average_play()->isVisible());
    w.window->panels().set_cursor_column(w.window->panels().axis().first_column());
    const int point = w.window->panels().axis().cursor_point();
    w.window->post_command(cmd::kZoomIn); // the play timer's tick
    QCOMPARE(w.window->panels().axis().cursor_point(), point + 6); // one minute of 10-s points
    // The timer sends that step at the play speed while the button is down.
    PlayButton* play = w.lower().average_play();
    play->set_interval_ms(1);
    play->click();
    QVERIFY(play->playing());
    QTRY_VERIFY(w.window->panels().axis().cursor_point() >= point + 12);
    play->click();
    QVERIFY(!play->playing());
    w.window->post_command(cmd::kRrHrVariability);
    QVERIFY(w.model.block(8).empty());
}

// German, Russian, English one after the other with the built language
// files: the ectopic view still draws its ECG, the corner bar with Help (and
// its Language submenu) stays shown at the bar's right edge, the bar keeps
// its menus.
void LowerViewsTest::languageSwitchesKeepTheEcgAndTheHelpMenu() {
    Window w;
    for (const auto& e : std::filesystem::directory_iterator(HOLTER_PROGRAM_DIR))
        if (e.path().extension() == ".qm") std::filesystem::copy_file(e.path(), w.prog.file(e.path().filename().string()));
    plat::qt::use_language_files(w.prog.path() + "/");
    plat::ScriptedMessageBoxes boxes;
    w.window->post_command(cmd::kEctopicEcg);
    EctopicView& v = w.ectopic();
    const QColor trace(0, 255, 0);
    const int drawn = pixels_of(picture(v), v.strip_rect(), trace);
    QVERIFY(v.decoded() && drawn > 100);
    const int bar_items = int(w.window->menuBar()->actions().size());
    const int right_edge = w.window->menu().corner_bar()->geometry().right();
    const int english_width = w.window->menu().corner_bar()->width();
    for (int code : {3, 11, 2}) {
        w.window->switch_language(code);
        QApplication::processEvents();
        const QString at = QString("code %1").arg(code);
        QVERIFY2(v.isVisible() && v.decoded(), qPrintable(at));
        QVERIFY2(pixels_of(picture(v), v.strip_rect(), trace) == drawn, qPrintable(at));
        QMenuBar* corner = w.window->menu().corner_bar();
        QVERIFY2(corner && corner->isVisible(), qPrintable(at));
        QCOMPARE(w.window->menuBar()->cornerWidget(Qt::TopRightCorner), corner);
        QVERIFY2(corner->width() >= corner->sizeHint().width(), qPrintable(at));
        // At the right edge of the bar, as wide as its titles need.
        QCOMPARE(corner->geometry().right(), right_edge);
        if (code == 2) QCOMPARE(corner->width(), english_width);
        QCOMPARE(int(w.window->menuBar()->actions().size()), bar_items);
        QAction* language_item = w.window->action(230);
        QVERIFY2(language_item && !language_item->associatedObjects().isEmpty(), qPrintable(at));
    }
    QCOMPARE(w.window->menu().corner_bar()->actions()[0]->text(), QString("&Help"));
    QCOMPARE(boxes.shown().size(), std::size_t{0});
    plat::qt::select_language(2);
}

QTEST_MAIN(LowerViewsTest)
#include "lower_views_test.moc"
