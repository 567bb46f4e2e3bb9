#pragma once
// The texts the recording model hands to its caller's message box, in the
// program's current language (ui::text).
#include <platform/ui_text.h>

namespace virovu::model::texts {

inline constexpr ui::Key kCantOpenDatafile = UI_TEXT("Review", "Can't open datafile !");
inline constexpr ui::Key kInsufficientMemory = UI_TEXT("Review", "Insufficient memory error!");
// Followed by what is wrong ("file cut short: block 21 (beat table) runs past its end").
inline constexpr ui::Key kDamagedDatafile = UI_TEXT("Review", "Damaged datafile: ");

} // namespace virovu::model::texts
