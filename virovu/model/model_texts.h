#pragma once
// The texts the recording model hands to its caller's message box.
#include <string_view>

namespace virovu::model::texts {

inline constexpr std::string_view kCantOpenDatafile = "Can't open datafile !";
inline constexpr std::string_view kInsufficientMemory = "Insufficient memory error!";
inline constexpr std::string_view kLoadPatientData = "Load patient data, please!";
// Followed by what is wrong ("file cut short: block 21 (beat table) runs past its end").
inline constexpr std::string_view kDamagedDatafile = "Damaged datafile: ";

} // namespace virovu::model::texts
