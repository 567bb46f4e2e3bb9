#pragma once
// `Virovu --grab FILE.png`: the window laid out at 1600 x 1000 (or the
// size of "--size WxH", e.g. the client area a 1366 x 768 screen leaves) with
// the recording of the current data directory, painted and saved as a PNG;
// the program then ends (0 when the picture was written). It needs no
// display: it works on the offscreen platform too.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace virovu {

inline constexpr int kGrabWidth = 1600;
inline constexpr int kGrabHeight = 1000;

// The FILE of "--grab FILE" (or "--grab=FILE"); nothing without the option.
std::optional<std::string> grab_target(int argc, char** argv);

// The N of every "--command N" (or "--command=N"), in order: menu and
// window commands given to the window before the picture is taken, so that
// any view can be grabbed ("--command 102 --command 2014 --command 132": the
// VES events, the first of them, the ectopic ECG). Nothing when a value is
// not a number.
std::optional<std::vector<int>> grab_commands(int argc, char** argv);

// The W and H of "--size WxH" (or "--size=WxH"), each 200 .. 10000; the
// default size without the option; nothing for a value that is no size.
std::optional<std::pair<int, int>> grab_size(int argc, char** argv);

// Lays `window` out at `size`, runs `before` (the commands), paints it into
// an image and writes it to `file`. The exit code: 0 written, 1 not (said on
// stderr).
int grab_window(QWidget& window, const std::string& file, const std::function<void()>& before = {},
                std::pair<int, int> size = {kGrabWidth, kGrabHeight});

} // namespace virovu
