// The review's figures of the event it shows: beats and rate of a run, and
// the event's place among the events of the shown kind.
#include "recording_builder.h"

#include <model/event_figures.h>
#include <model/recording_model.h>

#include <common/recording_records.h>
#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using test::event;

constexpr std::uint8_t kN = 0, kS = 1, kV = 2, kNoise = 125;

std::uint32_t beat(std::uint32_t position_200hz, std::uint8_t code) {
    return rec::BeatWord::make(position_200hz, code).word;
}

// Normal beats every 200 units (60 /min) from 0 to 4000, with a run of four
// ventricular beats every 70 units (about 171 /min) from 2000, a noise beat
// inside it, and two supraventricular beats at 3000 and 3100.
std::vector<std::uint32_t> beats() {
    std::vector<std::uint32_t> w;
    for (std::uint32_t p = 0; p < 2000; p += 200)
        w.push_back(beat(p, kN));
    for (std::uint32_t k = 0; k < 4; ++k)
        w.push_back(beat(2000 + 70 * k, 4 * 3 + kV)); // form 3, ventricular
    w.push_back(beat(2230, kNoise));
    for (std::uint32_t p = 2400; p < 3000; p += 200)
        w.push_back(beat(p, kN));
    w.push_back(beat(3000, kS));
    w.push_back(beat(3100, kS));
    for (std::uint32_t p = 3300; p <= 4000; p += 200)
        w.push_back(beat(p, kN));
    return w;
}

std::optional<RunFigures> figures_of(const engine::Event& e) {
    const auto list = test::event_list({e});
    return run_figures(event_at(list, 0), beats());
}

TEST(EventFigures, BeatsAndRateOfRuns) {
    struct Case {
        const char* what;
        engine::Event event;
        std::optional<RunFigures> expected;
    } cases[] = {
        // 2000 .. 2210 in 1/200 s is 100 .. 111 in 0.1 s (the closing beat at 2400 is normal).
        {"VE run", event(34, 100, 120), RunFigures{4, 171}}, // 12000 x 3 / 210
        {"VE tachycardia, same beats", event(37, 100, 120), RunFigures{4, 171}},
        {"VE couplet, first two", event(33, 100, 104), RunFigures{2, 171}},
        {"SVE couplet", event(49, 150, 155), RunFigures{2, 120}},
        {"SVE run over V beats: none of its class", event(50, 100, 111), RunFigures{0, {}}},
        {"VE run of one beat: no rate", event(34, 100, 101), RunFigures{1, {}}},
        // A bigeminy's rate is that of all its beats: the six from 1800 to 2400 (not the
        // noise one), 12000 x 5 / 600.
        {"VE bigeminy", event(35, 90, 120), RunFigures{4, 100}},
        {"isolated VES: no figures", event(32, 100, 101), std::nullopt},
        {"pause: no figures", event(52, 100, 120), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(figures_of(c.event), c.expected) << c.what;
    EXPECT_EQ(run_figures_text(34, RunFigures{4, 171}), "VE Run: 4 beats, 171 /min");
    EXPECT_EQ(run_figures_text(33, RunFigures{1, {}}), "VE Couplet: 1 beats");
}

// The counter: the only VE couplet in a list of many events is "1 / 1".
TEST(EventFigures, PositionAmongTheEventsOfTheShownKind) {
    test::TempDir dir;
    RecordingModel model{ModelOptions{dir.path(), [] {}}};
    const auto list = test::event_list({event(32, 10, 11), event(48, 20, 21), event(32, 30, 31),
                                        event(33, 100, 104), event(32, 140, 141),
                                        event(52, 200, 220), event(50, 300, 320)});
    ASSERT_TRUE(model.load(test::RecordingBuilder()
                               .set(19, list)
                               .set(21, test::beat_words(beats()))
                               .write(dir.path()))
                    .ok);
    struct Case {
        int mode, current;
        RecordingModel::ShownPosition expected;
    } cases[] = {
        {104, 3, {1, 1}},  // the only VE couplet, record 3 of 7
        {103, 4, {3, 3}},  // the third isolated VES
        {103, -1, {0, 3}}, // none chosen yet
        {103, 3, {0, 3}},  // a couplet is no isolated VES: no number
        {102, 4, {4, 4}},  // VES sum: 32, 32, 33 and this 32
        {109, 6, {2, 2}},  // sves sum: 48 and 50, not the pause
        {101, 6, {7, 7}},  // every event
    };
    for (const Case& c : cases) {
        model.select_display_mode(c.mode);
        model.set_current_event(c.current);
        EXPECT_EQ(model.shown_position(), c.expected) << c.mode << " " << c.current;
    }
    model.select_display_mode(104);
    model.set_current_event(3);
    EXPECT_EQ(model.current_run_figures(), (RunFigures{2, 171}));
    model.select_display_mode(103);
    model.set_current_event(0);
    EXPECT_EQ(model.current_run_figures(), std::nullopt); // an isolated VES
}

} // namespace
} // namespace virovu::model
