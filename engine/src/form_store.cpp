#include "engine/form_store.h"

#include <algorithm>
#include <numeric>

namespace engine {

bool FormStore::within_energy(std::int64_t distance, std::int64_t energy_a, std::int64_t energy_b,
                              std::uint32_t members) {
    const std::int64_t smaller = std::min(energy_a, energy_b), larger = std::max(energy_a, energy_b);
    if (distance * kEnergyDivisor > smaller) return false;
    return members < kSettledMembers || larger <= kEnergyRatio * smaller;
}

void FormStore::add(QrsForm&& form, std::int64_t merge_limit) {
    std::size_t best = forms_.size();
    std::int64_t best_distance = 0;
    for (std::size_t k = 0; k < forms_.size(); ++k) {
        if (forms_[k].type != form.type) continue;
        const std::int64_t d = form_distance(forms_[k], form);
        if (best == forms_.size() || d < best_distance) best = k, best_distance = d;
    }
    const bool close = best < forms_.size() &&
                       (best_distance <= kLimitFactor * merge_limit ||
                        within_energy(best_distance, form_energy(forms_[best]), form_energy(form), form.members));
    if (close) {
        forms_[best].absorb(form);
        ids_.link(form.id, forms_[best].id);
    } else if (forms_.size() < static_cast<std::size_t>(kMaxForms)) {
        forms_.push_back(std::move(form));
    } else {
        store_in_full(std::move(form));
    }
}

// A full store keeps its largest forms: the new form takes the place of the
// stored form with the fewest members when it has more; the loser's beats go
// to the noise form.
void FormStore::store_in_full(QrsForm&& form) {
    const auto smallest =
        std::min_element(forms_.begin(), forms_.end(),
                         [](const QrsForm& a, const QrsForm& b) { return a.members < b.members; });
    if (smallest->members < form.members) std::swap(*smallest, form);
    noise_ids_.push_back(form.id);
    noise_members_ += form.members;
}

namespace {

std::vector<std::size_t> form_order(const std::vector<QrsForm>& forms) {
    std::vector<std::size_t> order(forms.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (forms[a].members != forms[b].members) return forms[a].members > forms[b].members;
        if (forms[a].weight != forms[b].weight) return forms[a].weight > forms[b].weight;
        return forms[a].created_at_beat < forms[b].created_at_beat;
    });
    return order;
}

} // namespace

std::vector<QrsForm> FormStore::numbered_forms() const {
    std::vector<QrsForm> out;
    for (std::size_t k : form_order(forms_))
        out.push_back(forms_[k]);
    return out;
}

std::vector<std::uint8_t> FormStore::beat_form_numbers(std::size_t beat_count) const {
    // Root id of each stored form -> its number.
    std::vector<std::uint8_t> number_of_root(ids_.size(), kNoiseFormNumber);
    const std::vector<std::size_t> order = form_order(forms_);
    for (std::size_t n = 0; n < order.size(); ++n)
        number_of_root[ids_.find(forms_[order[n]].id)] = static_cast<std::uint8_t>(n);
    std::vector<std::uint8_t> out(beat_count, kNoiseFormNumber);
    for (std::size_t b = 0; b < beat_count && b < ids_.size(); ++b)
        out[b] = number_of_root[ids_.find(static_cast<std::uint32_t>(b))];
    return out;
}

} // namespace engine
