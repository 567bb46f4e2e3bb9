#pragma once
// Which display the programs that a process test starts should use. Normally
// the offscreen platform (no display needed, nothing waits for a user); with
// HOLTER_TEST_DISPLAY=1 (run.sh's second run, under Xvfb with a window
// manager) the real X display, so that a window that keeps its program alive
// or never shows its message makes the test fail.
#include <cstdlib>

namespace plat::test {

inline bool real_display_wanted() {
    const char* v = std::getenv("HOLTER_TEST_DISPLAY");
    return v && *v && *v != '0' && std::getenv("DISPLAY");
}

// The Qt platform name for the children.
inline const char* test_platform() {
    return real_display_wanted() ? "xcb" : "offscreen";
}

// On a real display nobody answers the programs' boxes: they answer
// themselves after this long (the programs' test hook).
inline constexpr const char* kAutoAnswerSetting = "HOLTER_TEST_AUTO_ANSWER_MS=400";

// Sets this process's environment (inherited by the children) accordingly.
inline void choose_test_display() {
    ::setenv("QT_QPA_PLATFORM", test_platform(), 1);
    if (real_display_wanted()) {
        ::putenv(const_cast<char*>(kAutoAnswerSetting));
        return;
    }
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
}

} // namespace plat::test
