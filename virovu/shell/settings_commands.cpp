// Option (202) and Colour (201) setup: the dialogs return the settings with
// their values; they are kept and color.ini is rewritten at once.
#include "shell.h"

#include <common/color_ini.h>

namespace virovu {

void Shell::option_setup() {
    std::optional<cfg::Settings> chosen = ports_.hooks.option_dialog(ctx_.settings);
    if (!chosen) return;
    ctx_.settings = *chosen;
    cfg::write_settings(ctx_.program_dir, ctx_.settings);
}

void Shell::colour_setup() {
    std::optional<cfg::Settings> chosen = ports_.hooks.colour_dialog(ctx_.settings);
    if (!chosen) return;
    ctx_.settings = *chosen;
    cfg::write_settings(ctx_.program_dir, ctx_.settings);
    ports_.hooks.rebuild_displays(); // the displays hold pens of the old colours
    ports_.hooks.repaint();
}

} // namespace virovu
