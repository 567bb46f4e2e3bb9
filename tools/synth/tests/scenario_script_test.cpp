#include <gtest/gtest.h>

#include <map>

#include "synth/scenario.h"

namespace synth {
namespace {

struct GoodLine {
    const char* text;
    EpisodeKind kind;
    double start_s, end_s;
    std::uint8_t mask;
    double value;
};

TEST(ScenarioScript, ParsesEpisodeLines) {
    const GoodLine cases[] = {
        {"vpb 600.5", EpisodeKind::VentricularBeat, 600.5, 600.5, kBothChannels, 0.0},
        {"vpb 600 600 1", EpisodeKind::VentricularBeat, 600, 600, kBothChannels, 1.0},
        {"vt 3600 3612", EpisodeKind::VentricularTachycardia, 3600, 3612, kBothChannels, 170.0},
        {"vt 3600 3612 180", EpisodeKind::VentricularTachycardia, 3600, 3612, kBothChannels, 180.0},
        {"st 7200 7800 ch1 -0.1", EpisodeKind::StShift, 7200, 7800, kChannel1, -0.1},
        {"st\t7200  7800 ch12 0.2  # both", EpisodeKind::StShift, 7200, 7800, kBothChannels, 0.2},
        {"leadoff 100 200 ch2 clip", EpisodeKind::LeadOff, 100, 200, kChannel2, 1.0},
        {"leadoff 100 200 flat", EpisodeKind::LeadOff, 100, 200, kBothChannels, 0.0},
        {"pause 50 53", EpisodeKind::Pause, 50, 53, kBothChannels, 0.0},
        {"svrun 10 10 5", EpisodeKind::SupraventricularRun, 10, 10, kBothChannels, 5.0},
        {"afib 10 900\r", EpisodeKind::AtrialFibrillation, 10, 900, kBothChannels, 95.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto r = parse_scenario_script(c.text, 86400.0);
        ASSERT_TRUE(r.ok) << r.error;
        ASSERT_EQ(r.scenario.episodes.size(), 1u);
        const Episode& ep = r.scenario.episodes[0];
        EXPECT_EQ(ep.kind, c.kind);
        EXPECT_DOUBLE_EQ(ep.start_s, c.start_s);
        EXPECT_DOUBLE_EQ(ep.end_s, c.end_s);
        EXPECT_EQ(ep.channel_mask, c.mask);
        EXPECT_DOUBLE_EQ(ep.value, c.value);
    }
}

TEST(ScenarioScript, ReadsDurationCommentsAndSortsByStart) {
    const auto r =
        parse_scenario_script("# demo\n\nduration 7200\nvt 3600 3612\n  vpb 60\n", 86400.0);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_DOUBLE_EQ(r.scenario.duration_s, 7200.0);
    ASSERT_EQ(r.scenario.episodes.size(), 2u);
    EXPECT_EQ(r.scenario.episodes[0].kind, EpisodeKind::VentricularBeat);
}

TEST(ScenarioScript, RateAndBundleBranchBlockOverlapRhythmEpisodes) {
    const auto r = parse_scenario_script("rate 0 600 45\nbbb 100 500\nspb 200\n", 86400.0);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.scenario.episodes.size(), 3u);
    EXPECT_EQ(r.scenario.episodes[0].kind, EpisodeKind::SinusRate);
    EXPECT_DOUBLE_EQ(r.scenario.episodes[0].value, 45.0);
    EXPECT_EQ(r.scenario.episodes[1].kind, EpisodeKind::BundleBranchBlock);
    EXPECT_FALSE(is_rhythm_episode(EpisodeKind::SinusRate));
    EXPECT_FALSE(is_rhythm_episode(EpisodeKind::BundleBranchBlock));
    EXPECT_DOUBLE_EQ(parse_scenario_script("rate 0 60", 600.0).scenario.episodes.at(0).value, 45.0);
}

TEST(ScenarioScript, RejectsBadLinesNamingTheLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"vx 10", "line 1: unknown episode kind \"vx\""},
        {"\nvt", "line 2: missing start time"},
        {"vt abc 20", "line 1: bad start time"},
        {"vt 20 10", "line 1: end time before start time"},
        {"vt 20", "line 1: episode needs an end after its start"},
        {"st 10 20 ch3 0.1", "line 1: bad field \"ch3\""},
        {"st 10 20 ch1 0.1 9", "line 1: unexpected field \"9\""},
        {"vrun 10 10 2", "line 1: a run needs 3 to 50 beats"},
        {"vt 10 20 400", "line 1: rate outside 30..300"},
        {"noise 100 200000", "line 1: episode ends after the end of the recording"},
        {"duration -5", "line 1: bad duration"},
        {"pause 10 50", "line 1: pause longer than 30 s"},
        {"rate 10 50 20", "line 1: rate outside 30..300"},
        {"bbb 10", "line 1: episode needs an end after its start"},
        {"afvpb 10 20 0.6", "line 1: a share of ventricular beats above 0 and at most 0.5"},
        {"cal 0 98 9", "line 1: calibration frequency outside 0.5..5 Hz"},
        {"cal 10", "line 1: episode needs an end after its start"},
        {"avblock 10 20 5", "line 1: AV block ratio outside 2..4"},
        {"sinusarr 10 20 0.5", "line 1: sinus arrhythmia depth above 0 and at most 0.4"},
        {"spb 10 10 12", "line 1: pause after a supraventricular beat outside 0..10 s"},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        const auto r = parse_scenario_script(text, 86400.0);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error.find(expected), std::string::npos) << r.error;
        EXPECT_EQ(r.error.rfind("scenario script line", 0), 0u) << r.error;
    }
}

TEST(RandomScenario, DayHasTheWholeMix) {
    const Scenario sc = make_random_scenario(86400.0, 7);
    std::map<EpisodeKind, int> n;
    for (const auto& ep : sc.episodes) {
        ++n[ep.kind];
        EXPECT_LE(ep.end_s, sc.duration_s);
    }
    for (int k = 0; k <= static_cast<int>(EpisodeKind::LeadOff); ++k)
        EXPECT_GE(n[static_cast<EpisodeKind>(k)], 1)
            << episode_keyword(static_cast<EpisodeKind>(k));
    EXPECT_GT(n[EpisodeKind::VentricularBeat], 100);
    EXPECT_LT(n[EpisodeKind::VentricularBeat], 600);
    EXPECT_LE(n[EpisodeKind::AtrialFibrillation], 5);
    EXPECT_TRUE(
        std::is_sorted(sc.episodes.begin(), sc.episodes.end(),
                       [](const Episode& a, const Episode& b) { return a.start_s < b.start_s; }));
}

} // namespace
} // namespace synth
