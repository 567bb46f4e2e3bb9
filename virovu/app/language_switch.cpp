// The language switch of the main window: the Language submenu's commands
// (220..231, 233) and the start with the stored code.
#include "main_window.h"

#include "database_commands.h"
#include "review_panels.h"

#include "shell/caption.h"
#include "shell/command_ids.h"
#include "shell/language_resource.h"
#include "shell/language_table.h"
#include "shell/shell_texts.h"

#include <common/color_ini.h>
#include <platform/language_files.h>
#include <platform/message_box.h>

#include <QAction>
#include <QMenuBar>

namespace virovu {

void load_language_file(const std::string& program_dir, int code) {
    if (auto missing = missing_language_resource_message(program_dir, code))
        plat::message_box(*missing, fixed_text::kError);
    plat::qt::select_language(code);
}

void MainWindow::rebuild_menu() {
    // The check marks and the greyed Print survive the new menu.
    std::vector<std::pair<int, bool>> checkable;
    for (int id = 1; id < 0x10000; ++id)
        if (QAction* a = action(id); a && a->isCheckable()) checkable.emplace_back(id, a->isChecked());
    menu_.clear(menuBar());
    menu_.build(menuBar(), main_menu_table(language_), [this](int id) { post_command(id); });
    for (const auto& [id, checked] : checkable)
        if (QAction* a = action(id)) {
            a->setCheckable(true);
            a->setChecked(checked);
        }
    set_print_enabled(shell_.state().print_enabled);
    rebuild_hr_trend_menu();
    if (database_)
        database_->install_export_item(menuBar(), shell_.context().working_dir,
                                       [this](int id) { post_command(id); });
}

void MainWindow::switch_language(int code) {
    load_language_file(shell_.context().program_dir, code);
    language_ = code;
    rebuild_menu();
    check_language();
    ShellContext& ctx = shell_.context();
    ctx.settings.language = code;
    cfg::write_settings(ctx.program_dir, ctx.settings);
    // The displays and their texts (one bold "Arial" draws every language's
    // letters, the Cyrillic of Russian too).
    panels_->set_language(code);
    if (model_) attach_model(model_);
    show_recording_summary(); // the stored name in the new language's code page
    setWindowTitle(QString::fromStdString(window_caption(code, ctx.version)));
}

} // namespace virovu
