/*
 * Builds a top-level help window that shows one help file in a QTextBrowser, plus two free
 * functions that open it from dialogs. open_help_window resolves the file with help_path, reports
 * a missing file in a message box, then creates the window, moves it to the anchor with show_page
 * and brings it to the front. add_help_button connects a button box's Help signal to
 * open_help_window with the anchor of a help context. Inside the window, the browser's history
 * signals enable Back and Forward, Return in the search field and Find next both call find, and
 * the Find shortcut only moves focus to the field.
 */
#include "help_window.h"

#include "shell/help_files.h"
#include "shell/shell_texts.h"

#include <platform/message_box.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace virovu {

HelpWindow::HelpWindow(const QString& file, QWidget* parent)
    : QWidget(parent, Qt::Window), file_(file), browser_(new QTextBrowser(this)),
      search_(new QLineEdit(this)), note_(new QLabel(this)) {
    setObjectName("HelpWindow");
    // Closing by button or Escape destroys the window, so a pointer returned by open_help_window
    // is only valid while the window is open.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Help"));
    back_ = new QPushButton(tr("&Back"), this);
    forward_ = new QPushButton(tr("&Forward"), this);
    auto* contents = new QPushButton(tr("&Contents"), this);
    auto* search_label = new QLabel(tr("&Search:"), this);
    search_label->setBuddy(search_);
    auto* find_next = new QPushButton(tr("Find &next"), this);
    auto* close_button = new QPushButton(tr("C&lose"), this);
    back_->setObjectName("helpBack");
    forward_->setObjectName("helpForward");
    contents->setObjectName("helpContents");
    search_->setObjectName("helpSearch");
    find_next->setObjectName("helpFind");
    browser_->setObjectName("helpBrowser");
    // Both start disabled; the backwardAvailable and forwardAvailable connections below enable
    // them once the browser has history in that direction.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    // An empty anchor makes show_page reload the file and scroll to its "contents" anchor.
    connect(contents, &QPushButton::clicked, this, [this] { show_page({}); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(search_, &QLineEdit::returnPressed, this, [this] { find(search_->text()); });
    connect(find_next, &QPushButton::clicked, this, [this] { find(search_->text()); });
    connect(close_button, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget window has no built-in Escape handling, so a shortcut provides it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* find_key = new QShortcut(QKeySequence::Find, this);
    connect(find_key, &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents);
    bar->addSpacing(16);
    bar->addWidget(search_label);
    bar->addWidget(search_, 1);
    bar->addWidget(find_next);
    bar->addWidget(note_);
    bar->addStretch();
    bar->addWidget(close_button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);
    resize(900, 700);
    browser_->setFocus();
}

void HelpWindow::show_page(const QString& anchor) {
    // Builds a file URL from the local path so the fragment can address an anchor inside it; for
    // example, anchor "x" gives the file URL with fragment "#x".
    QUrl url = QUrl::fromLocalFile(file_);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    // Without a fragment the browser would stay at the top of the page, so it is scrolled to the
    // "contents" anchor explicitly.
    if (anchor.isEmpty()) browser_->scrollToAnchor(QStringLiteral("contents"));
    // Any "not found" note referred to the previous page.
    note_->clear();
}

bool HelpWindow::find(const QString& word) {
    note_->clear();
    if (word.isEmpty()) return false;
    // QTextBrowser::find searches forward from the current cursor or selection, so repeated calls
    // step through the occurrences one after another.
    if (browser_->find(word)) return true;
    // On a miss, the cursor moves to the document start and the search runs once more; a second
    // miss means the word is nowhere in the page.
    QTextCursor start = browser_->textCursor();
    start.movePosition(QTextCursor::Start);
    browser_->setTextCursor(start);
    if (browser_->find(word)) return true;
    note_->setText(tr("\"%1\" not found.").arg(word));
    return false;
}

HelpWindow* open_help_window(QWidget* from, const std::string& program_dir, int language,
                             const QString& anchor) {
    const std::string path = help_path(program_dir, language);
    // An empty path means the program directory has no help file for this language.
    if (path.empty()) {
        // The message names the expected file; the caller gets nullptr and must check for it.
        plat::message_box(HelpWindow::tr("File not found \"%1\" !")
                              .arg(QString::fromStdString(help_file_for_language(language)))
                              .toStdString(),
                          fixed_text::kError, plat::MbButtons::Ok, plat::MbIcon::Stop);
        return nullptr;
    }
    // Parented to `from` but with Qt::Window it is a separate top-level window that is deleted
    // together with `from`; show_page runs before show, so the first paint is already at the
    // anchor.
    auto* window = new HelpWindow(QString::fromStdString(path), from);
    window->show_page(anchor);
    window->show();
    // Puts the new window in front of `from` and gives it keyboard focus.
    window->raise();
    window->activateWindow();
    return window;
}

void add_help_button(QDialogButtonBox* box, QWidget* owner, const std::string& program_dir,
                     int language, int context) {
    // Adding the standard Help button makes the box emit helpRequested on a click rather than
    // accepted or rejected.
    box->addButton(QDialogButtonBox::Help);
    // The lambda captures copies of program_dir, language and context, so it outlives the caller's
    // arguments; the connection ends when `owner` is destroyed, and each click opens a new window.
    QObject::connect(box, &QDialogButtonBox::helpRequested, owner, [=] {
        open_help_window(owner, program_dir, language,
                         QString::fromStdString(help_context_anchor(context)));
    });
}

} // namespace virovu
