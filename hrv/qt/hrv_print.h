#pragma once
// The printed HRV page: one page per copy through the print layer.
#include "hrv_drawing.h"

#include <optional>
#include <string>

class QWidget;

namespace hrv {

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// `version_dat`: the text of version.dat from the current directory, when present.
PrintOutcome print_pages(const HrvData& data, int printer_index, int copies,
                         const std::optional<std::string>& pdf_file,
                         const std::optional<std::string>& version_dat, QWidget* parent);

} // namespace hrv
