#pragma once
// Beat letters, event names and relabelling of the viewers.
//
// A beat's class code is the top 7 bits of its beat word: (form * 4) | class,
// class 0 normal, 1 supraventricular, 2 ventricular, 3 excluded. Relabelling
// sets the class and keeps the form, so that the analysis still knows the
// beat's QRS form; beats with class code 121 are never changed.
#include <common/recording_records.h>

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace viewer {

inline constexpr std::uint8_t kNeverRelabelled = 121;

// "N", "S", "V", "A"; "L" for lead-off beats (top five class bits all set).
char beat_letter(std::uint8_t class_code);
bool is_lead_off(std::uint8_t class_code);

// The name written where an event of `kind` begins, empty for kinds without one:
// 33 "VE Couplet", 34 "VE Run", 35 "VE Bigeminy", 37 "VE Tachycardia",
// 49 "SVE Couplet", 50 "SVE Run", 52 "PAUSE", 53 "SVE Tachycardia".
std::string_view event_name(int kind);

enum class Label { Normal = 0, Ventricular = 2, Artefact = 3 };
// The label of the keys and buttons N, V, A; nothing for other characters.
bool label_for_key(char key, Label& out);

// 0 none yet; 1 a beat moved between the normal class and a non-normal one;
// 2 any other change. Only the first change sets it.
struct RelabelResult {
    int changed_beats = 0;
    int change_kind = 0;
};

// Relabels the beats at `indices` of `beats` (beat words) and returns what
// changed; `change_kind` is the viewer's current kind, returned unchanged
// once it is set.
RelabelResult relabel(std::span<std::uint32_t> beats, std::span<const std::size_t> indices,
                      Label label, int change_kind);

struct BeatCounts {
    long normal = 0, ventricular = 0, supraventricular = 0;
};
BeatCounts count_beats(std::span<const std::uint32_t> beats);
// Each count's percent of the sum of the three (all 0 when the sum is 0).
struct BeatPercents {
    double normal = 0, ventricular = 0, supraventricular = 0;
};
BeatPercents percents(const BeatCounts& counts);

// Indices of the beats whose 50 Hz sample position lies in [from, to).
std::vector<std::size_t> beats_between(std::span<const std::uint32_t> beats, std::int64_t from,
                                       std::int64_t to);
// Beat position at 50 Hz (beat word positions are in 1/200 s).
inline std::int64_t beat_sample50(std::uint32_t word) {
    return static_cast<std::int64_t>(rec::BeatWord{word}.position_200hz()) / 4;
}
inline std::uint8_t class_code(std::uint32_t word) {
    return rec::BeatWord{word}.class_code();
}

} // namespace viewer
