/*
 * Reads the grab options from the command line and takes the window picture. Each parser scans the
 * whole argv on its own and accepts both the "--opt VALUE" and the "--opt=VALUE" form. The command
 * and size parsers return nothing for any bad value rather than skipping it, and the size option's
 * last valid occurrence wins. grab_window takes the result of these parsers.
 */
#include "grab.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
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

std::optional<std::vector<int>> grab_commands(int argc, char** argv) {
    std::vector<int> out;
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--command") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--command=", 10) == 0)
            value = argv[i] + 10;
        if (!value) continue;
        char* end = nullptr;
        const long id = std::strtol(value, &end, 10);
        // The whole value must be a decimal number from 1 to 65535: e.g. "12x" stops at 'x' and ""
        // stops at once, and either makes the whole result empty.
        if (end == value || *end != 0 || id <= 0 || id > 0xFFFF) return std::nullopt;
        out.push_back(static_cast<int>(id));
    }
    return out;
}

std::optional<std::pair<int, int>> grab_size(int argc, char** argv) {
    std::pair<int, int> size{kGrabWidth, kGrabHeight};
    for (int i = 1; i < argc; ++i) {
        const char* value = nullptr;
        if (std::strcmp(argv[i], "--size") == 0)
            value = i + 1 < argc ? argv[++i] : "";
        else if (std::strncmp(argv[i], "--size=", 7) == 0)
            value = argv[i] + 7;
        if (!value) continue;
        int w = 0, h = 0;
        char tail = 0;
        // Exactly two conversions are required, so trailing text is refused: "1366x768" passes,
        // while "1366x768px" reads the extra 'p' into `tail` (3) and "800x" reads only one number.
        if (std::sscanf(value, "%dx%d%c", &w, &h, &tail) != 2 || w < 200 || h < 200 || w > 10000 ||
            h > 10000)
            return std::nullopt;
        size = {w, h};
    }
    return size;
}

int grab_window(QWidget& window, const std::string& file, const std::function<void()>& before,
                std::pair<int, int> size) {
    window.resize(size.first, size.second);
    window.show();
    // Events are processed before and after the commands, so the layout, and then the commands'
    // effects, are in place before rendering.
    QApplication::processEvents(); // layout and the first paint
    if (before) {
        before();
        QApplication::processEvents();
    }
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    if (!image.save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "Virovu: cannot write the picture %s\n", file.c_str());
        return 1;
    }
    return 0;
}

} // namespace virovu
