#pragma once
// The archive dialog (D&Base archive, "Archivating") and the archive setup
// dialog. They show what database/archive computes; the copying runs in
// Archivate with the status line updated after each recording.
#include "patient_list_print.h"
#include "shell/platform_services.h"

#include <common/settings.h>

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace virovu {

class ArchiveDialog : public QDialog {
  public:
    // `medium` is the destination directory of the archive setup.
    ArchiveDialog(PlatformServices& platform, std::string database_dir, std::string medium,
                  int archive_mbyte, QWidget* parent = nullptr);

    // The checks made before the dialog opens: false (after the message)
    // when it must not open.
    static bool may_open(PlatformServices& platform, const std::string& database_dir,
                         int archive_mbyte);

    // The printer Restore's patient list is printed on (the first without it).
    void set_printer(ListPrinter printer) { printer_ = std::move(printer); }

    QPushButton* validate_button() const { return validate_; }
    QLabel* status_line() const { return status_; }
    void press_archivate() { archivate(); }
    void press_validate() { validate(); }
    void press_restore() { restore(); }

  private:
    void archivate();
    void validate();
    void restore();
    void refresh_buttons();

    PlatformServices& platform_;
    std::string database_dir_, medium_;
    int archive_mbyte_;
    ListPrinter printer_;
    QLabel* status_ = nullptr;
    QPushButton* archivate_ = nullptr;
    QPushButton* validate_ = nullptr;
    QPushButton* restore_ = nullptr;
};

class ArchiveSetupDialog : public QDialog {
  public:
    ArchiveSetupDialog(PlatformServices& platform, const cfg::Settings& settings,
                       QWidget* parent = nullptr);
    int archive_mbyte() const { return size_mbyte_; }
    const std::string& destination() const { return destination_; }

    QLineEdit* size_field() const { return size_; }
    QLineEdit* destination_field() const { return dir_; }
    void press_ok() { on_ok(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool size_acceptable();
    void on_ok();

    PlatformServices& platform_;
    QLineEdit* size_ = nullptr;
    QLineEdit* dir_ = nullptr;
    int size_mbyte_ = 0;
    std::string destination_;
    bool telling_ = false;
};

} // namespace virovu
