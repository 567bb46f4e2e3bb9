#include "beat_labels.h"

#include <platform/ui_text.h>
#include <algorithm>

namespace viewer {

bool is_lead_off(std::uint8_t code) {
    return (code & 0x7C) == 0x7C;
}

char beat_letter(std::uint8_t code) {
    if (is_lead_off(code)) return 'L';
    switch (code & 3) {
    case 0:
        return 'N';
    case 1:
        return 'S';
    case 2:
        return 'V';
    default:
        return 'A';
    }
}

std::string_view event_name(int kind) {
    switch (kind) {
    case 33:
        return UI_TEXT("Events", "VE Couplet").english;
    case 34:
        return UI_TEXT("Events", "VE Run").english;
    case 35:
        return UI_TEXT("Events", "VE Bigeminy").english;
    case 37:
        return UI_TEXT("Events", "VE Tachycardia").english;
    case 49:
        return UI_TEXT("Events", "SVE Couplet").english;
    case 50:
        return UI_TEXT("Events", "SVE Run").english;
    case 52:
        return UI_TEXT("Events", "PAUSE").english;
    case 53:
        return UI_TEXT("Events", "SVE Tachycardia").english;
    default:
        return {};
    }
}

bool label_for_key(char key, Label& out) {
    switch (key) {
    case 'N':
    case 'n':
        out = Label::Normal;
        return true;
    case 'V':
    case 'v':
        out = Label::Ventricular;
        return true;
    case 'A':
    case 'a':
        out = Label::Artefact;
        return true;
    default:
        return false;
    }
}

RelabelResult relabel(std::span<std::uint32_t> beats, std::span<const std::size_t> indices,
                      Label label, int change_kind) {
    RelabelResult r{0, change_kind};
    const auto cls = static_cast<std::uint32_t>(label);
    for (std::size_t i : indices) {
        if (i >= beats.size()) continue;
        const std::uint8_t old_code = class_code(beats[i]);
        if (old_code == kNeverRelabelled) continue;
        const auto new_code = static_cast<std::uint8_t>((old_code & 0x7C) | cls);
        if (new_code == old_code) continue;
        beats[i] = rec::BeatWord{beats[i]}.with_class_code(new_code).word;
        ++r.changed_beats;
        if (r.change_kind == 0) {
            const bool across = ((old_code & 3) == 0) != ((new_code & 3) == 0);
            r.change_kind = across ? 1 : 2;
        }
    }
    return r;
}

BeatCounts count_beats(std::span<const std::uint32_t> beats) {
    BeatCounts c;
    for (std::uint32_t w : beats) {
        const std::uint8_t code = class_code(w);
        if (code >= 124) continue; // noise and lead-off are counted apart
        switch (code & 3) {
        case 0:
            ++c.normal;
            break;
        case 1:
            ++c.supraventricular;
            break;
        case 2:
            ++c.ventricular;
            break;
        default:
            break;
        }
    }
    return c;
}

BeatPercents percents(const BeatCounts& c) {
    const double sum = static_cast<double>(c.normal + c.ventricular + c.supraventricular);
    if (sum <= 0) return {};
    return {100.0 * c.normal / sum, 100.0 * c.ventricular / sum, 100.0 * c.supraventricular / sum};
}

std::vector<std::size_t> beats_between(std::span<const std::uint32_t> beats, std::int64_t from,
                                       std::int64_t to) {
    std::vector<std::size_t> out;
    auto first =
        std::lower_bound(beats.begin(), beats.end(), from,
                         [](std::uint32_t w, std::int64_t v) { return beat_sample50(w) < v; });
    for (auto it = first; it != beats.end() && beat_sample50(*it) < to; ++it)
        out.push_back(static_cast<std::size_t>(it - beats.begin()));
    return out;
}

} // namespace viewer
