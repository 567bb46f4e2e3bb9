#pragma once
// Helpers shared by the platform sources (not part of the public interface).
#include <string>

namespace plat::detail {

// Create `dir` and any missing parents with `mode` (existing ones are kept).
// Returns false when a component cannot be created.
bool make_dirs(const std::string& dir, unsigned mode);

// ASCII-only case folding, the way 8.3 names compare on Windows.
bool equal_nocase(const std::string& a, const std::string& b);
std::string lower_ascii(std::string s);

// The value of an environment variable, or "" when unset.
std::string env_or_empty(const char* name);

// fsync of the directory holding `path`, so that a rename into it lasts.
void fsync_directory_of(const std::string& path);

// The user's home directory ($HOME, else the password database).
std::string home_directory();

} // namespace plat::detail
