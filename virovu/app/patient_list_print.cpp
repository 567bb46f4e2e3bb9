/*
 * Prints the archive's patient list and shows it in a preview window. print_patient_list opens a
 * PrintJob, which writes to a PDF file when one is named, and returns early if the job is
 * cancelled or cannot start. It then draws the pages one by one until the job is cancelled or a
 * new page cannot be begun. draw_page places the title, archive source, date, an optional page
 * number, the column headings, a rule and that page's slice of rows. All of this is measured in
 * 0.01 mm on the page frame, with y growing upward.
 */
#include "patient_list_print.h"

#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <print/page_frame.h>
#include <print/print_job.h>

#include <QDialogButtonBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace virovu {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");
const QString kMono = QStringLiteral("Liberation Mono");

QString qs(const std::string& s) { return QString::fromStdString(s); }

// Page layout, 0.01 mm on the page frame (y up, content at negative y).
constexpr double kLeft = 1200, kNameX = 2400, kDateX = 12000, kRight = 18500;
// Row k of a page sits at -3700 - 450·k; the third row (k = 2), for example, sits at -4600, which
// is 4.5 mm below the previous row.
constexpr double kFirstRow = -3700, kRowStep = 450;

// Every text box is 160 mm wide and 6 mm tall, anchored at its top left corner at (x, y).
void text(QPainter& p, const print::PageFrame& f, double x, double y, const QString& s) {
    f.text(p, x, y, 16000, 600, Qt::AlignLeft | Qt::AlignTop, s);
}

// Page `index` draws the rows from index·kPatientListRowsPerPage up to the next multiple, clipped
// to the number of rows, so the last page may be short. The "Page x of y" line appears only when
// there is more than one page.
void draw_page(QPainter& p, const print::PageFrame& f, const model::PatientListPage& page,
               std::size_t index, std::size_t pages) {
    // The pen width follows the frame's scale so the rule under the headings keeps the same
    // printed thickness.
    p.setPen(QPen(Qt::black, 15 * f.scale()));
    p.setFont(f.font(kSans, 500, 700));
    text(p, f, kLeft, -800, qs(page.title));
    p.setFont(f.font(kSans, 300, 400));
    text(p, f, kLeft, -1600, qs(page.archived_from));
    text(p, f, kLeft, -2050, qs(page.date));
    if (pages > 1)
        f.text(p, kRight - 6000, -800, 6000, 600, Qt::AlignRight | Qt::AlignTop,
               qs(ui::format(UI_TEXT("Report", "Page %d of %d"), int(index + 1), int(pages))));
    p.setFont(f.font(kSans, 300, 700));
    text(p, f, kNameX, -2900, qs(page.name_heading));
    text(p, f, kDateX, -2900, qs(page.date_heading));
    p.drawLine(f.map(kLeft, -3450), f.map(kRight, -3450));
    p.setFont(f.font(kMono, 300, 400));
    const std::size_t first = index * model::kPatientListRowsPerPage;
    const std::size_t last = std::min(page.rows.size(), first + model::kPatientListRowsPerPage);
    for (std::size_t r = first; r < last; ++r) {
        const double y = kFirstRow - kRowStep * double(r - first);
        text(p, f, kLeft, y, qs(page.rows[r].number));
        text(p, f, kNameX, y, qs(page.rows[r].name));
        text(p, f, kDateX, y, qs(page.rows[r].date));
    }
}

} // namespace

// A cancelled start returns false without a message; any other failed start shows the printer
// message first. A cancel or a refused new page only stops the loop, and the result is whatever
// job.end() reports.
bool print_patient_list(const model::PatientListPage& page, const ListPrinter& printer,
                        PlatformServices& platform, QWidget* parent) {
    print::PrintJob job(parent);
    if (!printer.pdf_file.empty()) job.set_pdf_file(printer.pdf_file);
    const print::JobStart start =
        job.begin(printer.index, qs(page.title), plat::qt::tx(UI_TEXT("Report", "Printing status")));
    if (start == print::JobStart::Cancelled) return false;
    if (start != print::JobStart::Started) {
        platform.message_box(ui::text(UI_TEXT("Report", "Unable to initialize printer.")),
                             ui::text(kPrintFatalErrorCaption), BoxButtons::Ok, BoxIcon::Stop);
        return false;
    }
    const std::size_t pages = model::patient_list_pages(page);
    for (std::size_t i = 0; i < pages && !job.cancelled(); ++i) {
        if (i > 0 && !job.new_page()) break;
        // The status box shows the title and the page being drawn.
        job.status(qs(page.title + "\n" +
                      ui::format(UI_TEXT("Report", "Page %d of %d"), int(i + 1), int(pages))));
        draw_page(job.painter(), job.frame(), page, i, pages);
    }
    return job.end();
}

// The preview shows the model's text form of the list, read-only and in the monospace face; Print
// prints it again on each press, and Close rejects the dialog.
PatientListPreview::PatientListPreview(model::PatientListPage page, ListPrinter printer,
                                       PlatformServices& platform, QWidget* parent)
    : QDialog(parent), page_(std::move(page)), printer_(std::move(printer)), platform_(platform) {
    setObjectName("patient_list");
    setWindowTitle(qs(page_.title));
    auto* layout = new QVBoxLayout(this);
    auto* view = new QPlainTextEdit(qs(model::patient_list_text(page_)));
    view->setReadOnly(true);
    view->setFont(QFont(kMono));
    view->setMinimumSize(600, 380);
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    auto* print = buttons->addButton(plat::qt::tx(UI_TEXT("Report", "Print")), QDialogButtonBox::ActionRole);
    print->setObjectName("print");
    connect(print, &QPushButton::clicked, this, [this] { press_print(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

bool PatientListPreview::press_print() { return print_patient_list(page_, printer_, platform_, this); }

} // namespace virovu
