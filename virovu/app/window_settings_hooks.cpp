// The settings dialogs as the shell asks for them: each works on a copy of
// the settings and hands back the changed copy on OK; the shell stores it.
#include "colour_dialog.h"
#include "main_window.h"
#include "option_dialog.h"
#include "parameters_dialog.h"
#include "shell/shell.h"
#include "window_hooks.h"

namespace virovu {

namespace {

HelpPlace help_place(const ShellContext* context, const cfg::Settings& current) {
    return {context ? context->program_dir : std::string(), current.language};
}

template <typename Dialog>
std::optional<cfg::Settings> run(Dialog& dialog) {
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
}

} // namespace

std::optional<cfg::Settings> WindowHooks::parameters_dialog(const cfg::Settings& current) {
    ParametersDialog dialog(current, help_place(context_, current), window_);
    return run(dialog);
}

std::optional<cfg::Settings> WindowHooks::option_dialog(const cfg::Settings& current) {
    OptionDialog dialog(current, help_place(context_, current), window_);
    return run(dialog);
}

std::optional<cfg::Settings> WindowHooks::colour_dialog(const cfg::Settings& current) {
    ColourDialog dialog(current, colour_item_, window_);
    std::optional<cfg::Settings> chosen = run(dialog);
    if (chosen) colour_item_ = dialog.selected_item();
    return chosen;
}

} // namespace virovu
