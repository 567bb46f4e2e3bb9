#pragma once
// The companion programs, found in the program directory at start. The
// program files carry their Linux names (no ".exe"), and the messages name
// them so ("stripdesk").
#include <array>
#include <string>

namespace virovu {

enum class Companion {
    Hrv,
    Forms,
    Templarx,
    Stripdesk,
    Eventdesk,
    Beatproc,
    Hookup,
    Hookup2,
    Recpull
};
inline constexpr int kCompanionCount = 9;

// The program file name looked up in the program directory ("beatproc").
const char* companion_file_name(Companion c);

class CompanionPaths {
  public:
    // Full path of each program found (whatever the case of its name); "" for a program that is not
    // there: its start fails later with that program's own message.
    static CompanionPaths find(const std::string& program_dir);

    const std::string& path(Companion c) const { return paths_[static_cast<std::size_t>(c)]; }
    void set_path(Companion c, std::string path) {
        paths_[static_cast<std::size_t>(c)] = std::move(path);
    }

  private:
    std::array<std::string, kCompanionCount> paths_;
};

// The start-up splash program: started once when present, never looked up
// with the companions.
inline constexpr const char* kSplashProgram = "logo";

} // namespace virovu
