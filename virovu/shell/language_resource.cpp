#include "language_resource.h"

#include "shell_texts.h"

#include <platform/files.h>
#include <platform/ui_text.h>

#include <cstdio>
#include <sys/stat.h>

namespace virovu {

std::optional<std::string> missing_language_resource_message(const std::string& program_dir,
                                                             int language) {
    // Codes are checked when read. English is built in, yet its file belongs
    // to every installation: a missing one is reported too.
    const char* file = ui::language_file(language);
    if (!file) return std::nullopt;
    struct stat st {};
    if (::stat(plat::resolve_nocase(program_dir, file).c_str(), &st) == 0) return std::nullopt;
    char buf[160];
    std::snprintf(buf, sizeof buf, fixed_text::kLanguageFileMissingFormat, file, 0);
    return std::string(buf);
}

} // namespace virovu
