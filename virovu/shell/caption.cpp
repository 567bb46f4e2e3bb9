#include "caption.h"

#include "shell_texts.h"

#include <platform/program_info.h>

#include <cstdio>
#include <sys/stat.h>

namespace virovu {

// One stamp for every program's caption (hookup's too).
std::string version_text(std::optional<std::time_t> t) {
    return plat::build_stamp_of(t);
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
