#include "compare/record_comparison.h"

#include <algorithm>
#include <cmath>

namespace cmp {

TestSide test_side_from_annotations(std::span<const wfdb::Annotation> annotations,
                                    double sampling_frequency_hz, double record_end_s) {
    return {beats_from_annotations(annotations, sampling_frequency_hz),
            reference_af_episodes(annotations, sampling_frequency_hz, record_end_s)};
}

TestSide test_side_from_beat_words(std::span<const std::uint32_t> words,
                                   std::vector<Episode> af_episodes) {
    return {beats_from_beat_words(words), std::move(af_episodes)};
}

RecordResult compare_record(const RecordInput& input, const MatchOptions& options) {
    MatchOptions scoring = options;
    scoring.end_s = input.record_end_s;
    const std::vector<ScoredBeat> reference =
        beats_from_annotations(input.reference, input.reference_frequency_hz);
    const std::vector<ExcludedInterval> flutter =
        flutter_intervals(input.reference, input.reference_frequency_hz, input.record_end_s);

    RecordResult result;
    result.name = input.name;
    result.matrix = BeatMatcher(scoring).match(reference, input.test.beats, flutter);
    const std::vector<Episode> reference_af =
        reference_af_episodes(input.reference, input.reference_frequency_hz, input.record_end_s);
    result.af = compare_af(reference_af, input.test.af_episodes, scoring.start_s, scoring.end_s);
    return result;
}

RecordResult summed_records(std::span<const RecordResult> records) {
    RecordResult sum;
    for (const RecordResult& r : records) {
        sum.matrix += r.matrix;
        sum.af += r.af;
    }
    return sum;
}

FigureRatios gross_ratios(const ComparisonReport& report) {
    return summed_records(report.records).ratios();
}

FigurePercents average_percents(const ComparisonReport& report) {
    std::vector<FigurePercents> rows;
    rows.reserve(report.records.size());
    for (const RecordResult& r : report.records)
        rows.push_back(percents_of(r.ratios()));
    return mean_where_defined<kFigureCount>(rows);
}

} // namespace cmp
