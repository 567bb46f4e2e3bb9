// The print layer: the printer list and its index, the page frame's units,
// and a job on "PDF file" that writes a readable PDF.
#include "print/page_frame.h"
#include "print/print_job.h"
#include "print/printer_list.h"

#include <QApplication>
#include <QPainter>
#include <QLabel>
#include <QScreen>
#include <QThread>
#include <QPushButton>
#include <gtest/gtest.h>
#include <test_support/command_output.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

struct PrinterCase {
    const char* installed;
    int index;
    const char* expected;
};

TEST(PrinterList, PdfFileIsAlwaysLastAndIndicesBeyondTheListGiveTheFirst) {
    const PrinterCase cases[] = {
        {"", 0, "PDF file"},        {"", 5, "PDF file"},          {"laser;ink", 0, "laser"},
        {"laser;ink", 1, "ink"},    {"laser;ink", 2, "PDF file"}, {"laser;ink", 3, "laser"},
        {"laser;ink", -1, "laser"},
    };
    for (const auto& c : cases) {
        ::setenv("HOLTER_PRINTERS", c.installed, 1);
        const auto names = print::printer_names();
        EXPECT_EQ(names.back(), "PDF file");
        EXPECT_EQ(print::printer_at(names, c.index), c.expected)
            << "installed '" << c.installed << "' index " << c.index;
    }
    ::unsetenv("HOLTER_PRINTERS");
}

TEST(PrinterList, PdfFileSuggestionHasOneDotBeforeItsExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"Virovu ECG report.", "Virovu ECG report.pdf"},
        {"Virovu printing", "Virovu printing.pdf"},
        {"Patient list", "Patient list.pdf"},
        {"a. .", "a.pdf"},
        {"", "report.pdf"},
        {"...", "report.pdf"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(print::pdf_file_suggestion(name), file) << name;
}

TEST(PageFrame, MapsHundredthsOfMillimetresWithYUpOntoTheCentredFrame) {
    // 10 dots per mm on A4: the frame's left edge at 6.5 mm, its top at 10 mm.
    const print::PageFrame f(10.0, QSizeF(210, 297));
    EXPECT_EQ(f.map(0, 0), QPointF(65, 100));
    EXPECT_EQ(f.map(19700, -27700), QPointF(65 + 1970, 100 + 2770));
    EXPECT_EQ(f.map(1000, -230), QPointF(65 + 100, 100 + 23)); // 10 mm, 2.3 mm down
    EXPECT_EQ(f.rect(1000, -3000, 18000, 740), QRectF(165, 400, 1800, 74));
    EXPECT_EQ(f.font("Liberation Sans", 250, 300).pixelSize(), 25); // 2.5 mm
}

QApplication& app() {
    static int argc = 1;
    static char name[] = "print_tests";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

bool have_tool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

TEST(PrintJob, WritesTheFrameToThePdfFileNamedBeforehand) {
    app();
    ::setenv("HOLTER_PRINTERS", "", 1);
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("print-test-" + std::to_string(::getpid()) + ".pdf"))
                                .string();
    {
        print::PrintJob job;
        job.set_pdf_file(pdf);
        ASSERT_EQ(job.begin(0, "Virovu ECG report.", "Printing"), print::JobStart::Started);
        EXPECT_EQ(job.printer_name(), "PDF file");
        job.status("page 1");
        QPainter& p = job.painter();
        p.setTransform(job.frame().transform());
        p.drawRect(QRectF(1000, -1400, 18000, 1170)); // y up: the rectangle's lower corner
        p.setFont(job.frame().font("Liberation Sans", 350, 300));
        job.frame().text(p, 1000, -230, 18000, 1400, Qt::AlignCenter, "FULL DISCLOSURE");
        EXPECT_TRUE(job.end());
    }
    ::unsetenv("HOLTER_PRINTERS");
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (!have_tool("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
    EXPECT_NE(plat::test::command_output("pdftotext '" + pdf + "' -").find("FULL DISCLOSURE"),
              std::string::npos);
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("595"), std::string::npos) << info; // A4: 595 x 842 pt
    std::filesystem::remove(pdf);
}

TEST(PrintJob, StartTroubleTellsAPrinterThatCannotOpenFromADocumentThatCannotStart) {
    app();
    ::setenv("HOLTER_PRINTERS", "no such printer", 1);
    {
        print::PrintJob job;
        EXPECT_EQ(job.begin(0, "doc", "status"), print::JobStart::PrinterFailed);
        EXPECT_TRUE(job.trouble().setup_refused);
        EXPECT_TRUE(job.trouble().no_printer);
        EXPECT_FALSE(job.trouble().no_document);
    }
    {
        print::PrintJob job; // "PDF file" (index 1) into a folder that does not exist
        job.set_pdf_file("/nonexistent-folder/x.pdf");
        EXPECT_EQ(job.begin(1, "doc", "status"), print::JobStart::PrinterFailed);
        EXPECT_FALSE(job.trouble().no_printer);
        EXPECT_TRUE(job.trouble().no_document);
    }
    ::unsetenv("HOLTER_PRINTERS");
}

// Cancel in the status box abandons that job only: the next one prints.
TEST(PrintJob, ACancelledJobLeavesTheNextOneToPrint) {
    app();
    ::setenv("HOLTER_PRINTERS", "", 1);
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("print-cancel-" + std::to_string(::getpid()) + ".pdf"))
                                .string();
    for (bool cancel : {true, false}) {
        print::PrintJob job;
        job.set_pdf_file(pdf);
        ASSERT_EQ(job.begin(0, "doc", "Printing status"), print::JobStart::Started);
        if (cancel)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == "Printing status")
                    for (QPushButton* b : w->findChildren<QPushButton*>()) b->click();
        job.status("page 1");
        EXPECT_EQ(job.cancelled(), cancel);
        EXPECT_EQ(job.new_page(), !cancel);
        EXPECT_EQ(job.end(), !cancel);
    }
    ::unsetenv("HOLTER_PRINTERS");
    std::filesystem::remove(pdf);
}

// The status box is wide enough for its whole caption beside the title
// bar's buttons (not "Pr...us") and shows the section over its page line.
TEST(PrintJob, StatusBoxShowsItsCaptionAndTheTextWhole) {
    app();
    ::setenv("HOLTER_PRINTERS", "", 1);
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("print-status-" + std::to_string(::getpid()) + ".pdf"))
                                .string();
    {
        print::PrintJob job;
        job.set_pdf_file(pdf);
        ASSERT_EQ(job.begin(0, "doc", "Printing status"), print::JobStart::Started);
        job.status("Full ECG\nPage 7 of 52");
        QWidget* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Printing status") box = w;
        ASSERT_NE(box, nullptr);
        const QFontMetrics fm(box->font());
        EXPECT_GE(box->width(), fm.horizontalAdvance("Printing status") + 150) << box->width();
        const auto labels = box->findChildren<QLabel*>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0]->text(), "Full ECG\nPage 7 of 52");
        EXPECT_GE(labels[0]->height(), 2 * fm.height());
        if (const char* dir = std::getenv("HOLTER_GRAB_DIR")) {
            // The screen with the window manager's title bar, to look at.
            for (int i = 0; i < 20; ++i) {
                QApplication::processEvents();
                QThread::msleep(20);
            }
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString(dir) + "/print_status.png");
        }
        EXPECT_TRUE(job.end());
    }
    ::unsetenv("HOLTER_PRINTERS");
    std::filesystem::remove(pdf);
}

} // namespace
