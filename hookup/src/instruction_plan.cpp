/*
 * Reads the instruction window's settings from ffi.ini text, falling back to built-in texts,
 * bitmap names and electrode spots, and steps the electrode animation. The INI helpers scan the
 * whole text line by line on every lookup. InstructionAnimation cycles through phases 1 to 4: each
 * tick advances a tick counter, after enough ticks a step, and after enough steps a phase. The
 * phase decides which electrode the hand is on and how far each electrode's counter has risen, and
 * after phase 4 it starts again at phase 1.
 */
#include "instruction_plan.h"

#include "platform/ui_text.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace hookup {

namespace {

constexpr std::array<const char*, kElectrodeColours> kColourNames = {
    "red", "white", "yellow", "green", "black", "brown", "magenta"};
constexpr std::array<std::array<int, 3>, kElectrodeColours> kColours = {{
    {255, 0, 0}, {255, 255, 255}, {255, 255, 0}, {0, 255, 0}, {0, 0, 0}, {108, 50, 47},
    {255, 0, 255}}};
constexpr std::array<std::array<double, 2>, 8> kCircle = {
    {{5, 0}, {8.5, 1.5}, {10, 5}, {8.5, 8.5}, {5, 10}, {1.5, 8.5}, {0, 5}, {1.5, 1.5}}};
// Chest placement of the electrodes on the built-in torso, colour order.
constexpr std::array<std::array<int, 2>, kElectrodeColours> kDefaultSpots = {
    {{122, 96}, {222, 96}, {172, 170}, {236, 214}, {110, 250}, {200, 146}, {150, 222}}};
constexpr int kPhase1TicksPerStep = 8;
constexpr int kVisitTicksPerStep = 15;
constexpr int kCompleteTicks = 75;

// Trailing '\r' is dropped too, so files with CRLF line ends match.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The unsigned char cast keeps bytes above 127 valid for std::tolower.
bool same_nocase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The value of `key` in `section`, as a profile reader finds it (names
// without regard to case, the first occurrence wins).
std::optional<std::string> ini_value(std::string_view text, std::string_view section,
                                     std::string_view key) {
    // Keys that appear before any section header never match.
    bool in_section = false;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = trim(text.substr(0, nl));
        // A last line with no newline is still examined.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            // A header with no ']' ends the current section, and no section matches until the next
            // header.
            in_section = close != std::string_view::npos && same_nocase(line.substr(1, close - 1), section);
            continue;
        }
        const std::size_t eq = line.find('=');
        // Lines without '=' are ignored; the first matching key returns, so later duplicates have
        // no effect.
        if (in_section && eq != std::string_view::npos && same_nocase(trim(line.substr(0, eq)), key))
            return std::string(trim(line.substr(eq + 1)));
    }
    return std::nullopt;
}

int ini_int(std::string_view text, std::string_view section, std::string_view key, int fallback) {
    const auto v = ini_value(text, section, key);
    // atoi makes "12abc" 12 and non-numeric text 0; a key that is present but empty gives 0, not
    // the fallback.
    return v ? std::atoi(v->c_str()) : fallback;
}

void ini_string(std::string_view text, std::string_view section, std::string_view key,
                std::string& into) {
    // When the key is missing, `into` keeps its value; a key that is present but empty sets it to
    // an empty string.
    if (auto v = ini_value(text, section, key)) into = *v;
}

} // namespace

std::string default_instruction_title(int language) {
    return ui::text(UI_TEXT("hookup", "What to do?"), ui::companion_language(language));
}

std::array<std::string, 4> default_instruction_messages(int language) {
    const int l = ui::companion_language(language);
    return {ui::text(UI_TEXT("hookup", "Clean the skin surface carefully!"), l),
            ui::text(UI_TEXT("hookup", "Use good quality ECG electrodes only!"), l),
            ui::text(UI_TEXT("hookup", "Check the colours and the positions!"), l),
            ui::text(UI_TEXT("hookup", "Fasten the ECG electrodes carefully!"), l)};
}

std::array<int, 2> default_electrode_spot(int index) {
    // An index out of range gets the first or last spot instead.
    return kDefaultSpots[std::size_t(std::clamp(index, 0, kElectrodeColours - 1))];
}

const std::vector<std::array<int, 2>>& default_body_outline() {
    // Neck, shoulders, the upper arms' start and the flanks down to the
    // lower edge of the area.
    static const std::vector<std::array<int, 2>> outline = {
        {146, 8},  {199, 8},  {204, 40}, {262, 54}, {296, 78},  {306, 130}, {304, 250},
        {282, 252}, {278, 150}, {274, 344}, {71, 344}, {67, 150}, {63, 252}, {41, 250},
        {39, 130}, {49, 78},  {83, 54},  {141, 40}};
    return outline;
}

InstructionConfig parse_ffi_ini(std::string_view text, int language) {
    InstructionConfig c;
    // The language defaults go in first, so ffi.ini only overrides the keys it has.
    c.title = default_instruction_title(language);
    c.messages = default_instruction_messages(language);
    ini_string(text, "Bitmaps", "Body", c.body);
    ini_string(text, "Bitmaps", "Hand", c.hand);
    ini_string(text, "Bitmaps", "Hand2", c.hand2);
    ini_string(text, "Bitmaps", "Complete", c.complete);
    // For example, language 2 reads section "Lang2".
    const std::string lang = "Lang" + std::to_string(language);
    ini_string(text, lang, "WindowTitle", c.title);
    for (int i = 0; i < 4; ++i) {
        ini_string(text, lang, "Message" + std::to_string(i + 1), c.messages[std::size_t(i)]);
        c.font_sizes[std::size_t(i)] =
            ini_int(text, lang, "FontSize" + std::to_string(i + 1), c.font_sizes[std::size_t(i)]);
    }
    // A missing key turns cables on; "0" or non-numeric text turns them off.
    c.cables = ini_int(text, "Window", "Cables", 1) != 0;
    // More than the seven colours cannot be told apart: the count is kept to them.
    const int count = std::clamp(ini_int(text, "Electrodes", "Count", 5), 0, kElectrodeColours);
    for (int i = 0; i < count; ++i) {
        const std::string name = kColourNames[std::size_t(i)];
        const auto spot = default_electrode_spot(i);
        // Keys are the colour name plus X or Y, such as "redX" or "whiteY", matched without regard
        // to case.
        c.electrodes.push_back({ini_int(text, "Electrodes", name + "X", spot[0]),
                                ini_int(text, "Electrodes", name + "Y", spot[1]),
                                kColours[std::size_t(i)]});
    }
    return c;
}

InstructionAnimation::InstructionAnimation(int electrode_count)
    : count_(electrode_count), counters_(std::size_t(std::max(electrode_count, 0)), 0) {
    // The first electrode's counter starts at 1, for phase 1's first step. With no electrodes the
    // animation stays in phase 4.
    if (count_ > 0) counters_[0] = 1;
    else phase_ = 4;
}

std::array<double, 2> InstructionAnimation::hand_offset() const {
    // tick_in_step_ % 8 picks one of eight points around a 10 x 10 square. A phase 1 step lasts 8
    // ticks, so the hand circles once per step.
    return kCircle[std::size_t(tick_in_step_ % 8)];
}

void InstructionAnimation::next_phase() {
    step_ = 0;
    hand_ = 0;
    tick_in_step_ = 0;
    // After phase 4, or with no electrodes, the animation goes back to phase 1 with every counter
    // cleared, or stays in phase 4 when there are no electrodes.
    if (phase_ == 4 || count_ <= 0) {
        phase_ = count_ > 0 ? 1 : 4;
        std::fill(counters_.begin(), counters_.end(), 0);
        if (count_ > 0) counters_[0] = 1;
        return;
    }
    ++phase_;
    // Entering phase 2 raises the first electrode to 3, and phase 3 raises it to 4; tick raises
    // the rest as the hand reaches them.
    if (phase_ == 2 || phase_ == 3) counters_[0] = phase_ + 1;
    // A hand of -1 hides the hand for the completion picture.
    if (phase_ == 4) hand_ = -1;
}

void InstructionAnimation::tick() {
    // At 100 ms a tick, a phase 1 step lasts 0.8 s, a visit in phases 2 and 3 lasts 1.5 s, and
    // phase 4 lasts 7.5 s in all.
    const int ticks = phase_ == 1 ? kPhase1TicksPerStep
                      : phase_ == 4 ? kCompleteTicks
                                    : kVisitTicksPerStep;
    if (++tick_in_step_ < ticks) return;
    tick_in_step_ = 0;
    if (phase_ == 4) {
        next_phase();
        return;
    }
    ++step_;
    // For example, 5 electrodes give 10 steps in phase 1 (80 ticks), then 5 steps each in phases 2
    // and 3 (75 ticks each).
    const int steps = phase_ == 1 ? 2 * count_ : count_;
    if (step_ >= steps) {
        next_phase();
        return;
    }
    // Phase 1: two revolutions per electrode (counter 1, then 2); phases 2
    // and 3: one visit each, raising the counter to 3 and 4.
    hand_ = phase_ == 1 ? step_ / 2 : step_;
    counters_[std::size_t(hand_)] = phase_ == 1 ? step_ % 2 + 1 : phase_ + 1;
}

} // namespace hookup
