// The analysis gives the same bytes as before its speed work: a first
// analysis (mode 5) of real ECG (mitdb records imported by vmemtool at
// 50 Hz) and of a synthetic recording reproduces the recording and forms.mem
// of the run before, checked by their checksums; and on every reference record the table decoder
// gives the bit-by-bit decoder's samples and the QRS stage over the recording decoded once the beat
// table of the bit-by-bit decoder reading segment by segment.
#include "analysis_run.h"
#include "common/code_table.h"
#include "common/decoded_ecg.h"
#include "common/fast_decoder.h"
#include "common/literal_decoder.h"
#include "common/recording_file.h"
#include "engine/qrs_analysis.h"
#include "fixture_recording.h"
#include "process_harness.h"
#include "recording_source.h"
#include "second_half_stages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (const std::uint8_t b : bytes) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    return h;
}

std::uint64_t file_checksum(const std::string& path) {
    return fnv1a(beatproc::test::read_bytes_file(path));
}

// Checksums (FNV-1a, 64 bit) of the recording as vmemtool makes it (an import
// of a mitdb record, or `vmemtool synth --hours 3 --seed 1`) and of virovu.mem
// and forms.mem after mode 5 (limits 150/min, 2400 ms, 20 %, 60 ms; AF
// defaults), taken before the speed work and again whenever the analysis is
// meant to change (the accuracy work's T-wave check and form rules). Speed
// work must leave them as they are. When the analysis changes its results on
// purpose, run
//   QT_QPA_PLATFORM=offscreen build/tests/beatproc_tests
//       --gtest_filter=AnalysisIdentity.RecordsGiveTheBytesOfBefore
// and paste the rows the failures print (with the whole comparison of
// tools/scripts/analysis_fingerprints.sh before and after in the commit).
struct Golden {
    const char* record; // mitdb record, or "synth" for the synthetic recording
    std::uint64_t imported, analysed, forms_mem;
};
constexpr Golden kGolden[] = {
    {"106", 0x8f9a0ea92a223747ull, 0xe33cffdec37d0b2bull, 0x04f14061d4f7f706ull},
    {"201", 0x5e7588f2ab213025ull, 0x373b3f737ccb5bf4ull, 0x0333d4274ab7d249ull},
    {"208", 0xe167f9b4c8707fc0ull, 0xfe55f5d165f079a0ull, 0x9be20a2ff33da2bbull},
    {"synth", 0xc59228dd776ce1f8ull, 0xb98c01a8577663e9ull, 0x8674b97d9015ede0ull},
};

// The QRS stage of `recording` through the production path (decoded once,
// table decoder) and the reference path (bit-by-bit decoder, segment by
// segment): the same beats, classes and forms.
void expect_same_qrs_stage(const std::string& recording, const rec::CodeTable& table) {
    rec::RecordingFile file;
    ASSERT_EQ(file.open(recording, rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    std::uint8_t scale = 0;
    ASSERT_EQ(file.read_scale_code(scale), rec::RecStatus::Ok);
    const std::atomic<bool> abort{false};

    const rec::FastChannelDecoder fast(table);
    rec::DecodedEcg decoded;
    ASSERT_EQ(decoded.load(file, fast), rec::RecStatus::Ok);
    EXPECT_TRUE(decoded.all_inside());
    beatproc::RecordingSource production(file, fast, abort, 0, &decoded);
    const engine::QrsStageResult a = engine::run_qrs_stage(production, {scale, false, {}, {}});

    const rec::LiteralChannelDecoder literal(table);
    rec::DecodedEcg decoded_literally;
    ASSERT_EQ(decoded_literally.load(file, literal), rec::RecStatus::Ok);
    ASSERT_EQ(decoded_literally.segment_count(), decoded.segment_count());
    for (std::size_t k = 0; k < decoded.segment_count(); ++k) {
        ASSERT_TRUE(std::ranges::equal(decoded.channel1(k), decoded_literally.channel1(k))) << k;
        ASSERT_TRUE(std::ranges::equal(decoded.channel2(k), decoded_literally.channel2(k))) << k;
        ASSERT_EQ(decoded.status(k), decoded_literally.status(k)) << k;
    }
    beatproc::RecordingSource reference(file, literal, abort);
    const engine::QrsStageResult b = engine::run_qrs_stage(reference, {scale, false, {}, {}});

    EXPECT_GT(a.beat_words.size(), 100u);
    EXPECT_EQ(a.lead_setting, b.lead_setting);
    EXPECT_EQ(a.beat_words, b.beat_words);
    EXPECT_EQ(a.class_values, b.class_values);
    EXPECT_EQ(a.class_bytes, b.class_bytes);
    EXPECT_EQ(a.forms, b.forms);
    EXPECT_EQ(a.form_members, b.form_members);
}

TEST(AnalysisIdentity, DecodedOnceEqualsLiteralReadingOnTheFixture) {
    rec::CodeTable table;
    ASSERT_TRUE(beatproc::test::load_build_code_table(table));
    beatproc::test::Sandbox box;
    ASSERT_TRUE(beatproc::test::write_bytes_file(
        box.recording(), beatproc::test::fresh_recording(table, {360, 0.8, false})));
    expect_same_qrs_stage(box.recording(), table);
}

const std::string kVmemtool = std::string(HOLTER_PROGRAM_DIR) + "vmemtool";
const std::string kMitdb = std::string(HOLTER_ECGDATA_DIR) + "/mitdb/";

bool import_record(const std::string& record, const std::string& data_dir) {
    const std::string command = "'" + kVmemtool + "' import '" + kMitdb + record + "' -o '" +
                                data_dir + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Every reference record: the table decoder gives the literal decoder's
// samples, and the QRS stage the same beats.
TEST(AnalysisIdentity, EveryMitdbRecordDecodesAndDetectsAsTheLiteralPath) {
    if (!fs::exists(kVmemtool) || !fs::is_directory(kMitdb))
        GTEST_SKIP() << "needs vmemtool and the mitdb records in " << kMitdb;
    rec::CodeTable table;
    ASSERT_TRUE(beatproc::test::load_build_code_table(table));
    int records = 0;
    for (const auto& entry : fs::directory_iterator(kMitdb)) {
        if (entry.path().extension() != ".atr") continue;
        const std::string record = entry.path().stem().string();
        SCOPED_TRACE(record);
        beatproc::test::Sandbox box;
        ASSERT_TRUE(import_record(record, box.data_dir()));
        expect_same_qrs_stage(box.recording(), table);
        ++records;
    }
    EXPECT_GT(records, 0);
}

bool make_recording(const std::string& record, const std::string& data_dir) {
    if (std::string(record) != "synth") return import_record(record, data_dir);
    const std::string command =
        "'" + kVmemtool + "' synth --hours 3 --seed 1 -o '" + data_dir + "' > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::string golden_row(const char* record, std::uint64_t imported, std::uint64_t analysed,
                       std::uint64_t forms_mem) {
    char row[160];
    std::snprintf(row, sizeof row, "{\"%s\", 0x%016llxull, 0x%016llxull, 0x%016llxull},", record,
                  static_cast<unsigned long long>(imported),
                  static_cast<unsigned long long>(analysed),
                  static_cast<unsigned long long>(forms_mem));
    return row;
}

TEST(AnalysisIdentity, RecordsGiveTheBytesOfBefore) {
    if (!fs::exists(kVmemtool) || !fs::exists(kMitdb + "106.hea"))
        GTEST_SKIP() << "needs vmemtool and the mitdb records in " << kMitdb;
    for (const Golden& g : kGolden) {
        SCOPED_TRACE(g.record);
        beatproc::test::Sandbox box;
        ASSERT_TRUE(box.install_program());
        ASSERT_TRUE(make_recording(g.record, box.data_dir()));
        const std::uint64_t imported = file_checksum(box.recording());
        if (imported != g.imported) {
            ADD_FAILURE()
                << "the recording " << g.record
                << " as vmemtool makes it changed: the checksums no longer apply; row now: "
                << golden_row(g.record, imported, 0, 0);
            continue;
        }
        ASSERT_TRUE(box.write_do_mem(5));
        beatproc::ProgressBoard board;
        const auto stages = beatproc::engine_second_half_stages();
        const std::atomic<bool> abort{false};
        beatproc::AnalysisRun run({box.program_dir(), box.data_dir()}, board, *stages, abort);
        const beatproc::RunResult result = run.run();
        ASSERT_EQ(result.outcome.kind, beatproc::Outcome::kOk) << result.outcome.message;
        const std::uint64_t analysed = file_checksum(box.recording());
        const std::uint64_t forms = file_checksum(box.data_dir() + "/forms.mem");
        EXPECT_TRUE(analysed == g.analysed && forms == g.forms_mem)
            << "results differ from before; row now: "
            << golden_row(g.record, imported, analysed, forms);
    }
}

} // namespace
