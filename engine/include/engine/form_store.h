#pragma once
// The forms written out by the collectors, consolidated into the recording's
// final QRS forms: an incoming form joins the closest stored form of its type
// when it lies within twice the distance scale it was written out with, or
// within the smaller form energy (a narrow QRS sampled half a sample apart on
// the 50 Hz grid differs by about 40 % of its energy, and real beats of one
// form with their noise and baseline wander by up to about its energy; a wide
// beat differs from a narrow one by several times it); otherwise it is stored
// as a new form. At most 30 forms (numbers 0..29) are kept; the beats of a form that finds no place once the store is full
// belong to the noise form 30.

#include "engine/qrs_form.h"

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr int kMaxForms = 30;
inline constexpr int kNoiseFormNumber = 30;

class FormStore {
public:
    static constexpr std::int64_t kLimitFactor = 2;
    static constexpr std::int64_t kEnergyDivisor = 1;
    // The energy rule joins a form of kSettledMembers or more beats only to a
    // form of like energy (at most twice the other's): an average of several
    // beats with more than twice the energy of the other form is another
    // morphology (in bundle branch block a ventricular form of 3-4 times the
    // energy of the wide dominant form lies within that form's energy of it).
    // Single beats vary more with noise and amplitude and join as before.
    static constexpr std::int64_t kEnergyRatio = 2;
    static constexpr std::uint32_t kSettledMembers = 4;
    static bool within_energy(std::int64_t distance, std::int64_t energy_a, std::int64_t energy_b,
                              std::uint32_t members);

    explicit FormStore(FormIdMap& ids) : ids_(ids) {}
    void add(QrsForm&& form, std::int64_t merge_limit);

    // Numbers the stored forms by member count (most first; equal counts by
    // weight, then by age) and returns them in that order.
    std::vector<QrsForm> numbered_forms() const;
    // Form number of every beat index 0..beat_count-1 (the noise form for
    // beats that never reached the store).
    std::vector<std::uint8_t> beat_form_numbers(std::size_t beat_count) const;

    std::size_t size() const { return forms_.size(); }
    std::uint32_t noise_members() const { return noise_members_; }

private:
    void store_in_full(QrsForm&& form);

    FormIdMap& ids_;
    std::vector<QrsForm> forms_;
    std::vector<std::uint32_t> noise_ids_;
    std::uint32_t noise_members_ = 0;
};

} // namespace engine
