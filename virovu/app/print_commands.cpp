/*
 * Carries out the Print and Printer setup commands. handle() accepts only those two, and busy_
 * keeps one from starting while another is open. Print computes the page counts, asks for sections
 * through PrintDialog (headless, the stored choice is taken), stores the choice and header, and
 * hands off to run_job. run_job plans the pages, opens the PrintJob, shows a message for each
 * start trouble, fills a ReportContent from the model, the settings and the review position, and
 * draws. header_ is read once when the object is made and written back to the working folder
 * whenever it changes.
 */
#include "print_commands.h"

#include "print_dialog.h"
#include "report_job.h"

#include "shell/command_ids.h"
#include "shell/shell_texts.h"

#include <model/recording_model.h>
#include <model/report_plan.h>
#include <model/report_samples.h>
#include <model/report_summary.h>
#include <print/print_job.h>
#include <print/printer_list.h>

#include <common/color_ini.h>
#include <platform/language_files.h>
#include <platform/message_box.h>
#include <platform/ui_text.h>

#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

namespace virovu {

namespace {

// Each of these messages is tied to one flag of the job's StartTrouble in run_job.
constexpr ui::Key kCreateDcFailed = UI_TEXT("Report", "GetPrinterDC: CreateDC() failed");
constexpr const char* kCreateDcCaption = "Virovu";
constexpr ui::Key kUnableToInitialize = UI_TEXT("Report", "Unable to initialize printer.");
constexpr ui::Key kStartDocFailedFormat = UI_TEXT("Report", "TPrint(): StartDoc(): %d");

// On these platforms no one can answer a dialog, so the dialogs are skipped or answered with
// stored choices.
bool headless() {
    const QString name = QGuiApplication::platformName();
    return name == "offscreen" || name == "minimal";
}

// Turns a section into its index in the `on` and `copies` arrays of ReportSettings.
std::size_t at(model::ReportSection s) { return static_cast<std::size_t>(s); }

} // namespace

PrintCommands::PrintCommands(Shell& shell, PlatformServices& platform, QWidget* window,
                             model::RecordingModel& model,
                             std::function<std::uint32_t()> display_position)
    : shell_(shell), platform_(platform), window_(window), model_(model),
      display_position_(std::move(display_position)),
      header_(model::read_header_file(shell.context().working_dir)) {}

void PrintCommands::set_code_table(const rec::CodeTable* table) {
    // A null table also drops any earlier decoder, so later reports get a null decoder.
    decoder_ = table ? std::make_unique<rec::FastChannelDecoder>(*table) : nullptr;
}

bool PrintCommands::handle(int command) {
    if (command != cmd::kPrint && command != cmd::kPrinterSetup) return false;
    // The job draws between the status box's events: a command that comes
    // then (from the bus) must not start a second one inside it.
    if (busy_) return true;
    busy_ = true;
    // The guard clears busy_ on every way out of this scope, so one failed command cannot block
    // all later ones.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{busy_};
    if (command == cmd::kPrint)
        print();
    else
        printer_setup();
    return true;
}

void PrintCommands::say(const std::string& text, const std::string& caption) {
    platform_.message_box(text, caption, BoxButtons::Ok, BoxIcon::None);
}

void PrintCommands::write_header() {
    model::write_header_file(shell_.context().working_dir, header_);
}

void PrintCommands::printer_setup() {
    cfg::Settings& settings = shell_.context().settings;
    const std::vector<std::string> printers = print::printer_names();
    PrinterSetupDialog dialog(printers, settings.printer_index, window_);
    // With the test delay the dialog accepts by itself with the preselected row. Headless without
    // it, the function returns before exec(), so the settings stay as they are.
    if (const int ms = plat::test_auto_answer_ms(); ms > 0)
        QTimer::singleShot(ms, &dialog, &QDialog::accept);
    else if (headless())
        return; // nobody could choose: nothing changes
    if (dialog.exec() != QDialog::Accepted) return;
    // chosen() never returns below 0, so a list with no current row stores index 0.
    settings.printer_index = dialog.chosen();
    cfg::write_settings(shell_.context().program_dir, settings);
}

// The state starts from the stored copies and the current header. The header is written right away
// so the file exists even if the dialog is cancelled. The change callback stores header edits on
// every section change, so they persist even after Cancel; only OK returns a state.
std::optional<PrintDialogState> PrintCommands::ask(const model::PageCounts& counts) {
    cfg::Settings& settings = shell_.context().settings;
    PrintDialogState state{model::report_settings_from(settings.print_copies), header_};
    write_header(); // created when missing
    if (headless() && plat::test_auto_answer_ms() <= 0) {
        // Nobody could answer: the stored choice is taken, as a message box
        // takes its default answer here.
        std::fprintf(stderr, "[print dialog] Print: the stored sections are printed\n");
        return state;
    }
    const std::string printer = print::printer_at(print::printer_names(), settings.printer_index);
    PrintDialog dialog(state, counts, printer,
                       [this](const PrintDialogState& s) {
                           header_ = s.header;
                           write_header();
                       },
                       window_);
    // Test hook: nobody clicks on the test display; the dialog takes what it holds.
    if (const int ms = plat::test_auto_answer_ms(); ms > 0)
        QTimer::singleShot(ms, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.state();
}

// Nothing happens without a loaded recording. The page counts come from the model and are used
// both by the dialog and by the job.
void PrintCommands::print() {
    if (!model_.loaded()) return;
    const model::PageCounts counts = model::report_page_counts(
        model::marked_for_printer(model_), model::hr_points(model_), model::hr_step_s(model_),
        model::ecg_segments(model_));
    const std::optional<PrintDialogState> chosen = ask(counts);
    if (!chosen) return;
    cfg::Settings& settings = shell_.context().settings;
    // The chosen sections go into the settings, and the header and settings are written to disk
    // before printing, so a failed or cancelled job still keeps the choice.
    model::store_report_settings(chosen->sections, settings.print_copies);
    header_ = chosen->header;
    write_header();
    cfg::write_settings(shell_.context().program_dir, settings);

    run_job(chosen->sections, counts);
}

// An empty plan counts as success. All trouble messages are shown before the start result is
// checked, so a single failed start can show more than one box. Both a cancel and a failure return
// false.
bool PrintCommands::run_job(const model::ReportSettings& sections, const model::PageCounts& counts) {
    const std::vector<model::ReportPage> pages = model::report_pages(sections, counts);
    // Nothing checked: no document.
    if (pages.empty()) return true;
    const cfg::Settings& settings = shell_.context().settings;
    print::PrintJob job(window_);
    if (!pdf_file_.empty()) job.set_pdf_file(pdf_file_);
    const print::JobStart start = job.begin(settings.printer_index, plat::qt::tx(kReportDocumentName),
                                            plat::qt::tx(kReportStatusTitle));
    const print::StartTrouble& trouble = job.trouble();
    if (trouble.setup_refused) say(ui::text(kCreateDcFailed), kCreateDcCaption);
    if (trouble.no_printer) say(ui::text(kUnableToInitialize), ui::text(kPrintFatalErrorCaption));
    if (trouble.no_document)
        say(ui::format(kStartDocFailedFormat, trouble.error_code), kCreateDcCaption);
    if (start == print::JobStart::Cancelled) return false;
    // A printer that failed prints nothing.
    if (start != print::JobStart::Started) return false;

    job.status(plat::qt::tx(kReportInitializing));
    ReportContent content;
    content.model = &model_;
    content.decoder = decoder_.get();
    // The header texts of the summary come from header_ as just stored.
    content.summary = summary_input(model_, settings, header_);
    // Centred on the review's position; near the start the page begins at
    // the recording's start instead of printing empty rows before it.
    content.half_hour_centre = std::max(display_position_ ? display_position_() : 0u,
                                        model::kFullEcgFirstCentre);
    const ReviewPosition& review = shell_.state().review;
    content.strips = {review.strip_scale_b, review.strip_scale_a}; // amplitude step, zoom
    // HRV data and the version line are gathered only when the HRV section is checked.
    if (sections.on[at(model::ReportSection::Hrv)]) {
        content.hrv = hrv_data(model_);
        content.hrv_version = hrv_version_line(shell_.context().working_dir);
    }
    draw_report(job, content, pages);
    return job.end();
}

} // namespace virovu
