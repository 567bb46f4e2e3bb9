#include "report_header_file.h"

#include <common/settings_file_io.h>
#include <platform/files.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace virovu::model {

namespace {

std::string field(const std::string& b, std::size_t at, std::size_t n) {
    const std::string f = b.substr(at, n);
    return f.substr(0, f.find('\0'));
}

void put(std::string& b, std::size_t at, std::size_t n, const std::string& text) {
    const std::size_t len = std::min(text.size(), n - 1); // room for the terminating zero
    std::copy_n(text.begin(), len, b.begin() + std::ptrdiff_t(at));
}

} // namespace

ReportHeaderTexts read_header_file(const std::string& dir) {
    // Never waited on (a FIFO) nor read without end: a regular file of
    // settings size, else no header.
    const std::string b = cfg::read_text_file(dir + "/" + kHeaderFileName).value_or(std::string());
    ReportHeaderTexts t;
    if (b.size() < kHeaderFileBytes) return t;
    t.institution = field(b, 0, kInstitutionBytes);
    t.physician = field(b, kInstitutionBytes, kStaffBytes);
    t.assistant = field(b, kInstitutionBytes + kStaffBytes, kStaffBytes);
    std::copy_n(b.begin() + kInstitutionBytes + 2 * kStaffBytes, t.spare.size(), t.spare.begin());
    return t;
}

bool write_header_file(const std::string& dir, const ReportHeaderTexts& t) {
    std::string b(kHeaderFileBytes, '\0');
    put(b, 0, kInstitutionBytes, t.institution);
    put(b, kInstitutionBytes, kStaffBytes, t.physician);
    put(b, kInstitutionBytes + kStaffBytes, kStaffBytes, t.assistant);
    std::copy(t.spare.begin(), t.spare.end(), b.begin() + kInstitutionBytes + 2 * kStaffBytes);
    return plat::write_file_atomic(dir + "/" + kHeaderFileName, b);
}

} // namespace virovu::model
