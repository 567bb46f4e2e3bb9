// The HRV figures on the reference beats of the 24-hour normal-sinus-rhythm
// records (about 100,000 beats each), against the same indices computed here
// independently from the same NN intervals; and a few false and missed beats
// put into them do not move rMSSD. Skipped when the reference ECG is not
// beside the project.
#include <core/hrv_figures.h>

#include "reference_beats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

constexpr int kRecordHz = 128;

struct Independent {
    std::map<std::uint32_t, std::vector<int>> nn, diffs; // by clock hour (start 00:00:00)
};

// Successive normal beats of a run, 40..479 units, kept when within 20 % of
// the median of the five candidates before and the five after (all of them
// when fewer than four); differences between kept intervals sharing a beat;
// hour of the later beat.
Independent independent(const std::vector<std::uint32_t>& words) {
    struct C { long end, length; bool joins; };
    std::vector<C> c;
    long prev = -1;
    bool prev_candidate = false;
    for (auto w : words) {
        const long p = w & 0x1FFFFFF;
        const unsigned cls = (w >> 25) & 3;
        bool candidate = false;
        if (cls == 0 && prev >= 0) {
            const long i = p - prev;
            if (i >= 40 && i <= 479) c.push_back({p, i, prev_candidate}), candidate = true;
        }
        prev = cls == 0 ? p : -1;
        prev_candidate = candidate;
    }
    Independent r;
    bool prev_kept = false;
    for (std::size_t k = 0; k < c.size(); ++k) {
        std::vector<long> around;
        for (std::size_t j = k >= 5 ? k - 5 : 0; j < std::min(c.size(), k + 6); ++j)
            if (j != k) around.push_back(c[j].length);
        std::sort(around.begin(), around.end());
        const std::size_t n = around.size();
        const double median = n % 2 ? around[n / 2] : (around[n / 2 - 1] + around[n / 2]) / 2.0;
        if (n >= 4 && std::fabs(c[k].length - median) > 0.2 * median) {
            prev_kept = false;
            continue;
        }
        const auto hour = static_cast<std::uint32_t>(c[k].end / 720000);
        if (c[k].joins && prev_kept) r.diffs[hour].push_back(static_cast<int>(c[k].length - c[k - 1].length));
        r.nn[hour].push_back(static_cast<int>(c[k].length));
        prev_kept = true;
    }
    return r;
}

double sd_ms(const std::vector<int>& v) {
    if (v.empty()) return 0;
    double mean = 0;
    for (int x : v) mean += x;
    mean /= static_cast<double>(v.size());
    double squares = 0;
    for (int x : v) squares += (x - mean) * (x - mean);
    return std::sqrt(squares / static_cast<double>(v.size())) * 5;
}

TEST(HrvNsr2db, HourlyIndicesAgreeWithAnIndependentComputation) {
    const std::string dir = std::string(HOLTER_ECGDATA_DIR) + "/nsr2db";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no reference ECG at " << dir;
    int records = 0;
    for (const char* record : {"nsr001", "nsr004", "nsr009"}) {
        std::vector<wfdb::Annotation> annotations;
        if (!wfdb::read_annotations(dir, record, "ecg", annotations).ok()) continue;
        ++records;
        const auto words = hrv::test::reference_beat_words(annotations, kRecordHz);
        const auto t0 = std::chrono::steady_clock::now();
        const auto result = hrv::compute_hours(words, {0, 0, 0}, {0, 0, 0});
        const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        const auto ref = independent(words);
        double worst_sdnn = 0, worst_rmssd = 0, worst_pnn50 = 0;
        for (std::size_t h = 0; h < result.hours.size(); ++h) {
            const auto& v = result.hours[h].values;
            const auto nn_it = ref.nn.find(static_cast<std::uint32_t>(h));
            const std::vector<int> none;
            const auto& nn = nn_it == ref.nn.end() ? none : nn_it->second;
            const auto d_it = ref.diffs.find(static_cast<std::uint32_t>(h));
            const auto& diffs = d_it == ref.diffs.end() ? none : d_it->second;
            double squares = 0, above = 0;
            for (int d : diffs) { squares += double(d) * d; above += std::abs(d) >= 11; }
            const double n = static_cast<double>(diffs.size());
            const double rmssd = n ? std::sqrt(squares / n) * 5 : 0;
            const double pnn50 = n ? above * 100 / n : 0;
            worst_sdnn = std::max(worst_sdnn, std::fabs(v[hrv::kSdnn] - sd_ms(nn)));
            worst_rmssd = std::max(worst_rmssd, std::fabs(v[hrv::kRmssd] - rmssd));
            worst_pnn50 = std::max(worst_pnn50, std::fabs(v[hrv::kPnn50] - pnn50));
        }
        std::printf("%s: %zu beats, %zu hours, %.1f ms; largest difference SDNN %.4f ms, rMSSD %.4f ms, "
                    "pNN50 %.4f %%\n",
                    record, words.size(), result.hours.size(), ms, worst_sdnn, worst_rmssd, worst_pnn50);
        EXPECT_GE(result.hours.size(), 20u) << record;
        EXPECT_LT(worst_sdnn, 1e-3) << record;
        EXPECT_LT(worst_rmssd, 1e-3) << record;
        EXPECT_LT(worst_pnn50, 1e-3) << record;
    }
    EXPECT_GT(records, 0);
}

// Every 347th beat missed and a false normal beat after every 353rd (about
// twelve of each an hour, at 45 % of the interval, where a T wave would be):
// rMSSD moves by at most 10 % in every hour and over the whole record, SDNN
// by at most 5 % over the whole record.
TEST(HrvNsr2db, FalseAndMissedBeatsDoNotMoveTheIndices) {
    const std::string dir = std::string(HOLTER_ECGDATA_DIR) + "/nsr2db";
    if (!std::filesystem::exists(dir)) GTEST_SKIP() << "no reference ECG at " << dir;
    int records = 0;
    for (const char* record : {"nsr001", "nsr004", "nsr009"}) {
        std::vector<wfdb::Annotation> annotations;
        if (!wfdb::read_annotations(dir, record, "ecg", annotations).ok()) continue;
        ++records;
        const auto words = hrv::test::reference_beat_words(annotations, kRecordHz);
        std::vector<std::uint32_t> spoilt;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i % 347 == 346) continue;
            spoilt.push_back(words[i]);
            if (i % 353 == 352 && i + 1 < words.size()) {
                const std::uint32_t p = words[i] & 0x1FFFFFF, next = words[i + 1] & 0x1FFFFFF;
                spoilt.push_back(p + (next - p) * 45 / 100);
            }
        }
        const auto clean = hrv::compute_hours(words, {0, 0, 0}, {0, 0, 0});
        const auto dirty = hrv::compute_hours(spoilt, {0, 0, 0}, {0, 0, 0});
        ASSERT_EQ(clean.hours.size(), dirty.hours.size()) << record;
        double worst = 0;
        for (std::size_t h = 0; h < clean.hours.size(); ++h) {
            const double a = clean.hours[h].values[hrv::kRmssd], b = dirty.hours[h].values[hrv::kRmssd];
            if (a > 0) worst = std::max(worst, std::fabs(b - a) / a);
        }
        std::printf("%s: rMSSD %.1f -> %.1f ms, SDNN %.1f -> %.1f ms, worst hour rMSSD %.1f %%\n", record,
                    clean.whole.rmssd, dirty.whole.rmssd, clean.whole.sdnn, dirty.whole.sdnn, worst * 100);
        EXPECT_LE(worst, 0.10) << record;
        EXPECT_NEAR(dirty.whole.rmssd, clean.whole.rmssd, 0.10 * clean.whole.rmssd) << record;
        EXPECT_NEAR(dirty.whole.sdnn, clean.whole.sdnn, 0.05 * clean.whole.sdnn) << record;
    }
    EXPECT_GT(records, 0);
}

} // namespace
