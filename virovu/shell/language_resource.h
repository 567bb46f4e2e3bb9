#pragma once
// The language file of a language code in the program directory; a missing
// one is reported at every switch to that language (the built-in English
// texts serve then).
#include <optional>
#include <string>

namespace virovu {

// The message for a missing resource file ("Language dll %s not found! Code:
// %d" with the file name and the load result 0), or nothing when the file
// is there.
std::optional<std::string> missing_language_resource_message(const std::string& program_dir,
                                                             int language);

} // namespace virovu
