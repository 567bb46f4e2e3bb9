#pragma once
// The message shown when the recorder preparation program cannot be started,
// by the Windows-style result code of the start (0..32).
#include <string>

namespace virovu {

// `program_file` is the name quoted in the not-found text ("hookup").
std::string start_failure_text(int result_code, const std::string& program_file);

} // namespace virovu
