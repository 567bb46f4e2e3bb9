// links: engine synth
// HR/RR and ST stages over synthetic ECG with known truth (the ST levels and
// slopes against the synthetic truth: tools/scripts/st_accuracy.sh):
//  - HR trend against synth's per-point heart rate on a default 24-hour day
//    (mean absolute error in beats per minute);
//  - time of the two stages over 24 hours.

#include "engine/hr_rr_stage.h"
#include "engine/qrs_analysis.h"
#include "engine/st_stage.h"
#include "synth/generator.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Serves segments from two caller-owned vectors held by reference, so the vectors must outlive the
// source. segment_count rounds down, so a trailing partial segment is never read.
class VectorSource : public engine::SegmentSource {
  public:
    VectorSource(const std::vector<std::uint8_t>& ch1, const std::vector<std::uint8_t>& ch2)
        : ch1_(ch1), ch2_(ch2) {}
    std::size_t segment_count() const override { return ch1_.size() / engine::kSamplesPerSegment; }
    bool read(std::size_t k, engine::SegmentSpan ch1, engine::SegmentSpan ch2) override {
        const std::size_t at = k * engine::kSamplesPerSegment;
        std::copy_n(ch1_.begin() + at, engine::kSamplesPerSegment, ch1.begin());
        std::copy_n(ch2_.begin() + at, engine::kSamplesPerSegment, ch2.begin());
        return true;
    }

  private:
    const std::vector<std::uint8_t>& ch1_;
    const std::vector<std::uint8_t>& ch2_;
};

double seconds_since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

struct Analysis {
    engine::HrRrResult hr;
    engine::StStageResult st;
    double hr_seconds = 0, st_seconds = 0;
};

// QRS detection runs first and is not timed. Its beat words feed both the HR/RR stage and the ST
// stage, and ST smoothing needs the HR trend, so the HR stage must finish first.
Analysis analyse(const synth::SynthRecording& rec, int scale_code) {
    VectorSource source(rec.channel1, rec.channel2);
    const engine::QrsStageResult qrs = engine::run_qrs_stage(source, {scale_code, false, {}, {}});
    Analysis a;
    auto t0 = std::chrono::steady_clock::now();
    a.hr = engine::run_hr_rr_stage({qrs.beat_words, {}, {9, 0, 0}, {}});
    a.hr_seconds = seconds_since(t0);
    t0 = std::chrono::steady_clock::now();
    // The ST stage reads the signal again through the same source.
    a.st = engine::run_st_stage(source, qrs.beat_words, {scale_code, 60, {}});
    engine::smooth_st_trends(a.st.trends, a.hr.hr_trend);
    a.st_seconds = seconds_since(t0);
    return a;
}

void day(void) {
    synth::GeneratorOptions opt;
    auto t0 = std::chrono::steady_clock::now();
    // Generates 86400 s, one day, with default generator options.
    const synth::SynthRecording rec = synth::generate_random(86400.0, opt);
    const double gen_seconds = seconds_since(t0);
    const Analysis a = analyse(rec, opt.scale_code);
    const auto& truth = rec.truth.hr_bpm_per_trend_point;
    double error_sum = 0, signed_sum = 0;
    std::size_t compared = 0, truth_points = 0, ours_zero = 0;
    // Compares point by point up to the shorter trend. Points whose truth is not positive are
    // skipped, and points where our trend is 0 are counted apart rather than as errors.
    for (std::size_t p = 0; p < truth.size() && p < a.hr.hr_trend.size(); ++p) {
        if (truth[p] <= 0) continue;
        ++truth_points;
        if (a.hr.hr_trend[p] == 0) {
            ++ours_zero;
            continue;
        }
        // The absolute error gives size and the signed error gives bias; e.g. 71 against 72 adds 1
        // to the first and −1 to the second.
        error_sum += std::fabs(a.hr.hr_trend[p] - truth[p]);
        signed_sum += a.hr.hr_trend[p] - truth[p];
        ++compared;
    }
    std::printf("hr: 24 h default day (seed %llu): %zu truth points, %zu compared, %zu without "
                "a value in our trend\n",
                static_cast<unsigned long long>(opt.seed), truth_points, compared, ours_zero);
    std::printf("hr: mean absolute error %.2f /min, mean signed error %+.2f /min\n",
                compared ? error_sum / compared : 0.0, compared ? signed_sum / compared : 0.0);
    // The segment count divides channel 1 by 500 samples per segment.
    std::printf("time: synth %.1f s; HR and RR stage %.3f s; ST stage with smoothing %.3f s "
                "(%zu segments, %u normal beats, %u averages)\n",
                gen_seconds, a.hr_seconds, a.st_seconds, rec.channel1.size() / 500,
                a.st.normal_beats, a.st.averages);
}

} // namespace

int main() {
    day();
    return 0;
}
