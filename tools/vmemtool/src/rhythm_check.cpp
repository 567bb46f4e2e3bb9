#include "vmemtool/rhythm_check.h"

#include "compare/aami_class.h"
#include "compare/beat_statistics.h"
#include "compare/recording_beats.h"

#include "engine/af_detector.h"
#include "engine/arrhythmia_stage.h"
#include "engine/beat_word.h"

#include <cmath>
#include <vector>

namespace vmem {

namespace {

constexpr double kBeatUnitsPerSecond = 200.0;
constexpr std::uint32_t kVentricularClassCode = 0x06; // form 1, class 2

std::uint32_t class_code_of(cmp::AamiClass c) {
    switch (c) {
    case cmp::AamiClass::V:
        return kVentricularClassCode;
    case cmp::AamiClass::Q:
        return engine::kNoiseClassCode;
    default:
        return 0;
    }
}

} // namespace

bool reference_beat_words(std::span<const wfdb::Annotation> annotations,
                          double sampling_frequency_hz, std::vector<std::uint32_t>& words,
                          std::string& error) {
    words.clear();
    for (const wfdb::Annotation& a : annotations) {
        const std::optional<cmp::AamiClass> c = cmp::aami_class_of_code(a.type_code);
        if (!c) continue;
        const double units = std::round(static_cast<double>(a.time_samples) /
                                        sampling_frequency_hz * kBeatUnitsPerSecond);
        if (units < 0 || units > engine::kBeatPositionMask) {
            error = "beat at sample " + std::to_string(a.time_samples) +
                    " lies outside the beat table's time range (0 to 46.6 h)";
            return false;
        }
        words.push_back(
            engine::make_beat_word(static_cast<std::uint32_t>(units), class_code_of(*c)));
    }
    return true;
}

bool check_rhythm_record(const RhythmRecord& record, const RhythmCheckOptions& options,
                         cmp::RecordResult& result, std::string& error) {
    std::vector<std::uint32_t> words;
    if (!reference_beat_words(record.annotations, record.sampling_frequency_hz, words, error))
        return false;
    engine::ArrhythmiaOptions stage;
    stage.af = options.af;
    const engine::ArrhythmiaOutcome outcome = engine::analyse_arrhythmias(
        words,
        engine::arrhythmia_limits(options.tachycardia_bpm, options.pause_limit_5ms,
                                  options.prematurity_percent),
        stage);

    // The episodes as block 24 holds them, read back as `vmemtool compare`
    // reads a recording's: from the first to the last beat's position.
    cmp::RecordInput input;
    if (!cmp::decode_af_block(engine::encode_af_block(outcome.af_episodes), words,
                              input.test.af_episodes, error))
        return false;
    input.name = record.name;
    input.reference = record.annotations;
    input.reference_frequency_hz = record.sampling_frequency_hz;
    input.record_end_s = record.record_end_s;
    input.test.beats = cmp::beats_from_beat_words(words);
    cmp::MatchOptions match;
    match.start_s = options.start_s;
    result = cmp::compare_record(input, match);
    return true;
}

RhythmRow rhythm_row(const cmp::ConfusionMatrix& matrix, const cmp::AfCounts& af) {
    const cmp::BeatStatistics s = cmp::beat_statistics(matrix);
    const double tp = s.sveb_se.numerator;
    return {static_cast<double>(matrix.reference_beats()),
            tp,
            s.sveb_se.denominator - tp,
            s.sveb_pp.denominator - tp,
            s.sveb_se.percent(),
            s.sveb_pp.percent(),
            af.reference_s,
            af.test_s,
            af.overlap_s,
            af.test_s - af.overlap_s,
            af.duration_se().percent(),
            af.duration_pp().percent()};
}

RhythmRow rhythm_gross_row(std::span<const cmp::RecordResult> records) {
    const cmp::RecordResult sum = cmp::summed_records(records);
    return rhythm_row(sum.matrix, sum.af);
}

RhythmRow rhythm_average_row(std::span<const cmp::RecordResult> records) {
    std::vector<RhythmRow> rows;
    rows.reserve(records.size());
    for (const cmp::RecordResult& r : records)
        rows.push_back(rhythm_row(r.matrix, r.af));
    return cmp::mean_where_defined<kRhythmColumnCount>(rows);
}

} // namespace vmem
