#include "forms_file.h"

#include <common/settings_file_io.h>

#include <platform/files.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace virovu::model {

FormsStatus read_forms_file(const std::string& data_dir, FormsFile& out) {
    const std::string path = plat::resolve_nocase(data_dir, "forms.mem");
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return FormsStatus::Missing;
    // At most 1 MB of a regular file (forms.mem holds a few KB).
    const std::optional<std::string> text = cfg::read_text_file(path);
    if (!text) return FormsStatus::Invalid;
    const std::vector<std::uint8_t> bytes(text->begin(), text->end());
    const auto parsed = parse_forms_file(bytes);
    if (!parsed) return FormsStatus::Invalid;
    out = *parsed;
    return FormsStatus::Ok;
}

} // namespace virovu::model
