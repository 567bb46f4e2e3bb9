#pragma once
// The print dialog (tprint_dlg, "Print"): the three header texts, the
// printer's name, the six sections with their page counts and copies, and
// "Total pages:". The fields are refreshed from the page plan's computing
// function after every change; `changed` hears every change of a switch or
// a copy count (the header file is rewritten then).
#include <model/report_header_file.h>
#include <model/report_plan.h>

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QSpinBox;

namespace virovu {

struct PrintDialogState {
    model::ReportSettings sections;
    model::ReportHeaderTexts header;
};

class PrintDialog : public QDialog {
    Q_OBJECT
  public:
    PrintDialog(const PrintDialogState& state, const model::PageCounts& counts,
                const std::string& printer_name, std::function<void(const PrintDialogState&)> changed,
                QWidget* parent = nullptr);

    PrintDialogState state() const;
    // What the page fields and "Total pages:" show now (by ReportSection).
    model::PrintDialogFields shown() const;
    QCheckBox* section_box(model::ReportSection s) const { return boxes_[index(s)]; }
    QSpinBox* copies_box(model::ReportSection s) const { return copies_[index(s)]; }

  private:
    static std::size_t index(model::ReportSection s) { return static_cast<std::size_t>(s); }
    void refresh();
    void section_changed();

    model::PageCounts counts_;
    std::array<std::uint8_t, 20> spare_{};
    std::function<void(const PrintDialogState&)> changed_;
    QPlainTextEdit* institution_ = nullptr;
    QLineEdit* physician_ = nullptr;
    QLineEdit* assistant_ = nullptr;
    std::array<QCheckBox*, model::kReportSections> boxes_{};
    std::array<QLabel*, model::kReportSections> pages_{};
    std::array<QSpinBox*, model::kReportSections> copies_{};
    QLabel* total_ = nullptr;
};

// The printer setup dialog (tprintsetup_dlg, "Choose a printer"): the list
// of printers with `current` selected. Its OK gives the chosen index (0
// when none is selected), Cancel nothing.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT
  public:
    PrinterSetupDialog(const std::vector<std::string>& printers, int current,
                       QWidget* parent = nullptr);
    int chosen() const;

  private:
    QListWidget* list_ = nullptr;
};

} // namespace virovu
