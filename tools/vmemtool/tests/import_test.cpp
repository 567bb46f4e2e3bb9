// Import of WFDB records: the reference data, and records that must be refused.
#include "test_dirs.h"

#include "vmemtool/commands.h"
#include "vmemtool/wfdb_import.h"

#include "common/recording_file.h"
#include "wfdb/annotation.h"
#include "wfdb/header.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace vmem {
namespace {

const std::string kEcg = HOLTER_ECGDATA_DIR;

ImportOptions options(const std::string& record, const std::string& out) {
    ImportOptions o;
    o.record_path = record;
    o.out_dir = out;
    o.table_path = test::source_table_path();
    return o;
}

TEST(Import, Mitdb101GivesAllSegmentsAndCarriesEveryReferenceAnnotation) {
    test::TempDir out;
    const CommandResult r = run_import(options(kEcg + "/mitdb/101", out.path()));
    ASSERT_TRUE(r.ok) << r.message;
    rec::RecordingFile f;
    ASSERT_EQ(f.open(out.file("virovu.mem"), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    EXPECT_EQ(f.segment_count(), 181); // 650000 samples at 360 Hz = 1805.6 s

    std::vector<wfdb::Annotation> reference, carried;
    ASSERT_TRUE(wfdb::read_annotations(kEcg + "/mitdb", "101", "atr", reference));
    ASSERT_TRUE(wfdb::read_annotations(out.path(), "truth", "atr", carried));
    EXPECT_EQ(carried, reference);
    wfdb::Header h;
    ASSERT_TRUE(wfdb::read_header(out.path(), "truth", h));
    EXPECT_EQ(h.signal_count, 0);
    EXPECT_EQ(h.sampling_frequency_hz, 360.0);
    EXPECT_EQ(h.samples_per_signal, 650000);
}

TEST(Import, NoiseStressHeaderWithBaselineInTheGainField) {
    test::TempDir out;
    const CommandResult r = run_import(options(kEcg + "/nstdb/118e00.hea", out.path()));
    ASSERT_TRUE(r.ok) << r.message;
    rec::RecordingFile f;
    ASSERT_EQ(f.open(out.file("virovu.mem"), rec::OpenMode::ReadOnly), rec::RecStatus::Ok);
    EXPECT_EQ(f.segment_count(), 181);
}

// Records that must be refused with a message naming the operation and record.
struct BadRecord {
    const char* name;
    const char* header; // written as bad.hea
    int dat_bytes;      // bytes of bad.dat (format 16, 2 signals: 4 bytes a frame)
    const char* message_part;
};

class ImportRefuses : public ::testing::TestWithParam<BadRecord> {};

TEST_P(ImportRefuses, WithAClearMessage) {
    const BadRecord& c = GetParam();
    test::TempDir in, out;
    test::write_text(in.file("bad.hea"), c.header);
    test::write_text(in.file("bad.dat"), std::string(static_cast<std::size_t>(c.dat_bytes), '\0'));
    const CommandResult r = run_import(options(in.file("bad"), out.path()));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message.rfind("import bad: ", 0), 0u) << r.message;
    EXPECT_NE(r.message.find(c.message_part), std::string::npos) << r.message;
    EXPECT_TRUE(test::read_bytes(out.file("virovu.mem")).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ImportRefuses,
    ::testing::Values(BadRecord{"TruncatedHeader",
                                "bad 2 360 1000\nbad.dat 16 200 16 0 0 0 0 MLII\n", 4000, "bad"},
                      BadRecord{"MalformedGain",
                                "bad 2 360 1000\nbad.dat 16 abc 16 0\nbad.dat 16 200 16 0\n", 4000,
                                "bad"},
                      BadRecord{"ShortSignalFile",
                                "bad 2 360 1000\nbad.dat 16 200 16 0\nbad.dat 16 200 16 0\n", 3000,
                                "bad"},
                      BadRecord{"NoSignals", "bad 0 128 0\n", 0, "no signals"},
                      // Sampling frequencies and gains no recording has.
                      BadRecord{"InfiniteFrequency",
                                "bad 2 inf 1000\nbad.dat 16 200 16 0\nbad.dat 16 200 16 0\n", 4000,
                                "sampling frequency"},
                      BadRecord{"TinyFrequency",
                                "bad 2 1e-308 1000\nbad.dat 16 200 16 0\nbad.dat 16 200 16 0\n",
                                4000, "sampling frequency"},
                      BadRecord{"HugeFrequency",
                                "bad 2 1e12 1000\nbad.dat 16 200 16 0\nbad.dat 16 200 16 0\n",
                                4000, "sampling frequency"},
                      BadRecord{"NanGain",
                                "bad 2 360 1000\nbad.dat 16 nan 16 0\nbad.dat 16 200 16 0\n", 4000,
                                "gain"},
                      BadRecord{"EmptyHeader", "", 0, "bad"}),
    [](const auto& info) { return std::string(info.param.name); });

// Inputs that are not files: a FIFO would hang the import, /dev/zero would
// be read without end. Both are refused at once.
TEST(Import, SignalFileThatIsNoRegularFileIsRefused) {
    test::TempDir in, out;
    test::write_text(in.file("bad.hea"), "bad 2 360 1000\nbad.dat 16 200 16 0\nbad.dat 16 200 16 0\n");
    ASSERT_EQ(::mkfifo(in.file("bad.dat").c_str(), 0600), 0);
    CommandResult r = run_import(options(in.file("bad"), out.path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not a regular file"), std::string::npos) << r.message;
    ::unlink(in.file("bad.dat").c_str());
    ASSERT_EQ(::symlink("/dev/zero", in.file("bad.dat").c_str()), 0);
    r = run_import(options(in.file("bad"), out.path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("not a regular file"), std::string::npos) << r.message;
}

// Reference annotations are the truth beats are scored against: one going
// back in time is a broken file; those past the record's end are left out.
TEST(Import, ReferenceAnnotationsOutOfOrderOrPastTheEnd) {
    test::TempDir in, out;
    test::write_text(in.file("r.hea"), "r 2 360 1000\nr.dat 16 200 16 0\nr.dat 16 200 16 0\n");
    test::write_text(in.file("r.dat"), std::string(4000, '\0'));
    auto beat = [](std::int64_t t) {
        wfdb::Annotation a;
        a.time_samples = t;
        a.type_code = 1;
        return a;
    };
    ASSERT_TRUE(wfdb::write_annotations(in.path(), "r", "atr", std::vector<wfdb::Annotation>{beat(10), beat(500), beat(5000)}));
    CommandResult r = run_import(options(in.file("r"), out.path()));
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_NE(r.message.find("1 past the record's end left out"), std::string::npos) << r.message;
    std::vector<wfdb::Annotation> truth;
    ASSERT_TRUE(wfdb::read_annotations(out.path(), "truth", "atr", truth));
    EXPECT_EQ(truth.size(), 2u);

    ASSERT_TRUE(wfdb::write_annotations(in.path(), "r", "atr", std::vector<wfdb::Annotation>{beat(500), beat(10)}));
    r = run_import(options(in.file("r"), out.path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("goes back in time"), std::string::npos) << r.message;
}

TEST(Import, AnnotationOnlyReferenceRecordIsRefused) {
    test::TempDir out;
    const CommandResult r = run_import(options(kEcg + "/nsr2db/nsr001", out.path()));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no signals"), std::string::npos) << r.message;
}

TEST(AutoScale, ChoosesTheFinestStepThatHoldsTheRobustSpread) {
    struct Case {
        double amplitude_mv;
        int code;
    };
    // Half ranges in steps of 127: 0.62, 1.24, 2.49, 4.98 mV for codes 3..0.
    for (const Case c : {Case{0.5, 3}, Case{1.0, 2}, Case{2.0, 1}, Case{4.0, 0}, Case{9.0, 0}}) {
        std::vector<float> sine(5000), flat(5000, 0.0f);
        for (std::size_t i = 0; i < sine.size(); ++i)
            sine[i] = float(c.amplitude_mv * std::sin(0.01 * i));
        EXPECT_EQ(auto_scale_code(sine, flat), c.code) << c.amplitude_mv;
        EXPECT_EQ(auto_scale_code(flat, sine), c.code) << c.amplitude_mv;
    }
}

} // namespace
} // namespace vmem
