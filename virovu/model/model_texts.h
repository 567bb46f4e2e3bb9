#pragma once
// The texts the recording model hands to its caller's message box, in the
// program's current language (ui::text).
#include <platform/ui_text.h>

namespace virovu::model::texts {

inline constexpr ui::Key kCantOpenDatafile = UI_TEXT("Review", "Can't open datafile !");
inline constexpr ui::Key kInsufficientMemory = UI_TEXT("Review", "Insufficient memory error!");

} // namespace virovu::model::texts
