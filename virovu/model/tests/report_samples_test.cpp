// What the forms-and-samples pages and the RR-HR box print, from small recordings.
#include "model/recording_model.h"
#include "model/report_plan.h"
#include "model/report_samples.h"
#include "model/rr_hr_parameters.h"
#include "recording_builder.h"

#include <common/recording_layout.h>
#include <common/recording_records.h>
#include <engine/result_blocks.h>

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using test::RecordingBuilder;
using test::TempDir;

std::vector<std::uint8_t> bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> b;
    for (int v : values) b.push_back(std::uint8_t(v));
    return b;
}

TEST(ReportSamples, StExtremesLeadTheSamplePagesThenTheMarkedEvents) {
    TempDir dir;
    RecordingBuilder b;
    b.set(rec::kBlockFurtherTrend, bytes({0, 0, 0, 0, 0, 0}), 10)
        .set(rec::kBlockSt1Level, bytes({0, 5, -24, 10, 127, 3}), 10)
        .set(rec::kBlockSt2Level, bytes({0, 40, 0, 0, 0, 0}), 10)
        .set(rec::kBlockEvents, test::event_list({test::event(33, 100, 120, true),
                                                  test::event(34, 200, 260, false),
                                                  test::event(52, 300, 330, true)}));
    RecordingModel m;
    ASSERT_TRUE(m.load(b.write(dir.path())).ok);
    ASSERT_EQ(marked_for_printer(m), 2u);
    // Two marked events: (2 + 1) / 3 + 2 = 3 pages, the two sample pages
    // holding the two ST extremes and the two events.
    ASSERT_EQ(report_page_counts(marked_for_printer(m), 0, 0)[2], 3);
    const auto page1 = sample_strips(m, 1);
    ASSERT_EQ(page1.size(), 3u);
    EXPECT_EQ(page1[0].label, "STmin = -0.15 mV CH1");
    EXPECT_EQ(page1[0].time, "08:30:20");
    EXPECT_EQ(page1[1].label, "STmax = 0.25 mV CH2");
    EXPECT_EQ(page1[1].time, "08:30:10");
    EXPECT_EQ(page1[2].label, "VE Couplet");
    const auto page2 = sample_strips(m, 2);
    ASSERT_EQ(page2.size(), 1u);
    EXPECT_EQ(page2[0].label, "PAUSE");
    EXPECT_TRUE(sample_strips(m, 3).empty());
}

// The HR extreme strips name the rate the engine picked: its trend point is
// the middle of the event (start 5 s before it, end 5 s after), not the
// point the start falls in.
TEST(ReportSamples, HrExtremeStripsPrintTheExtremesRate) {
    struct Case {
        std::size_t min_point, max_point;
    } cases[] = {{40, 7}, {1, 100}, {0, 119}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> trend(120, 70);
        for (std::size_t i = 0; i < trend.size(); ++i) trend[i] = std::uint8_t(60 + i % 7 * 3);
        trend[c.min_point] = 49;
        trend[c.max_point] = 155;
        const auto block = [](engine::HrExtreme which, std::size_t point) {
            const auto b = engine::hr_event_block(engine::hr_event_record(which, point, {8, 30, 0}));
            return std::vector<std::uint8_t>(b.begin(), b.end());
        };
        TempDir dir;
        RecordingModel m;
        ASSERT_TRUE(m.load(RecordingBuilder()
                               .set(rec::kBlockHrTrend, trend, 10)
                               .set(rec::kBlockHrMinEvents, block(engine::HrExtreme::kMinimum, c.min_point))
                               .set(rec::kBlockHrMaxEvents, block(engine::HrExtreme::kMaximum, c.max_point))
                               .write(dir.path()))
                        .ok);
        const auto strips = sample_strips(m, 0);
        ASSERT_EQ(strips.size(), 2u);
        EXPECT_EQ(strips[0].label, "HRmin");
        EXPECT_EQ(strips[0].heart_rate, "HR: 49 b/min") << c.min_point;
        EXPECT_EQ(strips[1].label, "HRmax");
        EXPECT_EQ(strips[1].heart_rate, "HR: 155 b/min") << c.max_point;
    }
}

TEST(ReportSamples, StripSettingLabels) {
    const std::pair<int, const char*> amplitudes[] = {
        {0, ""}, {1, "Ampl.: 5 mm/mV"}, {2, "Ampl.: 10 mm/mV"}, {3, "Ampl.: 20 mm/mV"}, {4, ""}};
    for (auto [step, text] : amplitudes) EXPECT_EQ(amplitude_label(step), text) << step;
    const std::pair<int, const char*> speeds[] = {{0, ""},
                                                  {1, "Speed: 12.5 mm/s"},
                                                  {2, "Speed: 25 mm/s"},
                                                  {3, ""},
                                                  {4, "Speed: 50 mm/s"},
                                                  {8, ""}};
    for (auto [zoom, text] : speeds) EXPECT_EQ(speed_label(zoom), text) << zoom;
}

TEST(RrHrParameters, FromTheBeatTableAsTheHrvProgramComputesThem) {
    // Start 08:00:00; 1500 intervals alternating 750 and 850 ms from 1 s on,
    // beat 700 ventricular: mean 800 ms, SDNN 50 ms, every successive
    // difference 100 ms (rmsSD, SDSD 100 ms, pNN50 100 %), the 5-minute means
    // all 800 ms (SDANN 0) with SDNN 50 ms each.
    std::vector<std::uint32_t> words;
    std::uint32_t p = 200;
    for (int i = 0; i <= 1500; ++i) {
        words.push_back(rec::BeatWord::make(p, i == 700 ? 2 : 0).word);
        p += i % 2 ? 170 : 150;
    }
    const auto block13 = bytes({1, 2, 124, 0, 0, 8, 1, 2, 124, 0, 25, 8});
    const auto p10 = rr_hr_parameters(words, block13);
    const char* expected[][2] = {{"min NN", "750 msec"}, {"ave NN", "800 msec"},
                                 {"max NN", "850 msec"}, {"beats", "1500"},
                                 {"pNN50", "100.0 %"},   {"SDNNi", "50 msec"},
                                 {"SDSD", "100 msec"},   {"SDNN", "50 msec"},
                                 {"SDANN", "0 msec"},    {"rmsSD", "100 msec"}};
    for (std::size_t i = 0; i < p10.size(); ++i) {
        EXPECT_STREQ(p10[i].label, expected[i][0]);
        EXPECT_EQ(p10[i].value, expected[i][1]) << p10[i].label;
    }
    // No beats: zeros, never a division by zero.
    for (const RrHrParameter& r : rr_hr_parameters({}, {}))
        EXPECT_EQ(r.value.front(), '0') << r.label;
    for (const RrHrParameter& r : rr_hr_parameters({}, block13))
        EXPECT_EQ(r.value.front(), '0') << r.label;
}

} // namespace
} // namespace virovu::model
