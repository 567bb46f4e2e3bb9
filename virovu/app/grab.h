#pragma once
// `Virovu --grab FILE.png`: the window laid out at 1600 x 1000 with the
// recording of the current data directory, painted and saved as a PNG; the
// program then ends (0 when the picture was written). It needs no display:
// it works on the offscreen platform too.
#include <optional>
#include <string>

class QWidget;

namespace virovu {

inline constexpr int kGrabWidth = 1600;
inline constexpr int kGrabHeight = 1000;

// The FILE of "--grab FILE" (or "--grab=FILE"); nothing without the option.
std::optional<std::string> grab_target(int argc, char** argv);

// Lays `window` out at the grab size, paints it into an image and writes
// it to `file`. The exit code: 0 written, 1 not (said on stderr).
int grab_window(QWidget& window, const std::string& file);

} // namespace virovu
