#pragma once
// The main window "VirovuApp": builds its menu from the table, routes menu
// commands and bus messages through the shell, and carries out the commands
// that only concern the window (view check marks, the HR trend menu texts,
// help, About) and the review panels' commands (cursor keys, event
// navigation, redraws, the "Table" check box). The status line names the
// loaded recording.
#include "menu_builder.h"
#include "shell/shell.h"

#include <model/recording_model.h>

#include <common/code_table.h>
#include <common/fast_decoder.h>

#include <QMainWindow>

#include <memory>

class QAction;

class QLabel;

namespace virovu {

class DatabaseCommands;
class PrintCommands;
class ReviewPanels;

// The language file of a code made the current language; a missing one is
// said ("Language dll %s not found! Code: %d") and English serves. At start
// (before the window is made, so that it is made in that language) and at
// every switch.
void load_language_file(const std::string& program_dir, int code);

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    MainWindow(Shell& shell, int language, QWidget* parent = nullptr);

    // The message loop's step: the shell first, then the window's own part.
    void deliver(const WindowMessage& m);
    // A menu command as WM_COMMAND from this window.
    void post_command(int command);

    QAction* action(int command) const { return menu_.action(command); }
    const MenuBuilder& menu() const { return menu_; }

    void set_print_enabled(bool enabled);
    // The Language submenu's switch: the language file (a missing one is
    // said), the menu in the new language with its check marks and greyed
    // Print kept, TAROLT_LANGUAGE into color.ini, the displays, the caption.
    void switch_language(int code);
    int language() const { return language_; }
    // The code table the ectopic ECG view decodes with (none: no ECG shown).
    void set_code_table(const rec::CodeTable* table);
    // The D&Base commands (181, 184, 187, 188, 232).
    void set_database_commands(DatabaseCommands* commands) { database_ = commands; }
    // Print (192) and Printer setup (193).
    void set_print_commands(PrintCommands* commands) { print_ = commands; }

    // The recording the window shows (none in tests of the menu alone).
    void attach_model(model::RecordingModel* model);
    ReviewPanels& panels() { return *panels_; }
    // The review's position for a viewer: the cursor's display position.
    void fill_review_position(ReviewPosition& review) const;
    // After every load and reload: the HR trend menu texts and the status line.
    void recording_changed();
    QString status_text() const;
    // What the status line shows now.
    QString shown_status() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void handle_window_command(int command);
    void check_in_group(int command);
    void rebuild_hr_trend_menu();
    void check_language();
    // The help of the current language at `anchor` ("" = its contents).
    void open_help(const QString& anchor);
    void apply_default_checks();

    void show_recording_summary();
    bool handle_review_command(int command);
    void go_to_event();
    void table_check_box();
    void select_lower_view(int view);
    int edit_beats(std::uint32_t page, std::span<const std::uint8_t> classes);
    void comment_edited(const std::string& text, bool leaving);

    Shell& shell_;
    model::RecordingModel* model_ = nullptr;
    MenuBuilder menu_;
    // A permanent label, not a status-bar message: a message is wiped by the
    // status tip of every menu item the pointer passes over.
    QLabel* status_label_ = nullptr;
    ReviewPanels* panels_ = nullptr;
    DatabaseCommands* database_ = nullptr;
    PrintCommands* print_ = nullptr;
    int language_;
    bool destroyed_ = false;
    std::unique_ptr<rec::FastChannelDecoder> decoder_;
};

} // namespace virovu
