#pragma once
// Median of the last N values (N small), kept sorted as values come and go,
// so that a rhythm reference costs a few comparisons per beat instead of a
// sort. With fewer than N values held, the median of those held.
#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

template <typename T, std::size_t N>
class RunningMedian {
  public:
    void push(T v) {
        if (count_ >= N) {
            const T old = ring_[count_ % N];
            const auto it = std::lower_bound(sorted_.begin(), sorted_.begin() + N, old);
            std::copy(it + 1, sorted_.begin() + N, it); // drop the oldest
            insert(v, N - 1);
        } else {
            insert(v, count_);
        }
        ring_[count_ % N] = v;
        ++count_;
    }
    std::size_t size() const { return count_ < N ? count_ : N; }
    // The upper median of the values held (0 when none).
    T median() const { return size() == 0 ? T{} : sorted_[size() / 2]; }
    // The mean of the two middle values for an even count.
    double middle() const {
        const std::size_t n = size();
        if (n == 0) return 0.0;
        return n % 2 ? double(sorted_[n / 2]) : 0.5 * (double(sorted_[n / 2 - 1]) + double(sorted_[n / 2]));
    }

  private:
    void insert(T v, std::size_t held) {
        const auto end = sorted_.begin() + held;
        const auto it = std::upper_bound(sorted_.begin(), end, v);
        std::copy_backward(it, end, end + 1);
        *it = v;
    }
    std::array<T, N> ring_{};
    std::array<T, N> sorted_{};
    std::size_t count_ = 0;
};

} // namespace engine
