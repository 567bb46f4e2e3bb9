#pragma once
// The D&Base menu: Load (181), Save (184), Remove (187), Directories (188),
// the patient identification of the shown recording (189),
// the archive (185) with its setup (Set&up 204)
// and the beat-list export (232, only where the marker file vdxef.txt is in
// the working directory). The checks before each dialog and the fallback to
// the Directories dialog when the database directory cannot be used.
#include "shell/shell.h"

#include <functional>
#include <utility>
#include <string>

class QAction;
class QMenuBar;
class QWidget;

namespace virovu {

class DatabaseCommands {
  public:
    // `show_current_recording` loads the data directory's Virovu.Mem into the
    // review (false when it did not load).
    DatabaseCommands(Shell& shell, PlatformServices& platform, QWidget* window,
                     std::function<bool()> show_current_recording);

    // True for the commands above (carried out), false for any other.
    bool handle(int command);
    // Save (also the close question's "Yes"): true when the recording was stored.
    bool save();

    // Appends the top-level item "VDXEF" when vdxef.txt is in `working_dir`.
    void install_export_item(QMenuBar* bar, const std::string& working_dir,
                             const std::function<void(int)>& trigger);
    QAction* export_item() const { return export_item_; }
    // The database number of the current recording (0: not from the database).
    int current_number() const { return current_number_; }
    // The file of the "PDF file" printer (--pdf), for Restore's patient list.
    void set_pdf_file(std::string path) { pdf_file_ = std::move(path); }

  private:
    void load();
    void remove();
    bool directories();
    void export_beat_list();
    void archive();
    void archive_setup();
    bool identify();
    bool usable_for_save();
    bool usable_for_remove();
    void set_export_enabled(bool on);
    void say(const std::string& text, BoxIcon icon = BoxIcon::Exclamation);
    struct DatabaseDialogContext context() const;

    Shell& shell_;
    PlatformServices& platform_;
    QWidget* window_;
    std::function<bool()> show_current_recording_;
    QAction* export_item_ = nullptr;
    int current_number_ = 0;
    std::string pdf_file_;
};

} // namespace virovu
