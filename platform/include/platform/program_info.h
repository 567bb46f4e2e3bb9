#pragma once
// --help and --version for every program: answered before anything else
// starts (no display, no settings read, no file touched).
#include <optional>
#include <string_view>

namespace plat {

// The workstation's release, the same for every program of one build.
std::string_view release_version();

// When any argument is "--help"/"-h" (usage to stdout) or "--version"
// ("<program> <release>" to stdout), the exit code to end with (0);
// otherwise nothing and the program goes on.
std::optional<int> answer_help_or_version(int argc, const char* const* argv,
                                          std::string_view program, std::string_view usage);

} // namespace plat
