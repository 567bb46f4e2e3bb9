#include "engine/form_classification.h"

#include "engine/beat_morphology.h"
#include "engine/beat_word.h"
#include "engine/form_store.h"
#include "engine/running_median.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kWidthSliceFirst = 2; // samples 2..17 of the 30-sample snippet

} // namespace

FormWidth form_width(const FormRecord& record) {
    const auto slice = [&](int offset) {
        return std::span<const std::uint8_t, kWidthSliceSamples>(
            record.data() + offset + kWidthSliceFirst, kWidthSliceSamples);
    };
    const int joint = joint_width_score(slice(0), slice(kSnippetSamples));
    return FormWidth{joint, joint};
}

int width_class(const FormWidth& w) {
    if (w.channel1 >= kWideQrsScore && w.channel2 >= kWideQrsScore) return kFormVentricular;
    if (std::max(w.channel1, w.channel2) > kWideQrsScore) return kFormCandidate;
    return kFormNormal;
}

std::vector<FormIntervals> form_intervals(std::span<const std::uint32_t> words,
                                          std::span<const std::uint8_t> class_bytes,
                                          std::size_t form_count) {
    std::vector<FormIntervals> out(form_count);
    const auto pos = [&](std::size_t j) { return double(beat_position_units(words[j])); };
    const std::size_t n = std::min(words.size(), class_bytes.size());
    for (std::size_t j = 2; j + 1 < n; ++j) {
        const std::size_t f = class_bytes[j] / 4;
        if (f >= form_count) continue;
        FormIntervals& r = out[f];
        r.a += pos(j - 1) - pos(j - 2);
        r.b += pos(j) - pos(j - 1);
        r.c += pos(j + 1) - pos(j);
        ++r.beats;
    }
    for (FormIntervals& r : out)
        if (r.beats > 0) r.a /= r.beats, r.b /= r.beats, r.c /= r.beats;
    return out;
}

bool candidate_is_ventricular(const FormIntervals& rr) {
    if (!(rr.a > 0)) return false;
    const bool compensatory =
        rr.c > 1.3 * rr.b && std::abs(2 * rr.a - rr.b - rr.c) * 100 / rr.a < 25;
    const bool interpolated = std::abs(rr.a - rr.b - rr.c) * 100 / rr.a < 20;
    return compensatory || interpolated;
}

namespace {
constexpr std::size_t kRhythmIntervals = 8;
constexpr std::uint32_t kMinTimedBeats = 3;
constexpr double kVentricularRhythmRuns = 1.0 / 3;
constexpr double kPrematureShare = 0.8;
// A conducted beat on time is followed on time: its span is twice its
// prematurity (mitdb: within 0.03). A ventricular beat coupled a tenth early
// leaves a compensatory pause, 0.2 and more beyond that.
constexpr double kPauseExcess = 0.15;

double median_of(std::vector<float>& v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}
} // namespace

std::vector<FormRhythm> form_rhythm(std::span<const std::uint32_t> words,
                                    std::span<const std::uint8_t> class_bytes,
                                    std::size_t form_count) {
    std::vector<std::vector<float>> prematurity(form_count), span(form_count);
    std::vector<std::uint32_t> after_own(form_count, 0);
    const std::size_t n = std::min(words.size(), class_bytes.size());
    const auto pos = [&](std::size_t j) { return double(beat_position_units(words[j])); };
    const auto dominant = [&](std::size_t j) { return !is_noise_marked(words[j]) && class_bytes[j] / 4 == 0; };
    RunningMedian<std::uint32_t, kRhythmIntervals> ring;
    for (std::size_t j = 1; j + 1 < n; ++j) {
        const std::size_t f = class_bytes[j] / 4;
        // Form 0 is the reference itself and is not timed.
        if (f != 0 && ring.size() >= 4 && f < form_count && !is_noise_marked(words[j])) {
            const double r = ring.median();
            if (r > 0) {
                prematurity[f].push_back(static_cast<float>((pos(j) - pos(j - 1)) / r));
                span[f].push_back(static_cast<float>((pos(j + 1) - pos(j - 1)) / r));
                after_own[f] += !is_noise_marked(words[j - 1]) && class_bytes[j - 1] / 4 == f;
            }
        }
        if (dominant(j) && dominant(j - 1))
            ring.push(static_cast<std::uint32_t>(pos(j) - pos(j - 1)));
    }
    std::vector<FormRhythm> out(form_count);
    for (std::size_t f = 0; f < form_count; ++f) {
        out[f].beats = static_cast<std::uint32_t>(prematurity[f].size());
        out[f].prematurity = median_of(prematurity[f]);
        out[f].span = median_of(span[f]);
        if (out[f].beats > 0) out[f].in_runs = double(after_own[f]) / out[f].beats;
    }
    return out;
}

FormShape form_shape(const FormRecord& form, const FormRecord& dominant) {
    const auto steepest = [](const FormRecord& r) {
        return steepest_qrs_step(r.data() + kSnippetSamplesBefore) +
               steepest_qrs_step(r.data() + kSnippetSamples + kSnippetSamplesBefore);
    };
    FormShape out;
    out.width_ms = form_width(form).channel1;
    out.dominant_width_ms = form_width(dominant).channel1;
    out.steepness = double(steepest(form)) / std::max(1, steepest(dominant));
    return out;
}

int timed_form_class(int k, const FormRhythm& r, const FormShape& shape) {
    if (r.beats < kMinTimedBeats) return k;
    if (r.prematurity < 0.45 && r.span >= 0.8 && r.span <= 1.5) return kFormFalseBeats;
    if (shape.steepness < kFalseBeatSteepness && r.prematurity < 0.8 && r.span <= 1.5) return kFormFalseBeats;
    const int widest_conducted =
        std::max(kWidestConductedScore, shape.dominant_width_ms + kConductedWidening);
    const bool ventricular_rhythm = shape.width_ms > widest_conducted && r.in_runs >= kVentricularRhythmRuns;
    const bool followed_on_time = r.span - 2 * r.prematurity < kPauseExcess;
    if (k == kFormVentricular && r.prematurity >= 0.9 && r.prematurity <= 1.1 && r.span >= 1.8 &&
        r.span <= 2.2 && followed_on_time && !ventricular_rhythm)
        return kFormNormal;
    if (k == kFormNormal && r.prematurity <= 0.8 && r.span >= 1.8) return kFormVentricular;
    return k;
}

std::vector<int> classify_forms(std::span<const FormRecord> forms,
                                std::span<const FormRhythm> timing,
                                std::span<const std::uint32_t> beat_words,
                                std::span<const std::uint8_t> class_bytes) {
    std::vector<int> classes(forms.size(), kFormNormal);
    const std::vector<FormIntervals> rr = form_intervals(beat_words, class_bytes, forms.size());
    for (std::size_t f = 1; f < forms.size(); ++f) {
        int k = width_class(form_width(forms[f]));
        if (k == kFormCandidate) k = candidate_is_ventricular(rr[f]) ? kFormVentricular : kFormNormal;
        classes[f] = timed_form_class(k, timing[f], form_shape(forms[f], forms[0]));
    }
    lead_into_ventricular_beats(classes, timing, beat_words, class_bytes);
    forms_in_noise_are_excluded(classes, beat_words, class_bytes);
    return classes;
}

void lead_into_ventricular_beats(std::span<int> classes, std::span<const FormRhythm> timing,
                                 std::span<const std::uint32_t> words,
                                 std::span<const std::uint8_t> class_bytes) {
    const std::size_t forms = std::min(classes.size(), timing.size());
    std::vector<std::uint32_t> beats(forms, 0), leading(forms, 0);
    const std::size_t n = std::min(words.size(), class_bytes.size());
    const auto form_of = [&](std::size_t j) { return std::size_t{class_bytes[j]} / 4; };
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const std::size_t f = form_of(j), g = form_of(j + 1);
        if (f == 0 || f >= forms || is_noise_marked(words[j]) || is_noise_marked(words[j + 1])) continue;
        ++beats[f];
        leading[f] += g < classes.size() && classes[g] == kFormVentricular;
    }
    for (std::size_t f = 1; f < forms; ++f)
        if (classes[f] == kFormNormal && timing[f].beats >= kMinTimedBeats &&
            timing[f].prematurity <= kPrematureShare && beats[f] > 0 &&
            leading[f] * 4 >= beats[f])
            classes[f] = kFormVentricular;
}

namespace {

// Per form: its beats (not marked as noise) and how many of them lie within
// two beats of a beat marked as noise.
struct NoiseNeighbours {
    std::vector<std::uint32_t> beats, near_noise;
    bool mostly_near_noise(std::size_t f) const {
        return beats[f] > 0 && 2 * near_noise[f] >= beats[f];
    }
};

NoiseNeighbours noise_neighbours(std::size_t forms, std::span<const std::uint32_t> words,
                                 std::span<const std::uint8_t> class_bytes) {
    constexpr std::size_t kNeighbours = 2;
    NoiseNeighbours out{std::vector<std::uint32_t>(forms, 0), std::vector<std::uint32_t>(forms, 0)};
    const std::size_t n = std::min(words.size(), class_bytes.size());
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t f = std::size_t{class_bytes[j]} / 4;
        if (f == 0 || f >= forms || is_noise_marked(words[j])) continue;
        ++out.beats[f];
        bool near = false;
        for (std::size_t d = 1; d <= kNeighbours; ++d)
            near = near || (j >= d && is_noise_marked(words[j - d])) ||
                   (j + d < n && is_noise_marked(words[j + d]));
        out.near_noise[f] += near;
    }
    return out;
}

} // namespace

void forms_in_noise_are_excluded(std::span<int> classes, std::span<const std::uint32_t> words,
                                 std::span<const std::uint8_t> class_bytes) {
    const NoiseNeighbours nn = noise_neighbours(classes.size(), words, class_bytes);
    for (std::size_t f = 1; f < classes.size(); ++f)
        if (classes[f] == kFormVentricular && nn.mostly_near_noise(f)) classes[f] = kFormInNoise;
}

std::vector<std::uint8_t> conducted_forms(std::span<const int> classes,
                                          std::span<const FormRhythm> timing,
                                          std::span<const std::uint32_t> words,
                                          std::span<const std::uint8_t> class_bytes) {
    std::vector<std::uint8_t> conducted(classes.size(), 0);
    const NoiseNeighbours nn = noise_neighbours(classes.size(), words, class_bytes);
    for (std::size_t f = 1; f < classes.size() && f < timing.size(); ++f)
        conducted[f] = classes[f] == kFormNormal && timing[f].beats >= kConductedFormBeats &&
                       timing[f].prematurity >= kConductedOnTime && !nn.mostly_near_noise(f);
    return conducted;
}

void apply_beat_classes(std::span<std::uint32_t> words, std::span<const std::uint8_t> class_bytes,
                        std::span<const int> form_classes, std::span<const std::uint8_t> conducted) {
    const std::size_t n = std::min(words.size(), class_bytes.size());
    for (std::size_t j = 0; j < n; ++j) {
        std::uint32_t& w = words[j];
        if (is_noise_marked(w)) continue;
        const std::uint32_t position = beat_position_units(w);
        const int form = class_bytes[j] / 4;
        const int type = class_bytes[j] & 3;
        if (form == kNoiseFormNumber || form >= static_cast<int>(form_classes.size())) {
            w = make_beat_word(position, kNoiseClassCode);
            continue;
        }
        int k = form_classes[form];
        if (k == kFormFalseBeats) {
            w = make_beat_word(position, kNoiseClassCode);
            continue;
        }
        if (k == kFormInNoise) k = kExcluded;
        if (k == kFormCandidate) k = kVentricular;
        const bool kept = static_cast<std::size_t>(form) < conducted.size() && conducted[form];
        if ((type == 0 || type == 1) && k != kVentricular && !kept) k = kExcluded;
        if (form == 0 && k != kSupraventricular && k != kVentricular) k = kNormal;
        w = make_beat_word(position, static_cast<std::uint32_t>(form * 4 | k));
    }
}

} // namespace engine
