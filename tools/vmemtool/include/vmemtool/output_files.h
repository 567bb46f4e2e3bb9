#pragma once
// Output files are written under a temporary name and renamed into place, so
// that an interrupted run never leaves a half-written file.
#include <cstdint>
#include <span>
#include <string>

namespace vmem {

// Writes `bytes` to `path` atomically; false with a message naming the file.
bool write_output(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error);
bool write_output(const std::string& path, const std::string& text, std::string& error);

// Creates `dir`, and the folders above it, when it does not exist; false when it cannot.
bool ensure_directory(const std::string& dir, std::string& error);

std::string join_path(const std::string& dir, const std::string& name);

} // namespace vmem
