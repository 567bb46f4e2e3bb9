#pragma once
// The printed HRV page: one page per copy through the print layer.
#include "hrv_drawing.h"

#include <optional>
#include <string>

class QPainter;
class QWidget;
namespace print {
class PageFrame;
}

namespace hrv {

enum class PrintOutcome { Printed, Cancelled, PrinterFailed };

// One HRV page on the job's open page (Virovu's report draws it in its own
// job). `version_dat`: the first line of version.dat, when present.
void draw_page(QPainter& p, const print::PageFrame& f, const HrvData& data,
               const std::optional<std::string>& version_dat);

// `version_dat`: the text of version.dat from the current directory, when present.
PrintOutcome print_pages(const HrvData& data, int printer_index, int copies,
                         const std::optional<std::string>& pdf_file,
                         const std::optional<std::string>& version_dat, QWidget* parent);

} // namespace hrv
