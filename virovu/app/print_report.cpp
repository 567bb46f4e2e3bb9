/*
 * Runs the report command without a window: it finds `--print-report`, reads `virovu.mem` of the
 * data directory into a recording model and gathers into ReportContent the settings, the header
 * texts, the sample strip settings and, only when the HRV section is asked for, the HRV data. The
 * page list comes from the chosen sections and the model's page counts. draw_report draws the
 * pages into a print job on a PDF printer whose file is the target name plus ".part", renamed onto
 * the target only after the job ends well. Each failure goes to stderr with exit code 1; a bad
 * command line gives the usage text and 2.
 */
#include "print_report.h"

#include "report_job.h"

#include <platform/language_files.h>
#include <model/recording_model.h>
#include <model/report_header_file.h>
#include <model/report_plan.h>
#include <model/report_samples.h>
#include <model/report_summary.h>
#include <print/print_job.h>
#include <print/printer_list.h>

#include <common/code_table.h>
#include <common/color_ini.h>
#include <common/handoff_files.h>
#include <common/fast_decoder.h>
#include <platform/files.h>


#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace virovu {

namespace {

// The two paths are the two arguments right after `--print-report`; `sections` starts as
// all_sections() and is replaced by a `--sections` list.
struct ReportArgs {
    std::string data_dir, pdf;
    model::ReportSettings sections;
};

// The default: every section Virovu prints.
model::ReportSettings all_sections() { return *model::parse_report_sections("all"); }

// `at` is the index of `--print-report`, and two arguments must follow it: with argc 4 and at 1,
// at + 2 = 3 < 4 passes, while argc 3 fails. `--sections` is searched over the whole command line,
// so it may come before or after the paths, and the last one wins. A `--sections` without a value,
// or with a list parse_report_sections rejects, fails the whole parse.
std::optional<ReportArgs> parse(int argc, char** argv, int at) {
    if (at + 2 >= argc) return std::nullopt;
    ReportArgs a{argv[at + 1], argv[at + 2], all_sections()};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sections") != 0) continue;
        if (i + 1 >= argc) return std::nullopt;
        const auto s = model::parse_report_sections(argv[i + 1]);
        if (!s) return std::nullopt;
        a.sections = *s;
    }
    return a;
}

// The first printer whose name is a PDF printer; when there is none, index 0, the first printer in
// the list.
int pdf_printer_index() {
    const auto names = print::printer_names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (print::is_pdf_printer(names[i])) return static_cast<int>(i);
    return 0;
}

} // namespace

std::optional<int> run_print_report(int argc, char** argv) {
    // When `--print-report` appears more than once, the last one sets `at`.
    int at = -1;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--print-report") == 0) at = i;
    if (at < 0) return std::nullopt;
    const auto args = parse(argc, argv, at);
    if (!args) {
        std::fprintf(stderr,
                     "Virovu: usage: Virovu --print-report DATA_DIR OUT.pdf [--sections LIST]\n"
                     "  LIST: summary,diagrams,forms,halfhour,fullecg,hrv or all (all but hrv)\n");
        return 2;
    }
    const std::string path = (std::filesystem::path(args->data_dir) / "virovu.mem").string();
    model::RecordingModel m;
    const model::LoadResult loaded = m.load(path);
    // Success is judged by whether the model holds a recording afterwards, not by the returned
    // LoadResult.
    if (!m.loaded()) {
        std::fprintf(stderr, "Virovu: no analysed recording can be read from %s\n", path.c_str());
        return 1;
    }
    (void)loaded;

    // The ECG code table of the program directory; without it the ECG pages
    // print their grids empty.
    rec::CodeTable table;
    // The decoder stays null when the table does not load; content.decoder is then null and the
    // ECG pages draw their grids without ECG.
    std::unique_ptr<rec::ChannelDecoder> decoder;
    if (rec::load_program_code_table(plat::program_directory(), table) == rec::TableStatus::Ok)
        decoder = std::make_unique<rec::FastChannelDecoder>(table);
    else
        std::fprintf(stderr, "Virovu: no ECG code table (huffman.ko2) in the program directory; "
                             "the ECG pages are printed without ECG\n");

    // The ST thresholds of the program's settings (their defaults without color.ini).
    const cfg::Settings settings = cfg::read_settings(plat::program_directory()).settings;
    // The report in the language of the settings (English without its file).
    plat::qt::use_language_files(plat::program_directory());
    plat::qt::select_language(settings.language);
    // The header texts of "coo" in the directory Virovu starts in, as the print dialog keeps them.
    std::error_code cwd_error;
    const model::ReportHeaderTexts header =
        model::read_header_file(std::filesystem::current_path(cwd_error).string());
    ReportContent content;
    content.model = &m;
    content.decoder = decoder.get();
    content.summary = summary_input(m, settings, header);
    // The half-hour pages centre on the model's current display position, or on
    // kFullEcgFirstCentre when it has none.
    content.half_hour_centre = m.current_display_position().value_or(model::kFullEcgFirstCentre);
    // The sample strip settings the last viewer handed back, when it did.
    const cfg::DoefRead doef = cfg::read_doef(plat::program_directory());
    // The strip scales are taken only when at least 5 fields were read; otherwise content.strips
    // keeps its own defaults.
    if (doef.fields_read >= 5) content.strips = {doef.fields.strip_scale_b, doef.fields.strip_scale_a};
    // The HRV data and its version line are read only when the HRV section is switched on, so
    // other reports do not depend on them.
    if (args->sections.on[static_cast<std::size_t>(model::ReportSection::Hrv)]) {
        content.hrv = hrv_data(m);
        content.hrv_version = hrv_version_line(std::filesystem::current_path(cwd_error).string());
    }
    // The same page counts the print dialog shows; report_pages turns them, with the chosen
    // sections, into the page list whose size is printed at the end.
    const model::PageCounts counts = model::report_page_counts(
        model::marked_for_printer(m), model::hr_points(m), model::hr_step_s(m), model::ecg_segments(m));
    const auto pages = model::report_pages(args->sections, counts);

    // The PDF is written beside its target and renamed into place when whole.
    const std::string part = args->pdf + ".part";
    print::PrintJob job;
    job.set_pdf_file(part);
    // The job prints to the PDF printer found above, with its output file set to the ".part" name
    // before begin.
    if (job.begin(pdf_printer_index(), plat::qt::tx(kReportDocumentName),
                  plat::qt::tx(kReportStatusTitle)) !=
        print::JobStart::Started) {
        std::fprintf(stderr, "Virovu: Unable to initialize printer. (%s)\n", args->pdf.c_str());
        return 1;
    }
    job.status(plat::qt::tx(kReportInitializing));
    draw_report(job, content, pages);
    // A job that fails to end leaves only the ".part" file, which is removed; the target is never
    // touched.
    if (!job.end()) {
        std::filesystem::remove(part);
        std::fprintf(stderr, "Virovu: the report could not be written to %s\n", args->pdf.c_str());
        return 1;
    }
    std::error_code ec;
    // The rename reports failure through `ec` instead of throwing, so it ends in the same message
    // and exit code 1.
    std::filesystem::rename(part, args->pdf, ec);
    if (ec) {
        std::fprintf(stderr, "Virovu: the report could not be written to %s\n", args->pdf.c_str());
        return 1;
    }
    std::printf("Virovu: %zu pages written to %s\n", pages.size(), args->pdf.c_str());
    return 0;
}

} // namespace virovu
