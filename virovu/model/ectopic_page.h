#pragma once
// The ectopic ECG view's page: which 10 seconds of ECG it shows for a display
// position, the page's class array (one byte per 1/50 s step, the class code
// of the beat at that step or 'y' where there is none), the selection that
// moves beat by beat, the relabelling of the selected beat, the labels of the
// event runs that start on the page, and the amplitude of a sample.
//
// Units: steps of 1/50 s (display positions, ECG samples, beat position ÷ 4);
// a page number P covers steps P × 500 onwards (the unit of the page edit).
#include "beat_table.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

inline constexpr std::uint32_t kEctopicPageSteps = 500; // 10 s on the strip
inline constexpr std::uint32_t kEctopicMoveSteps = 100; // 8005 / 8006: 2 s
inline constexpr std::uint8_t kNoBeatStep = 'y';

// First step shown for display position `position`: the position is the
// page's centre (an event opens centred), the page never starting before
// the recording.
std::uint32_t ectopic_page_start(std::uint32_t position_50hz);

struct EctopicPage {
    std::uint32_t start = 0;          // first step shown
    std::uint32_t steps = 0;          // steps shown
    std::uint32_t page = 0;           // P = start ÷ 500
    std::vector<std::uint8_t> classes; // from P × 500 to start + steps, 'y' where no beat
    std::vector<std::uint32_t> beats;  // steps (from `start`) of the selectable beats, in order

    // Index into `classes` of a step of the strip.
    std::size_t class_index(std::uint32_t strip_step) const {
        return start - page * 500 + strip_step;
    }
    std::uint8_t class_at(std::uint32_t strip_step) const {
        return classes[class_index(strip_step)];
    }
};

// The page of the strip from `start`, `steps` long, from the beat table.
EctopicPage build_ectopic_page(const BeatTable& beats, std::uint32_t start,
                               std::uint32_t steps = kEctopicPageSteps);

// The selection: an index into page.beats, or -1 with none.
// The beat after (+1) or before (-1) `selected`; at either end it stays.
// From no selection, +1 takes the first beat and -1 the last.
int step_selection(const EctopicPage& page, int selected, int direction);
// The beat nearest to strip step `step` within `reach` steps; -1 when none.
int beat_near(const EctopicPage& page, std::uint32_t step, std::uint32_t reach);
// The beat nearest the strip's centre; -1 on a page without beats.
int centre_beat(const EctopicPage& page);

// Sets the class (0 normal, 2 VES, 3 excluded, ...) of selected beat in the
// class array: the low two bits of its class code, the form bits kept. A
// beat counted apart (codes 124..127, beats in noise) leaves that group with
// form 0: its top bits would otherwise keep it out of every class. True when
// the code changed.
bool relabel_selected(EctopicPage& page, int selected, int beat_class);

// Letter of a class code on the strip: N, S, V, X, or "?" for a beat
// counted apart.
const char* class_letter(std::uint8_t class_code);

struct RunLabel {
    std::uint32_t step = 0; // strip step of the run's start
    std::string text;
};
// The event runs of `events` (12-byte records) that start on the strip:
// "VE Couplet", "VE Run", "VE Bigeminy", "VE Tachycardia", "SVE Couplet",
// "SVE Run", "PAUSE", "SVE Tachycardia" (kinds 33, 34, 35, 37, 49, 50, 52, 53).
// With the beat table the runs' labels carry their beats and rate
// ("VE Run: 5 beats, 178 /min", run_figures_text).
std::vector<RunLabel> run_labels(std::span<const std::uint8_t> events, std::uint32_t start,
                                 std::uint32_t steps,
                                 std::span<const std::uint32_t> beat_words = {});
// The label of an event kind above, nullptr for other kinds.
const char* run_label_text(int kind);

// The view's title under display mode `mode`: the HR panel's title of the
// mode without "HR, ", followed by " ECG" ("ves sum ECG", "STmax ECG"; the
// full disclosure "full discl ECG"); empty for an unknown mode.
std::string ectopic_title(int display_mode, int language);

// The recorder gain of block 1 byte 100: "1/4", "1/2", "1", "2" for 0..3,
// empty for other values, "2" when block 1 is shorter than 101 bytes.
std::string recorder_gain_text(std::span<const std::uint8_t> patient);
// Pixels per sample unit × 1000 for a channel band `band_height` high: 64
// units (half the sample range) fill a quarter of the band at gain "1"; a
// lower recorder gain is shown larger, a higher one smaller, so that one mV
// keeps its height. `doubled` is the display option of double amplitude.
int sample_scale_milli(std::span<const std::uint8_t> patient, int band_height, bool doubled);
// y of sample `s` (128 baseline) in a band centred at `centre`.
int sample_y(int s, int centre, int scale_milli);

} // namespace virovu::model
