#include "platform/headless.h"

#include <cstdlib>
#include <string_view>

namespace plat::qt {

bool fall_back_to_offscreen() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    return platform &&
           (std::string_view(platform) == "offscreen" || std::string_view(platform) == "minimal");
}

} // namespace plat::qt
