#pragma once
// Ventricular flutter and fibrillation (VF): a large, fast, near-sinusoidal
// (flutter) or irregular (fibrillation) wave with no QRS complexes in it. The
// QRS detector finds "beats" all over it and the rhythm rules then see a
// tachycardia; stretches of VF are found here instead, so that the QRS stage
// can keep them free of beats.
//
// Method (at 50 samples per second), per second of the recording, on the 3 s
// centred on it, per channel, after a band-pass (3-sample mean less the
// 25-sample mean: about 1.5 to 12 Hz):
// - the mean half period N = pi * sum|y| / sum|y[i] - y[i-1]| (in samples),
//   the estimate of the filter-leakage method (a sine of period P gives P/2);
// - the filter leakage: what a notch at that period (y[i] + y[i-N], N taken
//   fractional by linear interpolation) leaves of the signal,
//   sum|y[i] + y[i-N]| / sum(|y[i]| + |y[i-N]|): near 0 for a sine, high for
//   QRS complexes with quiet signal between them and for broad-band noise;
// - the threshold-crossing sample count: the share of samples above 20 % of
//   the window's largest |y| (QRS complexes leave most of the window low).
// A second is VF on a channel when its mean frequency is within
// kMinHz..kMaxHz (flutter 240..300 /min, fibrillation 150..500 /min with a
// mean well above any tachycardia's), the leakage is below kMaxLeakage, the
// share above the threshold is at least kMinCrossingShare and the wave is at
// least kMinAmplitudeMv; VF on one channel makes the second VF when the
// other channel agrees (the same rules with a size of at least
// kFlatChannelMv: fine fibrillation may be small on one lead) or is flat
// (below kFlatChannelMv: a lead off, a lead that does not see the wave). Runs of VF
// seconds with gaps of at most kMaxGapSeconds are joined; a run of at least
// kMinEpisodeSeconds is an episode. Inside a run the leakage may reach
// kMaxLeakageInEpisode (fibrillation's wave changes its rate from cycle to
// cycle, which the notch at one period follows less well); a run starts only
// below kMaxLeakage.

#include "engine/analysis_scale.h"
#include "engine/non_ecg_signal.h"
#include "engine/segment_source.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

inline constexpr double kVfMinHz = 2.5;
inline constexpr double kVfRegularMinHz = 4.0;
inline constexpr double kVfMinCycleCv = 0.08;
inline constexpr double kVfMaxHz = 9.0;
inline constexpr double kVfMaxLeakage = 0.40;
inline constexpr double kVfMaxLeakageInEpisode = 0.50; // once a run has begun
inline constexpr double kVfMinCrossingShare = 0.45;
inline constexpr double kVfMinAmplitudeMv = 0.25;
inline constexpr double kVfFlatChannelMv = 0.1; // below: the channel has no say
inline constexpr std::size_t kVfMaxGapSeconds = 1;
inline constexpr std::size_t kVfMinEpisodeSeconds = 3;

// What one channel's 4-s window around one second looks like.
struct VfFeatures {
    double amplitude_mv = 0; // largest |y|
    double mean_hz = 0;      // 50 / (2 N)
    double leakage = 1;
    double crossing_share = 0;
    double cycle_cv = 0; // variation of the wave's cycle lengths
    double fill = 0;     // mean |y| / largest |y|
    bool vf(double max_leakage = kVfMaxLeakage, double min_mv = kVfMinAmplitudeMv) const;
};

class VfScanner {
  public:
    explicit VfScanner(const AnalysisScale& scale, bool keep_features = false);
    void add(std::span<const std::uint8_t> ch1, std::span<const std::uint8_t> ch2);
    void finish();
    // Samples below this are judged for good (stretches() will not change
    // there); all of them after finish().
    std::size_t decided() const;
    // True when sample n lies in a stretch; n below decided(), and asked in
    // ascending order.
    bool inside(std::size_t n);
    // Episodes in samples (first sample of the first VF second to the end of
    // the last), final after finish().
    const std::vector<SampleStretch>& stretches() const { return stretches_; }
    // Per second: the features of both channels (only with keep_features).
    const std::vector<VfFeatures>& features(int channel) const { return features_[channel]; }

  private:
    struct Block { // one second of band-passed samples
        float sum_abs = 0, sum_diff = 0, peak = 0;
    };
    struct Channel {
        std::vector<std::uint8_t> x;         // samples from base
        std::vector<float> y;                // band-passed samples from base
        std::size_t base = 0;
        std::vector<Block> blocks{Block{}};  // seconds from block_base on
        std::size_t block_base = 0;
        float last = 0;
        int sum_long = 0; // sum of the 25 samples around the last y
        std::size_t in_block = 0; // samples of the last block so far
    };
    void add_channel(Channel& c, std::span<const std::uint8_t> x);
    // The features of the window from `first`: from channel 1's running
    // filter and per-second sums, or from a channel's samples.
    VfFeatures window(const Channel& c, std::size_t first) const;
    VfFeatures window_from_samples(const Channel& c, std::size_t first);
    VfFeatures judge(const float* y, double s1, double s2, double peak) const;
    void second_done(bool vf);
    void close_run();
    void forget(std::size_t before);

    double step_mv_;
    bool keep_;
    Channel ch_[2];
    std::size_t total_ = 0;   // samples added per channel
    std::size_t next_second_ = 0;
    std::size_t run_first_ = 0, run_last_ = 0; // seconds [first, last] of the open run
    bool run_open_ = false;
    bool finished_ = false;
    std::size_t asked_ = 0; // the stretch inside() looked at last
    std::vector<SampleStretch> stretches_;
    std::vector<VfFeatures> features_[2];
    std::vector<float> scratch_;
};

// The whole-recording answer.
std::vector<SampleStretch> find_vf_stretches(std::span<const std::uint8_t> ch1,
                                             std::span<const std::uint8_t> ch2,
                                             const AnalysisScale& scale);

// The episodes that overlap the given stretches (samples, in order), for the
// stages after the QRS stage: the beat table keeps VF only as beat-free
// stretches. Each stretch is scanned afresh with a whole segment of signal
// before and after it (the scanner's filters and windows settle within a
// few seconds), so only those parts of the recording are read.
std::vector<SampleStretch> find_vf_episodes(SegmentSource& source, int scale_code,
                                            std::span<const SampleStretch> within);

} // namespace engine
