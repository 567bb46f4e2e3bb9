#include "synth/generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "beat_morphology.h"
#include "control_signals.h"
#include "common/sample_step.h"
#include "dsp/resampler.h"
#include "ecg_renderer.h"
#include "fibrillation_wave.h"
#include "hr_trend.h"
#include "lead_off_writer.h"
#include "noise_model.h"
#include "rhythm_planner.h"
#include "st_profile.h"
#include "st_truth.h"

namespace synth {

namespace {

// Independent random streams of one recording.
enum Stream : std::uint64_t { kControl = 1, kRhythm = 2, kMorphology = 3, kLeadOff = 4, kFibrillation = 5 };

void check_options(const Scenario& scenario, const GeneratorOptions& options) {
    if (options.scale_code < 0 || options.scale_code > 3)
        throw std::invalid_argument("synth::generate: scale code " +
                                    std::to_string(options.scale_code) + " outside 0..3");
    const int rate = options.generation_rate_hz;
    if (rate < 100 || rate > 1000 || rate % kOutputRateHz != 0)
        throw std::invalid_argument("synth::generate: generation rate " + std::to_string(rate) +
                                    " Hz is not a multiple of 50 in 100..1000");
    if (!(scenario.duration_s > 0.0) || scenario.duration_s > 7.0 * 86400.0)
        throw std::invalid_argument("synth::generate: duration " +
                                    std::to_string(scenario.duration_s) + " s out of range");
    for (const auto& ep : scenario.episodes) {
        if (!(ep.start_s >= 0.0) || !(ep.end_s >= ep.start_s) || !std::isfinite(ep.end_s) ||
            !std::isfinite(ep.value))
            throw std::invalid_argument("synth::generate: episode \"" +
                                        std::string(episode_keyword(ep.kind)) + "\" at " +
                                        std::to_string(ep.start_s) + " s has bad times or value");
    }
}

// The planner walks the episodes in start order.
Scenario sorted_by_start(const Scenario& scenario) {
    Scenario sorted = scenario;
    std::stable_sort(sorted.episodes.begin(), sorted.episodes.end(),
                     [](const Episode& a, const Episode& b) { return a.start_s < b.start_s; });
    return sorted;
}

std::vector<std::uint8_t> quantise(const std::vector<float>& mv, double step_uv) {
    std::vector<std::uint8_t> out(mv.size());
    const double steps_per_mv = 1000.0 / step_uv;
    for (std::size_t i = 0; i < mv.size(); ++i) {
        const double v = std::round(128.0 + mv[i] * steps_per_mv);
        out[i] = static_cast<std::uint8_t>(v < 0.0 ? 0.0 : (v > 255.0 ? 255.0 : v));
    }
    return out;
}

// Brings a lead from the generation rate to 50 Hz (zero-phase anti-aliasing
// filter: a beat keeps its time) and quantises it.
std::vector<std::uint8_t> to_output(const dsp::Resampler& resampler, std::vector<float>& lead,
                                    std::size_t output_samples, double step_uv) {
    std::vector<float> mv = resampler.process(lead);
    mv.resize(output_samples, 0.0f);
    std::vector<float>().swap(lead); // the high-rate signal is no longer needed
    return quantise(mv, step_uv);
}

bool in_calibration(const std::vector<Episode>& episodes, double t) {
    return std::any_of(episodes.begin(), episodes.end(), [t](const Episode& ep) {
        return ep.kind == EpisodeKind::Calibration && ep.channel_mask == kBothChannels &&
               t >= ep.start_s && t <= ep.end_s;
    });
}

// The recorder's calibration replaces the signal (after noise and artefacts,
// before the anti-aliasing filter, which shapes its edges as the recorder's
// own filter would): +-0.5 mV square wave of ep.value Hz, starting high.
void write_calibration(const std::vector<Episode>& episodes, EcgRenderer& ecg, int rate) {
    constexpr float kHalfMv = 0.5f;
    for (const Episode& ep : episodes) {
        if (ep.kind != EpisodeKind::Calibration) continue;
        for (int c = 0; c < 2; ++c) {
            if ((ep.channel_mask & (c == 0 ? kChannel1 : kChannel2)) == 0) continue;
            std::vector<float>& x = ecg.lead(c);
            const auto first = static_cast<std::size_t>(std::llround(ep.start_s * rate));
            const auto last = std::min(x.size(), static_cast<std::size_t>(std::llround(ep.end_s * rate)));
            const double period = rate / ep.value;
            for (std::size_t n = first; n < last; ++n) {
                const double phase = std::fmod(double(n - first), period);
                x[n] = phase < period / 2 ? kHalfMv : -kHalfMv;
            }
        }
    }
}

Truth make_truth(const RhythmPlanner& planner, const std::vector<Episode>& episodes,
                 double duration_s) {
    Truth truth;
    truth.beats.reserve(planner.beats().size());
    for (const auto& b : planner.beats())
        if (!in_calibration(episodes, b.time_s)) truth.beats.push_back({b.time_s, b.label});
    truth.rhythm = planner.rhythm();
    truth.episodes = planner.episodes();
    truth.hr_bpm_per_trend_point = hr_per_trend_point(truth.beats, duration_s);
    return truth;
}

} // namespace

double scale_step_uv(int scale_code) {
    return rec::step_microvolts(scale_code >= 0 && scale_code <= rec::kMaxScaleCode ? scale_code : 1);
}

SynthRecording generate(const Scenario& unsorted_scenario, const GeneratorOptions& options) {
    check_options(unsorted_scenario, options);
    const Scenario scenario = sorted_by_start(unsorted_scenario);
    const double duration_s = scenario.duration_s;
    const auto output_samples = static_cast<std::size_t>(std::llround(duration_s * kOutputRateHz));
    const int rate = options.generation_rate_hz;
    const std::size_t generation_samples =
        output_samples * static_cast<std::size_t>(rate / kOutputRateHz);

    ControlSignals control(duration_s, options.start_time_of_day_s,
                           Prng::stream(options.seed, kControl));
    for (const Episode& ep : scenario.episodes)
        if (ep.kind == EpisodeKind::SinusRate) control.hold_sinus_rate(ep.start_s, ep.end_s, ep.value);
    RhythmPlanner planner(control, Prng::stream(options.seed, kRhythm));
    planner.plan(scenario, duration_s);

    Prng morphology_rng = Prng::stream(options.seed, kMorphology);
    const double gain1 = morphology_rng.uniform(0.85, 1.15);
    const double gain2 = morphology_rng.uniform(0.85, 1.15);
    const BeatMorphology morphology(gain1, gain2);

    EcgRenderer ecg(rate, generation_samples);
    const StProfile st_profile(scenario.episodes);
    ecg.add_beats(planner.beats(), morphology, control, st_profile);
    add_fibrillation_waves(ecg, planner.vf_stretches(), Prng::stream(options.seed, kFibrillation));
    // Measured before the noise goes in: the truth is the clean signal's ST.
    std::vector<StTruthPoint> st_truth =
        measure_st_truth(ecg, planner.beats(), morphology, st_profile, duration_s);
    NoiseModel noise(control, options.seed);
    noise.add_background(ecg, options.baseline_wander, options.muscle_noise);
    noise.add_f_waves(ecg, planner.af_stretches());
    noise.add_artefacts(ecg, scenario.episodes);
    write_calibration(scenario.episodes, ecg, rate);

    SynthRecording rec;
    const dsp::Resampler resampler(rate, kOutputRateHz);
    const double step_uv = scale_step_uv(options.scale_code);
    rec.channel1 = to_output(resampler, ecg.lead(0), output_samples, step_uv);
    rec.channel2 = to_output(resampler, ecg.lead(1), output_samples, step_uv);

    rec.truth = make_truth(planner, scenario.episodes, duration_s);
    rec.truth.st_per_trend_point = std::move(st_truth);
    LeadOffWriter lead_off(Prng::stream(options.seed, kLeadOff));
    rec.truth.lead_off = lead_off.apply(scenario.episodes, rec.channel1, rec.channel2);
    return rec;
}

SynthRecording generate_random(double duration_s, const GeneratorOptions& options) {
    return generate(make_random_scenario(duration_s, options.seed), options);
}

} // namespace synth
