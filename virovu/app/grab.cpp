#include "grab.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace virovu {

std::optional<std::string> grab_target(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--grab") == 0) // without a file name nothing can be written
            return std::string(i + 1 < argc ? argv[i + 1] : "");
        if (std::strncmp(argv[i], "--grab=", 7) == 0) return std::string(argv[i] + 7);
    }
    return std::nullopt;
}

int grab_window(QWidget& window, const std::string& file) {
    window.resize(kGrabWidth, kGrabHeight);
    window.show();
    QApplication::processEvents(); // layout and the first paint
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    if (!image.save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "Virovu: cannot write the picture %s\n", file.c_str());
        return 1;
    }
    return 0;
}

} // namespace virovu
