// `vmemtool batch` end to end on three records made here (a recording, an
// EDF+ file with beat annotations and a broken EDF file), through GNU
// parallel and beatproc; then the exports read back (the round trips).
#include "test_dirs.h"

#include "vmemtool/analysed_recording.h"
#include "vmemtool/commands.h"
#include "vmemtool/exchange_import.h"
#include "vmemtool/recording_export.h"

#include "common/fast_decoder.h"
#include "common/recording_file.h"
#include "common/segment_reader.h"
#include "exchange/edf.h"
#include "wfdb/annotation.h"
#include "wfdb/annotation_codes.h"
#include "wfdb/record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace vmem {
namespace {

// 0.1 h is 360 s, the duration the summary rows expect.
constexpr double kHours = 0.1;

struct ProgramRun {
    int exit_code = -1;
    std::string output;
};

// Runs the built program through the shell with stdout and stderr sent to `log`, then reads the
// log back. The exit code is -1 when the program did not exit normally.
ProgramRun vmemtool(const std::string& args, const std::string& log) {
    const std::string cmd =
        std::string(HOLTER_PROGRAM_DIR) + "vmemtool " + args + " > " + log + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::ifstream in(log);
    std::ostringstream s;
    s << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, s.str()};
}

std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// A synthetic recording's ECG and ground-truth beats as an EDF+ file at 50 Hz.
void synth_edf(const std::string& work, const std::string& edf_path) {
    SynthOptions s;
    s.out_dir = work;
    s.hours = kHours;
    s.seed = 2;
    s.table_path = test::source_table_path();
    // An ASSERT in a void helper returns from this helper only. The calling setup goes on
    // regardless.
    ASSERT_TRUE(run_synth(s).ok);
    rec::CodeTable table;
    std::string error;
    ASSERT_TRUE(load_table(test::source_table_path(), table, error)) << error;
    rec::RecordingFile f;
    ASSERT_EQ(f.open(work + "/virovu.mem", rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    const rec::FastChannelDecoder decoder(table);
    std::vector<std::int16_t> d1, d2;
    rec::SegmentSamples seg;
    for (int k = 0; k < f.segment_count(); ++k) {
        ASSERT_EQ(rec::read_segment(f, k, decoder, seg), rec::RecStatus::Ok);
        for (int i = 0; i < seg.count1; ++i) {
            // Subtracting 128 turns each byte into a signed digital value in -128..127.
            d1.push_back(std::int16_t(seg.channel1[std::size_t(i)] - 128));
            d2.push_back(std::int16_t(seg.channel2[std::size_t(i)] - 128));
        }
    }
    std::vector<wfdb::Annotation> truth;
    ASSERT_TRUE(wfdb::read_annotations(work, "truth", "atr", truth));
    xchg::EdfWriteInput in;
    in.patient = "X X X Synthetic";
    in.recording = "Startdate 01-MAR-2024 X X X";
    in.year = 2024, in.month = 3, in.day = 1, in.hour = 9;
    // The physical range -128..127 steps maps onto digital -128..127, so one digital unit is one
    // 19.6 uV step.
    const double step_mv = 0.0196; // scale code 1
    for (auto* d : {&d1, &d2})
        in.signals.push_back(
            {{"ECG", "", "mV", -128 * step_mv, 127 * step_mv, -128, 127, "", 50, false}, *d});
    for (const wfdb::Annotation& a : truth)
        if (wfdb::is_beat(a.type_code))
            in.annotations.push_back(
                {a.time_samples / 200.0, -1, std::string(wfdb::mnemonic(a.type_code))});
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(xchg::encode_edf(in, bytes, error)) << error;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read.
    std::ofstream(edf_path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class Batch : public ::testing::Test {
  protected:
    // Runs once for the whole suite. It builds three inputs: recording "a", EDF+ file "b.edf" and
    // "broken.edf". One batch run with two jobs then serves every test below, and its result is
    // kept in first_.
    static void SetUpTestSuite() {
        dir_ = new test::TempDir;
        const std::string in = dir_->file("in");
        std::filesystem::create_directories(in + "/a");
        SynthOptions s;
        s.out_dir = in + "/a";
        s.hours = kHours;
        s.table_path = test::source_table_path();
        ASSERT_TRUE(run_synth(s).ok);
        synth_edf(dir_->file("work"), in + "/b.edf");
        std::vector<std::uint8_t> cut = test::read_bytes(in + "/b.edf");
        // Keeping only the first half makes the EDF reader report a signal shorter than its header
        // says.
        cut.resize(cut.size() / 2);
        std::ofstream(in + "/broken.edf", std::ios::binary)
            .write(reinterpret_cast<const char*>(cut.data()), std::streamsize(cut.size()));
        first_ = vmemtool("batch " + in + " " + dir_->file("out") + " -j 2", dir_->file("log1"));
    }
    static void TearDownTestSuite() { delete dir_; }
    static std::string out(const std::string& name) { return dir_->file("out") + "/" + name; }

    static test::TempDir* dir_;
    static ProgramRun first_;
};
test::TempDir* Batch::dir_ = nullptr;
ProgramRun Batch::first_;

TEST_F(Batch, EveryRecordHasARowAndTheBrokenOneItsMessage) {
    EXPECT_EQ(first_.exit_code, 1) << first_.output; // one record failed
    const std::vector<std::string> rows = lines_of(out("summary.csv"));
    ASSERT_EQ(rows.size(), 4u) << first_.output;
    EXPECT_EQ(rows[0].rfind("record,status,message,duration_s,beats,", 0), 0u);
    // The rows come out in record order a, b, broken, each with a duration of 360.0 s.
    EXPECT_EQ(rows[1].rfind("a,ok,,360.0,", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("b,ok,,360.0,", 0), 0u) << rows[2];
    EXPECT_NE(rows[3].find("broken,failed,\"import "), std::string::npos) << rows[3];
    EXPECT_NE(rows[3].find("shorter than the header says"), std::string::npos) << rows[3];
    // Every row has the header's columns (commas in a quoted message not counted).
    auto columns = [](const std::string& row) {
        int n = 1;
        bool quoted = false;
        for (char c : row) {
            quoted ^= c == '"';
            n += c == ',' && !quoted;
        }
        return n;
    };
    for (const std::string& r : rows)
        EXPECT_EQ(columns(r), columns(rows[0])) << r;
    EXPECT_NE(rows[2].find(",yes"), std::string::npos); // b brought reference beats
    EXPECT_NE(first_.output.find("2 of 3 done, 1 failed"), std::string::npos)
        << first_.output; // progress
    // The EC57 table of b, whose EDF+ annotations became its truth.
    const std::vector<std::string> ec57 = lines_of(out("ec57.txt"));
    ASSERT_FALSE(ec57.empty());
    EXPECT_NE(ec57[0].find("Beat-by-beat comparison"), std::string::npos);
    // The per-record ".work" folder is removed once the record is done.
    EXPECT_FALSE(std::filesystem::exists(out("a/.work"))); // private folders go when done
}

// Relies on the outputs of the suite's first run. The rerun counts two records as done and only
// the failed one as left, and the summary keeps its 4 rows.
TEST_F(Batch, ARerunSkipsTheRecordsDone) {
    const ProgramRun again =
        vmemtool("batch " + dir_->file("in") + " " + dir_->file("out"), dir_->file("log2"));
    EXPECT_NE(again.output.find("3 records, 2 done before, 1 to analyse"), std::string::npos)
        << again.output;
    EXPECT_EQ(lines_of(out("summary.csv")).size(), 4u);
}

TEST_F(Batch, EdfExportReadBackGivesTheSamplesAndBeats) {
    rec::CodeTable table;
    std::string error;
    ASSERT_TRUE(load_table(test::source_table_path(), table, error));
    AnalysedRecording r;
    ASSERT_TRUE(load_analysed_recording(out("b/virovu.mem"), table, r, error)) << error;
    ImportOptions o;
    o.record_path = out("b/b.edf");
    o.scale_code = r.scale_code;
    ExchangeEcg back;
    ASSERT_TRUE(import_exchange_ecg(o, back, error)) << error;
    ASSERT_EQ(back.channel1.size(), r.channel1.size());
    // The import centres each channel on its median: the same samples, shifted.
    const int shift = int(back.channel1[0]) - int(r.channel1[0]);
    int differ = 0;
    for (std::size_t i = 0; i < r.channel1.size(); ++i)
        differ += int(back.channel1[i]) - int(r.channel1[i]) != shift;
    EXPECT_EQ(differ, 0);
    // Beats as the truth, at the channel's 50 Hz.
    std::size_t beats = 0;
    for (const wfdb::Annotation& a : back.truth.annotations)
        if (wfdb::is_beat(a.type_code)) {
            ASSERT_LT(beats, r.beats.size());
            // Onsets in ms; a beat half-way between two 50-Hz samples may round either way.
            EXPECT_NEAR(double(a.time_samples), (r.beats[beats] & 0x1FFFFFF) / 4.0, 0.5) << beats;
            ++beats;
        }
    EXPECT_EQ(beats, r.beats.size());
}

TEST_F(Batch, WfdbExportReadBackGivesTheSamplesAndAnnotations) {
    rec::CodeTable table;
    std::string error;
    ASSERT_TRUE(load_table(test::source_table_path(), table, error));
    AnalysedRecording r;
    ASSERT_TRUE(load_analysed_recording(out("a/virovu.mem"), table, r, error)) << error;
    wfdb::Record w; // header checksums and initial values checked by the reader
    const wfdb::Status s = wfdb::read_record(out("a"), "a", w);
    ASSERT_TRUE(s) << s.message();
    ASSERT_EQ(w.samples.frame_count, std::int64_t(r.channel1.size()));
    // Every 7th sample is checked, on both channels.
    for (std::size_t i = 0; i < r.channel1.size(); i += 7) {
        // WFDB export stores each byte minus 128.
        ASSERT_EQ(w.samples.at(std::int64_t(i), 0), r.channel1[i] - 128) << i;
        ASSERT_EQ(w.samples.at(std::int64_t(i), 1), r.channel2[i] - 128) << i;
    }
    std::vector<wfdb::Annotation> annotations;
    ASSERT_TRUE(wfdb::read_annotations(out("a"), "a", "atr", annotations));
    // The annotation file must equal what wfdb_export_annotations builds at 50 Hz. The first
    // annotation is the opening normal-rhythm change.
    EXPECT_EQ(annotations, wfdb_export_annotations(r, 50.0));
    EXPECT_EQ(annotations.front().aux_text(), "(N");
}

TEST(RecordingExport, OverlappingEpisodesGiveRhythmChangesAndNotes) {
    AnalysedRecording r;
    // AF from 10 to 40 s, with a VES run from 20 to 22 s inside it and an isolated VES at 30 s.
    r.af = {{10.0, 40.0}};
    r.events = {{34, 20.0, 22.0}, {32, 30.0, 30.0}}; // VES run inside AF, an isolated VES
    std::vector<std::string> seen;
    for (const wfdb::Annotation& a : wfdb_export_annotations(r, 50.0))
        seen.push_back(std::to_string(a.time_samples / 50) + " " + a.aux_text());
    // The run interrupts AF (VT at 20, AFIB again at 22), the isolated VES is a note rather than a
    // rhythm change, and rhythm returns to N when AF ends at 40.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 (N", "10 (AFIB", "20 (VT", "22 (AFIB",
                                              "30 VES isolated", "40 (N"}));
}

} // namespace
} // namespace vmem
