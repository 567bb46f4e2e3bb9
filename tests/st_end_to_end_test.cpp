// ST end to end: a synthetic recording with a 0.2 mV depression on channel 1
// and a 0.3 mV elevation on channel 2, made as the recorder would hand it
// over, analysed by the real beatproc (mode 5) and loaded into Virovu's
// model. The stored levels, read with the review's unit, move by the
// scripted amounts; the ST extremes and the cursor readout follow them.
#include "common/recording_layout.h"
#include "vmemtool/commands.h"

#include <fixture_recording.h>
#include <model/recording_model.h>
#include <model/st_readout.h>
#include <process_harness.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using virovu::model::StQuantity;

// Episodes with their 30-s ramps; the trend points of the plateaus lie a
// minute inside (the eight-beat averages and the smoothing lag behind).
constexpr double kDepressionMv = -0.2, kElevationMv = 0.3;
constexpr const char* kScript = "duration 960\n"
                                "st 120 390 ch1 -0.2\n"
                                "st 480 750 ch2 0.3\n";
constexpr std::size_t kDepressionPoints[2] = {18, 33}; // 180..330 s
constexpr std::size_t kElevationPoints[2] = {54, 69};  // 540..690 s
constexpr std::size_t kQuietPoints[2] = {79, 89};      // after both, before the trimmed end
constexpr double kToleranceMv = 0.05;

double level_mv(const std::vector<std::uint8_t>& block, std::size_t p) {
    const auto v =
        virovu::model::st_value(static_cast<std::int8_t>(block.at(p)), StQuantity::Level);
    EXPECT_TRUE(v) << "no ST level at point " << p;
    return v.value_or(0.0);
}

double mean_level_mv(const std::vector<std::uint8_t>& block, const std::size_t (&points)[2]) {
    double sum = 0;
    for (std::size_t p = points[0]; p < points[1]; ++p)
        sum += level_mv(block, p);
    return sum / double(points[1] - points[0]);
}

TEST(StEndToEnd, ScriptedShiftsAreStoredInTheReviewsUnit) {
    beatproc::test::Sandbox sandbox;
    ASSERT_TRUE(sandbox.install_program());
    const std::string script = sandbox.root() + "/st.txt";
    std::ofstream(script) << kScript;
    vmem::SynthOptions synth;
    synth.out_dir = sandbox.data_dir();
    synth.script_path = script;
    synth.scale_code = 1;
    synth.table_path = sandbox.program_dir() + "huffman.ko2";
    const vmem::CommandResult made = vmem::run_synth(synth);
    ASSERT_TRUE(made.ok) << made.message;
    ASSERT_TRUE(sandbox.write_path_tmp());
    ASSERT_TRUE(sandbox.write_do_mem(5));
    ASSERT_EQ(beatproc::test::run_beatproc(sandbox, {}), 0);

    virovu::model::RecordingModel model(virovu::model::ModelOptions{sandbox.root(), [] {}});
    const virovu::model::LoadResult r = model.load(sandbox.recording());
    ASSERT_TRUE(r.ok) << r.detail;
    const std::vector<std::uint8_t> level1(model.block(rec::kBlockSt1Level).view().begin(),
                                           model.block(rec::kBlockSt1Level).view().end());
    const std::vector<std::uint8_t> level2(model.block(rec::kBlockSt2Level).view().begin(),
                                           model.block(rec::kBlockSt2Level).view().end());
    ASSERT_GT(level2.size(), kQuietPoints[1]);

    // Each channel against its own level outside the episodes (the beat's own
    // ST level): the plateau's mean within 0.05 mV of the script, every point
    // within 0.1 mV (muscle noise moves single averages; a level stored in
    // another unit would be off by far more).
    const double quiet1 = mean_level_mv(level1, kQuietPoints);
    const double quiet2 = mean_level_mv(level2, kQuietPoints);
    EXPECT_NEAR(mean_level_mv(level1, kDepressionPoints) - quiet1, kDepressionMv, kToleranceMv);
    EXPECT_NEAR(mean_level_mv(level2, kDepressionPoints) - quiet2, 0.0, kToleranceMv);
    EXPECT_NEAR(mean_level_mv(level2, kElevationPoints) - quiet2, kElevationMv, kToleranceMv);
    EXPECT_NEAR(mean_level_mv(level1, kElevationPoints) - quiet1, 0.0, kToleranceMv);
    for (std::size_t p = kDepressionPoints[0]; p < kDepressionPoints[1]; ++p)
        EXPECT_NEAR(level_mv(level1, p) - quiet1, kDepressionMv, 2 * kToleranceMv) << p;
    for (std::size_t p = kElevationPoints[0]; p < kElevationPoints[1]; ++p)
        EXPECT_NEAR(level_mv(level2, p) - quiet2, kElevationMv, 2 * kToleranceMv) << p;

    // The extremes (blocks 40 and 41): the depression on channel 1, the
    // elevation on channel 2, inside their episodes.
    const virovu::model::StExtremes& x = model.data().st;
    ASSERT_TRUE(x.minimum.valid());
    ASSERT_TRUE(x.maximum.valid());
    EXPECT_EQ(x.minimum.channel, 1);
    EXPECT_EQ(x.maximum.channel, 2);
    EXPECT_GE(x.minimum.point, 12);
    EXPECT_LE(x.minimum.point, 39);
    EXPECT_GE(x.maximum.point, 48);
    EXPECT_LE(x.maximum.point, 75);
    EXPECT_NEAR(*virovu::model::st_value(x.minimum.value, StQuantity::Level) - quiet1,
                kDepressionMv, kToleranceMv);
    EXPECT_NEAR(*virovu::model::st_value(x.maximum.value, StQuantity::Level) - quiet2, kElevationMv,
                kToleranceMv);

    // The cursor readout in the middle of the elevation.
    const std::string text = virovu::model::st_readout_text(level2, 61, StQuantity::Level);
    EXPECT_NEAR(std::atof(text.c_str()) - quiet2, kElevationMv, kToleranceMv) << text;
}

} // namespace
