// Beat edits of a page, their hand-off and the pending-edits interface.
#include "recording_builder.h"

#include <model/model_pending_edits.h>
#include <model/recording_model.h>

#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

std::uint32_t beat(std::uint32_t position_50hz, std::uint8_t code) {
    return rec::BeatWord::make(position_50hz * 4, code).word;
}

// Page 2 starts at 1000 (1/50 s) and an edit reaches 1000 + 2500.
const std::vector<std::uint32_t> kBeats = {
    beat(900, 0),    // before the page
    beat(1000, 0),   // offset 0: normal -> VES
    beat(1200, 121), // locked
    beat(1400, 8),   // offset 400: form 2 normal -> form 3 normal
    beat(1800, 2),   // offset 800: VES -> VES (same code)
    beat(2600, 1),   // offset 1600: SVES -> VES
    beat(3500, 0),   // offset 2500: the last reachable step
    beat(3501, 0),   // beyond the reach
};

struct Fixture {
    TempDir dir;
    RecordingModel model{ModelOptions{dir.path(), [] {}}};
    std::string path;
    Fixture() {
        path = RecordingBuilder().set(21, test::beat_words(kBeats)).write(dir.path());
        EXPECT_TRUE(model.load(path).ok);
    }
};

std::vector<std::uint8_t> page_codes() {
    std::vector<std::uint8_t> codes(2501, 0);
    codes[0] = 2;
    codes[200] = 2; // the locked beat stays
    codes[400] = 12;
    codes[800] = 2;
    codes[1600] = 0x80 | 2; // only the low 7 bits count
    codes[2500] = 3;
    return codes;
}

TEST(ModelEdits, PageEditChangesExactlyTheBeatsItShould) {
    Fixture f;
    const int result = f.model.edit_beat_classes(2, page_codes());
    EXPECT_EQ(result, 1); // the first change moved a beat out of class 0
    const auto words = f.model.data().beats.words();
    const std::vector<std::uint8_t> expected_codes = {0, 2, 121, 12, 2, 2, 3, 0};
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(rec::BeatWord{words[i]}.class_code(), expected_codes[i]) << "beat " << i;
    for (std::size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(rec::BeatWord{words[i]}.position_200hz(), kBeats[i] & rec::kBeatPositionMask);
    EXPECT_TRUE(f.model.modified());
    EXPECT_EQ(f.model.held_edits().change_count, 4u);
    EXPECT_EQ(f.model.held_edits().kind, 1);
    EXPECT_EQ(f.model.data().beats.counters(), (BeatClassCounters{3, 1, 3, 1, 0}));
}

TEST(ModelEdits, ResultTellsTheKindOfTheFirstChange) {
    Fixture f;
    std::vector<std::uint8_t> codes(2501, 0);
    codes[800] = 2, codes[1600] = 1; // as they are
    codes[400] = 16;                 // a normal beat changes its form only
    EXPECT_EQ(f.model.edit_beat_classes(2, codes), 2);
    EXPECT_EQ(f.model.held_edits().kind, 2);
    EXPECT_EQ(f.model.edit_beat_classes(2, codes), 0); // nothing differs any more
    EXPECT_EQ(f.model.held_edits().change_count, 1u);
}

TEST(ModelEdits, ShortCodeArrayEndsTheEditInsteadOfReadingPastIt) {
    Fixture f;
    std::vector<std::uint8_t> codes(500, 2); // covers offsets 0..499 only
    EXPECT_EQ(f.model.edit_beat_classes(2, codes), 1);
    EXPECT_EQ(f.model.held_edits().change_count, 2u); // offsets 0 and 400
}

TEST(ModelEdits, HeldEditsGoWholeOverBlock21AndIntoTheChangeCounter) {
    Fixture f;
    EXPECT_FALSE(f.model.holds_hand_edits()); // counter 0: as analysed
    {
        rec::RecordingFile file;
        ASSERT_EQ(file.open(f.path, rec::OpenMode::ReadWrite), rec::RecStatus::Ok);
        ASSERT_EQ(file.write_change_counter(95), rec::RecStatus::Ok);
    }
    EXPECT_TRUE(f.model.holds_hand_edits()); // a count of an older build, without the mark
    f.model.edit_beat_classes(2, page_codes());
    EXPECT_TRUE(f.model.holds_hand_edits()); // pending
    ModelPendingEdits edits(f.model);
    ASSERT_TRUE(edits.has_pending_edits());
    EXPECT_EQ(edits.edit_kind(), 1);
    EXPECT_EQ(edits.change_count(), 4u);
    ASSERT_TRUE(edits.write_edits(f.path));
    EXPECT_EQ(edits.change_count(), 0u);
    edits.hand_over();
    EXPECT_FALSE(edits.has_pending_edits());
    EXPECT_TRUE(f.model.held_edits().recompute_requested);
    EXPECT_TRUE(f.model.holds_hand_edits()); // now by the mark in the file

    rec::RecordingFile file;
    ASSERT_EQ(file.open(f.path, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::uint32_t counter = 0;
    ASSERT_EQ(file.read_change_counter(counter), rec::RecStatus::Ok);
    EXPECT_EQ(counter, rec::kHandEditedFlag | 99u); // the count and the mark of edits by hand
    std::vector<std::uint8_t> stored;
    ASSERT_EQ(file.read_block(21, stored), rec::RecStatus::Ok);
    EXPECT_EQ(stored, f.model.data().beats.to_bytes());
}

TEST(ModelEdits, WriteRefusedWhenTheFileCannotTakeTheTable) {
    Fixture f;
    f.model.edit_beat_classes(2, page_codes());
    ModelPendingEdits edits(f.model);
    EXPECT_FALSE(edits.write_edits(f.dir.path() + "/missing.mem"));
    // Another program shortened the beat table meanwhile: nothing is written.
    RecordingBuilder().set(21, test::beat_words({beat(10, 0)})).write(f.dir.path());
    const auto before = test::read_file(f.path);
    EXPECT_FALSE(edits.write_edits(f.path));
    EXPECT_EQ(test::read_file(f.path), before);
    EXPECT_TRUE(edits.has_pending_edits());
    EXPECT_EQ(edits.change_count(), 4u);
}

TEST(ModelEdits, ReloadWhileEditsArePendingKeepsTheEditedTable) {
    Fixture f;
    f.model.edit_beat_classes(2, page_codes());
    ASSERT_TRUE(f.model.reload_results().ok);
    EXPECT_EQ(rec::BeatWord{f.model.data().beats.words()[1]}.class_code(), 2);
    EXPECT_TRUE(f.model.modified());
}

} // namespace
} // namespace virovu::model
