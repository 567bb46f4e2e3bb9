#pragma once
// The electrode instruction window's content: ffi.ini and the animation's
// state, tick by tick (one tick = 100 ms). No drawing here.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace hookup {

struct ElectrodeSpot {
    int x = 0;
    int y = 0;
    std::array<int, 3> colour{}; // the electrode's own colour (inner dot)
};

// The window's texts in a language (TAROLT_LANGUAGE code) when ffi.ini
// gives none: the title and the four steps' messages.
std::string default_instruction_title(int language);
std::array<std::string, 4> default_instruction_messages(int language);

struct InstructionConfig {
    std::string body = "body.bmp", hand = "hand.bmp", hand2 = "hand2.bmp", complete = "cmp.bmp";
    std::string title = default_instruction_title(2);
    std::array<std::string, 4> messages = default_instruction_messages(2);
    std::array<int, 4> font_sizes = {17, 17, 17, 17};
    bool cables = true;
    std::vector<ElectrodeSpot> electrodes; // Count of them, in colour order
};

// ffi.ini's text: sections "Bitmaps", "Lang<language>", "Window",
// "Electrodes"; every key optional (the texts of the language, Count 5, the
// positions of default_electrode_spot()).
InstructionConfig parse_ffi_ini(std::string_view text, int language);

// Where electrode `index` (colour order) sits on the built-in torso when
// ffi.ini does not say: a two-channel placement on the chest, in pixels of
// the 345 x 345 body area.
std::array<int, 2> default_electrode_spot(int index);
// The built-in torso drawn when the body bitmap is missing: a closed
// outline in pixels of the body area.
const std::vector<std::array<int, 2>>& default_body_outline();

// Colours of the electrodes in their order: red, white, yellow, green,
// black, brown, magenta.
inline constexpr int kElectrodeColours = 7;

class InstructionAnimation {
  public:
    explicit InstructionAnimation(int electrode_count);

    void tick();

    int phase() const { return phase_; }                 // 1..4
    const std::vector<int>& counters() const { return counters_; } // 0..4 each
    // The hand's top-left corner, or -1 when no hand is drawn (phase 4).
    int hand_electrode() const { return hand_; }
    // Phase 1's circling offset (x, y) in pixels around the electrode.
    std::array<double, 2> hand_offset() const;

  private:
    void next_phase();

    int count_;
    int phase_ = 1;
    int tick_in_step_ = 0;
    int step_ = 0; // phase 1: 2 steps per electrode; 2, 3: 1 per electrode
    int hand_ = 0;
    std::vector<int> counters_;
};

} // namespace hookup
