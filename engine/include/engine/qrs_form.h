#pragma once
// A QRS form: a cluster of beats of like morphology, with its representative
// snippet per channel (the mean of its members) and the distance between forms.

#include "engine/qrs_detector.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

// Form type: on which detection signals its beats were seen.
enum FormType : int { kFormChannel1 = 1, kFormChannel2 = 2, kFormBoth = 3 };

inline FormType form_type_of(BeatSignals s) { return static_cast<FormType>(int(s) + 1); }

// Distance of forms of different types (they are never merged).
inline constexpr std::int64_t kUnrelatedFormDistance = 0xFFFFF;

struct QrsForm {
    FormType type = kFormBoth;
    std::uint32_t id = 0;            // id in the FormIdMap (the id of its first beat)
    std::uint32_t members = 0;
    std::uint64_t created_at_beat = 0; // collector's beat count when the form was made
    int weight = 0;                  // set by the judging pass
    std::array<std::int32_t, kSnippetSamples> sum1{}, sum2{}; // sums over the members
    Snippet rep1{}, rep2{};          // representative snippets (rounded means)
    int base1 = 128, base2 = 128;    // baselines: mean of the representative snippet

    // The parts of the distance that depend on one form only, per channel,
    // kept with the snippets they come from (from_beat and absorb update
    // them): the distance of two forms is then one 16-term product per
    // alignment (see qrs_form.cpp).
    struct DistanceTerms {
        std::array<std::int16_t, 20> window{}; // snippet samples 3..20 less the baseline, 0, 0
        std::array<std::int16_t, 16> cross{};  // weights of the other form's window
        // The window's own sum at alignments -1, 0, 1 (lane 3 unused).
        std::array<std::int32_t, 4> shifted{};
    };
    std::array<DistanceTerms, 2> terms{};

    static QrsForm from_beat(const Snippet& ch1, const Snippet& ch2, FormType type,
                             std::uint32_t id, std::uint64_t beat_count);
    // Adds the members of other to this form.
    void absorb(const QrsForm& other);
    // Peak-to-peak amplitude of both representative snippets, in sample steps.
    int level() const;

  private:
    void update_terms();
};

std::int64_t form_distance(const QrsForm& a, const QrsForm& b);
// Distance of a form from a flat line at its baseline (same measure).
std::int64_t form_energy(const QrsForm& f);

// Which form each beat ended in: every form is named by an id (the index of
// its first beat); a merge links the absorbed id to the surviving one.
class FormIdMap {
public:
    void add_beat(std::uint32_t id);
    void link(std::uint32_t absorbed, std::uint32_t survivor) { parent_[absorbed] = survivor; }
    std::uint32_t find(std::uint32_t id);
    std::size_t size() const { return parent_.size(); }

private:
    std::vector<std::uint32_t> parent_;
};

} // namespace engine
