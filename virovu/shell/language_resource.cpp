#include "language_resource.h"

#include "language_table.h"
#include "shell_texts.h"

#include <platform/files.h>

#include <cstdio>
#include <sys/stat.h>

namespace virovu {

namespace {
constexpr int kEnglish = 2;
} // namespace

std::optional<std::string> missing_language_resource_message(const std::string& program_dir,
                                                             int language) {
    // Codes are checked when read; English otherwise. English is built into
    // the programs: its resource file can never be missing.
    const auto info = language_info(language);
    if (!info || language == kEnglish) return std::nullopt;
    struct stat st {};
    if (::stat(plat::resolve_nocase(program_dir, info->resource_file).c_str(), &st) == 0)
        return std::nullopt;
    char buf[160];
    std::snprintf(buf, sizeof buf, fixed_text::kLanguageFileMissingFormat, info->resource_file, 0);
    return std::string(buf);
}

} // namespace virovu
