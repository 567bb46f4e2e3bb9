#include "platform/language_files.h"

#include "platform/files.h"
#include "platform/ui_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QWidget>
#include <QString>
#include <QTranslator>

#include <array>
#include <memory>
#include <mutex>

namespace plat::qt {

namespace {

constexpr int kCodes = 13;
constexpr int kEnglish = 2;

struct Files {
    std::mutex mutex; // the analysis engine's worker thread may ask too
    std::string program_dir;
    std::array<std::unique_ptr<QTranslator>, kCodes> loaded;
    std::array<bool, kCodes> tried{};
    QTranslator* installed = nullptr;
    std::unique_ptr<QTranslator> qt_own; // Qt's own dialogs' texts, where Qt has them
};

// Qt's name of a code's language for its own translation files.
const char* qt_language(int code) {
    static const char* const kNames[kCodes] = {"hu", "en", "de", "fr", "ro", "en", "cs",
                                               "pl", "it", "pt_BR", "ru", "es", "sv"};
    return code >= 1 && code <= kCodes ? kNames[code - 1] : "en";
}

Files& files() {
    static Files f;
    return f;
}

// The translator of a code, read on first use; nullptr without a file.
QTranslator* translator(Files& f, int code) {
    if (code < 1 || code > kCodes) return nullptr;
    const auto i = static_cast<std::size_t>(code - 1);
    if (!f.tried[i]) {
        f.tried[i] = true;
        auto t = std::make_unique<QTranslator>();
        const std::string path = language_file_path(code);
        if (!path.empty() && t->load(QString::fromStdString(path))) f.loaded[i] = std::move(t);
    }
    return f.loaded[i].get();
}

// Applies a widget's texts again at every LanguageChange it receives.
class LanguageWatcher : public QObject {
  public:
    LanguageWatcher(QWidget* widget, std::function<void()> apply)
        : QObject(widget), apply_(std::move(apply)) {
        widget->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange && watched == parent()) apply_();
        return false;
    }

  private:
    std::function<void()> apply_;
};

std::string lookup(int language, const char* context, const char* english) {
    Files& f = files();
    std::lock_guard lock(f.mutex);
    QTranslator* t = translator(f, language);
    return t ? t->translate(context, english).toStdString() : std::string();
}

} // namespace

std::string language_file_path(int code) {
    const char* name = ui::language_file(code);
    if (!name) return {};
    return resolve_nocase(files().program_dir, name);
}

void use_language_files(const std::string& program_dir) {
    Files& f = files();
    {
        std::lock_guard lock(f.mutex);
        if (f.installed) QCoreApplication::removeTranslator(f.installed);
        f.installed = nullptr;
        f.program_dir = program_dir;
        f.tried = {};
        for (auto& t : f.loaded)
            t.reset();
    }
    ui::set_lookup(&lookup);
    ui::set_current_language(kEnglish);
}

bool select_language(int code) {
    Files& f = files();
    std::lock_guard lock(f.mutex);
    if (f.installed) QCoreApplication::removeTranslator(f.installed);
    f.installed = nullptr;
    if (f.qt_own) QCoreApplication::removeTranslator(f.qt_own.get());
    f.qt_own.reset();
    ui::set_current_language(kEnglish);
    if (code == kEnglish) return true;
    QTranslator* t = translator(f, code);
    if (!t) return false;
    ui::set_current_language(code); // before the LanguageChange events go out
    QCoreApplication::installTranslator(t);
    f.installed = t;
    auto own = std::make_unique<QTranslator>();
    if (own->load(QString("qtbase_") + qt_language(code),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(own.get());
        f.qt_own = std::move(own);
    }
    return true;
}

void retranslate_with(QWidget* widget, std::function<void()> apply) {
    apply();
    new LanguageWatcher(widget, std::move(apply));
}

QString tx(ui::Key key) {
    return QString::fromStdString(ui::text(key)); // with its check of format fields
}

} // namespace plat::qt
