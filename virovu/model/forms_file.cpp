#include "forms_file.h"

#include <common/settings_file_io.h>

#include "le_fields.h"

#include <platform/files.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace virovu::model {

std::optional<FormsFile> parse_forms_file(std::span<const std::uint8_t> b) {
    if (b.size() < kFormsHeaderBytes || b[1] > kFormSlots) return std::nullopt;
    FormsFile f;
    f.scale_code = b[0];
    f.count = b[1];
    for (std::size_t k = 0; k < kFormSlots; ++k) {
        QrsForm& form = f.forms[k];
        const std::uint32_t word = get_u32(&b[2 + 4 * k]);
        form.ventricular = (word >> 24) & 1;
        form.members = word & ~(1u << 24);
        const std::uint8_t* wave = &b[42 + 120 * k];
        std::copy_n(wave, 60, form.channel1.begin());
        std::copy_n(wave + 60, 60, form.channel2.begin());
    }
    return f;
}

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
