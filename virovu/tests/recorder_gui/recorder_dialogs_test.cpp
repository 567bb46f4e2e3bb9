// The hardware setup dialog and the parallel-port download dialog on the
// offscreen platform. HOLTER_TEST_GRAB_DIR, when set, receives pictures of
// both dialogs.
#include "app/hardware_setup_dialog.h"
#include "app/lpt_download_dialog.h"
#include "temp_dir.h"

#include <platform/message_box.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <random>

using namespace virovu;

namespace {

void grab_if_asked(QWidget& w, const char* name) {
    if (const char* dir = std::getenv("HOLTER_TEST_GRAB_DIR"))
        w.grab().save(QString::fromUtf8(dir) + "/" + name);
}

template <typename T> T* control(QWidget& dialog, int id) {
    return dialog.findChild<T*>(QStringLiteral("control%1").arg(id));
}

// A memory image whose first block opens like a recording.
std::string image_file(const std::string& path, int blocks) {
    std::string image(static_cast<std::size_t>(blocks) * 32768, '\0');
    std::mt19937 rng(5);
    for (std::size_t i = 400; i < image.size(); ++i)
        image[i] = static_cast<char>(rng());
    test::write_file(path, image);
    return image;
}

} // namespace

class RecorderDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    void setupDialogListsThisMachinesPorts();
    void setupDialogFollowsTheKind();
    void downloadDialogReadsTheSimulatedRecorder();
    void downloadDialogKeepsTheRecordingWhenTheRecorderStops();
    void downloadDialogNamesAMissingPort();
};

void RecorderDialogsTest::setupDialogListsThisMachinesPorts() {
    test::TempDir dev("hw-dev");
    test::TempDir prog("hw-prog");
    test::write_file(dev.file("parport0"), "");
    test::write_file(prog.file("serial_ports.ini"), "COM1=" + dev.file("ttyS0") + "\n");
    test::write_file(dev.file("ttyS0"), "");
    qputenv("HOLTER_PARPORT_DIR", QByteArray::fromStdString(dev.path()));
    HardwareSetupDialog dialog(HardwareChoice{2, -1, -1, 1}, prog.with_slash());
    qunsetenv("HOLTER_PARPORT_DIR");
    dialog.show();
    grab_if_asked(dialog, "hardware_setup_first_start.png");
    QCOMPARE(dialog.windowTitle(), QString("Hardware setup"));
    QCOMPARE(control<QRadioButton>(dialog, 100)->text(),
             QString::fromStdString("LPT1  " + dev.file("parport0")));
    QVERIFY(control<QRadioButton>(dialog, 101)->text().endsWith("(not found)"));
    QCOMPARE(control<QRadioButton>(dialog, 300)->text(),
             QString::fromStdString("COM1  " + dev.file("ttyS0")));
    QVERIFY(control<QRadioButton>(dialog, 202)->isChecked());
    QVERIFY(!control<QPushButton>(dialog, 0)->isEnabled()); // no COM yet: the operator must choose
    QVERIFY(!control<QPushButton>(dialog, 1)->isEnabled()); // nor can OK go without a COM port
    QVERIFY(!control<QCheckBox>(dialog, 203)->isChecked()); // flag 1: Auto speed off
    dialog.reject(); // Escape or the title bar: no way round the choice
    QVERIFY(dialog.isVisible());
    control<QRadioButton>(dialog, 300)->click();
    QVERIFY(control<QPushButton>(dialog, 1)->isEnabled()); // the fast recorder needs no LPT port
}

void RecorderDialogsTest::setupDialogFollowsTheKind() {
    HardwareSetupDialog dialog(HardwareChoice{1, 0, 2, 0}, "/nonexistent/");
    dialog.show();
    auto* lpt_group = control<QRadioButton>(dialog, 100)->parentWidget();
    auto* com_group = control<QRadioButton>(dialog, 300)->parentWidget();
    QVERIFY(lpt_group->isEnabled() && com_group->isEnabled());
    QVERIFY(!control<QCheckBox>(dialog, 203)->isEnabled());
    QVERIFY(control<QPushButton>(dialog, 0)->isEnabled());
    control<QRadioButton>(dialog, 202)->click();
    QVERIFY(!lpt_group->isEnabled() && com_group->isEnabled());
    QVERIFY(control<QCheckBox>(dialog, 203)->isEnabled());
    control<QCheckBox>(dialog, 203)->setChecked(false);
    grab_if_asked(dialog, "hardware_setup_fast_irda.png");
    control<QRadioButton>(dialog, 200)->click();
    QVERIFY(lpt_group->isEnabled() && !com_group->isEnabled());
    const HardwareChoice c = dialog.choice();
    QCOMPARE(c.recorder_kind, 0);
    QCOMPARE(c.lpt_index, 2);
    QCOMPARE(c.com_index, 0);
    QCOMPARE(c.no_auto_speed, 1);
}

void RecorderDialogsTest::downloadDialogReadsTheSimulatedRecorder() {
    // Kind 1 through the infrared box, kind 0 the LCD recorder's own exchange.
    for (int kind : {1, 0}) {
        test::TempDir data("lpt-dlg");
        const std::string image = image_file(data.file("image.mem"), 5);
        test::write_file(data.file("Virovu.Mem"), "old");
        qputenv("HOLTER_LPT_SIM", QByteArray::fromStdString(data.file("image.mem")));
        plat::ScriptedMessageBoxes boxes;
        LptDownloadDialog dialog(
            {kind, 0, {data.file("Virovu.Tmp"), data.file("Virovu.Mem"), data.file("Forms.Mem")}});
        const bool ok = dialog.run();
        qunsetenv("HOLTER_LPT_SIM");
        QVERIFY(ok);
        QVERIFY(boxes.shown().empty());
        QCOMPARE(dialog.stats().block_total, 5);
        QVERIFY(test::read_file(data.file("Virovu.Mem")) == image);
        QVERIFY(!test::file_exists(data.file("Virovu.Tmp")));
    }
    LptDownloadDialog lcd({0, 0, {}});
    QCOMPARE(lcd.windowTitle(), QString("Virovu with LCD display"));
}

void RecorderDialogsTest::downloadDialogKeepsTheRecordingWhenTheRecorderStops() {
    test::TempDir data("lpt-dlg");
    image_file(data.file("image.mem"), 6);
    test::write_file(data.file("Virovu.Mem"), "old");
    qputenv("HOLTER_LPT_SIM", QByteArray::fromStdString(data.file("image.mem")));
    qputenv("HOLTER_LPT_SIM_FAULTS", "stop_in_block=2");
    plat::ScriptedMessageBoxes boxes;
    LptDownloadDialog dialog(
        {1, 0, {data.file("Virovu.Tmp"), data.file("Virovu.Mem"), data.file("Forms.Mem")}});
    // While the recorder is silent the dialog shows the blocks that arrived.
    QTimer::singleShot(400, &dialog, [&dialog] {
        grab_if_asked(dialog, "lpt_download.png");
        QCOMPARE(dialog.findChild<QLabel*>("status")->text(), QString("Block 2 of 6"));
    });
    const bool ok = dialog.run();
    qunsetenv("HOLTER_LPT_SIM");
    qunsetenv("HOLTER_LPT_SIM_FAULTS");
    QVERIFY(!ok);
    QCOMPARE(dialog.result(), lpt::DownloadResult::TooManyFailures);
    QCOMPARE(boxes.shown().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes.shown()[0].text),
             QString("Download failed: the recorder does not answer (error 2)."));
    QCOMPARE(test::read_file(data.file("Virovu.Mem")), std::string("old"));
    QVERIFY(!test::file_exists(data.file("Virovu.Tmp")));
}

void RecorderDialogsTest::downloadDialogNamesAMissingPort() {
    test::TempDir data("lpt-dlg");
    test::write_file(data.file("Virovu.Mem"), "old");
    qputenv("HOLTER_LPT1", QByteArray::fromStdString(data.file("parport-none")));
    qunsetenv("HOLTER_DIRECT_IO");
    plat::ScriptedMessageBoxes boxes;
    LptDownloadDialog dialog(
        {1, 0, {data.file("Virovu.Tmp"), data.file("Virovu.Mem"), data.file("Forms.Mem")}});
    const bool ok = dialog.run();
    qunsetenv("HOLTER_LPT1");
    QVERIFY(!ok);
    QCOMPARE(boxes.shown().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(boxes.shown()[0].text),
             QString::fromStdString("Cannot open the parallel port: " + data.file("parport-none") +
                                    " does not exist (is the ppdev driver loaded?).\n"
                                    "Please check the HARDWARE SETUP!"));
    QCOMPARE(test::read_file(data.file("Virovu.Mem")), std::string("old"));
}

QTEST_MAIN(RecorderDialogsTest)
#include "recorder_dialogs_test.moc"
