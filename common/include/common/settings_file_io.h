#pragma once
// Whole-file reading and atomic writing of the small settings and hand-off
// files in the program and data directories.
#include <optional>
#include <string>

namespace cfg {

// Files larger than this are not settings or hand-off files: they are
// treated as unreadable rather than loaded into memory.
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;

// `name` in `dir`, found whatever the case of its spelling (a new file gets
// the spelling given).
std::string settings_file_path(const std::string& dir, const std::string& name);

enum class SettingsFileStatus {
    ok,
    missing,     // no such file (or it cannot be opened)
    not_regular, // a directory, FIFO, device ...
    too_large,   // above kMaxSettingsFileBytes: no settings file is that large
    unreadable,  // a read error
};
struct SettingsFileRead {
    SettingsFileStatus status = SettingsFileStatus::missing;
    std::string text; // the whole content when ok
};
// Opened without blocking and read only when a regular file of settings size.
SettingsFileRead read_settings_file(const std::string& path);

// The whole content, or nothing when the file cannot be opened or read.
std::optional<std::string> read_text_file(const std::string& path);

// Writes through a temporary file and a rename, so that a reader never sees
// a half-written file. False when the file could not be written.
bool write_text_file(const std::string& path, const std::string& text);

} // namespace cfg
