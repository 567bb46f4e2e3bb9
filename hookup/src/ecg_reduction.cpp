/*
 * Scales raw recorder values to pixel offsets and thins them to the chosen speed. EcgReducer's
 * state lasts across feed calls: the mode, the keep-every-second toggle, the points left over from
 * an unfinished group of four, and each channel's running baseline. Consecutive blocks therefore
 * carry on one thinning pattern. Changing the mode clears the toggle and the leftovers but keeps
 * the baselines.
 */
#include "ecg_reduction.h"

#include <cstdlib>

namespace hookup {

int gain_divisor(int gain_code) {
    switch (gain_code) {
    case 0:
        return 6;
    case 2:
        return 26;
    case 3:
        return 51;
    default:
        return 13;
    }
}

int scaled_value(int raw, int amplitude_factor, int gain_code) {
    // Each division truncates. For example, raw 412, factor 40 and gain code 1 give 100 * 40 =
    // 4000, then 4000 / 13 = 307, then 307 / 4 = 76.
    return (512 - raw) * amplitude_factor / gain_divisor(gain_code) / 4;
}

void EcgReducer::set_speed_reduction(int reduction) {
    // Any other value is ignored, and the current mode and its state stay as they are.
    if (reduction != 1 && reduction != 2 && reduction != 4) return;
    reduction_ = reduction;
    pending_.clear();
    keep_next_ = true;
}

std::vector<EcgPoint> EcgReducer::feed(const LiveEcgBlock& block, int amplitude_factor) {
    std::vector<EcgPoint> out;
    for (const auto& raw : block.pairs) {
        const EcgPoint p = {scaled_value(raw[0], amplitude_factor, block.gain),
                            scaled_value(raw[1], amplitude_factor, block.gain)};
        if (reduction_ == 1) {
            out.push_back(p);
        } else if (reduction_ == 2) {
            if (keep_next_) out.push_back(p);
            // The toggle carries over to the next block, so a block with an odd number of pairs
            // shifts which pairs the next block keeps.
            keep_next_ = !keep_next_;
        } else {
            pending_.push_back(p);
        }
    }
    if (reduction_ != 4) return out;
    std::size_t used = 0;
    // Only whole groups of four are reduced; with 10 pending points, two groups are used and 2
    // points wait.
    for (; used + 4 <= pending_.size(); used += 4) {
        EcgPoint kept{};
        for (int ch = 0; ch < 2; ++ch) {
            int best = pending_[used][std::size_t(ch)];
            int best_distance = -1;
            for (std::size_t k = used; k < used + 4; ++k) {
                const int x = pending_[k][std::size_t(ch)];
                int& b = baseline_[std::size_t(ch)];
                // Every one of the four samples updates the baseline, not just the kept one.
                // Integer division moves it 1/16 of the way each time: for example, b = 0 and x =
                // 32 give b = 2.
                b = (x + 15 * b) / 16;
                const int d = std::abs(x - b);
                // The strict > keeps the earlier sample on a tie. Because best_distance starts at
                // -1, the first sample is always taken at first.
                if (d > best_distance) {
                    best_distance = d;
                    best = x;
                }
            }
            kept[std::size_t(ch)] = best;
        }
        out.push_back(kept);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    return out;
}

} // namespace hookup
