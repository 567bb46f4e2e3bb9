// The print dialog's widgets against the page plan: a switch or a copy
// count refreshes the page fields and "Total pages:" and is heard by the
// caller (who rewrites the header file); the printer setup's choice.
#include "app/print_dialog.h"

#include <platform/ui_text.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace virovu {
namespace {

using model::ReportSection;

QApplication& app() {
    static int argc = 1;
    static char name[] = "print_dialog_test";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

TEST(PrintDialog, SwitchesAndCopiesRefreshThePagesAndTheTotal) {
    app();
    PrintDialogState start;
    start.sections.on[0] = true; // summary
    start.header.physician = "Dr. Nagy";
    int heard = 0;
    PrintDialogState last;
    PrintDialog d(start, model::report_page_counts(2, 8640, 10), "PDF file",
                  [&](const PrintDialogState& s) { ++heard, last = s; });
    EXPECT_EQ(d.shown().total, "1");
    d.section_box(ReportSection::FullEcg)->setChecked(true);
    EXPECT_EQ(d.shown().pages[static_cast<std::size_t>(ReportSection::FullEcg)], "48");
    EXPECT_EQ(d.shown().total, "49");
    d.copies_box(ReportSection::FullEcg)->setValue(2);
    EXPECT_EQ(d.shown().total, "97");
    d.copies_box(ReportSection::FullEcg)->setValue(12); // the up-down stops at 9
    EXPECT_EQ(d.state().sections.copies[static_cast<std::size_t>(ReportSection::FullEcg)], 9);
    d.section_box(ReportSection::Summary)->setChecked(false);
    d.section_box(ReportSection::FullEcg)->setChecked(false);
    EXPECT_EQ(d.shown().total, "");
    EXPECT_EQ(d.shown().pages[0], "");
    EXPECT_EQ(heard, 5);
    EXPECT_EQ(last.header.physician, "Dr. Nagy");
}

TEST(PrintDialog, HeaderTextsInTheLanguagesCodePage) {
    app();
    // Russian stores its texts in CP1251: "Иванов" is C8 E2 E0 ED EE E2 there
    // (in Latin-1 it would read "Èâàíîâ").
    ui::set_current_language(11);
    PrintDialogState start;
    start.header.physician = "\xC8\xE2\xE0\xED\xEE\xE2";
    PrintDialog d(start, model::report_page_counts(2, 8640, 10), "PDF file",
                  [](const PrintDialogState&) {});
    auto* physician = d.findChild<QLineEdit*>("physician");
    ASSERT_NE(physician, nullptr);
    EXPECT_EQ(physician->text(), QString::fromUtf8("Иванов"));
    physician->setText(QString::fromUtf8("Петров"));
    EXPECT_EQ(d.state().header.physician, "\xCF\xE5\xF2\xF0\xEE\xE2");
    ui::set_current_language(2);
}

TEST(PrinterSetupDialog, ChosenIndexOrZeroWithoutASelection) {
    app();
    EXPECT_EQ(PrinterSetupDialog({"laser", "ink", "PDF file"}, 2).chosen(), 2);
    EXPECT_EQ(PrinterSetupDialog({"laser", "PDF file"}, 7).chosen(), 0);
}

} // namespace
} // namespace virovu
