#pragma once
// HOLTER_DIALOG_ACTIONS: the settings and print dialogs run a few steps as a
// person would, as soon as they are shown (for the process tests and for pictures
// of the dialogs). Steps are separated by ';':
//   ID=TEXT    types TEXT into the edit field of control ID
//   ID         presses the button of control ID (1 OK, 2 Cancel, 81 Default, ...)
//   grab=FILE  saves a picture of the dialog as FILE (PNG)
// A dialog the steps leave open is cancelled, so that no run waits for a
// person.
class QDialog;

namespace virovu {

void run_dialog_script(QDialog* dialog);

} // namespace virovu
