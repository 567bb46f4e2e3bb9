// The language switch of the main window: the Language submenu's commands
// (220..231, 233) and the start with the stored code.
#include "main_window.h"

#include "review_panels.h"

#include "shell/caption.h"
#include "shell/command_ids.h"
#include "shell/language_resource.h"
#include "shell/language_table.h"
#include "shell/shell_texts.h"

#include <common/color_ini.h>
#include <platform/language_files.h>
#include <platform/message_box.h>


namespace virovu {

void load_language_file(const std::string& program_dir, int code) {
    if (auto missing = missing_language_resource_message(program_dir, code))
        plat::message_box(*missing, fixed_text::kError);
    plat::qt::select_language(code);
}

void MainWindow::switch_language(int code) {
    load_language_file(shell_.context().program_dir, code);
    language_ = code;
    // The menus keep their objects and take the new texts: nothing that other
    // parts added to the bar or hold (the export item, the check marks, the
    // greyed Print, the corner bar with Help) is made again.
    menu_.retranslate(main_menu_table(language_));
    rebuild_hr_trend_menu(); // its texts carry the counts
    check_language();
    ShellContext& ctx = shell_.context();
    ctx.settings.language = code;
    cfg::write_settings(ctx.program_dir, ctx.settings);
    // The displays and their texts (one bold "Arial" draws every language's
    // letters, the Cyrillic of Russian too). The recording stays attached as
    // it is: attaching it again would drop what the views hold (the ECG
    // decoder of the ectopic view).
    panels_->set_language(code);
    show_recording_summary(); // the stored name in the new language's code page
    setWindowTitle(QString::fromStdString(window_caption(code, ctx.version)));
}

} // namespace virovu
