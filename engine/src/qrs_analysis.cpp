/*
 * Runs the QRS stage over a recording. It first picks a lead setting by scoring each setting on a
 * few short stretches and keeping the one with the fewest single-signal beats. A main pass then
 * feeds every segment to the non-ECG scanner, the VF scanner and the detector, and holds settled
 * beats until both scans have decided on the signal around them. Kept beats fill the result's beat
 * table, and beats that are not noise-marked also go to two chained form collectors that share one
 * form store. Form records, per-beat class bytes, form classification, false-detection removal and
 * beat-free marking then follow in that order.
 */
#include "engine/qrs_analysis.h"

#include "engine/beat_word.h"
#include "engine/false_detections.h"
#include "engine/form_collector.h"
#include "engine/form_store.h"
#include "engine/fuzzy_classifier.h"
#include "engine/non_ecg_marks.h"
#include "engine/qrs_detector.h"
#include "engine/vf_detector.h"

#include <algorithm>
#include <array>
#include <deque>

namespace engine {
namespace {

// Below this many segments, choose_lead_setting skips learning and returns setting 0.
constexpr std::size_t kLearningMinSegments = 9;
// Caps the length of each learning stretch, which is min(24, n / 8) segments.
constexpr std::size_t kLearningMaxSegments = 24;
// The stretches start at 0, n/8, 2n/8 and 3n/8, so together they span the first half of the
// recording.
constexpr int kLearningStretches = 4;

// Segment buffers that keep the previous samples of a channel that fails to decode.
struct SegmentBuffers {
    std::array<std::uint8_t, kSamplesPerSegment> ch1, ch2;
    // Both channels start at 128 and keep that value until a read overwrites them.
    SegmentBuffers() {
        ch1.fill(128);
        ch2.fill(128);
    }
    void read(SegmentSource& source, std::size_t k) { source.read(k, ch1, ch2); }
};

// Packs rep1 into the first kSnippetSamples entries of the record and rep2 into the entries right
// after them.
FormRecord form_record(const QrsForm& f) {
    FormRecord r{};
    std::copy(f.rep1.begin(), f.rep1.end(), r.begin());
    std::copy(f.rep2.begin(), f.rep2.end(), r.begin() + kSnippetSamples);
    return r;
}

// The main pass: detection with the chosen setting, each settled beat going
// to the beat table and, unless marked 0x7D, to the form collector.
class MainPass {
public:
    // Members are built in declaration order. ids_ exists before store_ uses it, and second_ is
    // built before first_ takes its address. Both collectors send finished forms into store_.
    MainPass(const QrsStageInput& input, int lead_setting)
        : input_(input), scanner_(analysis_scale(input.scale_code)),
          vf_(analysis_scale(input.scale_code)), classifier_(input.scale_code),
          detector_({input.scale_code, lead_setting, true, input.trend_flags}),
          store_(ids_),
          second_(classifier_, ids_,
                  [this](QrsForm&& f, std::int64_t limit) { store_.add(std::move(f), limit); }),
          first_(classifier_, ids_,
                 [this](QrsForm&& f, std::int64_t limit) { store_.add(std::move(f), limit); },
                 &second_) {}

    // Progress runs from 0 to 50 over the segments and is reported on odd indexes only. For
    // example, with n = 100 the last report inside the loop is 50·99/100 = 49.
    void run(SegmentSource& source, QrsStageResult& out) {
        const std::size_t n = source.segment_count();
        SegmentBuffers buffers;
        for (std::size_t i = 0; i < n; ++i) {
            buffers.read(source, i);
            scanner_.add(buffers.ch1, buffers.ch2);
            vf_.add(buffers.ch1, buffers.ch2);
            detector_.process(buffers.ch1, buffers.ch2);
            detector_.take_settled_beats(settled_);
            consume(out);
            if (input_.progress && i % 2 == 1) input_.progress(static_cast<int>(50 * i / n));
        }
        // After the loop, the beat that take_settled_beats held back is collected too. Finishing
        // the scanners lets decided() cover the end, so the last consume can release every held
        // beat. first_ finishes before second_ because it can pass forms on to it.
        detector_.take_all_beats(settled_);
        scanner_.finish();
        vf_.finish();
        consume(out);
        first_.finish();
        second_.finish();
        if (input_.progress) input_.progress(50);
    }

    const FormStore& store() const { return store_; }
    // Stretches kept free of beats: signal that is no ECG, and ventricular
    // flutter and fibrillation (for now marked the same way), in order.
    std::vector<SampleStretch> beat_free() const {
        // Overlapping or touching stretches are merged after sorting. For example, [10, 20] and
        // [20, 25] join into [10, 25].
        std::vector<SampleStretch> all = scanner_.stretches();
        all.insert(all.end(), vf_.stretches().begin(), vf_.stretches().end());
        std::sort(all.begin(), all.end(),
                  [](const SampleStretch& a, const SampleStretch& b) { return a.first < b.first; });
        std::vector<SampleStretch> joined;
        for (const SampleStretch& s : all) {
            if (!joined.empty() && s.first <= joined.back().end)
                joined.back().end = std::max(joined.back().end, s.end);
            else
                joined.push_back(s);
        }
        return joined;
    }

private:
    // Beats wait until the scans have decided on the signal around them; those
    // on calibration, flat or clipped signal and in ventricular flutter or
    // fibrillation are dropped (no beat, no form).
    void consume(QrsStageResult& out) {
        // Beats are released in order. The loop stops at the first beat that either scan has not
        // yet decided, so the beats after it wait as well. index is the beat's row in beat_words,
        // which the collector refers back to.
        for (DetectedBeat& beat : settled_) held_.push_back(std::move(beat));
        settled_.clear();
        while (!held_.empty()) {
            const DetectedBeat& beat = held_.front();
            const std::size_t sample = beat_position_units(beat.word) / kUnitsPerSample;
            if (sample >= scanner_.decided() || sample >= vf_.decided()) break;
            const bool in_vf = vf_.inside(sample);
            if (!scanner_.inside(sample) && !in_vf) {
                const auto index = static_cast<std::uint32_t>(out.beat_words.size());
                out.beat_words.push_back(beat.word);
                out.class_values.push_back(beat.class_value);
                out.ring_indexes.push_back(static_cast<std::uint8_t>(beat.ring_index));
                if (!is_noise_marked(beat.word)) first_.add_beat(beat.ch1, beat.ch2, beat.signals, index);
            }
            held_.pop_front();
        }
    }

    const QrsStageInput& input_;
    NonEcgScanner scanner_;
    VfScanner vf_;
    FuzzyClassifier classifier_;
    QrsDetector detector_;
    FormIdMap ids_;
    FormStore store_;
    FormCollector second_;
    FormCollector first_;
    std::vector<DetectedBeat> settled_;
    std::deque<DetectedBeat> held_;
};

} // namespace

// Sums the single-signal beats over the learning stretches, using a fresh non-main-pass detector
// for each stretch. Each stretch reads m − 1 segments. For example, n = 80 gives m = 10, with
// stretches starting at segments 0, 10, 20 and 30, each 9 segments long.
int lead_setting_score(SegmentSource& source, int scale_code, int lead_setting) {
    const std::size_t n = source.segment_count();
    const std::size_t m = std::min(kLearningMaxSegments, n / 8);
    QrsDetector detector({scale_code, lead_setting, false, {}});
    SegmentBuffers buffers;
    int score = 0;
    for (int q = 0; q < kLearningStretches; ++q) {
        detector.reset();
        const std::size_t first = q * n / 8;
        for (std::size_t k = 0; k + 1 < m; ++k) {
            buffers.read(source, first + k);
            detector.process(buffers.ch1, buffers.ch2);
        }
        score += detector.single_signal_beats();
    }
    return score;
}

int choose_lead_setting(SegmentSource& source, int scale_code, bool extended_kind) {
    if (extended_kind || source.segment_count() < kLearningMinSegments) return 0;
    int best = 0, best_score = 0;
    for (int k = 0; k < kLeadSettings; ++k) {
        const int score = lead_setting_score(source, scale_code, k);
        // The strict comparison means a tie keeps the lower setting.
        if (k == 0 || score < best_score) best = k, best_score = score;
    }
    return best;
}

QrsStageResult run_qrs_stage(SegmentSource& source, const QrsStageInput& input) {
    QrsStageResult out;
    out.lead_setting = choose_lead_setting(source, input.scale_code, input.extended_kind);
    MainPass pass(input, out.lead_setting);
    pass.run(source, out);

    const std::vector<QrsForm> forms = pass.store().numbered_forms();
    for (const QrsForm& f : forms) {
        out.forms.push_back(form_record(f));
        out.form_members.push_back(f.members);
    }
    out.noise_form_beats = pass.store().noise_members();
    const std::vector<std::uint8_t> numbers = pass.store().beat_form_numbers(out.beat_words.size());
    out.class_bytes.resize(out.beat_words.size());
    for (std::size_t j = 0; j < out.beat_words.size(); ++j) {
        const std::uint32_t v = out.class_values[j];
        // A class byte is the form number times 4, combined with the low two bits of the class
        // value. Noise-marked beats get 0 in those bits. For example, form 3 with value 2 gives
        // 14.
        const std::uint8_t signals = v == kNoiseClassValue ? 0 : static_cast<std::uint8_t>(v & 3);
        out.class_bytes[j] = static_cast<std::uint8_t>(numbers[j] * 4 | signals);
    }
    // Form rhythm reads the class bytes, so the class bytes must be complete before this call.
    const std::vector<FormRhythm> timing =
        form_rhythm(out.beat_words, out.class_bytes, out.forms.size());
    out.form_classes = classify_forms(out.forms, timing, out.beat_words, out.class_bytes);
    const std::vector<std::uint8_t> conducted =
        conducted_forms(out.form_classes, timing, out.beat_words, out.class_bytes);
    apply_beat_classes(out.beat_words, out.class_bytes, out.form_classes, conducted);
    drop_false_detections(out);
    // Takes the whole recording's sample count as the limit for the stretches.
    mark_non_ecg_stretches(out, pass.beat_free(), source.segment_count() * kSamplesPerSegment);
    if (input.progress) input.progress(100);
    return out;
}

} // namespace engine
