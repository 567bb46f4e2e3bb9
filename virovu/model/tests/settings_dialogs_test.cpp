// The settings dialogs' values: range checks on OK (first failing field in
// the dialog's order), conversion into the stored units, "Default".
#include "model/settings_dialogs.h"

#include <gtest/gtest.h>

namespace virovu::model {
namespace {

using F = ParameterField;

// The cases trace these ranges: J point 40 to 80, tachycardia 130 to 180, pause 1600 to 6000 ms,
// SVE 10 to 80 %, and both ST limits 0 to 8 steps. Each bound itself is accepted.
TEST(ParameterChecks, EachFieldAtAndBeyondItsLimits) {
    struct Case {
        F field;
        int value;
        bool accepted;
    };
    const Case cases[] = {
        {F::JPoint, 40, true},         {F::JPoint, 39, false},      {F::JPoint, 80, true},
        {F::JPoint, 81, false},        {F::Tachycardia, 130, true}, {F::Tachycardia, 129, false},
        {F::Tachycardia, 180, true},   {F::Tachycardia, 181, false}, {F::Pause, 1600, true},
        {F::Pause, 1599, false},       {F::Pause, 6000, true},      {F::Pause, 6001, false},
        {F::Sve, 10, true},            {F::Sve, 9, false},          {F::Sve, 80, true},
        {F::Sve, 81, false},           {F::StElevation, 0, true},   {F::StElevation, -1, false},
        {F::StElevation, 8, true},     {F::StElevation, 9, false},  {F::StDepression, 0, true},
        {F::StDepression, 8, true},    {F::StDepression, 9, false}, {F::StDepression, -1, false},
    };
    for (const Case& c : cases) {
        // Every case starts from the defaults, which all pass, so a rejection can name only the
        // changed field.
        ParameterValues v = default_parameter_values();
        parameter_value(v, c.field) = c.value;
        const auto bad = first_bad_parameter(v);
        EXPECT_EQ(bad.has_value(), !c.accepted) << static_cast<int>(c.field) << " " << c.value;
        if (bad) {
            EXPECT_EQ(*bad, c.field);
        }
    }
}

TEST(ParameterChecks, TheFirstFailingFieldInDialogOrderGetsTheFocus) {
    ParameterValues v = default_parameter_values();
    v.st_depression_steps = 20;
    v.sve_percent = 5;
    v.pause_ms = 100;
    // Pause comes before SVE and ST depression in the dialog's order, so it is named though all
    // three fail.
    EXPECT_EQ(first_bad_parameter(v), F::Pause);
}

TEST(ParameterStore, DefaultThenOkStoresThePresetSet) {
    cfg::Settings s;
    s.strip_limits.pause = 20;
    s.j_point_fixed = false;
    // Storing the defaults also resets the strip limits and fixes the J point at 60 ms.
    store_parameters(default_parameter_values(), s);
    EXPECT_TRUE(s.j_point_fixed);
    EXPECT_EQ(s.j_point_offset_ms, 60);
    EXPECT_EQ(s.tachycardia_bpm, 150);
    // 480 units of 5 ms make 2400 ms.
    EXPECT_EQ(s.pause_limit_5ms, 480);
    EXPECT_EQ(s.sve_prematurity_percent, 20);
    // ST limits are stored in 1/160 mV: 4 steps of 0.05 mV give 32, and the depression limit is
    // stored negative.
    EXPECT_EQ(s.st_elevation_limit_160th_mv, 32);  // 0.2 mV
    EXPECT_EQ(s.st_depression_limit_160th_mv, -16); // -0.1 mV
    EXPECT_EQ(s.strip_limits, cfg::EventStripLimits{});
}

TEST(ParameterStore, UnitsOnTheWayInAndOut) {
    cfg::Settings s;
    ParameterValues v = parameter_values(s);
    // 1604 ÷ 5 truncates to 320, so the value reads back as 1600.
    v.pause_ms = 1604; // truncated to 5-ms units
    // Position 2 stores 20 strips and position 0 stores none, since positions count tens of
    // strips.
    v.strip_positions[10] = 2;
    v.strip_positions[0] = 0;
    store_parameters(v, s);
    EXPECT_EQ(s.pause_limit_5ms, 320);
    EXPECT_EQ(s.strip_limits.pause, 20);
    EXPECT_EQ(s.strip_limits.ventricular_isolated, 0);
    EXPECT_EQ(s.strip_limits.ventricular_couplet, cfg::kNoStripLimit);
    EXPECT_EQ(parameter_values(s).pause_ms, 1600);
    EXPECT_EQ(parameter_values(s).strip_positions[10], 2);
}

TEST(ParameterTexts, StripPositionsAndStSteps) {
    // The position is strips ÷ 10, held between 0 and 5. The top position 5 maps back to
    // kNoStripLimit.
    const std::pair<int, int> positions[] = {{0, 0}, {10, 1}, {40, 4}, {65535, 5}, {-3, 0}};
    for (auto [strips, position] : positions)
        EXPECT_EQ(strip_limit_position(strips), position) << strips;
    EXPECT_EQ(strip_limit_from_position(5), cfg::kNoStripLimit);
    // One step is 0.05 mV, and a depression is shown with a minus sign.
    EXPECT_EQ(st_steps_text(4, false), "0.20 mV");
    EXPECT_EQ(st_steps_text(2, true), "-0.10 mV");
    EXPECT_EQ(st_steps_text(0, false), "0.00 mV");
    // Typed text may carry " mV", and for a depression either sign gives the same steps. A
    // negative elevation returns −1 for the range check to reject. Other units and non-numbers
    // give nullopt.
    const std::tuple<const char*, bool, std::optional<int>> typed[] = {
        {"0.2", false, 4},      {"0.20 mV", false, 4}, {"-0.1", true, 2}, {"0.1", true, 2},
        {"-0.05", false, -1},   {"0.4", false, 8},     {"x", false, std::nullopt},
        {"0.2 V", false, std::nullopt},
    };
    for (const auto& [text, depression, steps] : typed)
        EXPECT_EQ(st_steps_from_text(text, depression), steps) << text;
}

// The answer to a value out of range names the field as its label shows it
// and the values it takes, in the units the user types.
TEST(DataError, NamesTheFieldAndItsAllowedValues) {
    // Labels lose their '&' marks and the trailing colon, while '&&' becomes a literal '&'.
    const struct {
        const char* label;
        F field;
        const char* text;
    } cases[] = {
        {"&J point (ms):", F::JPoint, "Data error: J point (ms) must be between 40 and 80."},
        {"&Tachycardia limit (beat/min):", F::Tachycardia,
         "Data error: Tachycardia limit (beat/min) must be between 130 and 180."},
        {"&Pause limit (ms):", F::Pause, "Data error: Pause limit (ms) must be between 1600 and 6000."},
        {"S&VE limit (%):", F::Sve, "Data error: SVE limit (%) must be between 10 and 80."},
        {"ST &elevation limit (mV):", F::StElevation,
         "Data error: ST elevation limit (mV) must be between 0.00 mV and 0.40 mV."},
        {"ST dep&ression limit (mV):", F::StDepression,
         "Data error: ST depression limit (mV) must be between 0.00 mV and -0.40 mV."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data_error_text(field_name_of_label(c.label), parameter_range_texts(c.field)), c.text)
            << c.label;
    // The options dialog shows its delay range in ms.
    EXPECT_EQ(data_error_text(field_name_of_label("&Ectopic ECG:"), option_range_texts(OptionField::EctopicDelay)),
              "Data error: Ectopic ECG must be between 0 ms and 2000 ms.");
    EXPECT_EQ(field_name_of_label("R&&D limit :"), "R&D limit");
    EXPECT_EQ(field_name_of_label(""), "");
}

TEST(OptionChecks, BothDelaysWithinZeroTo2000) {
    struct Case {
        OptionValues v;
        std::optional<OptionField> bad;
    };
    // The ectopic delay is checked first, so it is named when both delays fail.
    const Case cases[] = {
        {{0, 2000}, std::nullopt},
        {{300, 300}, std::nullopt},
        {{-1, 300}, OptionField::EctopicDelay},
        {{2001, 5000}, OptionField::EctopicDelay},
        {{300, 2001}, OptionField::AverageDelay},
    };
    for (const Case& c : cases)
        EXPECT_EQ(first_bad_option(c.v), c.bad) << c.v.ectopic_delay << " " << c.v.average_delay;
    cfg::Settings s;
    // Storing default option values gives 300 ms for both delays.
    store_options(OptionValues{}, s);
    EXPECT_EQ(option_values(s), (OptionValues{300, 300}));
}

TEST(ColourSchemes, SchemeOneIsTheDefaultAndTheOthersDiffer) {
    // Scheme 1 matches the default table, and every pair of built-in schemes differs.
    EXPECT_EQ(scheme_colours(1), cfg::default_colour_table());
    for (int a = 1; a <= kBuiltInSchemes; ++a)
        for (int b = a + 1; b <= kBuiltInSchemes; ++b)
            EXPECT_NE(scheme_colours(a), scheme_colours(b)) << a << " " << b;
}

} // namespace
} // namespace virovu::model
