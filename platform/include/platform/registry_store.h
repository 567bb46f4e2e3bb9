#pragma once
// String values under a key path, as the programs keep them in the Windows
// registry under HKEY_CURRENT_USER. Stored in one small text file in the
// user's configuration directory ($XDG_CONFIG_HOME, else ~/.config), written
// atomically (temporary file, then rename).
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace plat {

// key_path uses backslashes as on Windows, e.g.
// "Software\\Norvesk\\Zadovu Z4\\Settings\\AF Properties". Creates the key
// when missing. Returns false when the store cannot be written.
bool registry_set_string(std::string_view key_path, std::string_view name, std::string_view value);

// Several values under one key in one rewrite of the store (one lock, one
// atomic replace): all are stored or, on failure, none.
bool registry_set_strings(std::string_view key_path,
                          std::span<const std::pair<std::string_view, std::string>> values);

// The value, or nothing when the key or the value does not exist.
std::optional<std::string> registry_get_string(std::string_view key_path, std::string_view name);

} // namespace plat
