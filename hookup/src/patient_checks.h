#pragma once
// The patient dialog's checks, as text indexes of the text table.
#include "patient_frame.h"

#include <optional>
#include <string>

namespace hookup {

enum class DateField { day, month, year };

// When a date field that holds text loses the focus: day outside 1..31 gives
// text 6, month outside 1..12 text 7, year not above 1800 text 8.
std::optional<int> field_check(DateField field, const std::string& text);

struct OkRefusal {
    int text;
    int caption;
};
// OK: day above 31, month above 12 or year below 1800 give text 2 with
// caption 3; an empty name text 4 with caption 5. Day 0 and month 0 pass.
std::optional<OkRefusal> ok_check(const PatientEntry& entry);

// Field text to number as the dialog reads it: leading digits, 0 for none.
int field_number(const std::string& text);

inline constexpr std::size_t kNameMaxChars = 24;     // the name control's limit
inline constexpr std::size_t kNameReadChars = 29;    // OK reads at most this much
inline constexpr std::size_t kIdNumberMaxChars = 17;

} // namespace hookup
