#pragma once
// Patient identification of the shown recording (D&Base, 189; offered by
// Save when the name or the birth date is missing): the recorder's fields
// (name, birth date, height, weight, sex, ID number) as block 1 of
// Virovu.Mem holds them, to look at and change. OK checks them (a message
// naming the field and its range; the dialog stays) and stores them into
// the recording as a whole new file renamed over it; Cancel changes nothing.
// A recording that came without a prepared recorder (imported, synthetic,
// the fast recorder's downloads) gets its patient here.
#include "shell/platform_services.h"

#include <common/recording_patient.h>

#include <QDialog>

#include <optional>
#include <string>

class QLineEdit;
class QRadioButton;

namespace virovu {

class PatientFieldsDialog : public QDialog {
  public:
    PatientFieldsDialog(PlatformServices& platform, std::string recording_path, int language,
                        const std::string& program_dir, QWidget* parent = nullptr);

    // The fields of the recording when it opened (nothing: it holds no
    // patient record, and OK stores nothing).
    const std::optional<rec::RecordingPatient>& stored() const { return stored_; }
    // What the fields hold now, in the recording's code page.
    rec::RecordingPatient entered() const;
    void accept() override;

    // For tests: the fields as a user types into them.
    QLineEdit* name_field() const { return name_; }
    QLineEdit* day_field() const { return day_; }
    QLineEdit* month_field() const { return month_; }
    QLineEdit* year_field() const { return year_; }
    QLineEdit* height_field() const { return height_; }
    QLineEdit* weight_field() const { return weight_; }
    QLineEdit* id_field() const { return id_; }
    QRadioButton* male_button() const { return male_; }
    QRadioButton* female_button() const { return female_; }

  private:
    PlatformServices& platform_;
    std::string path_;
    int language_;
    std::optional<rec::RecordingPatient> stored_;
    QLineEdit* name_ = nullptr;
    QLineEdit* day_ = nullptr;
    QLineEdit* month_ = nullptr;
    QLineEdit* year_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* weight_ = nullptr;
    QLineEdit* id_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
};

// The patient's fields of a recording file (nothing when it cannot be read
// or its block 1 is too short).
std::optional<rec::RecordingPatient> read_patient_fields(const std::string& recording_path);

} // namespace virovu
