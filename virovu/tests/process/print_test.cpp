// Print (192) in a running Virovu: the print dialog (answered by the test
// hook) over the stored sections, the job on the chosen printer to the PDF
// named by --pdf, the HRV pages in the same job; and a printer that cannot
// be opened, reported in the system's own words.
#include "process_support.h"
#include "temp_dir.h"

#include "../../model/tests/recording_builder.h"

#include <common/color_ini.h>
#include <common/path_files.h>
#include <common/recording_layout.h>
#include <test_support/command_output.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>

namespace virovu::test {
namespace {

namespace fs = std::filesystem;
namespace mt = virovu::model::test;

constexpr std::uint32_t kCommand = 0x0111, kClose = 0x0010;

class VirovuPrintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        env_.emplace(home.path());
        ::setenv("HOLTER_TEST_AUTO_ANSWER_MS", "200", 1);
        fs::copy_file(VIROVU_BINARY, prog.file("Virovu"));
        fs::copy_file(HOLTER_PROGRAM_DIR "huffman.ko2", prog.file("huffman.ko2"));
        write_file(prog.file("vuvi_hun.dll"), "");
        write_file(prog.file("vuvi_eng.dll"), "");
        cfg::write_path_tmp(prog.with_slash(), data.path());
        write_file(work.file("sioport.dat"), "COM10");
        write_file(work.file("lptport.dat"), "LPT1");
        // The header file: the institution in its 540-byte field.
        std::string coo(598, '\0');
        coo.replace(0, 11, "Klinik Nord");
        write_file(work.file("coo"), coo);
        // An analysed hour: HR trend, beats and an AF block (no engine run at start).
        std::vector<std::uint8_t> trend(360, 72);
        mt::RecordingBuilder()
            .set(rec::kBlockHrTrend, trend, 10)
            .set(rec::kBlockBeats, mt::beat_words({0x100, 0x200}))
            .set(rec::kBlockAfEpisodes, std::vector<std::uint8_t>(6, 0))
            .write(data.path());
    }
    void TearDown() override {
        ::unsetenv("HOLTER_TEST_AUTO_ANSWER_MS");
        ::unsetenv("HOLTER_PRINTERS");
        env_.reset();
    }

    // Summary, diagrams, forms and the HRV pages checked.
    void write_settings(int printer_index = 0) {
        cfg::Settings s;
        s.language = 2;
        s.printer_index = printer_index;
        s.print_copies[cfg::PrintPage::Summary] = {1, 1};
        s.print_copies[cfg::PrintPage::Diagrams] = {1, 1};
        s.print_copies[cfg::PrintPage::FormsAndSamples] = {1, 1};
        s.print_copies[cfg::PrintPage::HrvDiagrams] = {1, 2};
        ASSERT_TRUE(cfg::write_settings(prog.with_slash(), s));
    }

    // Starts Virovu, gives it `command` (Print) and waits for `done` (in its
    // stderr, or any other condition), then closes it.
    void print_until(const std::string& done, int command = 192,
                     const std::function<bool()>& finished = {}) {
        ChildProcess virovu({{prog.file("Virovu"), "--pdf", pdf()}, work.path(), "", err_path()});
        ASSERT_TRUE(virovu.started());
        ASSERT_TRUE(wait_until([this] { return endpoint_appeared(home.file("bus")); }));
        const plat::BusHandle handle = virovu_handle();
        ASSERT_NE(handle, 0);
        ASSERT_TRUE(plat::bus_post(handle, kCommand, std::uint32_t(command), 0));
        EXPECT_TRUE(wait_until([&] {
            return finished ? finished() : err().find(done) != std::string::npos;
        })) << err();
        ASSERT_TRUE(plat::bus_post(handle, kClose, 0, 0));
        EXPECT_EQ(virovu.wait_exit(), 0) << err();
    }
    std::string pdf() const { return work.file("report.pdf"); }
    std::string err_path() const { return home.file("stderr.txt"); }
    std::string err() const { return file_exists(err_path()) ? read_file(err_path()) : ""; }

    ProcessTestTurn turn_;
    TempDir prog{"virovu-pr-prog"};
    TempDir data{"virovu-pr-data"};
    TempDir work{"virovu-pr-work"};
    TempDir home{"virovu-pr-home"};
    std::optional<IsolatedEnvironment> env_;
};

bool have_poppler() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

// The HRV pages go into the same job and the same file as the other
// sections: no second job, no second file dialog, no Hrv started.
TEST_F(VirovuPrintTest, PrintsTheCheckedSectionsAndTheHrvPagesIntoOnePdf) {
    if (!have_poppler()) GTEST_SKIP() << "poppler-utils not installed";
    ::setenv("HOLTER_PRINTERS", "", 1); // "PDF file" is printer 0
    write_settings();
    const auto pages_written = [this] {
        return file_exists(pdf()) &&
               plat::test::command_output("pdfinfo '" + pdf() + "' 2>/dev/null").find("Pages:") !=
                   std::string::npos;
    };
    print_until("", 192, pages_written);
    EXPECT_EQ(err().find("Cannot execute Hrv"), std::string::npos) << err();
    ASSERT_TRUE(file_exists(pdf())) << err();
    // Summary, diagrams, (0 + 1) / 3 + 2 = 2 forms-and-samples pages and two
    // copies of the HRV page.
    const std::string info = plat::test::command_output("pdfinfo '" + pdf() + "'");
    EXPECT_NE(info.find("Pages:           6"), std::string::npos) << info;
    const std::string text = plat::test::command_output("pdftotext '" + pdf() + "' -");
    for (const char* expected : {"Klinik Nord", "SUMMARY 2.:", "HR, RR, ST Diagrams",
                                 "RR-HR variability", "Forms and samples 2", "Samples:", "HRV diagrams"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    // The dialog's choice is stored, the header file rewritten whole.
    const cfg::Settings stored = cfg::read_settings(prog.with_slash()).settings;
    EXPECT_EQ(stored.print_copies[cfg::PrintPage::HrvDiagrams], (cfg::PageCopies{1, 2}));
    EXPECT_EQ(fs::file_size(work.file("coo")), 598u);
}

TEST_F(VirovuPrintTest, APrinterThatCannotOpenIsReportedAndNothingIsWritten) {
    ::setenv("HOLTER_PRINTERS", "no such printer", 1);
    write_settings();
    print_until("Unable to initialize printer.");
    EXPECT_NE(err().find("Virovu: GetPrinterDC: CreateDC() failed"), std::string::npos) << err();
    EXPECT_NE(err().find("Fatal error: Unable to initialize printer."), std::string::npos) << err();
    EXPECT_FALSE(file_exists(pdf()));
}

// Printer setup (193): OK stores the chosen printer in color.ini, 0 when
// none is selected (the stored index lies beyond the list).
TEST_F(VirovuPrintTest, PrinterSetupStoresTheChosenIndex) {
    ::setenv("HOLTER_PRINTERS", "laser", 1); // laser, PDF file
    write_settings(5);
    print_until("", 193, [this] {
        return cfg::read_settings(prog.with_slash()).settings.printer_index == 0;
    });
    EXPECT_EQ(cfg::read_settings(prog.with_slash()).settings.language, 2);
}

} // namespace
} // namespace virovu::test
