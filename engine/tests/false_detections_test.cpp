#include "engine/beat_word.h"
#include "engine/false_detections.h"
#include "engine/qrs_detector.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// A beat table at 160 units (75 /min) from a pattern: '.' a beat on time,
// 'n' a beat on time that the noise test marked, 'x' a marked detection
// `early` x 160 after the beat before it (which shifts nothing after it),
// 'e' an unmarked beat at that place.
QrsStageResult table(const std::string& pattern, double early = 0.4) {
    QrsStageResult r;
    std::uint32_t at = 400;
    for (const char c : pattern) {
        const bool extra = c == 'x' || c == 'e';
        const std::uint32_t pos = extra ? at + static_cast<std::uint32_t>(160 * early) : (at += 160);
        const bool marked = c == 'n' || c == 'x';
        r.beat_words.push_back(make_beat_word(pos, marked ? kNoiseClassCode : 0));
        r.class_values.push_back(marked ? kNoiseClassValue : 2);
        r.ring_indexes.push_back(static_cast<std::uint8_t>(r.beat_words.size()));
        r.class_bytes.push_back(marked ? 30 * 4 : 2);
    }
    return r;
}

std::string kept(const QrsStageResult& r, const std::string& pattern, double early = 0.4) {
    const QrsStageResult all = table(pattern, early);
    std::string out;
    for (std::size_t j = 0, k = 0; j < all.beat_words.size(); ++j) {
        const bool stays = k < r.beat_words.size() && r.beat_words[k] == all.beat_words[j];
        out += stays ? pattern[j] : '-';
        k += stays;
    }
    return out;
}

TEST(FalseDetections, MarkedDetectionsThatSplitAnIntervalLeaveTheTable) {
    const struct {
        const char* pattern;
        double early;
        const char* expected;
    } cases[] = {
        {"......x....", 0.4, "......-...."},  // a false detection in noise
        {"......x....", 0.9, "......-...."},  // late in the interval too
        {"......e....", 0.4, "......e...."},  // not marked: the forms judge it
        {"....n..n...", 0.4, "....n..n..."},  // beats in noise on time stay
        {"......xn...", 0.4, "......-n..."},  // the beat after a false one stays
        {"..x........", 0.4, "..x........"},  // no rhythm known yet
        // After an irregular stretch (here an early beat the forms keep) an
        // interval as short as both parts is a rhythm of the moment
        // (fibrillation): the detection may be a beat and stays.
        {"....e.x....", 0.4, "....e.x...."},
        // Closer to an unmarked beat than a beat may follow another (62
        // units at this rhythm): after it, or before it when the unmarked
        // one is the beat the rhythm expects.
        {"....e.x....", 0.3, "....e.-...."},
        {"....e.x....", 0.7, "....e.-...."},
        // A marked beat on time with an unmarked detection just after it:
        // the marked one is nearer the expected time and stays.
        {"....e.ne...", 0.3, "....e.ne..."},
    };
    for (const auto& c : cases) {
        QrsStageResult r = table(c.pattern, c.early);
        const std::size_t before = r.beat_words.size();
        const std::size_t dropped = drop_false_detections(r);
        EXPECT_EQ(kept(r, c.pattern, c.early), c.expected) << c.pattern << " " << c.early;
        EXPECT_EQ(r.beat_words.size(), before - dropped);
        EXPECT_EQ(r.class_values.size(), r.beat_words.size());
        EXPECT_EQ(r.ring_indexes.size(), r.beat_words.size());
        EXPECT_EQ(r.class_bytes.size(), r.beat_words.size());
    }
}

} // namespace
} // namespace engine
