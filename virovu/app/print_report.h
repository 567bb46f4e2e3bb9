#pragma once
// `Virovu --print-report DATA_DIR OUT.pdf [--sections LIST]`: the report of
// the analysed recording in DATA_DIR written to a PDF without a window, with
// the same page code as the print command.
#include <optional>

namespace virovu {

// Nothing when the command line does not ask for a report; otherwise the
// exit code: 0 written, 1 the recording or the PDF failed, 2 a bad command line.
std::optional<int> run_print_report(int argc, char** argv);

} // namespace virovu
