#include "print/print_job.h"

#include "print/printer_list.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace print {

PrintJob::PrintJob(QWidget* parent) : parent_(parent) {}

PrintJob::~PrintJob() {
    if (painter_) end();
    delete box_;
}

namespace {

constexpr int kStatusBoxMinWidth = 360; // pixels

// Qt keeps its previous printer when it does not know a name: a printer that
// did not take the name is not the one asked for.
bool opened(const QPrinter& printer, const std::string& name) {
    return printer.isValid() && printer.printerName() == QString::fromStdString(name);
}

} // namespace

JobStart PrintJob::begin(int index, const QString& document_name, const QString& status_title) {
    trouble_ = {};
    printer_name_ = printer_at(printer_names(), index);
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(document_name);
    const bool pdf = is_pdf_printer(printer_name_);
    if (pdf) {
        if (pdf_file_.empty() && !QGuiApplication::platformName().compare("offscreen")) {
            // Nobody could answer a file dialog: the file must be named beforehand.
            std::fprintf(stderr, "print: no PDF file named (--pdf FILE); nothing printed\n");
            return JobStart::Cancelled;
        }
        if (pdf_file_.empty()) {
            const QString file = QFileDialog::getSaveFileName(
                parent_, QObject::tr("PDF file"),
                QString::fromStdString(pdf_file_suggestion(document_name.toStdString())), "PDF (*.pdf)");
            if (file.isEmpty()) return JobStart::Cancelled;
            pdf_file_ = file.toStdString();
        }
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdf_file_));
    } else {
        printer_->setPrinterName(QString::fromStdString(printer_name_));
    }
    // The job's page setup: A4 portrait, whole page, one copy.
    printer_->setPageSize(QPageSize(QPageSize::A4));
    printer_->setPageOrientation(QPageLayout::Portrait);
    printer_->setFullPage(true);
    printer_->setCopyCount(1);
    if (!pdf && !opened(*printer_, printer_name_)) {
        // Once more with the printer's own settings.
        trouble_.setup_refused = true;
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_->setDocName(document_name);
        printer_->setPrinterName(QString::fromStdString(printer_name_));
        printer_->setFullPage(true);
        if (!opened(*printer_, printer_name_)) {
            trouble_.no_printer = true;
            return JobStart::PrinterFailed;
        }
    }
    if (!printer_->isValid()) {
        trouble_.no_printer = true;
        return JobStart::PrinterFailed;
    }
    painter_ = std::make_unique<QPainter>();
    errno = 0;
    if (!painter_->begin(printer_.get())) {
        trouble_.no_document = true;
        trouble_.error_code = errno;
        painter_.reset();
        return JobStart::PrinterFailed;
    }
    frame_.emplace(PageFrame::for_printer(*printer_));

    box_ = new QDialog(parent_);
    box_->setWindowTitle(status_title);
    auto* layout = new QVBoxLayout(box_);
    box_text_ = new QLabel(box_);
    box_text_->setAlignment(Qt::AlignCenter);
    auto* cancel = new QPushButton(QObject::tr("Cancel"), box_);
    // Wide enough for the whole caption beside the title bar's buttons (a
    // narrow box shows it cut to "Pr...us") and for a section name over its
    // page line.
    const QFontMetrics fm(box_->font());
    box_->setMinimumWidth(std::max(kStatusBoxMinWidth, 2 * fm.horizontalAdvance(status_title) + 160));
    box_text_->setMinimumHeight(3 * fm.height());
    layout->addWidget(box_text_);
    layout->addWidget(cancel);
    QObject::connect(cancel, &QPushButton::clicked, box_, [this] { cancelled_ = true; });
    // Shown without waiting, as the pages are drawn behind it; the program's
    // window takes no input meanwhile (a command there could change the
    // recording being printed).
    box_->setWindowModality(Qt::WindowModal);
    box_->show();
    return JobStart::Started;
}

QPainter& PrintJob::painter() {
    return *painter_;
}

void PrintJob::status(const QString& text) {
    if (box_text_) box_text_->setText(text);
    QApplication::processEvents();
}

bool PrintJob::new_page() {
    QApplication::processEvents();
    return !cancelled_ && printer_->newPage();
}

bool PrintJob::end() {
    if (!painter_) return false;
    QApplication::processEvents();
    if (cancelled_) printer_->abort();
    painter_->end();
    painter_.reset();
    if (box_) box_->hide();
    return !cancelled_;
}

} // namespace print
