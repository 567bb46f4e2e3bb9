#include "platform/serial_map.h"

#include "platform/files.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// "COM" (any case) and a port number 1..99.
bool port_name(std::string_view s) {
    if (s.size() < 4 || s.size() > 5) return false;
    if (std::toupper(static_cast<unsigned char>(s[0])) != 'C' ||
        std::toupper(static_cast<unsigned char>(s[1])) != 'O' ||
        std::toupper(static_cast<unsigned char>(s[2])) != 'M')
        return false;
    for (char c : s.substr(3))
        if (c < '0' || c > '9') return false;
    return s[3] != '0';
}

// A device path: printable, no blanks.
bool device_path(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

std::string cannot_read(const std::string& why) {
    return std::string(kSerialMapName) + " cannot be read: " + why;
}

} // namespace

std::optional<std::string> serial_map_text_problem(std::string_view text) {
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = trim(text.substr(at, end - at));
        at = end + 1;
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || !port_name(trim(line.substr(0, eq))) ||
            !device_path(trim(line.substr(eq + 1))))
            return "line " + std::to_string(number) + " is not COMn=DEVICE";
    }
    return std::nullopt;
}

std::optional<std::string> serial_map_problem(const std::string& program_dir) {
    const std::string path = resolve_nocase(program_dir, kSerialMapName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        return cannot_read(std::strerror(errno));
    }
    struct stat st {};
    std::optional<std::string> problem;
    std::string text;
    if (::fstat(fd, &st) != 0) {
        problem = cannot_read(std::strerror(errno));
    } else if (!S_ISREG(st.st_mode)) {
        problem = cannot_read("not a regular file (a directory, FIFO or device)");
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxSerialMapBytes) {
        problem = cannot_read("larger than a port map (" + std::to_string(st.st_size) + " bytes)");
    } else {
        text.resize(static_cast<std::size_t>(st.st_size));
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        text.resize(got);
        if (const auto bad = serial_map_text_problem(text)) problem = cannot_read(*bad);
    }
    ::close(fd);
    return problem;
}

} // namespace plat
