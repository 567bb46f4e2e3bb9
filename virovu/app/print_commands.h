#pragma once
// Print (192) and Printer setup (193): the print dialog over the page plan,
// the job on the chosen printer (PRINT_SEL) with its status box and the
// messages of a printer that fails, and Hrv for the HRV pages afterwards.
// The header texts of "coo" are read when the commands are made and
// rewritten whenever the dialog opens, changes a section, or closes with OK.
#include "shell/shell.h"

#include <model/report_header_file.h>
#include <model/report_plan.h>

#include <common/code_table.h>
#include <common/fast_decoder.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

namespace virovu {

namespace model {
class RecordingModel;
}
struct PrintDialogState;

class PrintCommands {
  public:
    // `display_position`: the review's position (1/50 s), the half-hour page's centre.
    PrintCommands(Shell& shell, PlatformServices& platform, QWidget* window,
                  model::RecordingModel& model, std::function<std::uint32_t()> display_position);

    // The ECG code table the pages decode with (none: the ECG prints empty).
    void set_code_table(const rec::CodeTable* table);
    // The file of the "PDF file" printer (Virovu --pdf FILE); empty: asked for.
    void set_pdf_file(std::string path) { pdf_file_ = std::move(path); }

    // True for 192 and 193 (carried out), false for any other command.
    bool handle(int command);

  private:
    void print();
    void printer_setup();
    std::optional<PrintDialogState> ask(const model::PageCounts& counts);
    // The job on PRINT_SEL; false when it was cancelled.
    bool run_job(const model::ReportSettings& sections, const model::PageCounts& counts);
    void say(const std::string& text, const std::string& caption);
    void write_header();

    Shell& shell_;
    PlatformServices& platform_;
    QWidget* window_;
    model::RecordingModel& model_;
    std::function<std::uint32_t()> display_position_;
    std::unique_ptr<rec::FastChannelDecoder> decoder_;
    model::ReportHeaderTexts header_;
    std::string pdf_file_;
    bool busy_ = false; // a dialog or a job of these commands is open
};

} // namespace virovu
