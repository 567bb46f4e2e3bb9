#include "main_window.h"

#include "code_page_text.h"
#include "ectopic_view.h"
#include "help_window.h"
#include "lower_views.h"
#include "database_commands.h"
#include "print_commands.h"
#include "review_panels.h"

#include "shell/caption.h"
#include "shell/command_ids.h"
#include "shell/help_files.h"
#include "shell/hr_trend_menu.h"
#include "shell/language_table.h"
#include "shell/shell_texts.h"

#include <common/color_ini.h>
#include <common/recording_layout.h>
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
    // The caption in the window's language: its file is loaded by now.
    setWindowTitle(QString::fromStdString(window_caption(language_, shell_.context().version)));
    menu_.build(menuBar(), main_menu_table(language_), [this](int id) { post_command(id); });
    panels_ = new ReviewPanels(this);
    panels_->set_command_sink([this](int id) { post_command(id); });
    panels_->set_table_checked(shell_.context().settings.table_visible);
    panels_->set_language(language_);
    panels_->attach(nullptr, &shell_.context().settings.colours, language_);
    setCentralWidget(panels_);
    panels_->setFocus();
    apply_default_checks();
    check_language();
    set_print_enabled(false); // until a recording is shown
    status_label_ = new QLabel(this);
    status_label_->setObjectName("recording_summary");
    statusBar()->addWidget(status_label_, 1);
}

void MainWindow::attach_model(model::RecordingModel* model) {
    model_ = model;
    LowerViews& lower = panels_->lower();
    lower.attach(model, &shell_.context().settings.colours, &shell_.context().settings,
                 &panels_->axis(), language_);
    lower.set_edit_sink([this](std::uint32_t page, std::span<const std::uint8_t> classes) {
        return edit_beats(page, classes);
    });
    lower.set_comment_sink([this](const std::string& text, bool leaving) { comment_edited(text, leaving); });
    lower.set_move_sink([this](std::uint32_t position) { panels_->move_cursor_to_position(position); });
    lower.set_step_sink([this] { post_command(cmd::kZoomIn); });
    panels_->attach(model, &shell_.context().settings.colours, language_);
    if (lower.view() == 0) select_lower_view(cmd::kEctopicEcg); // the checked ECGsignal item
}

void MainWindow::set_code_table(const rec::CodeTable* table) {
    decoder_ = table ? std::make_unique<rec::FastChannelDecoder>(*table) : nullptr;
    panels_->lower().set_decoder(decoder_.get());
}

// Blocks 8, 10 and 11 are held only while their views are shown.
void MainWindow::select_lower_view(int view) {
    LowerViews& lower = panels_->lower();
    if (model_) {
        const int old = lower.view();
        if (old == cmd::kAverageEcg && view != old) model_->close_view_block(rec::kBlockAverageEcg);
        const auto battery = [](int v) { return v == cmd::kBattery || v == cmd::kLeadOnOff; };
        if (battery(old) && !battery(view)) {
            model_->close_view_block(rec::kBlockBattery);
            model_->close_view_block(rec::kBlockLeadOff);
        }
        if (view == cmd::kAverageEcg) model_->open_view_block(rec::kBlockAverageEcg);
        if (battery(view)) {
            model_->open_view_block(rec::kBlockBattery);
            model_->open_view_block(rec::kBlockLeadOff);
        }
    }
    // The ECGsignal and Misc menus choose for one area: one check mark.
    const int other_first = view < cmd::kLeadOnOff ? cmd::kLeadOnOff : cmd::kAverageEcg;
    const int other_last = view < cmd::kLeadOnOff ? cmd::kQuality : cmd::kRrHrVariability;
    for (int id = other_first; id <= other_last; ++id)
        if (QAction* a = action(id)) a->setChecked(false);
    lower.select(view);
    panels_->set_ectopic_view_open(view == cmd::kEctopicEcg);
}

// A relabel in the ectopic view: the model's page edit; the pending-edits
// rule hands it to the analysis engine before the next gated command.
int MainWindow::edit_beats(std::uint32_t page, std::span<const std::uint8_t> classes) {
    if (!model_) return 0;
    const int result = model_->edit_beat_classes(page, classes);
    if (result != 0) panels_->redraw();
    return result;
}

// The comment is kept in the model at every change and written back into
// the data file when the editor is left.
void MainWindow::comment_edited(const std::string& text, bool leaving) {
    if (!model_ || !model_->loaded()) return;
    model_->set_comment_text(text);
    if (leaving) model_->write_comment(model_->path());
}

void MainWindow::fill_review_position(ReviewPosition& review) const {
    review.display_position_50hz = panels_->cursor_position_50hz();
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
        check_in_group(command);
        if (in_range(command, 101, 119) || command == 250 || command == 251) {
            shell_.state().review.display_mode = command;
            if (model_) model_->select_display_mode(command);
            panels_->redraw();
        } else if (in_range(command, 121, 123)) {
            panels_->set_st_pair(command);
        } else {
            select_lower_view(command);
        }
        return;
    }
    if (handle_review_command(command)) return;
    if (const auto code = language_of_menu_item(command)) {
        switch_language(*code);
        return;
    }
    switch (command) {
    case cmd::kRebuildHrTrendMenu:
        rebuild_hr_trend_menu();
        break;
    case cmd::kHelpContents:
        open_help({});
        break;
    case cmd::kHelpOnHelp:
        open_help(QString::fromUtf8(kHelpOnHelpAnchor));
        break;
    default:
        if (print_ && print_->handle(command)) break;
        if (database_) database_->handle(command);
        break; // the functions of the other items come with their parts
    }
}

// Commands of the review panels: the cursor keys, the event navigation
// buttons and the redraws.
bool MainWindow::handle_review_command(int command) {
    switch (command) {
    case cmd::kCursorLeft:
    case cmd::kCursorRight:
        panels_->step_cursor(command == cmd::kCursorLeft ? -1 : 1);
        return true;
    case cmd::kRedrawPanels:
    case cmd::kRedrawPanelsAlt:
        panels_->redraw();
        return true;
    case cmd::kButton2013: // previous event
    case cmd::kButton2014: // next event
        if (!model_ || !model_->loaded()) return true;
        if (command == cmd::kButton2013 ? model_->previous_event() : model_->next_event())
            go_to_event();
        return true;
    case cmd::kButton2005:
        go_to_event();
        return true;
    case cmd::kTableCheckBox:
        table_check_box();
        return true;
    case cmd::kZoomIn: // 1501, the play timers' step
        if (const auto position = panels_->lower().step_position()) {
            const int point = panels_->axis().cursor_point();
            panels_->move_cursor_to_position(*position);
            // The average ECG steps by templates: in the overview a column
            // can span more than one, and the cursor must not stand still.
            if (panels_->lower().view() == cmd::kAverageEcg && panels_->axis().cursor_point() == point)
                panels_->step_cursor(1);
        }
        return true;
    default:
        return false;
    }
}

// The cursor follows the current event; the event counter label changes.
void MainWindow::go_to_event() {
    if (!model_ || !model_->loaded()) return;
    const auto position = model_->current_display_position();
    if (!position) return;
    panels_->redraw();
    panels_->move_cursor_to_position(*position);
}

// The table window itself comes with the hourly table; its choice is kept
// in TABLE_VISIBLE at once.
void MainWindow::table_check_box() {
    shell_.context().settings.table_visible = panels_->table_checked();
    cfg::write_settings(shell_.context().program_dir, shell_.context().settings);
}

void MainWindow::check_in_group(int command) {
    // The HR group spans 101..119 and 250, 251: the ids between belong to
    // other groups and keep their marks.
    const auto group = check_group(command);
    for (int id = group.first; id <= group.second; ++id)
        if (QAction* a = action(id); a && check_group(id) == group) a->setChecked(id == command);
}

void MainWindow::check_language() {
    const int current = checked_language_item(language_);
    for (int id = cmd::kLanguageFirst; id <= cmd::kLanguageSwedish; ++id)
        if (QAction* a = action(id)) {
            a->setCheckable(true);
            a->setChecked(id == current);
        }
}

void MainWindow::rebuild_hr_trend_menu() {
    // Counts come from the loaded recording's hourly table and event lists.
    std::optional<HrTrendCounts> counts;
    if (model_)
        counts = model::hr_trend_counts(*model_);
    else if (shell_.state().data_loaded)
        counts = HrTrendCounts{};
    std::vector<std::pair<int, std::string>> entries;
    for (const HrTrendMenuEntry& e : hr_trend_menu_texts(counts, language_))
        entries.emplace_back(e.id, e.text);
    menu_.rebuild_hr_trend(entries, [this](int id) { post_command(id); });
    check_in_group(shell_.state().review.display_mode);
}

void MainWindow::recording_changed() {
    rebuild_hr_trend_menu();
    show_recording_summary();
    panels_->recording_changed();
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

void MainWindow::open_help(const QString& anchor) {
    open_help_window(this, shell_.context().program_dir, language_, anchor);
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
