#pragma once
// --help and --version for every program: answered before anything else
// starts (no display, no settings read, no file touched).
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// The workstation's release, the same for every program of one build.
std::string_view release_version();

// The build stamp the window captions show: "V3.8-yymmdd" with the local
// date of a last-write time, "V3.8" alone without one.
std::string build_stamp_of(std::optional<std::time_t> last_write);
// The stamp of an installation, the same in every program's caption: that of
// the main program's file (Virovu in `program_dir`, whatever the case of its
// name), else of the running program's own file.
std::string installation_build_stamp(const std::string& program_dir);

// When any argument is "--help"/"-h" (usage to stdout) or "--version"
// ("<program> <release>" to stdout), the exit code to end with (0);
// otherwise nothing and the program goes on.
std::optional<int> answer_help_or_version(int argc, const char* const* argv,
                                          std::string_view program, std::string_view usage);

} // namespace plat
