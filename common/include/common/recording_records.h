#pragma once
// Plain records stored in the blocks of a recording: the beat word (block 21),
// the start of recording (block 13) and the atrial fibrillation episodes
// (block 24).
#include "common/le_bytes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rec {

// Beat word, u32: bits 0-24 position in 1/200 s from the start of the
// recording; bits 25-31 class code = (form number * 4) | class.
enum class BeatClass : std::uint8_t {
    Normal = 0,
    Supraventricular = 1,
    Ventricular = 2,
    Excluded = 3
};

inline constexpr std::uint32_t kBeatPositionMask = 0x01FFFFFF;
inline constexpr std::uint8_t kNoiseClassCode = 125; // word & 0xFE000000 == 0xFA000000

struct BeatWord {
    std::uint32_t word = 0;

    constexpr std::uint32_t position_200hz() const { return word & kBeatPositionMask; }
    constexpr std::uint8_t class_code() const { return static_cast<std::uint8_t>(word >> 25); }
    constexpr BeatClass beat_class() const { return static_cast<BeatClass>(class_code() & 3); }
    constexpr int form() const { return class_code() >> 2; }
    constexpr bool in_noise() const { return class_code() == kNoiseClassCode; }
    // Class codes 124..127 are counted apart from the forms.
    constexpr bool counted_apart() const { return class_code() >= 124; }

    static constexpr BeatWord make(std::uint32_t position_200hz, std::uint8_t class_code) {
        return {(position_200hz & kBeatPositionMask) | (std::uint32_t{class_code} << 25)};
    }
    // The same position with another class code, or another class (bits 0-1
    // of the code) in the same form.
    constexpr BeatWord with_class_code(std::uint8_t code) const { return make(position_200hz(), code); }
    constexpr BeatWord with_class(BeatClass c) const {
        return with_class_code(static_cast<std::uint8_t>((class_code() & ~3u) | std::uint8_t(c)));
    }
};

// Block 13, first 6 bytes: day, month, year - 1900, second, minute, hour.
struct RecordingStart {
    int day = 0;
    int month = 0;
    int year = 0; // full year
    int second = 0;
    int minute = 0;
    int hour = 0;
};

// False when the block holds fewer than 6 bytes.
inline bool parse_recording_start(std::span<const std::uint8_t> block, RecordingStart& out) {
    if (block.size() < 6) return false;
    out = {block[0], block[1], 1900 + block[2], block[3], block[4], block[5]};
    return true;
}

// Block 24: one 8-byte record per atrial fibrillation episode, in time order:
// u32 index of its first beat and u32 index of its last beat in the beat table.
struct AfBeatPair {
    std::uint32_t first_beat = 0;
    std::uint32_t last_beat = 0;
    bool operator==(const AfBeatPair&) const = default;
};
inline constexpr std::size_t kAfPairBytes = 8;

// The whole pairs of the block; a partial pair at its end is not read.
inline std::vector<AfBeatPair> decode_af_pairs(std::span<const std::uint8_t> block) {
    std::vector<AfBeatPair> out;
    out.reserve(block.size() / kAfPairBytes);
    for (std::size_t at = 0; at + kAfPairBytes <= block.size(); at += kAfPairBytes)
        out.push_back({detail::get_u32(&block[at]), detail::get_u32(&block[at + 4])});
    return out;
}

inline std::vector<std::uint8_t> encode_af_pairs(std::span<const AfBeatPair> pairs) {
    std::vector<std::uint8_t> out(pairs.size() * kAfPairBytes);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        detail::put_u32(&out[k * kAfPairBytes], pairs[k].first_beat);
        detail::put_u32(&out[k * kAfPairBytes + 4], pairs[k].last_beat);
    }
    return out;
}

} // namespace rec
