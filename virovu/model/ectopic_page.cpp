#include "ectopic_page.h"

#include "event_figures.h"
#include "event_record.h"
#include "trend_labels.h"

#include <platform/ui_text.h>
#include <algorithm>

namespace virovu::model {

std::uint32_t ectopic_page_start(std::uint32_t position_50hz) {
    const std::uint32_t half = kEctopicPageSteps / 2;
    return position_50hz > half ? position_50hz - half : 0;
}

EctopicPage build_ectopic_page(const BeatTable& beats, std::uint32_t start, std::uint32_t steps) {
    EctopicPage p;
    p.start = start;
    p.steps = steps;
    p.page = start / kPageUnits50hz;
    const std::uint32_t first = p.page * kPageUnits50hz;
    p.classes.assign(start - first + steps, kNoBeatStep);
    // Binary search for the first beat of the page, then walk.
    const auto words = beats.words();
    auto it = std::lower_bound(words.begin(), words.end(), first,
                               [](std::uint32_t w, std::uint32_t step) {
                                   return rec::BeatWord{w}.position_200hz() / 4 < step;
                               });
    for (; it != words.end(); ++it) {
        const rec::BeatWord b{*it};
        const std::uint32_t step = b.position_200hz() / 4;
        if (step >= start + steps) break;
        if (b.position_200hz() == 0) continue;
        p.classes[step - first] = b.class_code();
    }
    for (std::uint32_t s = 0; s < steps; ++s)
        if (p.class_at(s) != kNoBeatStep) p.beats.push_back(s);
    return p;
}

int step_selection(const EctopicPage& page, int selected, int direction) {
    const int n = static_cast<int>(page.beats.size());
    if (n == 0) return -1;
    if (selected < 0 || selected >= n) return direction > 0 ? 0 : n - 1;
    return std::clamp(selected + (direction > 0 ? 1 : -1), 0, n - 1);
}

int beat_near(const EctopicPage& page, std::uint32_t step, std::uint32_t reach) {
    int best = -1;
    std::uint32_t best_distance = reach + 1;
    for (std::size_t i = 0; i < page.beats.size(); ++i) {
        const std::uint32_t b = page.beats[i];
        const std::uint32_t d = b > step ? b - step : step - b;
        if (d < best_distance) {
            best_distance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

int centre_beat(const EctopicPage& page) {
    return beat_near(page, page.steps / 2, page.steps);
}

bool relabel_selected(EctopicPage& page, int selected, int beat_class) {
    if (selected < 0 || static_cast<std::size_t>(selected) >= page.beats.size()) return false;
    std::uint8_t& code = page.classes[page.class_index(page.beats[static_cast<std::size_t>(selected)])];
    const std::uint8_t form_bits = code >= 124 ? 0 : static_cast<std::uint8_t>(code & ~3u);
    const auto wanted = static_cast<std::uint8_t>(form_bits | (beat_class & 3));
    if (wanted == code) return false;
    code = wanted;
    return true;
}

const char* class_letter(std::uint8_t class_code) {
    if (class_code >= 124) return "?";
    static const char* const kLetters[] = {"N", "S", "V", "X"};
    return kLetters[class_code & 3];
}

const char* run_label_text(int kind) {
    switch (kind) {
    case 33: return UI_TEXT("Events", "VE Couplet").english;
    case 34: return UI_TEXT("Events", "VE Run").english;
    case 35: return UI_TEXT("Events", "VE Bigeminy").english;
    case 37: return UI_TEXT("Events", "VE Tachycardia").english;
    case 49: return UI_TEXT("Events", "SVE Couplet").english;
    case 50: return UI_TEXT("Events", "SVE Run").english;
    case 52: return UI_TEXT("Events", "PAUSE").english;
    case 53: return UI_TEXT("Events", "SVE Tachycardia").english;
    default: return nullptr;
    }
}

std::vector<RunLabel> run_labels(std::span<const std::uint8_t> events, std::uint32_t start,
                                 std::uint32_t steps, std::span<const std::uint32_t> beat_words) {
    std::vector<RunLabel> out;
    for (std::size_t i = 0, n = event_count(events); i < n; ++i) {
        const EventView e = event_at(events, i);
        const char* text = run_label_text(e.kind());
        if (!text) continue;
        const std::uint32_t step = e.start_01s() * 5; // 0.1 s → 1/50 s
        if (step < start || step >= start + steps) continue;
        const auto figures = beat_words.empty() ? std::nullopt : run_figures(e, beat_words);
        out.push_back({step - start, figures ? run_figures_text(e.kind(), *figures)
                                             : ui::text("Events", text, ui::current_language())});
    }
    return out;
}

std::string ectopic_title(int display_mode, int language) {
    std::string title = hr_panel_title(display_mode, language);
    if (title.empty()) return title;
    // "HR, ves CPL" gives "ves CPL ECG": the heart-rate part goes in every language.
    if (const auto comma = title.find(", "); comma != std::string::npos) title.erase(0, comma + 2);
    // The atrial-fibrillation mark " (AF)" (its own abbreviation in each language).
    if (const auto af = title.find(" ("); af != std::string::npos) title.erase(af);
    return title + " " + ui::text(UI_TEXT("Review", "ECG"), language);
}

std::string recorder_gain_text(std::span<const std::uint8_t> patient) {
    if (patient.size() < 101) return "2";
    switch (patient[100]) {
    case 0: return "1/4";
    case 1: return "1/2";
    case 2: return "1";
    case 3: return "2";
    default: return "";
    }
}

int sample_scale_milli(std::span<const std::uint8_t> patient, int band_height, bool doubled) {
    // Gain "1/4" .. "2" as a ratio to "1", in quarters: 1, 2, 4, 8.
    int quarters = 8; // "2" when the record does not say
    if (patient.size() >= 101 && patient[100] <= 3) quarters = 1 << patient[100];
    const int base = band_height * 1000 / 4 / 64; // 64 units fill a quarter of the band
    const int scale = base * 4 / quarters;
    return doubled ? 2 * scale : scale;
}

int sample_y(int s, int centre, int scale_milli) {
    return centre - (s - 128) * scale_milli / 1000;
}

} // namespace virovu::model
