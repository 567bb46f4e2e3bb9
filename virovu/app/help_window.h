#pragma once
// The help window: the help file of the language in a text browser with
// Back, Forward, Contents and a search field. It opens on the contents, on
// help on help, or on a dialog's page (an anchor of the file, see
// shell/help_files.h).
#include <QWidget>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextBrowser;

namespace virovu {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    HelpWindow(const QString& file, QWidget* parent = nullptr);

    // Shows `anchor` ("" = the start, the contents).
    void show_page(const QString& anchor);
    // Finds the next occurrence of `word` after the selection, from the start
    // again at the end; false (and a note) when the page has none.
    bool find(const QString& word);
    QTextBrowser* browser() const { return browser_; }

  private:
    QString file_;
    QTextBrowser* browser_;
    QLineEdit* search_;
    QLabel* note_;
    QPushButton* back_;
    QPushButton* forward_;
};

// Opens the help of `language` from `program_dir` at `anchor` in a window of
// its own over `from` (a dialog's page stays usable while the dialog is
// open). Says so in a message box when the program directory has no help.
HelpWindow* open_help_window(QWidget* from, const std::string& program_dir, int language,
                             const QString& anchor);

// A Help button in `box` that opens the page of help context `context`
// (shell/help_files.h) over `owner`.
void add_help_button(QDialogButtonBox* box, QWidget* owner, const std::string& program_dir,
                     int language, int context);

} // namespace virovu
