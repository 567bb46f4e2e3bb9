// The arrhythmia stage scored on hand-made annotated RR series: atrial
// bigeminy (premature beats, no AF) and an AF stretch under its "(AFIB"
// annotation; the command reads an annotation-only record as the in-memory
// check does.
#include "vmemtool/rhythm_check.h"

#include "test_dirs.h"

#include "wfdb/annotation.h"
#include "wfdb/annotation_codes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

namespace vmem {
namespace {

namespace code = wfdb::code;
constexpr double kFs = 250.0;

enum Column { kBeats, kSTp, kSFn, kSFp, kSvebSe, kSvebPp, kAfRef, kAfTest, kAfBoth, kAfFalse };

// Beats and rhythm changes at 250 Hz, the first beat at 1 s.
class Series {
  public:
    void beat(double rr_s, int type_code = code::kNormal) {
        t_ += rr_s;
        add(type_code, "");
    }
    void beats(int count, double rr_s, int type_code = code::kNormal) {
        for (int k = 0; k < count; ++k)
            beat(rr_s, type_code);
    }
    // A rhythm change at the last beat, its text NUL-terminated as in the reference files.
    void rhythm(const std::string& text) { add(code::kRhythm, text + '\0'); }
    double now_s() const { return t_; }
    RhythmRecord record(const std::string& name) const {
        return {name, annotations_, kFs, std::round(t_ + 1.0)};
    }
    const std::vector<wfdb::Annotation>& annotations() const { return annotations_; }

  private:
    void add(int type_code, const std::string& aux) {
        wfdb::Annotation a;
        a.time_samples = std::llround(t_ * kFs);
        a.type_code = type_code;
        a.aux = aux;
        annotations_.push_back(a);
    }
    double t_ = 0.0;
    std::vector<wfdb::Annotation> annotations_;
};

RhythmRow checked(const RhythmRecord& record, const RhythmCheckOptions& options = {}) {
    cmp::RecordResult result;
    std::string error;
    EXPECT_TRUE(check_rhythm_record(record, options, result, error)) << error;
    return rhythm_row(result.matrix, result.af);
}

// Sinus at 75 /min, then 15 minutes of atrial bigeminy (premature by 40 %,
// followed by a longer pause), then sinus again. With the default AF detector;
// without its ectopic-beat filter the alternating intervals read as AF.
Series atrial_bigeminy(int& premature_scored) {
    Series s;
    s.beat(0.0);
    s.beats(150, 0.8);
    premature_scored = 0;
    for (int k = 0; k < 450; ++k) {
        s.beat(0.48, code::kApc);
        if (s.now_s() >= 300.0) ++premature_scored;
        s.beat(1.1);
    }
    s.beats(150, 0.8);
    return s;
}

TEST(RhythmCheck, AtrialBigeminyIsNoAfAndEveryPrematureBeatIsFound) {
    int premature = 0;
    const Series s = atrial_bigeminy(premature);
    const RhythmRow row = checked(s.record("bigeminy"));
    EXPECT_EQ(*row[kSTp] + *row[kSFn], premature);
    EXPECT_EQ(*row[kSTp], premature);
    EXPECT_EQ(*row[kSFp], 0);
    EXPECT_EQ(*row[kAfRef], 0);
    EXPECT_EQ(*row[kAfTest], 0);
}

// Six minutes of sinus rhythm, ten of AF (intervals 0.4-1.0 s, uniform), six of sinus.
Series af_stretch(double& af_start_s, double& af_end_s) {
    Series s;
    std::mt19937 random(7);
    s.beat(0.0);
    s.rhythm("(N");
    s.beats(450, 0.8);
    s.beat(0.6);
    s.rhythm("(AFIB");
    af_start_s = s.now_s();
    while (s.now_s() < af_start_s + 600.0)
        s.beat(0.4 + 0.6 * (random() / 4294967296.0));
    s.beat(0.8);
    s.rhythm("(N");
    af_end_s = s.now_s();
    s.beats(450, 0.8);
    return s;
}

TEST(RhythmCheck, AfStretchIsScoredAgainstItsAnnotation) {
    double start = 0, end = 0;
    const Series s = af_stretch(start, end);
    const RhythmRow row = checked(s.record("af"));
    EXPECT_NEAR(*row[kAfRef], end - start, 2 / kFs); // annotation times in whole samples
    EXPECT_GT(*row[kAfBoth], 0.9 * (end - start));
    EXPECT_LT(*row[kAfFalse], 60.0);
    EXPECT_NEAR(*row[kAfTest], *row[kAfBoth] + *row[kAfFalse], 1e-6);
    EXPECT_FALSE(row[kSvebSe].has_value()); // no reference S beat
}

// An annotation-only record with its annotator "ecg" and no length in the
// header, as the long-term sinus records come: the command finds the
// annotator, scores to the last annotation and prints what the check gives.
TEST(RhythmCheck, CommandReadsAnAnnotationOnlyRecord) {
    test::TempDir dir;
    double start = 0, end = 0;
    const Series s = af_stretch(start, end);
    ASSERT_TRUE(wfdb::write_annotations(dir.path(), "afrec", "ecg", s.annotations()));
    test::write_text(dir.file("afrec.hea"), "afrec 0 250 0\n");

    std::ostringstream out, err;
    ASSERT_EQ(run_rhythm_check({dir.file("afrec"), "--json"}, out, err), 0) << err.str();
    RhythmRecord record = s.record("afrec");
    record.record_end_s = std::numeric_limits<double>::infinity();
    cmp::RecordResult expected;
    std::string error;
    ASSERT_TRUE(check_rhythm_record(record, {}, expected, error)) << error;
    EXPECT_EQ(out.str(), format_rhythm_json({&expected, 1}, {}));
    EXPECT_NE(out.str().find("\"record\":\"afrec\""), std::string::npos) << out.str();
}

} // namespace
} // namespace vmem
