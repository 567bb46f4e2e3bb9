#pragma once
// The printers a program can print on: the installed printers as CUPS
// reports them (through Qt's QPrinterInfo), then always "PDF file", which
// writes the job to a PDF. PRINT_SEL (color.ini) is an index into this list;
// an index beyond it (or negative) selects the first printer.
#include <string>
#include <vector>

namespace print {

inline constexpr const char* kPdfPrinterName = "PDF file";

// Installed printers, then "PDF file". HOLTER_PRINTERS (names separated by
// ';', may be empty) replaces the installed printers, for tests.
std::vector<std::string> printer_names();

// The name at `index` of `names` (the first name for an index beyond it).
std::string printer_at(const std::vector<std::string>& names, int index);

bool is_pdf_printer(const std::string& name);

// The file name the "PDF file" printer offers for a document: its name
// without trailing dots and blanks, then ".pdf" ("Virovu ECG report." gives
// "Virovu ECG report.pdf", not "..pdf"); "report.pdf" for an empty name.
std::string pdf_file_suggestion(const std::string& document_name);

} // namespace print
