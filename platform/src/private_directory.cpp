#include "platform/files.h"

#include "fs_util.h"
#include "platform/ui_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {

namespace {

std::string octal_mode(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", unsigned(mode & 07777));
    return text;
}

} // namespace

PrivateDirectory private_directory(const std::string& dir) {
    PrivateDirectory r;
    if (dir.empty()) {
        r.problem = ui::text(UI_TEXT("Shell", "No directory given for the user's private files."));
        return r;
    }
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        if (errno != ENOENT || !detail::make_dirs(dir, 0700) || ::lstat(dir.c_str(), &st) != 0) {
            r.problem = ui::format(UI_TEXT("Shell", "Cannot create the private directory %s: %s"),
                                       dir.c_str(), std::strerror(errno));
            return r;
        }
    }
    if (S_ISLNK(st.st_mode)) {
        r.problem = ui::format(UI_TEXT("Shell", "The private directory %s is a symbolic link: refused."),
                               dir.c_str());
    } else if (!S_ISDIR(st.st_mode)) {
        r.problem = ui::format(UI_TEXT("Shell", "The private directory %s is not a directory: refused."),
                               dir.c_str());
    } else if (st.st_uid != ::getuid()) {
        r.problem = ui::format(
            UI_TEXT("Shell", "The private directory %s belongs to another user (uid %u): refused."),
            dir.c_str(), unsigned(st.st_uid));
    } else if ((st.st_mode & 077) != 0) {
        r.problem = ui::format(
            UI_TEXT("Shell", "The private directory %s is open to other users (mode %s): refused."),
            dir.c_str(), octal_mode(st.st_mode).c_str());
    } else {
        r.path = dir;
    }
    return r;
}

std::string private_temp_location() {
    const std::string runtime = detail::env_or_empty("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/') return runtime + "/holter-workstation";
    std::string tmp = detail::env_or_empty("TMPDIR");
    if (tmp.empty() || tmp.front() != '/') tmp = "/tmp";
    while (tmp.size() > 1 && tmp.back() == '/')
        tmp.pop_back();
    return tmp + "/holter-workstation-" + std::to_string(::getuid());
}

} // namespace plat
