#include "vmemtool/output_files.h"

#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>

namespace vmem {

bool write_output(const std::string& path, const std::string& text, std::string& error) {
    // Written anew: private to the user, whatever the mode of a file it replaces.
    if (plat::write_new_file_atomic(path, text)) return true;
    error = "can't write " + path + ": " + std::strerror(errno);
    return false;
}

bool write_output(const std::string& path, std::span<const std::uint8_t> bytes,
                  std::string& error) {
    return write_output(path, std::string(bytes.begin(), bytes.end()), error);
}

bool ensure_directory(const std::string& dir, std::string& error) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return true;
        error = dir + " exists and is not a directory";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec); // with the folders above it
    if (!ec) return true;
    error = "can't create directory " + dir + ": " + ec.message();
    return false;
}

std::string join_path(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

} // namespace vmem
