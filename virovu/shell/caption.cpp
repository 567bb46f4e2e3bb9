#include "caption.h"

#include "shell_texts.h"

#include <cstdio>
#include <sys/stat.h>

namespace virovu {

std::string version_text(std::optional<std::time_t> t) {
    std::string v = fixed_text::kVersion;
    if (!t) return v;
    std::tm local{};
    if (!localtime_r(&*t, &local)) return v;
    char date[40];
    std::snprintf(date, sizeof date, "-%02d%02d%02d", (local.tm_year + 1900) % 100,
                  local.tm_mon + 1, local.tm_mday);
    return v + date;
}

std::optional<std::time_t> file_write_time(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtime;
}

std::string window_caption(int language, const std::string& version) {
    return text(Text::Title, language) + version;
}

std::string main_caption(int language, std::optional<std::time_t> program_file_time) {
    return window_caption(language, version_text(program_file_time));
}

} // namespace virovu
