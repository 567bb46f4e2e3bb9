// The HRV figures on the reference beats of the 24-hour normal-sinus-rhythm
// records (about 100,000 beats each), against the same indices computed here
// independently from the same NN intervals. Skipped when the reference ECG
// is not beside the project.
#include <core/hrv_figures.h>

#include "reference_beats.h"

#include <gtest/gtest.h>

#include <chrono>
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

// Successive normal beats of a run, 40..479 units, hour of the later beat.
Independent independent(const std::vector<std::uint32_t>& words) {
    Independent r;
    long prev = -1, prev_interval = -1;
    for (auto w : words) {
        const long p = w & 0x1FFFFFF;
        const unsigned cls = (w >> 25) & 3;
        if (cls == 3) continue;
        if (cls != 0) { prev = prev_interval = -1; continue; }
        if (prev >= 0) {
            const long i = p - prev;
            if (i < 40 || i > 479) prev_interval = -1;
            else {
                const auto hour = static_cast<std::uint32_t>(p / 720000);
                if (prev_interval >= 0) r.diffs[hour].push_back(static_cast<int>(std::labs(i - prev_interval)));
                r.nn[hour].push_back(static_cast<int>(i));
                prev_interval = i;
            }
        }
        prev = p;
    }
    return r;
}

double mad_ms(const std::vector<int>& v) {
    if (v.empty()) return 0;
    long long sum = 0;
    for (int x : v) sum += x - 40;
    const long long m = sum / static_cast<long long>(v.size());
    double dev = 0;
    for (int x : v) dev += std::llabs(x - 40 - m);
    return dev / static_cast<double>(v.size()) * 5;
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
            for (int d : diffs) { squares += double(d) * d; above += d >= 11; }
            const double n = static_cast<double>(nn.size());
            const double rmssd = n && !diffs.empty() ? std::sqrt(squares / n) * 5 : 0;
            const double pnn50 = n && !diffs.empty() ? above * 100 / n : 0;
            worst_sdnn = std::max(worst_sdnn, std::fabs(v[hrv::kSdnn] - mad_ms(nn)));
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

} // namespace
