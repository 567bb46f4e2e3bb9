// The review panels on the offscreen platform, checked as a user sees them:
// the curve's pixels, the ticks, the cursor and the gaps in the painted
// window, and the cursor moved by the window's commands.
#include "app/main_window.h"
#include "app/review_panels.h"
#include "app/window_hooks.h"
#include "fake_platform.h"
#include "shell/command_ids.h"

#include "../../model/tests/recording_builder.h"

#include <common/handoff_files.h>
#include <model/model_pending_edits.h>
#include <model/settings_dialogs.h>
#include <model/trend_drawing.h>

#include <common/color_ini.h>

#include <QApplication>
#include <QCheckBox>
#include <QtTest>

using namespace virovu;
namespace mt = virovu::model::test;

namespace {

const QColor kBackground(0, 0, 0);
const QColor kCurve(0, 255, 0);
const QColor kTick(255, 0, 0);
const QColor kCursor(0, 0, 255);

cfg::ColourTable test_colours() {
    cfg::ColourTable c = cfg::default_colour_table();
    c[cfg::ColourKey::Background] = {0, 0, 0};
    c[cfg::ColourKey::HrColor] = {0, 255, 0};
    c[cfg::ColourKey::NotHr] = {255, 0, 0};
    c[cfg::ColourKey::Bar] = {0, 0, 255};
    c[cfg::ColourKey::StLeft] = {255, 0, 255};
    c[cfg::ColourKey::StRight] = {255, 255, 0};
    return c;
}

// A trend of `points` points of 10 s at 100/min with a gap of zeros at
// points 60 .. 70 (when it is that long), and a VES at point 20 (200 s).
std::string write_recording(const std::string& dir, int points) {
    std::vector<std::uint8_t> trend(static_cast<std::size_t>(points), 100);
    for (int i = 60; i <= 70 && i < points; ++i)
        trend[static_cast<std::size_t>(i)] = 0;
    std::vector<std::uint8_t> level(static_cast<std::size_t>(points), 16);
    return mt::RecordingBuilder()
        .set(2, trend, 10)
        .set(3, level, 10)
        .set(5, level, 10)
        .set(19, mt::event_list({mt::event(32, 2000, 2010), mt::event(48, 4000, 4010)}))
        .write(dir);
}

QColor at(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

struct Panels {
    mt::TempDir dir;
    cfg::ColourTable colours = test_colours();
    model::RecordingModel model{model::ModelOptions{dir.path(), [] {}}};
    ReviewPanels panels;

    explicit Panels(int points) {
        if (points > 0) model.load(write_recording(dir.path(), points));
        panels.resize(1600, 950);
        panels.show();
        panels.attach(&model, &colours, 2);
    }
};

} // namespace

class ReviewPanelsTest : public QObject {
    Q_OBJECT
  private slots:
    void curveTicksCursorAndGap();
    void cursorMoveRepaintsTheCursorColumns();
    void zoomToggleKeepsTheFirstAndLastPoint();
    void placeholderWithoutARecording();
    void windowCommandsMoveTheCursor();
    void axisLabelsShowInEveryScheme();
};

void ReviewPanelsTest::curveTicksCursorAndGap() {
    Panels f(100);
    QVERIFY(f.model.loaded());
    f.model.select_display_mode(101);
    f.panels.redraw();
    const QImage image = f.panels.render_image();
    const model::PanelRect& hr = f.panels.review_layout().hr;
    const model::TrendAxis& axis = f.panels.axis();
    const int a = axis.first_column();
    QCOMPARE(axis.last_column(), a + 99); // one pixel per point

    // The curve at 100/min on point 10's column.
    QCOMPARE(at(image, a + 10, model::hr_y(hr, 100)), kCurve);
    QCOMPARE(at(image, a + 10, model::hr_y(hr, 100) - 3), kBackground);
    // The gap: nothing of the curve over points 61 .. 69.
    for (int y = hr.top; y <= hr.bottom; ++y)
        QVERIFY2(at(image, a + 65, y) != kCurve, qPrintable(QString::number(y)));
    // The VES at 200 s is a tick at point 20's column in the bottom eighth;
    // the SVES at 400 s another at point 40.
    QCOMPARE(at(image, a + 20, hr.bottom - 1), kTick);
    QCOMPARE(at(image, a + 40, hr.bottom - 1), kTick);
    QCOMPARE(at(image, a + 20, model::tick_band_top(hr) - 3), kBackground);
    QCOMPARE(at(image, a + 30, hr.bottom - 1), kBackground);
    // The cursor where the geometry puts it: three lines in the HR panel,
    // the outer ones leaving the tick band free, and three in the ST panel.
    const int x = axis.cursor();
    QCOMPARE(x, (a + a + 99) / 2);
    for (int dx : {-1, 0, 1}) {
        QCOMPARE(at(image, x + dx, hr.top + 2), kCursor);
        QCOMPARE(at(image, x + dx, f.panels.review_layout().st.top + 2), kCursor);
    }
    QCOMPARE(at(image, x, hr.bottom - 1), kCursor);
    QVERIFY(at(image, x - 1, hr.bottom - 1) != kCursor);
}

void ReviewPanelsTest::cursorMoveRepaintsTheCursorColumns() {
    Panels f(100);
    const model::PanelRect& hr = f.panels.review_layout().hr;
    const int old_x = f.panels.axis().cursor();
    f.panels.render_image();
    f.panels.step_cursor(10);
    QCOMPARE(f.panels.axis().cursor(), old_x + 10);
    const QImage image = f.panels.render_image();
    QCOMPARE(at(image, old_x, hr.top + 2), kBackground);
    QCOMPARE(at(image, old_x + 10, hr.top + 2), kCursor);
    // Not past the last point of a short trend.
    f.panels.step_cursor(500);
    QCOMPARE(f.panels.axis().cursor_point(), 99);
}

void ReviewPanelsTest::zoomToggleKeepsTheFirstAndLastPoint() {
    Panels f(8640);
    const model::PanelRect& hr = f.panels.review_layout().hr;
    for (bool last : {false, true}) {
        const model::TrendAxis& axis = f.panels.axis();
        f.panels.set_cursor_column(last ? axis.last_column() : axis.first_column());
        const int point = last ? 8639 : 0;
        QCOMPARE(axis.cursor_point(), point);
        f.panels.toggle_scale();
        QVERIFY(axis.zoomed());
        QCOMPARE(axis.cursor_point(), point);
        QCOMPARE(at(f.panels.render_image(), axis.cursor(), hr.top + 2), kCursor);
        f.panels.toggle_scale();
        QVERIFY(!axis.zoomed());
        QCOMPARE(axis.cursor_point(), point);
        QCOMPARE(at(f.panels.render_image(), axis.cursor(), hr.top + 2), kCursor);
    }
}

void ReviewPanelsTest::placeholderWithoutARecording() {
    Panels f(0);
    const QImage image = f.panels.render_image();
    const model::PanelRect& hr = f.panels.review_layout().hr;
    // The placeholder text in the middle of the panel, and no cursor.
    int text_pixels = 0;
    for (int y = hr.top; y <= hr.bottom; ++y)
        for (int x = hr.left; x <= hr.right; ++x) {
            const QColor c = at(image, x, y);
            QVERIFY(c != kCursor && c != kCurve);
            if (c == QColor(255, 255, 255)) ++text_pixels;
        }
    QVERIFY(text_pixels > 50);
    QCOMPARE(f.panels.cursor_position_50hz(), 0u);
}

// Commands 6 and 7, next event (2014) and the viewer's display position.
void ReviewPanelsTest::windowCommandsMoveTheCursor() {
    mt::TempDir prog;
    mt::TempDir data;
    test::FakePlatform platform;
    WindowHooks hooks;
    model::RecordingModel model{model::ModelOptions{data.path(), [] {}}};
    model::ModelPendingEdits edits(model);
    ShellContext ctx;
    ctx.program_dir = prog.path() + "/";
    ctx.dirs = DataDirectories{data.path(), data.path()};
    ctx.settings.language = 2;
    Shell shell(ShellPorts{platform, hooks, edits}, ctx);
    MainWindow window(shell, 2);
    hooks.attach(&window);
    window.attach_model(&model);
    window.resize(1600, 1000);
    window.show();
    QVERIFY(model.load(write_recording(data.path(), 1000)).ok); // one pixel per point
    shell.recording_state_changed(true);
    window.recording_changed();
    const model::TrendAxis& axis = window.panels().axis();

    const int x = axis.cursor();
    window.post_command(cmd::kCursorRight);
    QCOMPARE(axis.cursor(), x + 1);
    window.post_command(cmd::kCursorLeft);
    window.post_command(cmd::kCursorLeft);
    QCOMPARE(axis.cursor(), x - 1);
    // The arrow keys post those commands; a click or a drag in either panel
    // puts the cursor there; a double click in the HR panel zooms.
    ReviewPanels& panels = window.panels();
    QTest::keyClick(&panels, Qt::Key_Right);
    QTest::keyClick(&panels, Qt::Key_Right);
    QCOMPARE(axis.cursor(), x + 1);
    const model::ReviewLayout& L = panels.review_layout();
    QTest::mouseClick(&panels, Qt::LeftButton, {},
                      QPoint(axis.first_column() + 300, L.st.top + 10));
    QCOMPARE(axis.cursor_point(), 300);
    QTest::mouseDClick(&panels, Qt::LeftButton, {}, QPoint(axis.first_column() + 5, L.hr.top + 10));
    QVERIFY(axis.zoomed());
    panels.toggle_scale();

    window.post_command(cmd::kHrEventSum);
    window.post_command(cmd::kButton2014); // the first event: the VES at 200 s
    QCOMPARE(model.current_event(), 0);
    QCOMPARE(axis.cursor_point(), 20);
    window.post_command(cmd::kButton2014); // the SVES at 400 s
    QCOMPARE(axis.cursor_point(), 40);
    window.post_command(cmd::kButton2013);
    QCOMPARE(axis.cursor_point(), 20);

    // ECGFull hands the cursor's display position to the viewer.
    window.post_command(cmd::kEcgFull);
    const cfg::DoefRead doef = cfg::read_doef(ctx.program_dir);
    QVERIFY(doef.fields_read >= 1);
    QCOMPARE(doef.fields.position, std::int64_t{20 * 10 * 50});

    // The "Table" check box keeps its choice in TABLE_VISIBLE at once.
    QCheckBox* table = panels.findChild<QCheckBox*>();
    QVERIFY(table && table->isChecked());
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(5, table->height() / 2));
    QVERIFY(!shell.context().settings.table_visible);
    QVERIFY(!cfg::read_settings(ctx.program_dir).settings.table_visible);
}

// The HR axis labels ("50", "100", "150" in the margin) and the ST zero are
// drawn on the panels' background: in every shipped scheme, the light one
// with its white background too, they must differ from it.
void ReviewPanelsTest::axisLabelsShowInEveryScheme() {
    for (int scheme = 1; scheme <= model::kBuiltInSchemes; ++scheme) {
        Panels f(100);
        f.colours = model::scheme_colours(scheme);
        f.panels.redraw();
        const QImage image = f.panels.render_image();
        const model::ReviewLayout& L = f.panels.review_layout();
        const cfg::Rgb bg = f.colours[cfg::ColourKey::Background];
        const QColor background(bg.red, bg.green, bg.blue);
        const int lh = L.label_height;
        const auto label_pixels = [&](int left, int y, int width) {
            int n = 0;
            for (int yy = y - lh / 2; yy < y + lh / 2; ++yy)
                for (int x = left; x < left + width; ++x)
                    if (at(image, x, yy) != background) ++n;
            return n;
        };
        for (int row : model::rate_grid_rows(L.hr))
            QVERIFY2(label_pixels(L.hr.left, row, L.hr.margin - 4) > 10,
                     qPrintable(QString("scheme %1 row %2").arg(scheme).arg(row)));
        const int zero = (L.st.top + L.st.bottom) / 2;
        QVERIFY2(label_pixels(L.st.left, zero, L.st.margin - 4) > 5,
                 qPrintable(QString("scheme %1 ST zero").arg(scheme)));
    }
}

int main(int argc, char** argv) {
    static mt::TempDir home;
    ::setenv("HOME", home.path().c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    ::setenv("HOLTER_BUS_DIR", home.file("bus").c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ReviewPanelsTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "review_panels_test.moc"
