#pragma once
// A fresh directory under the system temporary directory, removed with its
// content when the object goes (header-only, for any test folder).
#include <cstdlib>
#include <filesystem>
#include <string>

namespace test_support {

class ScratchDir {
  public:
    explicit ScratchDir(const std::string& tag = "holter") {
        std::string pattern = (std::filesystem::temp_directory_path() / (tag + ".XXXXXX")).string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

} // namespace test_support
