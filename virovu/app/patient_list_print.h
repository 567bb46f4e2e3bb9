#pragma once
// The archive's "Patient list" (Restore) as a preview window with Print and
// Close, and its printed pages through the print layer (CUPS or "PDF file").
#include "shell/platform_services.h"

#include <model/patient_list_page.h>

#include <QDialog>

#include <string>

namespace virovu {

// The printer the list goes to: the index into the printer list and, for
// "PDF file", the file named beforehand (else the job asks for one).
struct ListPrinter {
    int index = 0;
    std::string pdf_file;
};

// Prints the list; a printer that cannot be opened is said through
// `platform`. True when the pages were printed.
bool print_patient_list(const model::PatientListPage& page, const ListPrinter& printer,
                        PlatformServices& platform, QWidget* parent);

class PatientListPreview : public QDialog {
  public:
    PatientListPreview(model::PatientListPage page, ListPrinter printer, PlatformServices& platform,
                       QWidget* parent = nullptr);
    // The Print button: true when printed.
    bool press_print();

  private:
    model::PatientListPage page_;
    ListPrinter printer_;
    PlatformServices& platform_;
};

} // namespace virovu
