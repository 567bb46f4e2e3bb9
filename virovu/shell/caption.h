#pragma once
// The main window caption: the language's title text and the version text.
#include <ctime>
#include <optional>
#include <string>

namespace virovu {

// "V3.8-yymmdd" from a last-write time (local date); "V3.8" without one.
std::string version_text(std::optional<std::time_t> program_file_time);

// Last-write time of a file; nothing when it cannot be read.
std::optional<std::time_t> file_write_time(const std::string& path);

// The window caption: the language's title text and the version text.
std::string window_caption(int language, const std::string& version);

// Title text followed by the version text.
std::string main_caption(int language, std::optional<std::time_t> program_file_time);

} // namespace virovu
