// Loading a recording: size limits, the derived tables, absent blocks.
#include "recording_builder.h"

#include <model/hourly_table.h>
#include <model/hr_trend_counts.h>
#include <model/model_texts.h>
#include <model/recording_model.h>

#include <engine/hourly_table.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

// Writes the builder's file into its own temporary directory and loads it with a model whose
// ModelOptions path is that directory; the model is first made with an empty path and replaced
// before the load. A failed load is only an EXPECT, so a test goes on with whatever the model then
// holds.
struct Loaded {
    TempDir dir;
    RecordingModel model{ModelOptions{"", [] {}}};
    explicit Loaded(const RecordingBuilder& b) {
        model = RecordingModel(ModelOptions{dir.path(), [] {}});
        EXPECT_TRUE(model.load(b.write(dir.path())).ok);
    }
};

// Each byte is i × 7 kept to 8 bits (i = 37 gives 259, stored as 3), so neighbouring bytes differ
// and a kept prefix can be told from zero fill or a shifted copy.
std::vector<std::uint8_t> counting(std::size_t n) {
    std::vector<std::uint8_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = static_cast<std::uint8_t>(i * 7);
    return v;
}

// id is the block written, stored the length written to the file, kept the length the model is
// expected to hold after loading.
struct LimitCase {
    std::uint8_t id;
    std::size_t stored;
    std::size_t kept;
};

// Each case writes one block longer than, or for block 3 within, the length the model keeps: block
// 2 written with 9000 bytes keeps 8700, block 3's 100 bytes are all kept and block 19's 600012
// keep 600000. stored_bytes still reports the length found in the file.
TEST(ModelLoad, BlockLongerThanItsLimitIsTruncatedToTheLimit) {
    const LimitCase cases[] = {
        {2, 9000, 8700}, {7, 1000, 900}, {13, 50, 40},  {16, 5000, 4400},
        {17, 300, 260},  {1, 900, 800},  {3, 100, 100}, {19, 600012, 600000},
    };
    for (const LimitCase& c : cases) {
        RecordingBuilder b;
        const auto bytes = counting(c.stored);
        b.set(c.id, bytes);
        Loaded l(b);
        const BlockHandle& h = l.model.block(c.id);
        ASSERT_EQ(h.size(), c.kept) << "block " << int(c.id);
        // The kept bytes are the leading bytes of what was written, so the cut drops the tail
        // rather than moving or refilling the block.
        EXPECT_TRUE(std::equal(h.bytes.begin(), h.bytes.end(), bytes.begin())) << int(c.id);
        EXPECT_EQ(h.stored_bytes, c.stored);
    }
}

// Builds one 33-byte hourly record: bytes 3 and 4 hold the beat count low byte first, bytes 5 to 7
// the minimum, mean and maximum HR, the twelve counters sit at offsets 8, 10, … 30 (only their low
// byte is set, counter c getting counter_base + c) and byte 32 holds the manual marks.
std::vector<std::uint8_t> hourly_record(int beats, int hr_min, int hr_mean, int hr_max,
                                        int counter_base, int manual) {
    std::vector<std::uint8_t> r(33, 0);
    r[3] = static_cast<std::uint8_t>(beats), r[4] = static_cast<std::uint8_t>(beats >> 8);
    r[5] = static_cast<std::uint8_t>(hr_min), r[6] = static_cast<std::uint8_t>(hr_mean);
    r[7] = static_cast<std::uint8_t>(hr_max);
    for (int c = 0; c < 12; ++c)
        r[8 + 2 * c] = static_cast<std::uint8_t>(counter_base + c);
    r[32] = static_cast<std::uint8_t>(manual);
    return r;
}

// Thirty hours are written, but only 25 records are kept and one total record is appended: 26 × 33
// = 858 bytes.
TEST(ModelLoad, HourlyTableGetsItsTotalRecordAndLongTablesKeep25Records) {
    std::vector<std::uint8_t> table;
    for (int h = 0; h < 30; ++h) {
        // The first record's minimum of 20 lies outside 31..254 and is no minimum.
        const auto r = hourly_record(4000, h == 0 ? 20 : 50 + h, 70, 100 + h, h, 200);
        table.insert(table.end(), r.begin(), r.end());
    }
    RecordingBuilder b;
    b.set(12, table);
    Loaded l(b);
    const auto block = l.model.block(12).view();
    ASSERT_EQ(block.size(), 858u); // 25 records and the total
    const auto total = hourly_total(block);
    EXPECT_EQ(total[5], 51);
    EXPECT_EQ(total[6], 70);
    EXPECT_EQ(total[7], 124);
    // Counter of kind 32 (slot 0): 0 + 1 + ... + 24.
    EXPECT_EQ(hourly_counter(total, 32), 300);
    // The manual mark total keeps one byte: 25 × 200 = 5000 is compared as 5000 mod 256 = 136. The
    // beat total is 25 × 4000 = 100000.
    EXPECT_EQ(total[32], static_cast<std::uint8_t>(25 * 200));
    EXPECT_EQ(l.model.data().hourly_beat_total, 25u * 4000u);
}

// The analysis stores block 12 and the review adds the total: an event is
// counted once in the HR trend menu, whatever hour it falls in.
TEST(ModelLoad, MenuCountsOfAStoredHourlyTableMatchTheEventList) {
    // Event times are in tenths of a second, so these four events lie near 10 s, 4000 s, 5000 s
    // and 7000 s, in different hours of a three-hour recording that starts at 08:30:00.
    const auto events = test::event_list({test::event(32, 100, 110), test::event(32, 40000, 40010),
                                          test::event(33, 50000, 50030),
                                          test::event(52, 70000, 70300)});
    // The stored table is built by the engine's own hourly code from the event list alone, with no
    // beat input.
    const auto periods = engine::hourly_periods({8, 30, 0}, 3 * 3600);
    engine::HourlyInputs in;
    in.events = events;
    const auto stored = engine::encode_hourly_table(engine::build_hourly_table(periods, in));
    RecordingBuilder b;
    b.set(12, stored).set(19, events);
    Loaded l(b);
    const auto counts = hr_trend_counts(l.model);
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->by_event_kind[32], 2);
    EXPECT_EQ(counts->by_event_kind[33], 1);
    EXPECT_EQ(counts->by_event_kind[52], 1);
    // No beats went into the engine's table, so the total's beat count is zero.
    EXPECT_EQ(hourly_beat_total(l.model.block(12).view()), 0u);
    // Loading appends exactly one 33-byte total record to the stored table.
    EXPECT_EQ(l.model.block(12).size(), stored.size() + 33);
}

TEST(ModelLoad, WithoutHourlyTableThereIsNoTotalRecord) {
    RecordingBuilder b;
    b.set(13, std::vector<std::uint8_t>(30, 0)).set(19, {});
    b.set(14, {}); // ids up to 14 exist, block 12 is empty
    Loaded l(b);
    // Without a hourly table there is nothing to sum, so no total is appended and the beat total
    // stays 0.
    EXPECT_TRUE(l.model.block(12).empty());
    EXPECT_EQ(l.model.data().hourly_beat_total, 0u);
}

// Block 13 comes in two layouts: with the four mark bytes at offsets 13 to 16, byte 12 is the end
// criterion, bytes 17 and 18 the beat total (0x2710 = 10000) and bytes 21 and 25 the two left-out
// counts. Without the mark, bytes 20 and 21 are the two channels' quality percentages.
TEST(ModelLoad, StartBlockInBothForms) {
    std::vector<std::uint8_t> with_mark(40, 0);
    with_mark[12] = 3;
    const std::uint8_t mark[] = {0x44, 0xBB, 0x44, 0xBB};
    std::copy(std::begin(mark), std::end(mark), with_mark.begin() + 13);
    with_mark[17] = 0x10, with_mark[18] = 0x27; // 10000 beats
    with_mark[21] = 5, with_mark[25] = 7;
    std::vector<std::uint8_t> without(30, 0);
    without[20] = 98, without[21] = 87;

    Loaded a(RecordingBuilder().set(13, with_mark));
    const RecordingTimes& t = a.model.data().times;
    EXPECT_TRUE(t.totals_mark);
    EXPECT_EQ(t.totals.total_beats, 10000u);
    EXPECT_EQ(t.totals.left_out_a, 5u);
    EXPECT_EQ(t.totals.left_out_b, 7u);
    // The marked form carries totals but no quality figures; the unmarked one carries quality but
    // no totals mark.
    EXPECT_FALSE(t.quality);
    EXPECT_EQ(t.end_criterion, 3);

    Loaded b(RecordingBuilder().set(13, without));
    EXPECT_FALSE(b.model.data().times.totals_mark);
    ASSERT_TRUE(b.model.data().times.quality);
    EXPECT_EQ(b.model.data().times.quality->channel1_percent, 98);
    EXPECT_EQ(b.model.data().times.quality->channel2_percent, 87);
}

// Each mark is three bytes, a low-byte-first time in tenths: 5, and 0x008CA0 = 36000. Each becomes
// a 12-byte event reaching 1 s either side of its time, clamped at 0: 5 − 10 becomes 0 and the end
// is 15, while 36000 gives 35990 to 36010. The clock is 08:30:00 plus 3599 s, which is 09:29:59.
TEST(ModelLoad, ManualMarksBecomeEventRecords) {
    // Marks at 0.5 s and at 1 h (36000 tenths); start 08:30:00.
    std::vector<std::uint8_t> marks = {5, 0, 0, 0xA0, 0x8C, 0x00};
    Loaded l(RecordingBuilder().set(20, marks));
    const auto list = l.model.block(20).view();
    ASSERT_EQ(list.size(), 24u);
    const EventView first = event_at(list, 0), second = event_at(list, 1);
    EXPECT_EQ(first.kind(), '/');
    EXPECT_EQ(first.previous_kind(), '/');
    EXPECT_EQ(first.start_01s(), 0u); // not before the recording
    EXPECT_EQ(first.end_01s(), 15u);
    EXPECT_EQ(second.start_01s(), 35990u);
    EXPECT_EQ(second.end_01s(), 36010u);
    EXPECT_EQ(second.clock().hour, 9);
    EXPECT_EQ(second.clock().minute, 29);
    EXPECT_EQ(second.clock().second, 59);
}

// 110 marks of three bytes are written; 100 are kept, each as a 12-byte event record, giving 1200
// bytes.
TEST(ModelLoad, ManualMarksKeepAtMost100) {
    Loaded l(RecordingBuilder().set(20, std::vector<std::uint8_t>(3 * 110, 1)));
    EXPECT_EQ(l.model.block(20).size(), 1200u);
}

// Block 23 is present but empty and block 24 is absent, so there are no episodes, longest is −1
// for none, and the parameters keep their defaults: a 60000 ms decider window and a 0.0525 high
// comparator level.
TEST(ModelLoad, WithoutAfBlockNoEpisodesAndDefaultParameters) {
    RecordingBuilder b;
    b.set(21, test::beat_words({400, 800, 1200})).set(23, {});
    Loaded l(b);
    EXPECT_FALSE(l.model.data().af_block_present);
    EXPECT_TRUE(l.model.data().af.episodes.empty());
    EXPECT_EQ(l.model.data().af.longest, -1);
    EXPECT_EQ(l.model.data().af.total_duration_200hz, 0u);
    EXPECT_EQ(l.model.data().af_parameters.decider_window_width_ms, 60000);
    EXPECT_EQ(l.model.data().af_parameters.comparator_level_high, 0.0525);
}

// Beats lie at 1000 + 200 × i. The pairs are beat indices: (1,3) spans 1200 to 1600, which is 400;
// (5,7) is also 400; (8,9) is 200. Beat 50 does not exist, so that pair is dropped and counted.
// The total is 1000, and of the two equal 400s the earlier one, episode 0, is the longest.
TEST(ModelLoad, AfEpisodesTotalAndLongestKeepingTheEarlierOfEquals) {
    std::vector<std::uint32_t> words;
    for (std::uint32_t i = 0; i < 20; ++i)
        words.push_back(1000 + 200 * i);
    // Pairs (1,3), (5,7) equal in length, (8,9), and one naming beat 50.
    const std::vector<std::uint32_t> pairs = {1, 3, 5, 7, 8, 9, 2, 50};
    RecordingBuilder b;
    b.set(21, test::beat_words(words)).set(24, test::beat_words(pairs));
    Loaded l(b);
    const AfSummary& af = l.model.data().af;
    ASSERT_EQ(af.episodes.size(), 3u);
    EXPECT_EQ(af.dropped_pairs, 1u);
    EXPECT_EQ(af.episodes[0].first_position_200hz, 1200u);
    EXPECT_EQ(af.total_duration_200hz, 400u + 400u + 200u);
    EXPECT_EQ(af.longest, 0);
}

// The trailing single byte is not a whole word and is ignored, so seven beats are read; the
// expected counters split those seven codes, the noise-like 124 and 125 included, into five
// counts.
TEST(ModelLoad, BeatClassCounters) {
    const std::vector<std::uint32_t> words = {
        rec::BeatWord::make(100, 0).word,  rec::BeatWord::make(200, 4).word,
        rec::BeatWord::make(300, 1).word,  rec::BeatWord::make(400, 6).word,
        rec::BeatWord::make(500, 3).word,  rec::BeatWord::make(600, 125).word,
        rec::BeatWord::make(700, 124).word};
    std::vector<std::uint8_t> bytes = test::beat_words(words);
    bytes.push_back(0xAA); // a partial word is not a beat
    Loaded l(RecordingBuilder().set(21, bytes));
    EXPECT_EQ(l.model.data().beats.size(), 7u);
    EXPECT_EQ(l.model.data().beats.counters(), (BeatClassCounters{2, 1, 1, 1, 2}));
}

// Per point: a flag byte and one signed byte per channel. Expected are the point, value and
// channel of the minimum and of the maximum, with point −1, value 0 and channel 0 when no point is
// valid.
struct StCase {
    const char* name;
    std::vector<std::uint8_t> flags, ch1, ch2;
    std::int64_t min_point;
    int min_value, min_channel;
    std::int64_t max_point;
    int max_value, max_channel;
};

// Stores a signed value as its two's-complement byte, so −3 becomes 253 and reads back as −3 when
// taken as signed.
std::uint8_t s8(int v) {
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(v));
}

// Cases: channel 1 wins ties between channels; points whose flag holds 0x04 or 0x40 are skipped,
// while a point flagged 0x80 still counts; a value of 127 counts as no value; a later equal value
// keeps the first point; flags beyond a channel's series give that channel no value.
TEST(ModelLoad, StExtremesFillThe21ByteHandlesOfBlocks40And41) {
    const StCase cases[] = {
        {"equal values on both channels give channel 1",
         {0, 0, 0},
         {5, s8(-3), 5},
         {5, s8(-3), 9},
         1,
         -3,
         1,
         2,
         9,
         2},
        {"flagged points and 127 are skipped",
         {0, 0x04, 0x40, 0x80},
         {127, s8(-50), s8(-60), 2},
         {1, 60, s8(-70), 127},
         0,
         1,
         2,
         3,
         2,
         1},
        {"later equal values do not replace", {0, 0}, {4, 4}, {4, 4}, 0, 4, 1, 0, 4, 1},
        {"points beyond a series have no value", {0, 0, 0}, {10}, {}, 0, 10, 1, 0, 10, 1},
        {"no valid point", {0, 1}, {127, 3}, {127, 3}, -1, 0, 0, -1, 0, 0},
    };
    for (const StCase& c : cases) {
        RecordingBuilder b;
        // Blocks 3 and 5 are the two channels and block 9 the flags. The last argument 10 matches
        // the next test, where point 360 lies 1 h after the start, which makes points 10 s apart.
        b.set(3, c.ch1, 10).set(5, c.ch2, 10).set(9, c.flags, 10);
        Loaded l(b);
        SCOPED_TRACE(c.name);
        const BlockHandle& lo = l.model.block(40);
        const BlockHandle& hi = l.model.block(41);
        ASSERT_EQ(lo.size(), 21u);
        ASSERT_EQ(hi.size(), 21u);
        const StExtreme mn = parse_st_extreme(lo.view()), mx = parse_st_extreme(hi.view());
        EXPECT_EQ(mn.point, c.min_point);
        EXPECT_EQ(mn.value, c.min_value);
        EXPECT_EQ(mn.channel, c.min_channel);
        EXPECT_EQ(mx.point, c.max_point);
        EXPECT_EQ(mx.value, c.max_value);
        EXPECT_EQ(mx.channel, c.max_channel);
        // Both 21-byte handles are recognised by their marker bytes: '(' at offsets 0 and 10 for
        // the minimum, ')' at offset 10 for the maximum.
        EXPECT_EQ(lo.bytes[0], '(');
        EXPECT_EQ(lo.bytes[10], '(');
        EXPECT_EQ(hi.bytes[10], ')');
    }
}

// Point 360 at 10 s per point is 3600 s, which is 36000 tenths, so the event runs from 25 tenths
// before to 25 after, and its clock is 08:30 plus one hour.
TEST(ModelLoad, StExtremeEventSpansFiveSecondsAroundItsPoint) {
    // Minimum at point 360 (1 h after the 08:30:00 start).
    std::vector<std::uint8_t> ch1(400, 10), ch2(400, 127), flags(400, 0);
    ch1[360] = s8(-20);
    RecordingBuilder b;
    b.set(3, ch1, 10).set(5, ch2, 10).set(9, flags, 10);
    Loaded l(b);
    const EventView e = event_at(l.model.block(40).view(), 0);
    EXPECT_EQ(e.start_01s(), 36000u - 25u);
    EXPECT_EQ(e.end_01s(), 36000u + 25u);
    EXPECT_EQ(e.clock().hour, 9);
    EXPECT_EQ(e.clock().minute, 30);
    // Mode 250 lists block 40, the ST minimum. The display position is the event's middle in 1/50
    // s: 360 × 10 s × 50 = 180000.
    l.model.select_display_mode(250);
    l.model.set_current_event(0);
    // The middle of the event, in 1/50 s: the point's own time.
    EXPECT_EQ(l.model.current_display_position(), 360u * 10u * 50u);
}

// With the two recorder version strings in block 17 that keep it, the identity is read from offset
// 48 of the 760-byte block 1.
TEST(ModelLoad, RecordingIdentityByRecorderVersion) {
    std::vector<std::uint8_t> patient(760, 0);
    const std::string id = "AB123456789";
    std::copy(id.begin(), id.end(), patient.begin() + 48);
    const std::string versions_keeping[] = {"RecVer:4.12", "03-11-2004 v"};
    for (const std::string& v : versions_keeping) {
        Loaded l(RecordingBuilder()
                     .set(1, patient)
                     .set(17, std::vector<std::uint8_t>(v.begin(), v.end())));
        EXPECT_EQ(l.model.data().identity, id) << v;
    }
    // Older recorders: the identity comes from recpull's image in the temporary directory.
    TempDir tmp;
    std::vector<std::uint8_t> image(1200, 0);
    const std::string from_image = "IMG0000000042";
    std::copy(from_image.begin(), from_image.end(), image.begin() + 971);
    std::ofstream(tmp.file("VIROVU.MEM"), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    TempDir dir;
    RecordingModel m(ModelOptions{tmp.path(), [] {}});
    const std::string old = "RecVer:3.0";
    ASSERT_TRUE(
        m.load(
             RecordingBuilder().set(1, patient).set(17, {old.begin(), old.end()}).write(dir.path()))
            .ok);
    EXPECT_EQ(m.data().identity, from_image);
}

// A good file is loaded and marked as modified first. The failed load of a missing path reports
// exactly one message and leaves nothing loaded, yet the modified flag survives.
TEST(ModelLoad, MissingFileSaysCantOpenAndLeavesNothingLoaded) {
    TempDir dir;
    RecordingModel m(ModelOptions{dir.path(), [] {}});
    ASSERT_TRUE(m.load(RecordingBuilder().write(dir.path())).ok);
    m.set_modified(true);
    const LoadResult r = m.load(dir.file("nothing.mem"));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0], "Can't open datafile !");
    EXPECT_FALSE(m.loaded());
    EXPECT_TRUE(m.modified());
}

// Blocks 8, 10 and 11 are left empty by load and filled only by open_view_block, with their own
// limits: 200000 bytes become 178000 and 1600 become 1500. Closing empties the block again, and
// block 9 is refused as no view block.
TEST(ModelLoad, ViewBlocksLoadOnlyWhileTheirViewIsOpen) {
    RecordingBuilder b;
    b.set(8, counting(200000)).set(10, counting(100)).set(11, counting(1600));
    Loaded l(b);
    for (std::uint8_t id : {8, 10, 11})
        EXPECT_TRUE(l.model.block(id).empty()) << int(id);
    EXPECT_TRUE(l.model.open_view_block(8));
    EXPECT_EQ(l.model.block(8).size(), 178000u);
    EXPECT_TRUE(l.model.open_view_block(11));
    EXPECT_EQ(l.model.block(11).size(), 1500u);
    l.model.close_view_block(8);
    EXPECT_TRUE(l.model.block(8).empty());
    EXPECT_FALSE(l.model.open_view_block(9)); // not a view block
}

TEST(ModelLoad, BlockRunningPastTheFileEndIsKeptUpToTheEnd) {
    TempDir dir;
    RecordingBuilder b;
    b.set(19, test::event_list({test::event(32, 10, 20), test::event(33, 30, 40)}));
    std::vector<std::uint8_t> image = b.image();
    // Two 12-byte event records make 24 bytes; losing 6 leaves 18 bytes in the block, of which one
    // whole record is counted.
    image.erase(image.end() - 6, image.end()); // the last record loses half its bytes
    const std::string path = dir.file("virovu.mem");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    RecordingModel m(ModelOptions{dir.path(), [] {}});
    ASSERT_TRUE(m.load(path).ok);
    EXPECT_EQ(m.block(19).size(), 18u);
    EXPECT_EQ(m.current_list_records(), 1u);
}

} // namespace
} // namespace virovu::model

namespace virovu::model {
namespace {

// A file cut short or with an index entry that names no ECG is loaded for
// what it holds, and the caller is told (it once showed half the beats of a
// cut beat table as the whole recording).
TEST(ModelLoad, DamagedFilesAreNamedAsSuch) {
    // A hundred beats 160 units apart make a 400-byte beat table, so a cut 200 bytes into it falls
    // halfway through.
    std::vector<std::uint32_t> words;
    for (std::uint32_t i = 1; i <= 100; ++i)
        words.push_back(i * 160);
    RecordingBuilder b;
    b.set(21, test::beat_words(words));
    // Three ECG segments of 40 zero bytes each; block 18 is their index.
    b.segments(std::vector<std::vector<std::uint8_t>>(3, std::vector<std::uint8_t>(40, 0)));
    const std::vector<std::uint8_t> whole = b.image();
    std::vector<rec::DirectoryEntry> entries;
    ASSERT_EQ(rec::parse_directory(whole, entries), rec::RecStatus::Ok);
    const rec::BlockLocation beats = rec::find_block(entries, 21);
    const rec::BlockLocation index = rec::find_block(entries, 18);
    // The index holds three-byte offsets, low byte first; the one at bytes 6 to 8 is the last
    // segment's offset in the file, so cutting 12 bytes past it leaves that segment short.
    const std::uint32_t last_segment =
        whole[index.file_offset + 6] | whole[index.file_offset + 7] << 8 |
        std::uint32_t(whole[index.file_offset + 8]) << 16;
    std::vector<std::uint8_t> at_directory = whole;
    // Pointing an index entry at offset 5, inside the directory, makes that entry name no ECG
    // without shortening the file.
    at_directory[index.file_offset + 3] = 5; // segment 1 inside the directory
    at_directory[index.file_offset + 4] = at_directory[index.file_offset + 5] = 0;

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message; // nullptr: none
    };
    const Case cases[] = {
        {"intact", whole, nullptr},
        {"cut inside the beat table",
         {whole.begin(), whole.begin() + beats.file_offset + 200},
         "Damaged datafile: file cut short: block 21 (beat table) runs past its end"},
        {"cut inside the last ECG segment",
         {whole.begin(), whole.begin() + last_segment + 12},
         "Damaged datafile: file cut short: 1 of 3 ECG segments lie past its end"},
        {"segment index naming the directory", at_directory,
         "Damaged datafile: 1 of 3 ECG segments corrupt (their index entry names no ECG)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::ofstream(dir.file("virovu.mem"), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        RecordingModel model(ModelOptions{dir.path(), [] {}});
        const LoadResult r = model.load(dir.file("virovu.mem"));
        // Every damaged file still loads; the damage shows up only through file_check() and a
        // message among the load messages, and an intact file gives no message at all.
        ASSERT_TRUE(r.ok) << c.name;
        EXPECT_EQ(model.file_check().damaged(), c.message != nullptr) << c.name;
        if (c.message) {
            EXPECT_NE(std::find(r.messages.begin(), r.messages.end(), c.message), r.messages.end())
                << c.name << ": " << (r.messages.empty() ? "" : r.messages.front());
        } else {
            EXPECT_TRUE(r.messages.empty()) << c.name;
        }
    }
}

} // namespace
} // namespace virovu::model
