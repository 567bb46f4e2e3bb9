#include "engine/form_collector.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

constexpr float kAbnormalScore = 1.5f;

// Peak-to-peak of a snippet (a plain loop: it vectorises, minmax_element does not).
int snippet_level(const Snippet& s) {
    std::uint8_t lo = 255, hi = 0;
    for (const std::uint8_t x : s) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    return hi - lo;
}

} // namespace

FormCollector::FormCollector(const FuzzyClassifier& classifier, FormIdMap& ids, Sink sink,
                             FormCollector* rare_target)
    : classifier_(classifier), ids_(ids), sink_(std::move(sink)), rare_target_(rare_target) {
    forms_.reserve(kCapacity + 1);
}

// Running level: (channel-1 level + channel-2 level + 100 x previous) / 101.
void FormCollector::update_level(int channel_levels) {
    level_ = (channel_levels + 100 * level_) / 101;
}

void FormCollector::add_beat(const Snippet& ch1, const Snippet& ch2, BeatSignals signals,
                             std::uint32_t beat_index) {
    ids_.add_beat(beat_index);
    update_level(snippet_level(ch1) + snippet_level(ch2));
    ++beats_;
    merge_closest_or_store(QrsForm::from_beat(ch1, ch2, form_type_of(signals), beat_index, beats_));
}

void FormCollector::add_form(QrsForm&& form) {
    update_level(form.level());
    beats_ += form.members;
    form.created_at_beat = beats_;
    merge_closest_or_store(std::move(form));
}

void FormCollector::merge_closest_or_store(QrsForm&& form) {
    if (forms_.size() < static_cast<std::size_t>(kMergeFrom)) {
        store(std::move(form));
    } else {
        store(std::move(form));
        std::size_t i = 0, j = 0;
        if (closest_pair(i, j) && distance_[i][j] <= merge_limit_) {
            mean_distance_ = (3 * distance_[i][j] + 10 * mean_distance_) / 11;
            merge(i, j);
        } else {
            hand_over_rare_forms();
            merge_limit_ = std::min(merge_limit_ * 12 / 10, kMaxLimitFactor * level_limit());
        }
    }
    if (forms_.size() >= static_cast<std::size_t>(kCapacity)) judge_and_write_out();
}

void FormCollector::store(QrsForm&& form) {
    const std::size_t n = forms_.size();
    for (std::size_t k = 0; k < n; ++k) distance_[k][n] = distance_[n][k] = form_distance(forms_[k], form);
    distance_[n][n] = 0;
    forms_.push_back(std::move(form));
}

// Smallest distance between two pending forms of the same type; the first
// such pair in row order wins. Forms of different types are never merged.
bool FormCollector::closest_pair(std::size_t& bi, std::size_t& bj) const {
    const std::size_t n = forms_.size();
    std::array<FormType, kCapacity + 1> types;
    for (std::size_t i = 0; i < n; ++i)
        types[i] = forms_[i].type;
    // The smallest key distance x 256 + i x 16 + j is the smallest distance
    // and, among equal ones, the first pair in row order; a running minimum of
    // keys needs no branch on the data (which pair wins would be
    // mispredicted). Distances of forms of one type are below 2^24.
    static_assert(kCapacity < 16, "pair index in four bits each");
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();
    std::int64_t best = kNone;
    for (std::size_t i = 0; i < n; ++i) {
        const auto& row = distance_[i];
        for (std::size_t j = i + 1; j < n; ++j)
            if (types[j] == types[i])
                best = std::min(best, row[j] << 8 | static_cast<std::int64_t>(i << 4 | j));
    }
    if (best == kNone) return false;
    bi = static_cast<std::size_t>(best >> 4 & 15);
    bj = static_cast<std::size_t>(best & 15);
    return true;
}

void FormCollector::merge(std::size_t i, std::size_t j) {
    forms_[i].absorb(forms_[j]);
    ids_.link(forms_[j].id, forms_[i].id);
    remove(j);
    if (j < i) --i;
    for (std::size_t k = 0; k < forms_.size(); ++k)
        distance_[i][k] = distance_[k][i] = k == i ? 0 : form_distance(forms_[i], forms_[k]);
}

void FormCollector::remove(std::size_t j) {
    const std::size_t n = forms_.size();
    for (std::size_t r = j; r + 1 < n; ++r) distance_[r] = distance_[r + 1];
    for (std::size_t r = 0; r + 1 < n; ++r)
        for (std::size_t c = j; c + 1 < n; ++c) distance_[r][c] = distance_[r][c + 1];
    forms_.erase(forms_.begin() + static_cast<std::ptrdiff_t>(j));
}

void FormCollector::hand_over_rare_forms() {
    if (rare_target_ == nullptr) return;
    for (std::size_t k = forms_.size(); k-- > 0;) {
        const QrsForm& f = forms_[k];
        const std::uint64_t age = beats_ - f.created_at_beat;
        if (f.members * kRareRate / (age + 1) != 0) continue;
        QrsForm rare = f;
        remove(k);
        rare_target_->add_form(std::move(rare));
    }
}

// Each form is scored on channel 1, and on channel 2 when channel 1 looks
// normal; a score above 1.5 makes it abnormal. Weight = number of pending
// forms, +2 when abnormal, +2 per abnormal form of the batch.
void FormCollector::judge_and_write_out() {
    const int n = static_cast<int>(forms_.size());
    int abnormal = 0;
    for (QrsForm& f : forms_) {
        float score = classifier_.classify(f.rep1);
        if (score <= kAbnormalScore) score = std::max(score, classifier_.classify(f.rep2));
        f.weight = n;
        if (score > kAbnormalScore) {
            f.weight += 2;
            ++abnormal;
        }
    }
    const std::int64_t scale =
        std::min(std::max(merge_limit_, mean_distance_), kMaxLimitFactor * level_limit());
    for (QrsForm& f : forms_) {
        f.weight += 2 * abnormal;
        sink_(std::move(f), scale);
    }
    forms_.clear();
    ++judging_passes_;
    merge_limit_ = level_limit();
}

std::int64_t FormCollector::level_limit() const {
    return 214 * static_cast<std::int64_t>(level_) / 100;
}

void FormCollector::finish() {
    if (!forms_.empty()) judge_and_write_out();
}

} // namespace engine
