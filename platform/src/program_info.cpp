#include "platform/program_info.h"

#include "holter_version.h"

#include <cstdio>

namespace plat {

std::string_view release_version() {
    return kHolterVersion;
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
