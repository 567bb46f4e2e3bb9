// Hardware setup (203): the recorder kind and its ports, kept in the
// settings file (HWSET_DEV) and in the port files of the current directory.
#include "shell.h"

#include <common/color_ini.h>

namespace virovu {

void Shell::hardware_setup() {
    const HardwareChoice current{ctx_.settings.recorder_kind, ctx_.ports.com_index,
                                 ctx_.ports.lpt_index, ctx_.ports.no_auto_speed};
    std::optional<HardwareChoice> chosen = ports_.hooks.hardware_setup_dialog(current);
    if (!chosen || !setup_complete(*chosen)) return;
    chosen = stored_choice(*chosen);
    ctx_.settings.recorder_kind = chosen->recorder_kind;
    ctx_.ports = RecorderPorts{chosen->com_index, chosen->lpt_index, chosen->no_auto_speed, false};
    cfg::write_settings(ctx_.program_dir, ctx_.settings);
    write_port_files(ctx_.working_dir, chosen->com_index, chosen->lpt_index, chosen->no_auto_speed);
}

} // namespace virovu
