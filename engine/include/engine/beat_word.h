#pragma once
// Beat word of the beat table (block 21): bits 0-24 the position in 1/200 s
// from the start of the recording, bits 25-31 the class code
// (form number x 4) | class.

#include "common/recording_records.h"

#include <cstdint>

namespace engine {

inline constexpr std::uint32_t kBeatPositionMask = rec::kBeatPositionMask;
inline constexpr std::uint32_t kClassCodeMask = ~rec::kBeatPositionMask;
inline constexpr int kClassCodeShift = 25;
// Class code 0x7D: beat in noise, in an excluded trend point or of the noise form.
inline constexpr std::uint32_t kNoiseClassCode = rec::kNoiseClassCode;
inline constexpr std::uint32_t kNoiseMarkBits = kNoiseClassCode << kClassCodeShift; // 0xFA000000

enum BeatClass : int { kNormal = 0, kSupraventricular = 1, kVentricular = 2, kExcluded = 3 };

// The engine's names for the fields of rec::BeatWord (common/recording_records.h).
inline constexpr std::uint32_t beat_position_units(std::uint32_t word) {
    return rec::BeatWord{word}.position_200hz();
}
inline constexpr std::uint32_t beat_class_code(std::uint32_t word) {
    return rec::BeatWord{word}.class_code();
}
inline constexpr bool is_noise_marked(std::uint32_t word) {
    return rec::BeatWord{word}.in_noise();
}
inline constexpr std::uint32_t make_beat_word(std::uint32_t position_units, std::uint32_t class_code) {
    return rec::BeatWord::make(position_units, static_cast<std::uint8_t>(class_code)).word;
}
// The word with another class (bits 0-1 of the class code), position and form kept.
inline constexpr std::uint32_t with_beat_class(std::uint32_t word, std::uint32_t beat_class) {
    return rec::BeatWord{word}.with_class(static_cast<rec::BeatClass>(beat_class & 3)).word;
}

} // namespace engine
