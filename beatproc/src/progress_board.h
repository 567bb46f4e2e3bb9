#pragma once
// The four progress rows and the window's texts, shared between the worker
// (the only writer) and the window (the only reader). Every field is one
// atomic word: a reader may see a stale bar, never a torn one.
#include <array>
#include <atomic>
#include <vector>

namespace beatproc {

inline constexpr int kProgressRows = 4;

struct ProgressRow {
    std::atomic<bool> enabled{false};
    std::atomic<int> label{-1}; // text index, -1 for none
    std::atomic<int> percent{0};
    std::atomic<bool> done{false};
};

class ProgressBoard {
  public:
    ProgressRow& row(int r) { return rows_[static_cast<std::size_t>(r)]; }
    const ProgressRow& row(int r) const { return rows_[static_cast<std::size_t>(r)]; }

    // Enables rows 0.. with the given label indexes, all at 0 % and not done.
    void set_rows(const std::vector<int>& labels) {
        for (int r = 0; r < kProgressRows; ++r) {
            ProgressRow& row = rows_[static_cast<std::size_t>(r)];
            const bool on = static_cast<std::size_t>(r) < labels.size();
            row.label = on ? labels[static_cast<std::size_t>(r)] : -1;
            row.percent = 0;
            row.done = false;
            row.enabled = on;
        }
    }
    void set_progress(int r, int percent) {
        row(r).percent = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    }
    void mark_done(int r) {
        row(r).percent = 100;
        row(r).done = true;
    }

    std::atomic<bool> please_wait{false}; // shown from the first stage on
    std::atomic<int> fatal_number{0};     // set by the fatal routine
    std::atomic<int> corrupt_segments{0}; // ECG segments that could not be decoded

  private:
    std::array<ProgressRow, kProgressRows> rows_;
};

} // namespace beatproc
