/*
 * Rewrites a QRS stage result so that beats inside non-ECG stretches are removed and each stretch
 * is shown by marker beats instead, keeping the four per-beat arrays aligned.
 */
#include "engine/non_ecg_marks.h"

#include "engine/beat_word.h"
#include "engine/form_store.h"
#include "engine/qrs_detector.h"

#include <algorithm>

namespace engine {

void mark_non_ecg_stretches(QrsStageResult& r, std::span<const SampleStretch> stretches,
                            std::size_t total_samples) {
    // The last segment is filled up past the end of the signal (flat): that
    // is no artefact to show.
    if (!stretches.empty() && stretches.back().end >= total_samples &&
        stretches.back().end - stretches.back().first < kSamplesPerSegment)
        stretches = stretches.first(stretches.size() - 1);
    if (stretches.empty()) return;
    // Beats past the shortest of the four arrays are dropped, so all four arrays come out the same
    // length.
    const std::size_t n = std::min({r.beat_words.size(), r.class_values.size(), r.ring_indexes.size(),
                                    r.class_bytes.size()});
    struct Table {
        std::vector<std::uint32_t> beat_words, class_values;
        std::vector<std::uint8_t> ring_indexes, class_bytes;
    } out;
    const auto add = [&](std::uint32_t word, std::uint32_t value, std::uint8_t ring, std::uint8_t cls) {
        out.beat_words.push_back(word);
        out.class_values.push_back(value);
        out.ring_indexes.push_back(ring);
        out.class_bytes.push_back(cls);
    };
    // A marker is a beat word at that sample with the non-ECG class code, plus the noise class
    // value and noise form.
    const auto add_marker = [&](std::size_t sample) {
        add(make_beat_word(static_cast<std::uint32_t>(sample * kUnitsPerSample), kNonEcgClassCode),
            kNoiseClassValue, 0, static_cast<std::uint8_t>(kNoiseFormNumber * 4));
    };
    std::size_t s = 0;
    for (std::size_t j = 0; j < n; ++j) {
        const std::size_t sample = beat_position_units(r.beat_words[j]) / kUnitsPerSample;
        // Stretches must be sorted. Each stretch that ends at or before this beat gets a start
        // marker placed ahead of the beat. For example, stretch [1000,3000) with beats at samples
        // 1500 and 3200 drops the 1500 beat, then emits a marker at 1000, then the 3200 beat.
        for (; s < stretches.size() && stretches[s].end <= sample; ++s) add_marker(stretches[s].first);
        if (s < stretches.size() && sample >= stretches[s].first) continue; // inside
        add(r.beat_words[j], r.class_values[j], r.ring_indexes[j], r.class_bytes[j]);
    }
    // Stretches not ended before any kept beat, including one that holds the last beat, get both a
    // start marker and a last-sample marker.
    for (; s < stretches.size(); ++s) {
        add_marker(stretches[s].first);
        add_marker(stretches[s].end - 1);
    }
    r.beat_words = std::move(out.beat_words);
    r.class_values = std::move(out.class_values);
    r.ring_indexes = std::move(out.ring_indexes);
    r.class_bytes = std::move(out.class_bytes);
}

} // namespace engine
