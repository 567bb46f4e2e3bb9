/*
 * Maps a language code to its help file's HTML name and finds that file in the program directory,
 * with language 2 as the fallback for both the table entry and the file.
 */
#include "help_files.h"

#include "language_table.h"

#include <platform/files.h>

#include <cctype>
#include <filesystem>

namespace virovu {

// An unknown code falls back to language 2's entry. The part before the first '.' gets ".html" and
// is lowercased, so "VUVI_ENG.HLP" gives "vuvi_eng.html".
std::string help_file_for_language(int code) {
    auto info = language_info(code);
    if (!info) info = language_info(2);
    std::string name = info->help_file;
    name = name.substr(0, name.find('.')) + ".html";
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

std::string help_context_anchor(int context) {
    return "context" + std::to_string(context);
}

std::string help_path(const std::string& program_dir, int code) {
    // Tries the requested code, then code 2. When code is 2 the same file is checked twice.
    for (int c : {code, 2}) {
        const std::string path = plat::resolve_nocase(program_dir, help_file_for_language(c));
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

} // namespace virovu
