#pragma once
// A print job on a printer of the list (printer_list.h): the printer is
// opened, a status box with "Cancel" stays up while pages are drawn, and the
// job ends by itself or when cancelled. On "PDF file" the file is the one
// named beforehand (set_pdf_file) or asked for in a file dialog; on the
// offscreen platform, where nobody could answer the dialog, a job without a
// named file is cancelled.
#include "print/page_frame.h"

#include <QString>
#include <memory>
#include <optional>
#include <string>

class QPainter;
class QPrinter;
class QDialog;
class QLabel;
class QWidget;

namespace print {

enum class JobStart { Started, Cancelled, PrinterFailed };

// Why a job did not start, for programs that report each step in their own
// words: the printer refused the job's page setup (A4, portrait, one copy)
// and was opened a second time with its own defaults; the printer could not
// be opened at all; the document could not be started on it (a PDF file
// that cannot be written: `error_code()` holds the system's error number).
struct StartTrouble {
    bool setup_refused = false;
    bool no_printer = false;
    bool no_document = false;
    int error_code = 0;
};

class PrintJob {
  public:
    explicit PrintJob(QWidget* parent = nullptr);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // A PDF file for the "PDF file" printer (no dialog is shown then).
    void set_pdf_file(const std::string& path) { pdf_file_ = path; }

    // Opens printer `index` of printer_names() and starts document `name`.
    JobStart begin(int index, const QString& document_name, const QString& status_title);
    QPainter& painter();
    const PageFrame& frame() const { return *frame_; }
    // Shows `text` in the status box and lets its Cancel through.
    void status(const QString& text);
    bool cancelled() const { return cancelled_; }
    bool new_page();
    // Ends the document (an abandoned one when cancelled). True when printed.
    bool end();
    const std::string& printer_name() const { return printer_name_; }
    const std::string& output_file() const { return pdf_file_; }
    // What went wrong in begin() (also with Started: a refused page setup).
    const StartTrouble& trouble() const { return trouble_; }

  private:
    QWidget* parent_;
    std::string pdf_file_;
    std::string printer_name_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::optional<PageFrame> frame_;
    QDialog* box_ = nullptr;
    QLabel* box_text_ = nullptr;
    bool cancelled_ = false;
    StartTrouble trouble_;
};

} // namespace print
