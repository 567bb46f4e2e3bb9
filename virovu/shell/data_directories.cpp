#include "data_directories.h"

#include <common/path_files.h>
#include <platform/files.h>

#include <filesystem>
#include <system_error>

namespace virovu {

namespace fs = std::filesystem;

namespace {

std::string without_trailing_slash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string choose_database_dir(const std::string& program_dir, const std::string& working_dir) {
    cfg::TokenRead aktp = cfg::read_aktp_dat(program_dir);
    if (aktp.status == cfg::TokenStatus::Ok) return aktp.token;
    cfg::TokenListRead list = cfg::read_path_dat(program_dir);
    if (list.status == cfg::TokenStatus::Ok && !list.tokens.empty()) return list.tokens.front();

    std::error_code ec;
    std::string dir = without_trailing_slash(working_dir);
    std::string data_sub = (fs::path(dir) / "data").string();
    if (fs::is_directory(data_sub, ec)) dir = data_sub;
    cfg::write_path_dat(program_dir, {dir}); // a name with blanks cannot be stored; kept in memory
    return dir;
}

// Without path.tmp: a folder of the user's own data home, never the system
// temporary directory, where other users can see and replace files.
std::string choose_data_dir(const std::string& program_dir, std::string& problem) {
    cfg::TokenRead tmp = cfg::read_path_tmp(program_dir, cfg::kMainTokenChars);
    if (tmp.status == cfg::TokenStatus::Ok) return without_trailing_slash(tmp.token);
    const std::string home = plat::user_data_home();
    if (home.empty()) return ".";
    const plat::PrivateDirectory dir = plat::private_directory(home + "/holter-workstation/data");
    if (dir.path.empty()) {
        problem = dir.problem;
        return {};
    }
    cfg::write_path_tmp(program_dir, dir.path); // a name with blanks cannot be stored; kept in memory
    return dir.path;
}

} // namespace

std::string DataDirectories::data_file(const std::string& name) const {
    return plat::resolve_nocase(data_dir, name);
}

plat::PrivateDirectory download_image_directory() {
    return plat::private_directory(plat::private_temp_location());
}

DataDirectories set_up_directories(const std::string& program_dir, const std::string& working_dir,
                                   std::string* problem) {
    DataDirectories dirs;
    dirs.database_dir = without_trailing_slash(choose_database_dir(program_dir, working_dir));
    std::string refused;
    dirs.data_dir = choose_data_dir(program_dir, refused);
    if (problem) *problem = refused;
    // A directory that cannot be created shows later, when the recording
    // files cannot be written.
    std::error_code ec;
    if (!dirs.data_dir.empty()) fs::create_directories(dirs.data_dir, ec);
    return dirs;
}

void write_database_choice(const std::string& program_dir, const DataDirectories& dirs) {
    cfg::write_aktp_dat(program_dir, dirs.database_dir);
}

} // namespace virovu
