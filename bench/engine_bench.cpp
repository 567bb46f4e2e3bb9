// links: engine
// QRS detection and QRS forms over a 24-hour two-channel signal (8640
// segments of 10 s at 50 Hz): a sinus rhythm with slow rate changes, a wide
// premature beat every 40 beats, baseline wander and a little noise.

#include "common/recording_records.h"
#include "engine/qrs_analysis.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr std::size_t kSegments = 8640;

class DaySignal : public engine::SegmentSource {
public:
    // Builds the whole day up front in two double buffers and quantises them, so read() is only a
    // copy and the timing covers the analysis.
    DaySignal() : ch1_(kSegments * engine::kSamplesPerSegment), ch2_(ch1_.size()) {
        std::vector<double> a(ch1_.size(), 0.0), b(ch1_.size(), 0.0);
        std::mt19937 rng(42);
        std::normal_distribution<double> noise(0.0, 0.8);
        // Adds a Gaussian of sigma samples centred at r + at to both channels, each with its own
        // amplitude. It spans ±5 sigma, clipped to the buffer.
        const auto add = [&](double r, double sigma, double at, double amp1, double amp2) {
            const double c = r + at, s = sigma;
            for (long n = std::max(0L, long(c - 5 * s)); n <= long(c + 5 * s) && n < long(a.size()); ++n) {
                const double g = std::exp(-0.5 * (n - c) * (n - c) / (s * s));
                a[n] += amp1 * g;
                b[n] += amp2 * g;
            }
        };
        int k = 0;
        // t is the beat position in samples. Every 40th beat (k % 40 == 39) is a wide complex
        // placed 12 samples earlier; the others are a narrow QRS with a small notch and a wider
        // later wave. RR of 30..50 samples at 50 Hz is 0.6..1.0 s, and its sine takes 180000
        // samples (one hour) per cycle.
        for (double t = 50; t < a.size() - 100; ++k) {
            const double rr = 40 + 10 * std::sin(t / 180000.0 * 6.283); // 60..100 per minute
            if (k % 40 == 39) {
                add(t - 12, 1.75, 0, 75, -50);
                add(t - 12, 3.5, 15, -20, 15);
                t += rr;
            } else {
                add(t, 0.65, 0, 60, 40);
                add(t, 0.5, 1.4, -15, -10);
                add(t, 2.75, 13, 15, 10);
                // Alternating +0.7 and −0.6 samples makes consecutive RR intervals differ
                // slightly.
                t += rr + (k % 2 ? 0.7 : -0.6);
            }
        }
        for (std::size_t n = 0; n < a.size(); ++n) {
            // The wander has opposite signs in the two channels. Its period of 900 × 2π ≈ 5655
            // samples is about 113 s at 50 Hz.
            const double wander = 6 * std::sin(n / 900.0);
            ch1_[n] = sample(a[n] + wander + noise(rng));
            ch2_[n] = sample(b[n] - wander + noise(rng));
        }
    }
    std::size_t segment_count() const override { return kSegments; }
    // Always succeeds; k must be below segment_count().
    bool read(std::size_t k, engine::SegmentSpan ch1, engine::SegmentSpan ch2) override {
        const std::size_t at = k * engine::kSamplesPerSegment;
        std::copy_n(ch1_.begin() + at, engine::kSamplesPerSegment, ch1.begin());
        std::copy_n(ch2_.begin() + at, engine::kSamplesPerSegment, ch2.begin());
        return true;
    }

private:
    static std::uint8_t sample(double v) {
        return static_cast<std::uint8_t>(std::clamp(std::lround(128 + v), 0L, 255L));
    }
    std::vector<std::uint8_t> ch1_, ch2_;
};

} // namespace

int main() {
    DaySignal signal;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    // Only run_qrs_stage is timed, not building the signal.
    const engine::QrsStageResult r = engine::run_qrs_stage(signal, {1, false, {}, {}});
    const double cpu_seconds = double(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::size_t ventricular = 0;
    // Counts beat words classed as ventricular, for comparison with the one-in-40 wide beats
    // generated.
    for (std::uint32_t w : r.beat_words) ventricular += rec::BeatWord{w}.beat_class() == rec::BeatClass::Ventricular;
    std::printf("engine: 24 h (%zu segments): %zu beats, %zu ventricular, %zu forms, lead setting %d\n",
                kSegments, r.beat_words.size(), ventricular, r.forms.size(), r.lead_setting);
    std::printf("engine: QRS detection and forms: %.3f s (CPU %.3f s)\n", seconds, cpu_seconds);
    return 0;
}
