#pragma once
// The language files (Qt translation files "vuvi_xxx.qm" in the program
// directory) behind ui::text and the widgets' tr():
//
//   plat::qt::use_language_files(program_dir);      // once, after QApplication
//   if (!plat::qt::select_language(code)) ...       // its file is missing
//
// Each language's file is read once, when a text of it is first asked for.
#include "platform/ui_text.h"

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace plat::qt {

// Makes ui::text read the files of `program_dir` (ending in a separator).
void use_language_files(const std::string& program_dir);

// Installs the file of `code` as the application's translator (the texts
// of tr() and of the Qt dialogs) and makes it ui's current language;
// English needs none. False when the code needs a file and it cannot be
// read: the built-in English texts show.
bool select_language(int code);

// The full path of a code's language file (found whatever the case of its
// name); empty for codes without one.
std::string language_file_path(int code);

// A text in ui's current language (English before any was selected).
QString tx(ui::Key key);

// Calls `apply` now and again whenever the language changes (Qt's
// LanguageChange event reaching `widget`): for the texts a widget sets once
// when it is made (tool tips, button labels).
void retranslate_with(QWidget* widget, std::function<void()> apply);

} // namespace plat::qt
