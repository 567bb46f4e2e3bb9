/*
 * Turns a WFDB record into two byte channels for a recording. split_record_path splits a record
 * path into the folder and record name that import_wfdb_ecg passes to the WFDB reader.
 * import_wfdb_ecg rejects empty records and records too long for the recording. It then resamples
 * the first one or two signals to the recording's rate. It takes the given scale code or has
 * auto_scale_code pick one from both channels, and quantise turns each channel into bytes around
 * 128, centred on that channel's median.
 */
#include "vmemtool/wfdb_import.h"

#include "vmemtool/recorder_layout.h"

#include "common/sample_step.h"
#include "dsp/resampler.h"
#include "wfdb/record.h"

#include <algorithm>
#include <cmath>

namespace vmem {

namespace {

// A byte sample may sit at most this many steps from the 128 centre, so 128 + 127 reaches 255.
constexpr int kHalfRangeSteps = 127;

// Value at `percent` of the sorted signal (nearest rank).
float percentile(std::vector<float>& sorted_copy, double percent) {
    const std::size_t n = sorted_copy.size();
    // Nearest rank: k = floor(p/100 * (n-1) + 0.5), so n = 5 and p = 50 give k = 2. Callers pass a
    // non-empty vector.
    const auto k = static_cast<std::size_t>(std::floor(percent / 100.0 * double(n - 1) + 0.5));
    // nth_element reorders the vector it is given, which is why callers pass a copy. Repeated
    // calls on the same copy still find the right value at each rank.
    std::nth_element(sorted_copy.begin(), sorted_copy.begin() + k, sorted_copy.end());
    return sorted_copy[k];
}

// Largest distance of the robust extremes from the median, in mV.
double robust_half_range_mv(std::span<const float> mv) {
    if (mv.empty()) return 0.0;
    std::vector<float> v(mv.begin(), mv.end());
    const double lo = percentile(v, kLowPercentile);
    const double hi = percentile(v, kHighPercentile);
    const double mid = percentile(v, 50.0);
    // The wider side from the median counts, so a signal with a long upswing and a short downswing
    // still fits on both sides.
    return std::max(hi - mid, mid - lo);
}

} // namespace

double scale_step_uv(int scale_code) {
    return rec::step_microvolts(scale_code);
}

float median_mv(std::span<const float> mv) {
    if (mv.empty()) return 0.0f;
    std::vector<float> v(mv.begin(), mv.end());
    return percentile(v, 50.0);
}

int auto_scale_code(std::span<const float> mv1, std::span<const float> mv2) {
    // Both channels share one code, so the wider of the two decides. An empty second channel
    // contributes 0.
    const double half_mv = std::max(robust_half_range_mv(mv1), robust_half_range_mv(mv2));
    // Codes are tried from 3 down to 1, and the first whose step keeps the half range within 127
    // steps wins. For example, a half range of 2 mV at 19.6 uV a step is about 102 steps, so that
    // code fits. If none fits, the result is 0.
    for (int code = 3; code > 0; --code)
        if (half_mv * 1000.0 / scale_step_uv(code) <= kHalfRangeSteps) return code;
    return 0;
}

std::vector<std::uint8_t> quantise(std::span<const float> mv, int scale_code, float centre_mv) {
    const double steps_per_mv = 1000.0 / scale_step_uv(scale_code);
    std::vector<std::uint8_t> out(mv.size());
    for (std::size_t i = 0; i < mv.size(); ++i) {
        // Worked example: centre 0.1 mV, sample 0.3 mV, 19.6 uV a step gives 0.2 * 51.02 = 10.2,
        // which rounds to 10, so the byte is 138.
        const double v = 128.0 + std::round((mv[i] - centre_mv) * steps_per_mv);
        // Samples outside the range saturate at 0 or 255 instead of wrapping.
        out[i] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    }
    return out;
}

void split_record_path(const std::string& path, std::string& dir, std::string& record) {
    std::string p = path;
    // ".hea" is stripped only when something precedes it, so a bare ".hea" stays as the record
    // name.
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".hea") == 0) p.resize(p.size() - 4);
    const std::size_t slash = p.rfind('/');
    // For "a/b.hea" the result is dir "a" and record "b". For "/x" it is dir "/" and record "x".
    // For "rec" with no slash it is dir "." and record "rec".
    dir = slash == std::string::npos ? "." : p.substr(0, slash == 0 ? 1 : slash);
    record = slash == std::string::npos ? p : p.substr(slash + 1);
}

bool import_wfdb_ecg(const std::string& dir, const std::string& record, int scale_code,
                     ImportedEcg& out, std::string& error) {
    wfdb::Record rec;
    if (const wfdb::Status s = wfdb::read_record(dir, record, rec); !s) {
        error = s.message();
        return false;
    }
    const double fs = rec.sampling_frequency_hz();
    const double duration_s = double(rec.samples.frame_count) / fs;
    // A record longer than the recording's segments can hold is refused before any resampling.
    if (duration_s > double(kMaxSegments) * kSegmentSeconds) {
        error = "record " + record + " lasts " + std::to_string(std::lround(duration_s)) +
                " s, more than the 24 hours a recording holds";
        return false;
    }
    if (rec.samples.frame_count == 0) {
        error = "record " + record + " has no samples";
        return false;
    }
    const dsp::Resampler resampler(fs, kSamplesPerSecond);
    const std::vector<float> mv1 = resampler.process(rec.mv[0]);
    const std::vector<float> mv2 =
        rec.mv.size() > 1 ? resampler.process(rec.mv[1]) : std::vector<float>{};
    // kAutoScale asks for a code derived from the resampled signals. Any other value is used as
    // given.
    out.scale_code = scale_code == kAutoScale ? auto_scale_code(mv1, mv2) : scale_code;
    out.channel1 = quantise(mv1, out.scale_code, median_mv(mv1));
    // With a single signal, channel 2 is a flat line at the centre value 128, the same length as
    // channel 1.
    out.channel2 = mv2.empty() ? std::vector<std::uint8_t>(out.channel1.size(), 128)
                               : quantise(mv2, out.scale_code, median_mv(mv2));
    out.input_rate_hz = fs;
    out.input_samples = rec.samples.frame_count;
    out.header = std::move(rec.header);
    return true;
}

} // namespace vmem
