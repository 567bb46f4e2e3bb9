// The window's recorder dialogs: hardware setup, the parallel-port download
// (and the LCD recorder's), and the infrared box test.
#include "hardware_setup_dialog.h"
#include "lpt_download_dialog.h"
#include "main_window.h"
#include "shell/shell.h"
#include "window_hooks.h"

namespace virovu {

std::optional<HardwareChoice> WindowHooks::hardware_setup_dialog(const HardwareChoice& current) {
    HardwareSetupDialog dialog(current, context_ ? context_->program_dir : std::string(), window_);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.choice();
}

bool WindowHooks::recorder_download_dialog(int recorder_kind) {
    if (!context_) return false;
    const DataDirectories& dirs = context_->dirs;
    LptDownloadRequest request{
        recorder_kind,
        context_->ports.lpt_index,
        {dirs.data_dir + "/Virovu.Tmp", dirs.data_file("Virovu.Mem"), dirs.data_file("Forms.Mem")}};
    LptDownloadDialog dialog(std::move(request), window_);
    return dialog.run();
}

} // namespace virovu
