#include "label_contrast.h"

#include <algorithm>
#include <cmath>

namespace virovu::model {

namespace {

double linear(std::uint8_t channel) {
    const double v = channel / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

constexpr cfg::Rgb kBlack{0, 0, 0};
constexpr cfg::Rgb kWhite{255, 255, 255};

} // namespace

double relative_luminance(cfg::Rgb c) {
    return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrast_ratio(cfg::Rgb a, cfg::Rgb b) {
    const double la = relative_luminance(a), lb = relative_luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

cfg::Rgb label_colour_on(cfg::Rgb background) {
    return contrast_ratio(kWhite, background) >= contrast_ratio(kBlack, background) ? kWhite : kBlack;
}

cfg::Rgb beat_mark_colour(std::uint8_t class_code, cfg::Rgb background, cfg::Rgb ves) {
    constexpr cfg::Rgb kGrey{150, 150, 150};
    constexpr cfg::Rgb kYellow{255, 255, 0};
    constexpr cfg::Rgb kDarkYellow{160, 120, 0};
    constexpr double kMarkContrast = 3.0; // marks and bold letters
    if (class_code >= 124) return kGrey;
    switch (class_code & 3) {
    case 0: return label_colour_on(background);
    case 1: return contrast_ratio(kYellow, background) >= kMarkContrast ? kYellow : kDarkYellow;
    case 2: return ves;
    default: return kGrey;
    }
}

} // namespace virovu::model
