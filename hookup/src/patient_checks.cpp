/*
 * Turns the patient dialog's field texts into numbers and decides which message a date field or
 * the OK button raises. Each message and caption is returned as an index into the text table, and
 * the dialog shows it.
 */
#include "patient_checks.h"

#include "texts.h"

#include <cctype>

namespace hookup {

// Leading spaces are skipped, then leading digits are added up. For example " 12a" gives 12, while
// "" and "abc" give 0.
int field_number(const std::string& text) {
    int value = 0;
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // No more digits are taken once the value reaches 100000, so a long run of digits cannot
    // overflow the int.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && value < 100000;
         ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

std::optional<int> field_check(DateField field, const std::string& text) {
    if (text.empty()) return std::nullopt;
    const int v = field_number(text);
    switch (field) {
    case DateField::day:
        if (v < 1 || v > 31) return text::kDayRange;
        break;
    case DateField::month:
        if (v < 1 || v > 12) return text::kMonthRange;
        break;
    case DateField::year:
        if (v <= 1800) return text::kYearRange;
        break;
    }
    return std::nullopt;
}

std::optional<OkRefusal> ok_check(const PatientEntry& e) {
    if (e.birth_day > 31 || e.birth_month > 12 || e.birth_year < 1800)
        return OkRefusal{text::kInvalidData, text::kError};
    if (e.name.empty()) return OkRefusal{text::kGiveName, text::kInvalidCaption};
    return std::nullopt;
}

} // namespace hookup
