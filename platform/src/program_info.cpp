#include "platform/program_info.h"

#include "holter_version.h"

#include "platform/process.h"

#include <cstdio>
#include <sys/stat.h>

namespace plat {

std::string_view release_version() {
    return kHolterVersion;
}

namespace {

constexpr const char* kCaptionVersion = "V3.8";
constexpr const char* kMainProgram = "Virovu";

std::optional<std::time_t> last_write(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return st.st_mtime;
}

} // namespace

std::string build_stamp_of(std::optional<std::time_t> t) {
    std::string v = kCaptionVersion;
    std::tm local{};
    if (!t || !localtime_r(&*t, &local)) return v;
    char date[40];
    std::snprintf(date, sizeof date, "-%02d%02d%02d", (local.tm_year + 1900) % 100, local.tm_mon + 1,
                  local.tm_mday);
    return v + date;
}

std::string installation_build_stamp(const std::string& program_dir) {
    if (const auto t = last_write(find_program_file(program_dir, kMainProgram))) return build_stamp_of(t);
    return build_stamp_of(last_write("/proc/self/exe"));
}

std::optional<int> answer_help_or_version(int argc, const char* const* argv,
                                          std::string_view program, std::string_view usage) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fwrite(usage.data(), 1, usage.size(), stdout);
            if (!usage.empty() && usage.back() != '\n') std::fputc('\n', stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("%.*s %.*s\n", static_cast<int>(program.size()), program.data(),
                        static_cast<int>(release_version().size()), release_version().data());
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace plat
