#pragma once
// The colour of texts drawn straight onto a display's background (the HR
// axis labels, the ST zero, the "no data" texts): the colour scheme gives the
// background, and a light scheme must not get white labels. Of black and
// white the one that stands out more from the background.
#include <common/settings.h>

namespace virovu::model {

// Relative luminance of an sRGB colour, 0 (black) .. 1 (white), with the
// sRGB transfer curve undone (the weights of ITU-R BT.709).
double relative_luminance(cfg::Rgb c);
// (L1 + 0.05) / (L2 + 0.05) with L1 the lighter: 1 (same) .. 21 (black on white).
double contrast_ratio(cfg::Rgb a, cfg::Rgb b);
// Black or white, whichever has the higher contrast ratio to `background`.
cfg::Rgb label_colour_on(cfg::Rgb background);

// The mark and letter of a beat in the ectopic ECG view by its class code
// (bits 0-1: 0 normal, 1 SVES, 2 VES; 124 and above excluded or counted
// apart): normal in the label colour, SVES yellow (a dark yellow where
// yellow would not stand out), VES in `ves` (the colour of ectopic events),
// the rest grey.
cfg::Rgb beat_mark_colour(std::uint8_t class_code, cfg::Rgb background, cfg::Rgb ves);

} // namespace virovu::model
