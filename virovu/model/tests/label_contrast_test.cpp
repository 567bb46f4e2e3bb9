// Texts drawn on a display's background stand out in every colour scheme
// shipped (the light ones included) and in odd custom backgrounds.
#include "model/label_contrast.h"
#include "model/settings_dialogs.h"

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

constexpr cfg::Rgb kBlack{0, 0, 0};
constexpr cfg::Rgb kWhite{255, 255, 255};

TEST(LabelContrast, BlackOrWhiteByTheBackground) {
    const struct {
        cfg::Rgb background;
        cfg::Rgb label;
    } cases[] = {
        {{0, 0, 0}, kWhite},       {{255, 255, 255}, kBlack}, {{0, 0, 160}, kWhite},
        {{255, 255, 0}, kBlack},   {{0, 128, 0}, kWhite},     {{192, 192, 192}, kBlack},
        {{128, 128, 128}, kBlack}, {{90, 90, 90}, kWhite},    {{0, 255, 0}, kBlack},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label_colour_on(c.background), c.label)
            << int(c.background.red) << "," << int(c.background.green) << "," << int(c.background.blue);
        // Whichever is chosen stands out at least 4.5:1 (the least that text
        // needs to be read easily); the other colour never does better.
        EXPECT_GE(contrast_ratio(label_colour_on(c.background), c.background), 4.5);
    }
    EXPECT_DOUBLE_EQ(contrast_ratio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(contrast_ratio(kWhite, kWhite), 1.0);
}

// The labels of every shipped scheme against its background: the HR axis
// labels and the ST zero are drawn in label_colour_on(BACKGROUND).
TEST(LabelContrast, EveryShippedSchemeGetsReadableLabels) {
    for (int scheme = 1; scheme <= kBuiltInSchemes; ++scheme) {
        const cfg::Rgb bg = scheme_colours(scheme)[cfg::ColourKey::Background];
        EXPECT_GE(contrast_ratio(label_colour_on(bg), bg), 7.0) << "scheme " << scheme;
    }
    EXPECT_EQ(label_colour_on(scheme_colours(2)[cfg::ColourKey::Background]), kBlack); // light
    EXPECT_EQ(label_colour_on(scheme_colours(1)[cfg::ColourKey::Background]), kWhite);
}

// The beat marks of the ectopic view: normal and SVES stand out on the
// background of every shipped scheme; VES keep the scheme's colour.
TEST(LabelContrast, BeatMarksStandOutInEveryShippedScheme) {
    for (int scheme = 1; scheme <= kBuiltInSchemes; ++scheme) {
        const cfg::ColourTable c = scheme_colours(scheme);
        const cfg::Rgb bg = c[cfg::ColourKey::Background];
        const cfg::Rgb ves = c[cfg::ColourKey::NotHr];
        for (std::uint8_t code : {0, 1, 4, 5})
            EXPECT_GE(contrast_ratio(beat_mark_colour(code, bg, ves), bg), 3.0)
                << "scheme " << scheme << " class " << int(code);
        EXPECT_EQ(beat_mark_colour(2, bg, ves), ves);
        EXPECT_EQ(beat_mark_colour(124, bg, ves), (cfg::Rgb{150, 150, 150}));
    }
    EXPECT_EQ(beat_mark_colour(1, {0, 0, 0}, {}), (cfg::Rgb{255, 255, 0}));
    EXPECT_EQ(beat_mark_colour(1, {255, 255, 255}, {}), (cfg::Rgb{160, 120, 0}));
}

} // namespace
} // namespace virovu::model
