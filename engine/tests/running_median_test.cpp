#include "engine/running_median.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace engine {
namespace {

TEST(RunningMedian, AgreesWithSortingTheLastValues) {
    // Repeated values (the oldest of equal values leaves) and a window that
    // slides over a rate change.
    std::mt19937 gen(3);
    RunningMedian<std::uint32_t, 8> m;
    std::vector<std::uint32_t> all;
    for (int i = 0; i < 2000; ++i) {
        const std::uint32_t v = (i < 1000 ? 160 : 110) + gen() % 6;
        m.push(v);
        all.push_back(v);
        std::vector<std::uint32_t> last(all.end() - std::min<std::size_t>(all.size(), 8), all.end());
        std::sort(last.begin(), last.end());
        ASSERT_EQ(m.size(), last.size());
        ASSERT_EQ(m.median(), last[last.size() / 2]) << i;
        const double middle = last.size() % 2 ? last[last.size() / 2]
                                               : 0.5 * (last[last.size() / 2 - 1] + last[last.size() / 2]);
        ASSERT_DOUBLE_EQ(m.middle(), middle) << i;
    }
    const RunningMedian<int, 4> empty;
    EXPECT_EQ(empty.median(), 0);
}

} // namespace
} // namespace engine
