/*
 * Finds forms.mem in the data directory and derives the QRS form count from the file's size alone,
 * without opening it; a missing file yields the error text instead.
 */
#include "forms_file.h"

#include <platform/files.h>

#include <filesystem>
#include <system_error>

namespace eventdesk {

std::optional<std::string> read_forms_mem(const std::string& data_dir, int& form_count) {
    std::string dir = data_dir;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    const std::string path = plat::resolve_nocase(dir, "forms.mem");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return "File not found \"" + path + "\" !";
    form_count = static_cast<int>(rec::forms_mem_appended_records(size));
    return std::nullopt;
}

} // namespace eventdesk
