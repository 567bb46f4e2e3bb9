#pragma once
// Median of the last N values (N small), kept sorted as values come and go,
// so that a rhythm reference costs a few comparisons per beat instead of a
// sort. With fewer than N values held, the median of those held. T is an
// integer type (a total order: equal values are interchangeable).
#include <algorithm>
#include <array>
#include <cstddef>

namespace engine {

template <typename T, std::size_t N>
class RunningMedian {
  public:
    void push(T v) {
        if (count_ >= N) {
            // The oldest value's place becomes a hole that moves to where v
            // belongs: element moves instead of two block copies (a library
            // call each, for a handful of values).
            const T old = ring_[count_ % N];
            std::size_t hole = static_cast<std::size_t>(
                std::lower_bound(sorted_.begin(), sorted_.begin() + N, old) - sorted_.begin());
            while (hole > 0 && v < sorted_[hole - 1]) {
                sorted_[hole] = sorted_[hole - 1];
                --hole;
            }
            while (hole + 1 < N && sorted_[hole + 1] < v) {
                sorted_[hole] = sorted_[hole + 1];
                ++hole;
            }
            sorted_[hole] = v;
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
        std::size_t hole = held;
        while (hole > 0 && v < sorted_[hole - 1]) {
            sorted_[hole] = sorted_[hole - 1];
            --hole;
        }
        sorted_[hole] = v;
    }
    std::array<T, N> ring_{};
    std::array<T, N> sorted_{};
    std::size_t count_ = 0;
};

} // namespace engine
