// `Virovu --print-report`: the report of a small recording written to PDF
// and read back with poppler-utils as a physician would read the page.
#include "app/print_report.h"

#include "../../model/tests/recording_builder.h"

#include <common/recording_layout.h>
#include <common/recording_records.h>
#include <database/patient_record.h>

#include <QApplication>
#include <gtest/gtest.h>
#include <test_support/command_output.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace virovu {
namespace {

using model::test::RecordingBuilder;
using model::test::TempDir;

// One QApplication is built on the first call and lives until exit; argc and argv are static
// because Qt keeps using them after construction.
QApplication& app() {
    static int argc = 1;
    static char name[] = "report_print_test";
    static char* argv[] = {name, nullptr};
    static QApplication a(argc, argv);
    return a;
}

// Looks only for pdftotext on PATH; the tests also run pdfinfo and take both to come from
// poppler-utils.
bool have_poppler() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// Builds the command line a user would type: program name, --print-report, recording directory,
// output PDF, then "--sections list" when given.
int print_report(const std::string& dir, const std::string& pdf, const char* sections = nullptr) {
    app();
    std::vector<std::string> args{"Virovu", "--print-report", dir, pdf};
    if (sections) args.insert(args.end(), {"--sections", sections});
    std::vector<char*> argv;
    // The pointers point into args, which outlives the call, and argv ends with a null like a real
    // one.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // An empty optional, the answer to a command line that is not a print-report one, becomes -1
    // so it can never equal an expected exit code.
    return run_print_report(int(args.size()), argv.data()).value_or(-1);
}

std::vector<std::uint8_t> patient_block() {
    db::PatientRecord r;
    r.name = "Kovacs Anna";
    r.born = {15, 6, 1950};
    // The summary test below expects sex 0 to print as "female".
    r.sex = 0;
    r.height_cm = 168;
    r.weight_kg = 61;
    const auto bytes = db::encode_record(r);
    return {bytes.begin(), bytes.end()};
}

// Two hourly records: 08:30-09:30 and 09:30-10:30, 4000 beats each.
std::vector<std::uint8_t> hourly_block() {
    // 66 bytes hold two 33-byte records, each filled the same way except for its hour.
    std::vector<std::uint8_t> t(66, 0);
    for (int r = 0; r < 2; ++r) {
        std::uint8_t* rec = t.data() + 33 * r;
        // Hour and minute: 9:30 for the first record and 10:30 for the second.
        rec[1] = std::uint8_t(9 + r), rec[2] = 30;
        // 4000 stored low byte first, 0xA0 then 0x0F; two records give the TOTAL of 8000 expected
        // below.
        rec[3] = 4000 & 0xff, rec[4] = 4000 >> 8;
        rec[5] = 55, rec[6] = 68, rec[7] = 97;
        rec[8] = 3; // VES isolated
    }
    return t;
}

TEST(PrintReport, SummaryPageCarriesThePatientTheTimesAndTheHourlyFigures) {
    // Tests that read the PDF back skip when pdftotext is missing rather than fail.
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    RecordingBuilder()
        .set(rec::kBlockPatient, patient_block())
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10) // 2 hours
        .set(rec::kBlockHourlyTable, hourly_block())
        .write(dir.path());
    const std::string pdf = dir.file("report.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "summary"), 0);
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    // 595 points is the width of an A4 page as pdfinfo reports it.
    EXPECT_NE(info.find("595"), std::string::npos) << info; // A4
    const std::string text = plat::test::command_output("pdftotext -layout '" + pdf + "' -");
    for (const char* expected :
         {"FULL DISCLOSURE", "Summary", "Kovacs Anna", "Date of birth: 15-06-1950",
          "Height: 168 cm", "Sex: female", "Start date and time: 01.02.2024.", "08 hour 30 min",
          "Total exam time: 02 hour 00 min", "Stop date and time",
          "Longest Atrial Fibrillation Interval: 00 hour 00 min", "09:30", "4000", "97",
          "TOTAL", "8000", "Comments:"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // On success no leftover file with the .part suffix remains beside the finished PDF.
    EXPECT_FALSE(std::filesystem::exists(pdf + ".part"));
}

TEST(PrintReport, ARecordingWithoutTheReportsBlocksStillPrintsEveryPage) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    RecordingBuilder().write(dir.path()); // start block only: no trend, table, AF, forms
    const std::string pdf = dir.file("bare.pdf");
    // No sections argument prints every section; even with empty blocks each section still gives
    // its pages.
    ASSERT_EQ(print_report(dir.path(), pdf), 0);
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    // Summary, diagrams, two forms pages, half hour and one full-ECG page.
    EXPECT_NE(info.find("Pages:           6"), std::string::npos) << info;
    const std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    EXPECT_NE(text.find("Total exam time: 00 hour 00 min"), std::string::npos) << text;
}

TEST(PrintReport, DiagramPageCarriesTheTrendTitlesTheHourAxisAndTheRrHrBox) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    RecordingBuilder()
        .set(rec::kBlockPatient, patient_block())
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10)
        .set(rec::kBlockSt1Level, std::vector<std::uint8_t>(720, 127), 10) // no ST values: no curve
        .write(dir.path());
    const std::string pdf = dir.file("diagrams.pdf");
    // The ST level trend is all 127, which the comment marks as no value, so only the axes and
    // labels are expected.
    ASSERT_EQ(print_report(dir.path(), pdf, "diagrams"), 0);
    const std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    for (const char* expected : {"HR, RR, ST Diagrams", "Patient name: Kovacs Anna", "BPM",
                                 "CH1 ST level", "CH2 ST level", "0.8 mV", "9", "10",
                                 // Without block 16 the RR-HR figures are 0, the axes drawn.
                                 "RR-HR variability", "min NN", "rmsSD", "0 msec", "pNN50",
                                 "300 [1/min]", "2.4 sec", "-1.2 sec", "+1.2 sec", "10000"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(PrintReport, EcgPagesFollowTheRecordingLengthWithRowTimes) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    // 30 minutes and 10 seconds of trend: two full-ECG pages; no ECG segments:
    // the grids print empty.
    RecordingBuilder().set(rec::kBlockHrTrend, std::vector<std::uint8_t>(181, 70), 10).write(dir.path());
    const std::string pdf = dir.file("ecg.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "halfhour,fullecg"), 0);
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    // One half-hour page plus two full-ECG pages.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    const std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    for (const char* expected : {"Half hour ECG", "Full ECG 1", "Full ECG 2", "1mV", "08:30:00",
                                 "08:58:30", "09:00:00"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST(PrintReport, FormsPagesWithoutAFormsFileSayItAndListTheMarkedEvents) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    // Four events marked for the printer: (4 + 1) / 3 + 2 = 3 pages; no forms.mem.
    RecordingBuilder()
        .set(rec::kBlockEvents,
             model::test::event_list({model::test::event(33, 100, 120, true),
                                      model::test::event(34, 200, 260, true),
                                      model::test::event(52, 300, 330, true),
                                      model::test::event(33, 400, 420, true)}))
        .write(dir.path());
    const std::string pdf = dir.file("forms.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "forms"), 0);
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    // The forms section has three pages here, as the comment's count works out.
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    const std::string text = plat::test::command_output("pdftotext '" + pdf + "' -");
    for (const char* expected : {"Forms and samples 1", "Forms and samples 3", "Invalid forms.mem file.",
                                 "Samples:", "VE Couplet", "VE Run", "PAUSE"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

std::string pdf_text(const std::string& pdf, int page = 0) {
    // A positive page limits pdftotext to that page with -f and -l; 0 extracts the whole document.
    const std::string pages = page > 0 ? " -f " + std::to_string(page) + " -l " + std::to_string(page) : "";
    return plat::test::command_output("pdftotext -layout" + pages + " '" + pdf + "' -");
}

int pdf_pages(const std::string& pdf) {
    const std::string info = plat::test::command_output("pdfinfo '" + pdf + "'");
    const auto at = info.find("Pages:");
    // stoi skips the spaces after "Pages:"; -1 when pdfinfo printed no page count.
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// A recorder prepared with the name only: the fields never entered print
// nothing; the age (had there been a birth date) would count to the
// recording. Every page, the ECG pages too, names the patient and the date.
TEST(PrintReport, EmptyPatientFieldsPrintNothingAndEveryPageNamesThePatient) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    db::PatientRecord r;
    r.name = "Kovacs Anna";
    // Only the name is filled; the other fields stay as a default PatientRecord has them.
    const auto bytes = db::encode_record(r);
    RecordingBuilder()
        .set(rec::kBlockPatient, {bytes.begin(), bytes.end()})
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10)
        .write(dir.path());
    const std::string pdf = dir.file("report.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "all"), 0);
    const std::string text = pdf_text(pdf);
    // "00-00-" must not appear: an unset birth date prints no date at all.
    for (const char* absent : {"Date of birth", "Age:", "Height:", "Weight:", "ID number", "00-00-"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    const int pages = pdf_pages(pdf);
    // More than five pages, so ECG pages are among those checked for the name and date.
    ASSERT_GT(pages, 5);
    for (int p = 1; p <= pages; ++p) {
        const std::string page = pdf_text(pdf, p);
        EXPECT_NE(page.find("Kovacs Anna"), std::string::npos) << "page " << p << "\n" << page;
        EXPECT_NE(page.find("01.02.2024."), std::string::npos) << "page " << p << "\n" << page;
    }
}

TEST(PrintReport, AgeCountsToTheRecordingsDay) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    db::PatientRecord r;
    r.name = "Kovacs Anna";
    // Counted to 1.2.2024: 2024 - 1961 = 63, less one because 20 July had not come yet, giving 62.
    r.born = {20, 7, 1961}; // recorded 1.2.2024: 62, whatever today is
    const auto bytes = db::encode_record(r);
    RecordingBuilder().set(rec::kBlockPatient, {bytes.begin(), bytes.end()}).write(dir.path());
    const std::string pdf = dir.file("summary.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "summary"), 0);
    const std::string text = pdf_text(pdf);
    EXPECT_NE(text.find("Age: 62 year"), std::string::npos) << text;
}

// The ST band's J-point label with the offset and the filter letter, and
// the scale labels.
TEST(PrintReport, DiagramPageStBandLabelsTheJPoint) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    std::vector<std::uint8_t> patient = patient_block();
    // 0x80 | 60 is 188: per the test's own comment the low bits give the 60 ms and the high bit
    // the fixed setting, printed as "/ F".
    patient[102] = 0x80 | 60; // J+ 60 ms, fixed
    RecordingBuilder()
        .set(rec::kBlockPatient, patient)
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10)
        .write(dir.path());
    const std::string pdf = dir.file("diagrams.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "diagrams"), 0);
    const std::string text = pdf_text(pdf);
    for (const char* expected : {"J+: 60msec / F", "0.8 mV", "-0.8 mV", "8.0 mV/s", "-8.0 mV/s"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The offset must carry its "msec" unit, so the bare form is refused.
    EXPECT_EQ(text.find("60 / F"), std::string::npos) << text;
}

// The HRV page goes into the same job and the same file as the others.
TEST(PrintReport, HrvPageInTheSameFile) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    RecordingBuilder()
        .set(rec::kBlockPatient, patient_block())
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10)
        .write(dir.path());
    const std::string pdf = dir.file("report.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "summary,hrv"), 0);
    // Two sections asked for, two pages, in the order summary then HRV.
    EXPECT_EQ(pdf_pages(pdf), 2);
    EXPECT_NE(pdf_text(pdf, 1).find("Summary"), std::string::npos);
    const std::string hrv = pdf_text(pdf, 2);
    EXPECT_NE(hrv.find("HRV diagrams"), std::string::npos) << hrv;
    EXPECT_NE(hrv.find("NORMAL / VES / SVES beats"), std::string::npos) << hrv;
}

// The summary's beats by class and the HRV page's beat line give the same
// counts.
TEST(PrintReport, SummaryBeatTotalsAgreeWithTheHrvPage) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    TempDir dir;
    std::vector<std::uint32_t> words;
    std::uint32_t at = 200;
    const auto add = [&](int n, std::uint8_t code) {
        // Beats 160 apart starting at 200, each with its class code.
        for (int i = 0; i < n; ++i, at += 160) words.push_back(rec::BeatWord::make(at, code).word);
    };
    add(900, 0);
    add(40, 1);
    add(30, 2);
    add(5, 3);
    RecordingBuilder()
        .set(rec::kBlockBeats, model::test::beat_words(words))
        .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(720, 70), 10)
        .write(dir.path());
    const std::string pdf = dir.file("report.pdf");
    ASSERT_EQ(print_report(dir.path(), pdf, "summary,hrv"), 0);
    const std::string summary = pdf_text(pdf, 1), hrv = pdf_text(pdf, 2);
    // 975 beats in all, but the percentages use the 970 beats of codes 0 to 2: 900 / 970 gives
    // 92.78 %, 40 / 970 gives 4.12 %, 30 / 970 gives 3.09 %.
    for (const char* expected : {"Beats by class:", "Normal (N)", "900", "92.78 %", "40", "4.12 %",
                                 "30", "3.09 %", "Excluded / artefact", "975"})
        EXPECT_NE(summary.find(expected), std::string::npos) << expected << "\n" << summary;
    // The HRV line gives the 30 beats of code 2 before the 40 of code 1, with the same
    // percentages.
    EXPECT_NE(hrv.find("900 (92.78%) / 30 (3.09%) / 40 (4.12%)"), std::string::npos) << hrv;
}

// The full ECG follows the ECG: 180 segments (30 minutes) with a trend of
// 181 points print one page, not a second empty one; 181 segments with a
// trend of 180 points print the last 10 s on a second page.
TEST(PrintReport, FullEcgPagesHoldTheEcgToItsEnd) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    struct Case {
        std::size_t segments, points;
        int pages;
    } cases[] = {{180, 181, 1}, {181, 180, 2}};
    for (const Case& c : cases) {
        TempDir dir;
        RecordingBuilder()
            .set(rec::kBlockHrTrend, std::vector<std::uint8_t>(c.points, 70), 10)
            .segments(std::vector<std::vector<std::uint8_t>>(c.segments, std::vector<std::uint8_t>(20, 0)))
            .write(dir.path());
        const std::string pdf = dir.file("ecg.pdf");
        ASSERT_EQ(print_report(dir.path(), pdf, "fullecg"), 0);
        EXPECT_EQ(pdf_pages(pdf), c.pages) << c.segments << " segments";
    }
}

TEST(PrintReport, BadCommandLinesAndMissingRecordingsAreRefused) {
    TempDir dir;
    // Exit code 1 for a directory without a recording, and no PDF is left behind.
    EXPECT_EQ(print_report(dir.path(), dir.file("x.pdf")), 1); // no virovu.mem
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.pdf")));
    RecordingBuilder().write(dir.path());
    // A recording exists, but an unknown section name gives exit code 2.
    EXPECT_EQ(print_report(dir.path(), dir.file("x.pdf"), "summary,ecg"), 2);
    char name[] = "Virovu";
    char* argv[] = {name, nullptr};
    // Only the program name is not a print-report command line, so the result is an empty
    // optional.
    EXPECT_FALSE(run_print_report(1, argv));
}

} // namespace
} // namespace virovu
