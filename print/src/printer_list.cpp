#include "print/printer_list.h"

#include <QPrinterInfo>
#include <QStringList>
#include <cstdlib>
#include <sstream>

namespace print {

std::vector<std::string> printer_names() {
    std::vector<std::string> names;
    if (const char* fixed = std::getenv("HOLTER_PRINTERS")) {
        std::stringstream in(fixed);
        std::string name;
        while (std::getline(in, name, ';'))
            if (!name.empty()) names.push_back(name);
    } else {
        for (const QString& n : QPrinterInfo::availablePrinterNames())
            names.push_back(n.toStdString());
    }
    names.emplace_back(kPdfPrinterName);
    return names;
}

std::string printer_at(const std::vector<std::string>& names, int index) {
    if (names.empty()) return {};
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return names.front();
    return names[static_cast<std::size_t>(index)];
}

bool is_pdf_printer(const std::string& name) {
    return name == kPdfPrinterName;
}

std::string pdf_file_suggestion(const std::string& document_name) {
    const std::size_t end = document_name.find_last_not_of(". ");
    const std::string base = end == std::string::npos ? "report" : document_name.substr(0, end + 1);
    return base + ".pdf";
}

} // namespace print
