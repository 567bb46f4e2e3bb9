#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "synth/generator.h"

namespace synth {
namespace {

Scenario script(const char* text) {
    const auto r = parse_scenario_script(text, 600.0);
    EXPECT_TRUE(r.ok) << r.error;
    return r.scenario;
}

GeneratorOptions clean_options(int scale_code = 1) {
    GeneratorOptions o;
    o.seed = 5;
    o.scale_code = scale_code;
    o.baseline_wander = false;
    o.muscle_noise = false;
    return o;
}

std::vector<const TruthBeat*> beats_in(const Truth& t, double from_s, double to_s) {
    std::vector<const TruthBeat*> out;
    for (const auto& b : t.beats)
        if (b.time_s >= from_s && b.time_s <= to_s) out.push_back(&b);
    return out;
}

TEST(Generator, SameSeedGivesIdenticalOutputAndOtherSeedsDiffer) {
    GeneratorOptions o;
    o.seed = 11;
    const auto a = generate_random(600.0, o);
    const auto b = generate_random(600.0, o);
    o.seed = 12;
    const auto c = generate_random(600.0, o);
    ASSERT_EQ(a.channel1.size(), 600u * 50u);
    ASSERT_EQ(a.channel2.size(), 600u * 50u);
    EXPECT_EQ(a.channel1, b.channel1);
    EXPECT_EQ(a.channel2, b.channel2);
    ASSERT_EQ(a.truth.beats.size(), b.truth.beats.size());
    for (std::size_t i = 0; i < a.truth.beats.size(); ++i)
        EXPECT_EQ(a.truth.beats[i].time_s, b.truth.beats[i].time_s);
    EXPECT_NE(a.channel1, c.channel1);
    EXPECT_NE(a.channel2, c.channel2);
}

// On a clean stretch every true beat time lies within one 50-Hz sample of a
// local maximum of channel 1 (the lead with the taller R), whatever the
// generation rate.
class BeatTimes : public ::testing::TestWithParam<int> {};

TEST_P(BeatTimes, MatchRPeaksOfTheWaveform) {
    GeneratorOptions o = clean_options();
    o.generation_rate_hz = GetParam();
    const auto rec = generate(script("duration 300\n"), o);
    ASSERT_GT(rec.truth.beats.size(), 200u);
    for (const auto* b : beats_in(rec.truth, 2.0, 298.0)) {
        const long k = std::lround(b->time_s * 50.0);
        long peak = k;
        for (long j = k - 3; j <= k + 3; ++j)
            if (rec.channel1[j] > rec.channel1[peak]) peak = j;
        EXPECT_LE(std::abs(static_cast<double>(peak) - b->time_s * 50.0), 1.0)
            << "beat at " << b->time_s;
        EXPECT_GT(rec.channel1[peak], 128 + 30);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, BeatTimes, ::testing::Values(200, 250));

TEST(Generator, VentricularTachycardiaGivesFastVentricularBeats) {
    const auto rec = generate(script("vt 200 212 180\n"), clean_options());
    const auto vt = beats_in(rec.truth, 199.0, 213.0);
    std::vector<const TruthBeat*> v;
    std::copy_if(vt.begin(), vt.end(), std::back_inserter(v),
                 [](const TruthBeat* b) { return b->label == kVentricularBeat; });
    ASSERT_GE(v.size(), 30u);
    EXPECT_GE(v.front()->time_s, 200.0);
    EXPECT_LE(v.back()->time_s, 212.0 + 0.5);
    for (std::size_t i = 1; i < v.size(); ++i)
        EXPECT_LT(v[i]->time_s - v[i - 1]->time_s, 0.6); // above 100/min
    // No ventricular beat outside the window, and the rhythm says so.
    for (const auto& b : rec.truth.beats) {
        if (b.time_s < 199.0 || b.time_s > 213.0) {
            EXPECT_EQ(b.label, kNormalBeat);
        }
    }
    const auto it = std::find_if(rec.truth.rhythm.begin(), rec.truth.rhythm.end(),
                                 [](const RhythmChange& r) { return r.aux == "(VT"; });
    ASSERT_NE(it, rec.truth.rhythm.end());
    EXPECT_DOUBLE_EQ(it->time_s, v.front()->time_s);
    EXPECT_EQ((it + 1)->aux, "(N");
}

TEST(Generator, PauseGivesAnRrOfTheScriptedLength) {
    const auto rec = generate(script("pause 300 303.2\n"), clean_options());
    const auto& et = rec.truth.episodes.at(0);
    ASSERT_TRUE(et.produced);
    EXPECT_NEAR(et.last_beat_s - et.first_beat_s, 3.2, 1e-9);
    double longest = 0.0;
    for (std::size_t i = 1; i < rec.truth.beats.size(); ++i)
        longest = std::max(longest, rec.truth.beats[i].time_s - rec.truth.beats[i - 1].time_s);
    EXPECT_NEAR(longest, 3.2, 1e-9);
}

TEST(Generator, RhythmEpisodeInsideAnEarlierOneIsNotProduced) {
    const auto rec = generate(script("vt 200 212\nvpb 205\npause 230 232.5\n"), clean_options());
    ASSERT_EQ(rec.truth.episodes.size(), 3u);
    EXPECT_TRUE(rec.truth.episodes[0].produced);
    EXPECT_FALSE(rec.truth.episodes[1].produced);
    EXPECT_TRUE(rec.truth.episodes[2].produced);
}

double rr_cv(const std::vector<const TruthBeat*>& beats) {
    std::vector<double> rr;
    for (std::size_t i = 1; i < beats.size(); ++i)
        rr.push_back(beats[i]->time_s - beats[i - 1]->time_s);
    const double mean = std::accumulate(rr.begin(), rr.end(), 0.0) / rr.size();
    double var = 0.0;
    for (double r : rr)
        var += (r - mean) * (r - mean);
    return std::sqrt(var / rr.size()) / mean;
}

TEST(Generator, AtrialFibrillationHasIrregularRr) {
    const auto rec = generate(script("afib 200 400\n"), clean_options());
    const auto af = beats_in(rec.truth, 201.0, 399.0);
    const auto sinus = beats_in(rec.truth, 10.0, 190.0);
    ASSERT_GT(af.size(), 200u);
    EXPECT_GT(rr_cv(af), 0.15);
    EXPECT_LT(rr_cv(sinus), 0.10);
    for (const auto* b : af)
        EXPECT_EQ(b->label, kNormalBeat);
    const auto it = std::find_if(rec.truth.rhythm.begin(), rec.truth.rhythm.end(),
                                 [](const RhythmChange& r) { return r.aux == "(AFIB"; });
    ASSERT_NE(it, rec.truth.rhythm.end());
    EXPECT_GE(it->time_s, 200.0);
    EXPECT_LT(it->time_s, 202.5);
}

TEST(Generator, EctopicBeatsComeEarlyWithTheRightLabel) {
    const struct {
        const char* text;
        char label;
        int count;
    } cases[] = {{"vpb 100\n", kVentricularBeat, 1},
                 {"vcouplet 100\n", kVentricularBeat, 2},
                 {"vrun 100 100 4\n", kVentricularBeat, 4},
                 {"spb 100\n", kSupraventricularBeat, 1},
                 {"scouplet 100\n", kSupraventricularBeat, 2},
                 {"svrun 100 100 3\n", kSupraventricularBeat, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto rec = generate(script(c.text), clean_options());
        const auto& b = rec.truth.beats;
        std::vector<std::size_t> ectopic;
        for (std::size_t i = 0; i < b.size(); ++i)
            if (b[i].label != kNormalBeat) ectopic.push_back(i);
        ASSERT_EQ(static_cast<int>(ectopic.size()), c.count);
        const std::size_t i = ectopic[0];
        EXPECT_EQ(b[i].label, c.label);
        EXPECT_GE(b[i].time_s, 100.0);
        EXPECT_LT(b[i].time_s, 102.0);
        const double before = b[i - 1].time_s - b[i - 2].time_s;
        EXPECT_LT(b[i].time_s - b[i - 1].time_s, 0.8 * before); // premature
        EXPECT_EQ(rec.truth.episodes.at(0).first_beat_s, b[i].time_s);
    }
}

TEST(Generator, BigeminyAlternates) {
    const auto rec = generate(script("bigeminy 100 160\n"), clean_options());
    const auto bg = beats_in(rec.truth, 101.0, 159.0);
    ASSERT_GT(bg.size(), 40u);
    for (std::size_t i = 1; i < bg.size(); ++i)
        EXPECT_NE(bg[i]->label, bg[i - 1]->label);
    // The rhythm is "(B" from the first bigeminal beat; "(N" returns after the window.
    const auto& rh = rec.truth.rhythm;
    const auto it = std::find_if(rh.begin(), rh.end(), [](const auto& r) { return r.aux == "(B"; });
    ASSERT_NE(it, rh.end());
    ASSERT_NE(it + 1, rh.end());
    EXPECT_GE(it->time_s, 100.0);
    EXPECT_EQ((it + 1)->aux, "(N");
    EXPECT_GT((it + 1)->time_s, 160.0);
    const auto next =
        std::find_if(rec.truth.beats.begin(), rec.truth.beats.end(),
                     [&](const TruthBeat& b) { return b.time_s >= (it + 1)->time_s; });
    ASSERT_NE(next, rec.truth.beats.begin());
    EXPECT_LE((next - 1)->time_s, 160.0); // the last beat of the "(B" stretch
    for (const auto& b : rec.truth.beats) {
        if (b.time_s > 160.0) {
            EXPECT_EQ(b.label, kNormalBeat);
        }
    }
}

// Mean over beats of (ST segment - PR segment) on channel 1, in sample steps.
double st_minus_pr_steps(const SynthRecording& rec, double from_s, double to_s) {
    double sum = 0.0;
    int n = 0;
    for (const auto* b : beats_in(rec.truth, from_s, to_s)) {
        const long k = std::lround(b->time_s * 50.0);
        sum += static_cast<double>(rec.channel1[k + 5]) - rec.channel1[k - 4]; // +100 ms, -80 ms
        ++n;
    }
    return sum / n;
}

TEST(Generator, StShiftShowsAtTheScaleStep) {
    // +0.2 mV at 19.6 uV per step is about +10 steps against a normal beat.
    const auto rec = generate(script("st 100 400 ch1 0.2\n"), clean_options(1));
    const double normal = st_minus_pr_steps(rec, 10.0, 90.0);
    const double shifted = st_minus_pr_steps(rec, 200.0, 300.0);
    EXPECT_NEAR(shifted - normal, 0.2 / 0.0196, 1.5);
    const auto rec2 = generate(script("st 100 400 ch2 0.2\n"), clean_options(1));
    EXPECT_NEAR(st_minus_pr_steps(rec2, 200.0, 300.0) - st_minus_pr_steps(rec2, 10.0, 90.0), 0.0,
                0.5);
}

TEST(Generator, StTruthMovesByTheScriptedShiftOnItsChannel) {
    const auto rec = generate(script("duration 400\nst 100 300 ch1 -0.2\n"), clean_options(1));
    const auto& st = rec.truth.st_per_trend_point;
    ASSERT_EQ(st.size(), 40u);
    for (std::size_t p : {2u, 20u, 35u})
        ASSERT_FALSE(std::isnan(st[p].level_mv[0])) << p;
    // Plateau 130..270 s; the beat's own ST level moves a little with the rate.
    EXPECT_NEAR(st[20].shift_mv[0], -0.2, 1e-6);
    EXPECT_NEAR(st[20].shift_mv[1], 0.0, 1e-6);
    EXPECT_NEAR(st[20].level_mv[0] - st[2].level_mv[0], -0.2, 0.02);
    EXPECT_NEAR(st[20].level_mv[1] - st[2].level_mv[1], 0.0, 0.02);
    // The plateau is flat: the slope at J + 60 ms does not move.
    EXPECT_NEAR(st[20].slope_mv_s[0] - st[35].slope_mv_s[0], 0.0, 0.1);
    EXPECT_NEAR(st[35].shift_mv[0], 0.0, 1e-6);
}

TEST(Generator, ScaleCodeSetsTheAmplitudeStep) {
    // Channel 2 stays within range at the finer step: its deflections double
    // when the step halves.
    const auto coarse = generate(script("duration 120\n"), clean_options(0));
    const auto fine = generate(script("duration 120\n"), clean_options(1));
    double sum_coarse = 0.0, sum_fine = 0.0;
    for (std::size_t i = 0; i < coarse.channel2.size(); ++i) {
        sum_coarse += std::abs(coarse.channel2[i] - 128.0);
        sum_fine += std::abs(fine.channel2[i] - 128.0);
    }
    EXPECT_NEAR(sum_fine / sum_coarse, 39.2 / 19.6, 0.1);
    EXPECT_DOUBLE_EQ(scale_step_uv(0), 39.2);
    EXPECT_DOUBLE_EQ(scale_step_uv(3), 4.9);
    GeneratorOptions bad;
    bad.scale_code = 4;
    EXPECT_THROW(generate(script("duration 10\n"), bad), std::invalid_argument);
    bad.scale_code = 1;
    bad.generation_rate_hz = 220;
    EXPECT_THROW(generate(script("duration 10\n"), bad), std::invalid_argument);
}

TEST(Generator, RejectsEpisodesWithBadTimes) {
    Scenario sc;
    sc.duration_s = 60.0;
    sc.episodes.push_back({EpisodeKind::NoiseBurst, -5.0, 10.0, kBothChannels, 0.2});
    EXPECT_THROW(generate(sc, clean_options()), std::invalid_argument);
    sc.episodes[0] = {EpisodeKind::NoiseBurst, 20.0, 10.0, kBothChannels, 0.2};
    EXPECT_THROW(generate(sc, clean_options()), std::invalid_argument);
}

TEST(Generator, LeadOffIsFlatOrClippedAndReported) {
    const auto rec =
        generate(script("leadoff 100 160 ch2 flat\nleadoff 200 230 ch12 clip\n"), clean_options());
    ASSERT_EQ(rec.truth.lead_off.size(), 3u);
    EXPECT_EQ(rec.truth.lead_off[0].channel, 2);
    EXPECT_DOUBLE_EQ(rec.truth.lead_off[0].start_s, 100.0);
    EXPECT_DOUBLE_EQ(rec.truth.lead_off[0].end_s, 160.0);
    for (std::size_t i = 100 * 50; i < 160 * 50; ++i)
        ASSERT_EQ(rec.channel2[i], 128);
    EXPECT_NE(*std::max_element(rec.channel1.begin() + 100 * 50, rec.channel1.begin() + 160 * 50),
              128);
    for (std::size_t i = 200 * 50; i < 230 * 50; ++i) {
        ASSERT_TRUE(rec.channel1[i] == 0 || rec.channel1[i] == 255);
        ASSERT_TRUE(rec.channel2[i] == 0 || rec.channel2[i] == 255);
    }
}

TEST(Generator, HeartRateTrendFollowsTheBeats) {
    const auto rec = generate(script("vt 200 215 180\n"), clean_options());
    const auto& hr = rec.truth.hr_bpm_per_trend_point;
    ASSERT_EQ(hr.size(), 60u);
    EXPECT_GT(hr[5], 40.0f);
    EXPECT_LT(hr[5], 110.0f);
    EXPECT_GT(hr[20], 150.0f); // 200..210 s is all tachycardia
}

} // namespace
} // namespace synth

namespace synth {
namespace {

TEST(Generator, SinusRateEpisodeHoldsTheRateAndKeepsEctopicBeats) {
    const auto rec = generate(script("rate 100 500 45\nspb 300\npause 400 403\n"), clean_options());
    std::vector<double> sinus_rr;
    const auto b = beats_in(rec.truth, 150.0, 450.0);
    for (std::size_t i = 2; i < b.size(); ++i)
        if (b[i]->label == 'N' && b[i - 1]->label == 'N' && b[i - 2]->label == 'N' &&
            b[i]->time_s - b[i - 1]->time_s < 2.0)
            sinus_rr.push_back(b[i]->time_s - b[i - 1]->time_s);
    ASSERT_GT(sinus_rr.size(), 100u);
    const double mean = std::accumulate(sinus_rr.begin(), sinus_rr.end(), 0.0) / sinus_rr.size();
    EXPECT_NEAR(mean, 60.0 / 45.0, 0.05);
    for (const auto& et : rec.truth.episodes)
        EXPECT_TRUE(et.produced) << episode_keyword(et.episode.kind);
}

// Samples of channel 1 within +-200 ms of the beat that lie further from
// the level 200 ms before it than a third of the largest such deviation.
int qrs_samples(const SynthRecording& rec, double t_s) {
    const int c = static_cast<int>(std::lround(t_s * kOutputRateHz));
    const int base = rec.channel1.at(static_cast<std::size_t>(c - 10));
    int peak = 0;
    for (int k = -4; k <= 6; ++k)
        peak = std::max(peak, std::abs(rec.channel1.at(static_cast<std::size_t>(c + k)) - base));
    int n = 0;
    for (int k = -4; k <= 6; ++k)
        n += 3 * std::abs(rec.channel1.at(static_cast<std::size_t>(c + k)) - base) > peak;
    return n;
}

TEST(Generator, VentricularBeatsInsideFibrillationWhereScripted) {
    // afvpb reaches into the sinus stretch before the fibrillation, but only
    // fibrillation beats are replaced.
    const auto rec = generate(script("afib 200 500 90\nafvpb 100 400 0.2\n"), clean_options());
    int sinus_v = 0, af_v = 0, af_beats = 0, late_v = 0;
    for (const auto& b : rec.truth.beats) {
        if (b.time_s < 200) sinus_v += b.label == 'V';
        if (b.time_s > 205 && b.time_s < 395) af_v += b.label == 'V', ++af_beats;
        if (b.time_s > 405) late_v += b.label == 'V';
    }
    EXPECT_EQ(sinus_v, 0);
    EXPECT_EQ(late_v, 0);
    EXPECT_GT(af_v, af_beats / 10);
    EXPECT_LT(af_v, af_beats * 3 / 10);
}

TEST(Generator, BundleBranchBlockWidensTheConductedQrsAndKeepsItNormal) {
    // The atrial premature beat inside the block is conducted with it too.
    const auto rec = generate(script("bbb 200 400\nspb 300\n"), clean_options());
    double normal = 0, blocked = 0;
    int n_normal = 0, n_blocked = 0, atrial = -1;
    for (const auto& b : rec.truth.beats) {
        if (b.label == 'S') {
            atrial = qrs_samples(rec, b.time_s);
            continue;
        }
        EXPECT_EQ(b.label, 'N');
        if (b.time_s > 20 && b.time_s < 180) normal += qrs_samples(rec, b.time_s), ++n_normal;
        if (b.time_s > 220 && b.time_s < 380) blocked += qrs_samples(rec, b.time_s), ++n_blocked;
    }
    ASSERT_GT(n_normal, 100);
    ASSERT_GT(n_blocked, 100);
    EXPECT_GE(blocked / n_blocked, normal / n_normal + 1.5); // at least 30 ms wider
    EXPECT_GE(atrial, normal / n_normal + 1.5);
}

// The calibration replaces the signal with a +-0.5 mV square wave (plateaus
// at +-0.5 mV after the anti-aliasing filter) and no truth beat lies inside it.
TEST(Generator, CalibrationIsASquareWaveWithoutBeats) {
    const auto rec = generate(script("cal 0 60 2\n"), clean_options(1));
    EXPECT_TRUE(beats_in(rec.truth, 0.0, 60.0).empty());
    EXPECT_FALSE(beats_in(rec.truth, 61.0, 120.0).empty());
    const double steps = 500.0 / 19.6; // 0.5 mV at scale 1
    int high = 0, low = 0;
    for (std::size_t n = 250; n < 2750; ++n) {
        const double v = rec.channel1[n] - 128.0;
        high += std::abs(v - steps) <= 2.0;
        low += std::abs(v + steps) <= 2.0;
        EXPECT_EQ(rec.channel1[n], rec.channel2[n]) << n;
    }
    // Each half period is 12.5 samples; the filter rings for a sample or two
    // after an edge.
    EXPECT_GT(high, 700);
    EXPECT_GT(low, 700);
}

// 2:1 block doubles the interval while it lasts; an atrial beat with a
// scripted pause is followed by the next beat that much later; sinus
// arrhythmia swings the interval without any beat other than N.
TEST(Generator, AvBlockAtrialPausesAndSinusArrhythmia) {
    const auto rec = generate(script("avblock 100 200 2\nspb 300 300 4.5\nsinusarr 400 590 0.25\n"),
                              clean_options());
    const auto rr_in = [&](double from, double to) {
        std::vector<double> rr;
        const auto b = beats_in(rec.truth, from, to);
        for (std::size_t i = 1; i < b.size(); ++i) rr.push_back(b[i]->time_s - b[i - 1]->time_s);
        return rr;
    };
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double sinus = median(rr_in(20, 95));
    EXPECT_NEAR(median(rr_in(105, 195)), 2 * sinus, 0.1 * sinus);
    EXPECT_NEAR(median(rr_in(205, 295)), sinus, 0.1 * sinus);
    const auto b = beats_in(rec.truth, 295, 320);
    auto s = std::find_if(b.begin(), b.end(), [](const TruthBeat* x) { return x->label == 'S'; });
    ASSERT_NE(s, b.end());
    ASSERT_NE(s + 1, b.end());
    EXPECT_NEAR((*(s + 1))->time_s - (*s)->time_s, 4.5, 0.05);
    const auto swing = rr_in(410, 580);
    const auto [lo, hi] = std::minmax_element(swing.begin(), swing.end());
    EXPECT_GT(*hi / *lo, 1.4);
    for (const auto* x : beats_in(rec.truth, 400, 590)) EXPECT_EQ(x->label, 'N');
}

} // namespace
} // namespace synth

namespace synth {
namespace {

// Flutter and fibrillation: no beats inside, a "(VFL" / "(VF" rhythm change at
// the start and sinus rhythm afterwards; a large wave with the scripted rate
// (zero crossings of channel 1 about the median) and, for fibrillation, an
// irregular one.
struct VfCase {
    const char* script;
    const char* aux;
    double min_rate_bpm, max_rate_bpm;
};

class Fibrillation : public ::testing::TestWithParam<VfCase> {};

TEST_P(Fibrillation, NoBeatsInsideAndAWaveOfTheScriptedRate) {
    const VfCase& c = GetParam();
    const auto rec = generate(script(c.script), clean_options());
    ASSERT_TRUE(rec.truth.episodes.at(0).produced);
    EXPECT_TRUE(beats_in(rec.truth, 300.0 - 0.29, 320.0).empty());
    EXPECT_FALSE(beats_in(rec.truth, 320.0, 325.0).empty()); // sinus resumes
    const auto it = std::find_if(rec.truth.rhythm.begin(), rec.truth.rhythm.end(),
                                 [&](const RhythmChange& r) { return r.aux == c.aux; });
    ASSERT_NE(it, rec.truth.rhythm.end());
    EXPECT_DOUBLE_EQ(it->time_s, 300.0);
    ASSERT_NE(it + 1, rec.truth.rhythm.end());
    EXPECT_EQ((it + 1)->aux, "(N");

    // Rising crossings of channel 1's mean over 301..319 s.
    const auto& x = rec.channel1;
    double mean = 0.0;
    for (int n = 301 * 50; n < 319 * 50; ++n)
        mean += x[n];
    mean /= 18 * 50;
    int crossings = 0, big = 0;
    for (int n = 301 * 50 + 1; n < 319 * 50; ++n) {
        crossings += x[n - 1] < mean && x[n] >= mean;
        big += std::abs(x[n] - mean) * scale_step_uv(1) > 200.0;
    }
    const double rate = crossings * 60.0 / 18.0;
    EXPECT_GE(rate, c.min_rate_bpm);
    EXPECT_LE(rate, c.max_rate_bpm);
    EXPECT_GT(big, 18 * 50 / 2); // mostly more than 0.2 mV from the mean
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Fibrillation,
    ::testing::Values(VfCase{"vflutter 300 320 270\n", "(VFL", 240.0, 300.0},
                      VfCase{"vfib 300 320 300\n", "(VF", 180.0, 420.0}));

TEST(Generator, FibrillationRateOutsideItsRangeIsRefused) {
    for (const char* text : {"vflutter 300 320 150\n", "vfib 300 320 600\n", "vfib 300\n"}) {
        const auto r = parse_scenario_script(text, 600.0);
        EXPECT_FALSE(r.ok) << text;
    }
}

} // namespace
} // namespace synth
