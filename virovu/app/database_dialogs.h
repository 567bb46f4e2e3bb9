#pragma once
// The D&Base dialogs: the patient list of Load (1181) and Remove (1187), Save
// (1184) and Directories (188). They show what database/ and
// shell/database_flow compute; the copies run on a timer with a progress bar
// so that the dialog stays responsive.
#include "shell/database_flow.h"
#include "shell/platform_services.h"
#include "timed_copy.h"

#include <database/database.h>
#include <database/store.h>

#include <QDialog>

#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace virovu {

struct DatabaseDialogContext {
    PlatformServices& platform;
    std::string data_dir;
    std::string database_dir;
    int language = 2;
    std::string program_dir; // where the help files are
};

class StatisticsBox;

// Each of the database's problems (damaged Patient.dat, rebuilt indexes ...)
// in a box.
void tell_database_problems(PlatformServices& platform, const db::Database& database, int language);

class PatientListDialog : public QDialog {
  public:
    enum class Mode { Load, Remove };
    PatientListDialog(Mode mode, DatabaseDialogContext ctx, QWidget* parent = nullptr);
    ~PatientListDialog() override;

    // Load: the record number loaded; Remove: the records removed.
    int loaded_number() const { return loaded_number_; }
    const db::PatientRecord& loaded_record() const { return loaded_record_; }
    int removed_count() const { return removed_count_; }

    // For tests: pick the list rows, then press OK.
    QTreeWidget* list() const { return list_; }
    QLineEdit* name_field() const { return name_; }
    QRadioButton* date_order_button() const { return by_date_; }
    void press_ok() { on_ok(); }

  private:
    void refill();
    void show_details();
    void on_ok();
    void remove_chosen();
    void start_load(const db::ListEntry& e);
    void loaded(bool complete);
    std::vector<db::ListEntry> chosen() const;

    Mode mode_;
    DatabaseDialogContext ctx_;
    db::Database database_;
    std::vector<db::ListEntry> shown_;
    QLineEdit* name_ = nullptr;
    QLineEdit* exam_ = nullptr;
    QRadioButton* by_name_ = nullptr;
    QRadioButton* by_date_ = nullptr;
    QCheckBox* types_[3] = {};
    QTreeWidget* list_ = nullptr;
    QLabel* born_ = nullptr;
    QLabel* id_ = nullptr;
    StatisticsBox* stats_ = nullptr;
    std::unique_ptr<TimedCopy> copy_;
    db::ListEntry loading_;
    int loaded_number_ = 0;
    db::PatientRecord loaded_record_;
    int removed_count_ = 0;
};

class SaveDialog : public QDialog {
  public:
    // `current` is the current recording's record (block 1).
    SaveDialog(DatabaseDialogContext ctx, const dbflow::RecordingIdentity& current,
               QWidget* parent = nullptr);
    ~SaveDialog() override;
    int saved_number() const { return saved_number_; }
    QLabel* status_line() const { return status_; }
    void choose_type(int type);
    void press_ok() { on_ok(); }
    // The patient identification was changed from here (the review shows the old one).
    bool patient_changed() const { return patient_changed_; }

  private:
    void on_ok();
    void finish(bool complete);
    void show_patient();
    bool identify(const std::string& recording);

    DatabaseDialogContext ctx_;
    dbflow::RecordingIdentity current_;
    db::Database database_;
    QButtonGroup* type_group_ = nullptr;
    StatisticsBox* stats_ = nullptr;
    QLabel* status_ = nullptr;
    std::unique_ptr<TimedCopy> copy_;
    db::RecordBytes record_{};
    int slot_ = 0;
    int saved_number_ = 0;
    QLabel* patient_labels_[5] = {}; // name, born, height, sex, weight
    bool patient_changed_ = false;
};

class DirectoriesDialog : public QDialog {
  public:
    DirectoriesDialog(PlatformServices& platform, const std::string& program_dir,
                      const std::string& database_dir, QWidget* parent = nullptr);
    // The directory chosen with OK.
    std::string chosen() const { return chosen_; }

    // For tests: "New path" with a folder instead of the chooser, "Del path".
    void add_path(const std::string& dir);
    void delete_path();
    QListWidget* list() const { return list_; }

  private:
    void fill();
    void new_path();
    void on_ok();

    PlatformServices& platform_;
    dbflow::DirectoryList dirs_;
    QListWidget* list_ = nullptr;
    std::string chosen_;
};

} // namespace virovu
