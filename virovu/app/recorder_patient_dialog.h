#pragma once
// Patient (161) for the recorder with the infrared box on the LPT port: the
// patient dialog (1161) whose entry goes to PATF1.DAT for the preparation
// program, and the infrared box test on the COM port.
#include <optional>
#include <string>

class QWidget;

namespace virovu {

// Shows the dialog, starting with PATF1.DAT of `dir` when there is one. OK
// (possible only with a name and a valid birth date) writes PATF1..3.DAT
// into `dir` and returns true. Without a display it takes its default
// answer: OK when what PATF1.DAT holds passes.
// `program_dir` and `language` find the dialog's help page.
bool recorder_patient_dialog(QWidget* parent, const std::string& dir,
                             const std::string& program_dir = {}, int language = 2);

// The box test of COM<com_index + 1>: kIrdaBoxPresent, kIrdaBoxAbsent or
// kIrdaPortBusy (the UART registers with direct port I/O, else the modem
// lines, else the adapter's own answer). The method used goes to stderr.
std::optional<int> recorder_box_test(int com_index);

} // namespace virovu
