// One record compared: the reference annotations against our beats and AF
// episodes, and the rows over several records.
#pragma once

#include "compare/af_comparison.h"
#include "compare/beat_matcher.h"
#include "compare/figures.h"
#include "compare/scored_beat.h"

#include "wfdb/annotation.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace cmp {

// What our analysis says about a record.
struct TestSide {
    std::vector<ScoredBeat> beats;
    std::vector<Episode> af_episodes;
};

// From an annotation list (e.g. the 200 Hz output of `vmemtool annot`): its
// beats, and its "(AFIB"/"(AFL" rhythm intervals as AF episodes.
TestSide test_side_from_annotations(std::span<const wfdb::Annotation> annotations,
                                    double sampling_frequency_hz, double record_end_s);
// From our beat table and AF episodes directly.
TestSide test_side_from_beat_words(std::span<const std::uint32_t> words,
                                   std::vector<Episode> af_episodes);

struct RecordInput {
    std::string name;
    std::vector<wfdb::Annotation> reference;
    double reference_frequency_hz = 360;
    // End of the record in seconds; infinity when unknown (scoring then runs
    // to the last beat and the last AF interval ends at the last annotation).
    double record_end_s = std::numeric_limits<double>::infinity();
    TestSide test;
};

struct RecordResult {
    std::string name;
    ConfusionMatrix matrix;
    AfCounts af;
    FigureRatios ratios() const { return figure_ratios(matrix, af); }
};

// window_s and start_s come from options; the end of scoring is the record end.
RecordResult compare_record(const RecordInput& input, const MatchOptions& options);

struct ComparisonReport {
    MatchOptions options;
    std::vector<RecordResult> records;
};

// The counts of every record summed (a gross row's counts).
RecordResult summed_records(std::span<const RecordResult> records);

// The mean of each column over the rows where it is defined (undefined
// when it is defined in none): an average row.
template <std::size_t N>
std::array<std::optional<double>, N>
mean_where_defined(std::span<const std::array<std::optional<double>, N>> rows) {
    std::array<double, N> sum{};
    std::array<int, N> defined{};
    for (const auto& row : rows)
        for (std::size_t k = 0; k < N; ++k)
            if (row[k]) sum[k] += *row[k], ++defined[k];
    std::array<std::optional<double>, N> mean;
    for (std::size_t k = 0; k < N; ++k)
        if (defined[k] > 0) mean[k] = sum[k] / defined[k];
    return mean;
}

// Gross: the figures of the summed counts of every record.
FigureRatios gross_ratios(const ComparisonReport& report);
// Average: the mean of each figure over the records where it is defined
// (undefined when it is defined in none).
FigurePercents average_percents(const ComparisonReport& report);

} // namespace cmp
