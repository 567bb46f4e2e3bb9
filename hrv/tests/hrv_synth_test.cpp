// End to end on synthetic recordings whose RR series is known: vmemtool
// synth makes the ECG and its ground truth (truth.atr, every beat's R-wave
// time to 5 ms), beatproc analyses the ECG (mode 5), and Hrv's figures of the
// analysed beat table (positions refined on the ECG) come within 5 % of SDNN
// and rMSSD of the truth's beats put through the same computation. (The
// plain truth, every interval between two normal beats, is printed beside
// them: its rMSSD is mostly the scripted 2-s pause, which the median rule
// leaves out.) Skipped when vmemtool is not built.
#include <core/hrv_ecg.h>
#include <core/hrv_figures.h>

#include "analysis_run.h"
#include "fixture_recording.h"
#include "process_harness.h"
#include "reference_beats.h"
#include "second_half_stages.h"

#include <common/recording_file.h>
#include <common/recording_layout.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kVmemtool = std::string(HOLTER_PROGRAM_DIR) + "vmemtool";

// An hour of sinus rhythm with a few ectopic beats, a pause and a noise burst.
constexpr const char* kScript = "duration 3600\n"
                                "vpb 300\n"
                                "spb 900\n"
                                "vcouplet 1500\n"
                                "spb 2100\n"
                                "pause 2400 2402\n"
                                "noise 2700 2710 ch12 0.2\n"
                                "vpb 3300 3300 1\n";

TEST(HrvSynthetic, AnalysedBeatsGiveTheGeneratorsSdnnAndRmssd) {
    if (!fs::exists(kVmemtool)) GTEST_SKIP() << "needs " << kVmemtool;
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        beatproc::test::Sandbox box;
        ASSERT_TRUE(box.install_program());
        const std::string script = box.root() + "/scenario.txt";
        std::ofstream(script) << kScript;
        const std::string command = "'" + kVmemtool + "' synth --script '" + script + "' --seed " +
                                    std::to_string(seed) + " -o '" + box.data_dir() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        ASSERT_TRUE(box.write_do_mem(5));
        beatproc::ProgressBoard board;
        const auto stages = beatproc::engine_second_half_stages();
        const std::atomic<bool> abort{false};
        beatproc::AnalysisRun run({box.program_dir(), box.data_dir()}, board, *stages, abort);
        ASSERT_EQ(run.run().outcome.kind, beatproc::Outcome::kOk);

        rec::RecordingFile file;
        ASSERT_EQ(file.open(box.recording(), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
        std::vector<std::uint8_t> block21, block13;
        ASSERT_EQ(file.read_block(rec::kBlockBeats, block21), rec::RecStatus::Ok);
        ASSERT_EQ(file.read_block(rec::kBlockStartTime, block13), rec::RecStatus::Ok);
        const auto words = hrv::beat_words(block21);
        const auto refined = hrv::refined_positions_of(file, box.program_dir(), words);
        ASSERT_EQ(refined.size(), words.size()) << "the ECG decodes";
        EXPECT_TRUE(hrv::refined_positions_of(file, box.root() + "/no-such-dir/", words).empty())
            << "without huffman.ko2 the stored positions stand";
        const auto analysed = hrv::compute_beats(words, block13, refined);
        std::vector<wfdb::Annotation> truth;
        ASSERT_TRUE(wfdb::read_annotations(box.data_dir(), "truth", "atr", truth).ok());
        const auto generator = hrv::compute_hours(hrv::test::reference_beat_words(truth, 200), {}, {}).whole;
        const auto plain = hrv::test::plain_reference(truth, 200);
        const auto stored = hrv::compute_beats(words, block13).whole;
        std::printf("seed %d: SDNN %.1f / %.1f ms, rMSSD %.1f / %.1f ms, pNN50 %.2f / %.2f %% (Hrv / truth); "
                    "stored positions rMSSD %.1f ms; plain truth SDNN %.1f, rMSSD %.1f ms\n",
                    seed, analysed.whole.sdnn, generator.sdnn, analysed.whole.rmssd, generator.rmssd,
                    analysed.whole.pnn50, generator.pnn50, stored.rmssd, plain.sdnn_ms, plain.rmssd_ms);
        EXPECT_NEAR(analysed.whole.sdnn, generator.sdnn, 0.05 * generator.sdnn);
        EXPECT_NEAR(analysed.whole.rmssd, generator.rmssd, 0.05 * generator.rmssd);
        EXPECT_NEAR(analysed.whole.pnn50, generator.pnn50, 5.0);
        // The summary row is the same computation.
        EXPECT_FLOAT_EQ(analysed.summary[hrv::kRmssd], static_cast<float>(analysed.whole.rmssd));
    }
}

} // namespace
