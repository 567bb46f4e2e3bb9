#include <core/beat_refinement.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr std::uint32_t word(std::uint32_t position, unsigned cls = 0, unsigned code = 0) {
    return position | (cls << 25) | (code << 27);
}

// Two 50-Hz channels of beats at `times_ms`: an R wave and, 60 ms later, an
// S wave of nearly the same size (the shape whose largest deviation jumps
// between R and S), as an anti-aliased signal would carry them.
struct Ecg {
    std::vector<std::uint8_t> ch1, ch2;
};

Ecg ecg_of(const std::vector<double>& times_ms, std::size_t samples) {
    Ecg e{std::vector<std::uint8_t>(samples), std::vector<std::uint8_t>(samples)};
    for (std::size_t n = 0; n < samples; ++n) {
        const double t = n * 20.0;
        double v1 = 0, v2 = 0;
        for (double b : times_ms) {
            if (std::fabs(t - b) > 300) continue;
            const auto g = [&](double at, double width) { return std::exp(-std::pow((t - at) / width, 2)); };
            v1 += 60 * g(b, 22) - 55 * g(b + 60, 22);
            v2 += 40 * g(b, 25) - 36 * g(b + 60, 25);
        }
        e.ch1[n] = static_cast<std::uint8_t>(std::lround(128 + v1));
        e.ch2[n] = static_cast<std::uint8_t>(std::lround(128 + v2));
    }
    return e;
}

TEST(BeatRefinement, StoredPositionsThatJumpBetweenPeaksBecomeSteadyIntervals) {
    // Beats 800 +- 30 ms apart at times that fall anywhere within a sample.
    std::vector<double> times;
    double t = 1000;
    for (int i = 0; i < 300; ++i) {
        times.push_back(t);
        t += 800 + 30 * std::sin(i * 0.7) + 7.3 * std::sin(i * 2.9);
    }
    const Ecg ecg = ecg_of(times, static_cast<std::size_t>(t / 20) + 100);
    // The stored positions: the nearest quarter sample, every third beat on
    // the S wave (60 ms late), as a peak that jumps would put it.
    std::vector<std::uint32_t> beats;
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double at = times[i] + (i % 3 == 2 ? 60 : 0);
        beats.push_back(word(static_cast<std::uint32_t>(std::lround(at / 5))));
    }
    const auto ms = hrv::refined_positions_ms(beats, {ecg.ch1, ecg.ch2, {}});
    ASSERT_EQ(ms.size(), beats.size());
    // Past the beats that build the template, every interval within 4 ms of
    // the true one (the stored ones are 60 ms off every third beat).
    double worst = 0;
    for (std::size_t i = 40; i < times.size(); ++i) {
        const double err = (double(ms[i]) - double(ms[i - 1])) - (times[i] - times[i - 1]);
        worst = std::max(worst, std::fabs(err));
    }
    EXPECT_LT(worst, 4.0);
}

TEST(BeatRefinement, BeatsThatCannotBeAlignedKeepTheirPositions) {
    std::vector<double> times;
    for (int i = 0; i < 60; ++i) times.push_back(1000 + 800.0 * i);
    const Ecg ecg = ecg_of(times, 60 * 40 + 100);
    std::vector<std::uint32_t> beats;
    for (double at : times) beats.push_back(word(static_cast<std::uint32_t>(at / 5)));
    beats[50] = word(beats[50] & 0x1FFFFFF, 2);     // ventricular
    beats[51] = word(beats[51] & 0x1FFFFFF, 1, 31); // noise mark (class code 125)
    beats.push_back(word(60 * 800 * 2 / 5 + 200));  // past the end of the ECG
    std::vector<std::uint8_t> segment_ok(ecg.ch1.size() / 500 + 1, 1);
    segment_ok[(52 * 800 + 1000) / 20 / 500] = 0;    // beat 52's segment did not decode
    const auto ms = hrv::refined_positions_ms(beats, {ecg.ch1, ecg.ch2, segment_ok});
    for (std::size_t i : {std::size_t{0}, std::size_t{50}, std::size_t{51}, std::size_t{52}, beats.size() - 1})
        EXPECT_EQ(ms[i], (beats[i] & 0x1FFFFFF) * 5) << i;
}

} // namespace
