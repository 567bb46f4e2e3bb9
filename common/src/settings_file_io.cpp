// Whole-file reading and atomic writing for the settings and hand-off files.
#include "common/settings_file_io.h"

#include "platform/files.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cfg {

std::string settings_file_path(const std::string& dir, const std::string& name) {
    return plat::resolve_nocase(dir, name);
}

SettingsFileRead read_settings_file(const std::string& path) {
    SettingsFileRead r;
    // O_NONBLOCK: a FIFO in a settings file's place must not hang the
    // program; only a regular file of settings size is read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return r;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = SettingsFileStatus::unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        r.status = SettingsFileStatus::not_regular;
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxSettingsFileBytes) {
        r.status = SettingsFileStatus::too_large;
    } else {
        r.status = SettingsFileStatus::ok;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = SettingsFileStatus::unreadable;
                break;
            }
            if (n == 0) break;
            r.text.append(buf, static_cast<std::size_t>(n));
            if (r.text.size() > kMaxSettingsFileBytes) { // grew while being read
                r.status = SettingsFileStatus::too_large;
                break;
            }
        }
        if (r.status != SettingsFileStatus::ok) r.text.clear();
    }
    ::close(fd);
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
