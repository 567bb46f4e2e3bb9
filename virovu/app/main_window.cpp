#include "main_window.h"

#include "code_page_text.h"

#include "shell/command_ids.h"
#include "shell/hr_trend_menu.h"
#include "shell/language_table.h"
#include "shell/shell_texts.h"

#include <model/hr_trend_counts.h>
#include <model/recording_summary.h>
#include <platform/files.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QMenuBar>
#include <QLabel>
#include <QStatusBar>
#include <QUrl>

#include <filesystem>

namespace virovu {

namespace {

// Groups of menu items of which one carries the check mark.
bool in_range(int id, int first, int last) {
    return id >= first && id <= last;
}

std::pair<int, int> check_group(int id) {
    if (in_range(id, 101, 119) || id == 250 || id == 251) return {101, 251};
    if (in_range(id, 121, 123)) return {121, 123};
    if (in_range(id, 131, 133)) return {131, 133};
    if (in_range(id, 141, 147)) return {141, 147};
    return {0, 0};
}

bool is_view_command(int id) {
    return check_group(id).first != 0;
}

} // namespace

MainWindow::MainWindow(Shell& shell, int language, QWidget* parent)
    : QMainWindow(parent), shell_(shell), language_(language) {
    setObjectName("VirovuApp");
    menu_.build(menuBar(), main_menu_table(), [this](int id) { post_command(id); });
    apply_default_checks();
    for (int id = cmd::kLanguageFirst; id <= cmd::kLanguageSwedish; ++id)
        if (QAction* a = action(id)) a->setCheckable(true);
    check_language();
    set_print_enabled(false); // until a recording is shown
    status_label_ = new QLabel(this);
    status_label_->setObjectName("recording_summary");
    statusBar()->addWidget(status_label_, 1);
}

void MainWindow::apply_default_checks() {
    for (int id : default_checked_items()) {
        auto [first, last] = check_group(id);
        for (int other = first; other <= last; ++other)
            if (QAction* a = action(other)) a->setCheckable(true);
        if (QAction* a = action(id)) a->setChecked(true);
    }
}

void MainWindow::post_command(int command) {
    WindowMessage m;
    m.message = msg::kCommand;
    m.wparam = static_cast<std::uint32_t>(command);
    deliver(m);
}

void MainWindow::deliver(const WindowMessage& m) {
    if (m.message == msg::kClose) {
        close(); // the same question as the window's own close button
        return;
    }
    if (shell_.dispatch(m) == Routed::Handled) return;
    if (m.message == msg::kCommand) handle_window_command(static_cast<int>(m.wparam & 0xFFFF));
}

void MainWindow::handle_window_command(int command) {
    if (is_view_command(command)) {
        if (in_range(command, 101, 119) || command == 250 || command == 251) {
            shell_.state().review.display_mode = command;
            if (model_) model_->select_display_mode(command);
        }
        check_in_group(command);
        return;
    }
    if (language_of_menu_item(command)) {
        check_language(); // switching languages comes with the language resources
        return;
    }
    switch (command) {
    case cmd::kRebuildHrTrendMenu:
        rebuild_hr_trend_menu();
        break;
    case cmd::kHelpContents:
        open_help();
        break;
    default:
        break; // the functions of the other items come with their parts
    }
}

void MainWindow::check_in_group(int command) {
    auto [first, last] = check_group(command);
    for (int id = first; id <= last; ++id)
        if (QAction* a = action(id)) a->setChecked(id == command);
}

void MainWindow::check_language() {
    const int current = checked_language_item(language_);
    for (int id = cmd::kLanguageFirst; id <= cmd::kLanguageSwedish; ++id)
        if (QAction* a = action(id)) a->setChecked(id == current);
}

void MainWindow::rebuild_hr_trend_menu() {
    // Counts come from the loaded recording's hourly table and event lists.
    std::optional<HrTrendCounts> counts;
    if (model_)
        counts = model::hr_trend_counts(*model_);
    else if (shell_.state().data_loaded)
        counts = HrTrendCounts{};
    std::vector<std::pair<int, std::string>> entries;
    for (const HrTrendMenuEntry& e : hr_trend_menu_texts(counts))
        entries.emplace_back(e.id, e.text);
    menu_.rebuild_hr_trend(entries, [this](int id) { post_command(id); });
    check_in_group(shell_.state().review.display_mode);
}

void MainWindow::recording_changed() {
    rebuild_hr_trend_menu();
    show_recording_summary();
}

// Name, start and ECG length, separated by two blanks; empty without a recording.
QString MainWindow::status_text() const {
    if (!model_) return {};
    const auto summary = model::recording_summary(*model_);
    if (!summary) return {};
    QStringList parts{from_code_page(summary->patient_name, language_)};
    if (!summary->start.empty()) parts << QString::fromStdString(summary->start);
    parts << QString::fromStdString(summary->length);
    return parts.join("  ");
}

void MainWindow::show_recording_summary() {
    status_label_->setText(status_text());
}

QString MainWindow::shown_status() const {
    return status_label_->text();
}

void MainWindow::open_help() {
    // The help of each language is an HTML page beside the programs, named
    // after the help file the users know ("vuvi_eng.html" for VUVI_ENG.HLP).
    auto info = language_info(language_);
    if (!info) return;
    std::string name = info->help_file;
    name = name.substr(0, name.find('.')) + ".html";
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string path = plat::resolve_nocase(shell_.context().program_dir, name);
    if (std::filesystem::exists(path))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void MainWindow::set_print_enabled(bool enabled) {
    shell_.state().print_enabled = enabled;
    if (QAction* print = action(cmd::kPrint)) print->setEnabled(enabled);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (destroyed_ || shell_.on_close() == CloseDecision::Destroy) {
        if (!destroyed_) {
            destroyed_ = true;
            shell_.on_destroy();
        }
        event->accept();
        QApplication::exit(0);
        return;
    }
    event->ignore();
}

} // namespace virovu
