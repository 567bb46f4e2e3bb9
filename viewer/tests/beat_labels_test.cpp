// Relabelling and the beat letters.
#include "core/beat_labels.h"

#include <gtest/gtest.h>

#include <vector>

namespace viewer {
namespace {

// Packs a beat as the tests expect it: the position (1/200 s) in the low 25 bits (mask 0x01FFFFFF)
// and the class code from bit 25 up, e.g. beat(800, 22) is 800 | 22 << 25.
std::uint32_t beat(std::uint32_t pos200, std::uint8_t code) {
    return (pos200 & 0x01FFFFFF) | std::uint32_t{code} << 25;
}

// In these cases the letter follows the low two bits of the code (0 N, 1 S, 2 V, 3 A), so 12 gives
// N and 121 gives S; only 124 and 125 give L.
TEST(BeatLabels, LettersByClassAndLeadOff) {
    const std::pair<std::uint8_t, char> cases[] = {{0, 'N'},   {4 * 3 + 0, 'N'}, {1, 'S'},
                                                   {2, 'V'},   {3, 'A'},         {125, 'L'},
                                                   {124, 'L'}, {121, 'S'}};
    for (auto [code, letter] : cases)
        EXPECT_EQ(beat_letter(code), letter) << int(code);
    EXPECT_EQ(event_name(33), "VE Couplet");
    EXPECT_EQ(event_name(52), "PAUSE");
    // A kind with no name gives an empty string rather than failing.
    EXPECT_EQ(event_name(47), "");
}

TEST(BeatLabels, TheFirstChangeSetsTheChangeKindAndKeepsTheForm) {
    struct Case {
        std::uint8_t old_code;
        Label label;
        int kind_before;
        int kind_after;
        std::uint8_t new_code;
    };
    // Only the low two bits change: 4*5+0 becomes 4*5+2, keeping the upper part. The kind is 1
    // when a change crosses normal and 2 among the other classes. A nonzero kind_before stays, and
    // an unchanged or lead-off beat leaves 0.
    const Case cases[] = {
        {4 * 5 + 0, Label::Ventricular, 0, 1, 4 * 5 + 2}, // N -> V: across normal
        {2, Label::Artefact, 0, 2, 3},                    // V -> A: among the others
        {2, Label::Artefact, 1, 1, 3},                    // later changes keep the kind
        {2, Label::Normal, 0, 1, 0},
        {0, Label::Normal, 0, 0, 0},          // no change, no kind
        {121, Label::Ventricular, 0, 0, 121}, // never changed
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> beats{beat(800, c.old_code)};
        const std::size_t idx[] = {0};
        const RelabelResult r = relabel(beats, idx, c.label, c.kind_before);
        EXPECT_EQ(r.change_kind, c.kind_after) << int(c.old_code);
        EXPECT_EQ(class_code(beats[0]), c.new_code) << int(c.old_code);
        // Relabelling never moves the beat.
        EXPECT_EQ(beats[0] & 0x01FFFFFF, 800u);
    }
}

TEST(BeatLabels, NormalToVThenVToAKeepsChangeKindOne) {
    std::vector<std::uint32_t> beats{beat(200, 0), beat(400, 2)};
    const std::size_t first[] = {0}, second[] = {1};
    int kind = relabel(beats, first, Label::Ventricular, 0).change_kind;
    // The second change passes on the kind that the first one returned, so the kind stays 1.
    kind = relabel(beats, second, Label::Artefact, kind).change_kind;
    EXPECT_EQ(kind, 1);
}

TEST(BeatLabels, CountsAndPercentsLeaveOutNoiseAndExcluded) {
    const std::vector<std::uint32_t> beats{beat(1, 0), beat(2, 0), beat(3, 2),
                                           beat(4, 1), beat(5, 3), beat(6, 125)};
    const BeatCounts c = count_beats(beats);
    EXPECT_EQ(c.normal, 2);
    EXPECT_EQ(c.ventricular, 1);
    EXPECT_EQ(c.supraventricular, 1);
    // Codes 3 and 125 are not counted, so normal is 2 of 4 beats, which is 50 %; empty counts give
    // 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(percents(c).normal, 50.0);
    EXPECT_DOUBLE_EQ(percents({}).normal, 0.0);
    // Positions divided by 4 give 50 Hz samples: 1, 2 and 3 fall on sample 0 and 4 on sample 1, so
    // the three found show that the range excludes its end.
    EXPECT_EQ(beats_between(beats, 0, 1).size(), 3u); // positions 1..3 (1/200 s) are sample 0
}

} // namespace
} // namespace viewer
