// Whole-file reading and atomic writing for the settings and hand-off files.
#include "common/settings_file_io.h"

#include "platform/files.h"
#include "platform/regular_file.h"

namespace cfg {

std::string settings_file_path(const std::string& dir, const std::string& name) {
    return plat::resolve_nocase(dir, name);
}

SettingsFileRead read_settings_file(const std::string& path) {
    // Opened without blocking: a FIFO in a settings file's place must not
    // hang the program; only a regular file of settings size is read.
    plat::RegularFileRead f = plat::read_regular_file(path, kMaxSettingsFileBytes);
    SettingsFileRead r;
    switch (f.status) {
    case plat::RegularFileStatus::ok: r.status = SettingsFileStatus::ok; break;
    case plat::RegularFileStatus::missing: r.status = SettingsFileStatus::missing; break;
    case plat::RegularFileStatus::not_regular: r.status = SettingsFileStatus::not_regular; break;
    case plat::RegularFileStatus::too_large: r.status = SettingsFileStatus::too_large; break;
    case plat::RegularFileStatus::unreadable:
        // A file that cannot be opened counts as missing, as it always has.
        r.status = f.opened ? SettingsFileStatus::unreadable : SettingsFileStatus::missing;
        break;
    }
    r.text = std::move(f.bytes);
    return r;
}

std::optional<std::string> read_text_file(const std::string& path) {
    SettingsFileRead r = read_settings_file(path);
    if (r.status != SettingsFileStatus::ok) return std::nullopt;
    return std::move(r.text);
}

bool write_text_file(const std::string& path, const std::string& text) {
    return plat::write_file_atomic(path, text);
}

} // namespace cfg
