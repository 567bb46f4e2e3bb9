/*
 * Converts between the stored settings and the values the parameter and option dialogs edit, and
 * produces the range and error texts those dialogs show. parameter_values and store_parameters are
 * inverse conversions over the same field mapping, including twelve strip limits walked through
 * strip_fields in one fixed order. The store functions copy values without range checks;
 * first_bad_parameter and first_bad_option are where the cfg::ranges limits are tested.
 * scheme_colours builds the colour table of a numbered scheme by overriding entries of the default
 * table.
 */
#include "settings_dialogs.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace virovu::model {

namespace r = cfg::ranges;

cfg::ValueRange parameter_range(ParameterField field) {
    switch (field) {
    case ParameterField::JPoint:
        return r::kJPointMs;
    case ParameterField::Tachycardia:
        return r::kTachycardiaBpm;
    case ParameterField::Pause:
        return r::kPauseMs;
    case ParameterField::Sve:
        return r::kSvePercent;
    case ParameterField::StElevation:
        return r::kStElevationSteps;
    case ParameterField::StDepression:
        return r::kStDepressionSteps;
    }
    // Reached only for a value outside the listed enumerators, which gets a default-constructed
    // range.
    return {};
}

// Returns a reference so callers can read or write the field; StDepression and any unlisted value
// both land on st_depression_steps.
int& parameter_value(ParameterValues& v, ParameterField field) {
    switch (field) {
    case ParameterField::JPoint:
        return v.j_point_ms;
    case ParameterField::Tachycardia:
        return v.tachycardia_bpm;
    case ParameterField::Pause:
        return v.pause_ms;
    case ParameterField::Sve:
        return v.sve_percent;
    case ParameterField::StElevation:
        return v.st_elevation_steps;
    case ParameterField::StDepression:
        break;
    }
    return v.st_depression_steps;
}

ParameterValues default_parameter_values() {
    return ParameterValues{};
}

namespace {
// Index i of strip_positions pairs with the i-th pointer here in both parameter_values and
// store_parameters, so reordering this list reorders that mapping both ways.
std::array<int*, kStripLimitCount> strip_fields(cfg::EventStripLimits& l) {
    return {&l.ventricular_isolated,      &l.ventricular_couplet,
            &l.ventricular_run,           &l.ventricular_bigeminy,
            &l.ventricular_trigeminy,     &l.ventricular_tachycardia,
            &l.supraventricular_isolated, &l.supraventricular_couplet,
            &l.supraventricular_run,      &l.supraventricular_bigeminy,
            &l.pause,                     &l.supraventricular_tachycardia};
}
} // namespace

ParameterValues parameter_values(const cfg::Settings& s) {
    ParameterValues v;
    v.j_point_ms = s.j_point_offset_ms;
    v.j_point_fixed = s.j_point_fixed;
    v.tachycardia_bpm = s.tachycardia_bpm;
    // Pause is stored in 5 ms units: a stored 300 gives 1500 ms.
    v.pause_ms = s.pause_limit_5ms * 5;
    v.sve_percent = s.sve_prematurity_percent;
    v.st_elevation_steps = s.st_elevation_limit_160th_mv / r::kStUnitsPerStep;
    // Dividing by the negated step size turns a depression limit stored as negative, as
    // store_parameters writes it, into positive steps for the dialog.
    v.st_depression_steps = s.st_depression_limit_160th_mv / -r::kStUnitsPerStep;
    // strip_fields needs non-const ints, so a local copy of the limits is walked.
    cfg::EventStripLimits limits = s.strip_limits;
    const auto fields = strip_fields(limits);
    for (int i = 0; i < kStripLimitCount; ++i)
        v.strip_positions[i] = strip_limit_position(*fields[i]);
    return v;
}

std::optional<ParameterField> first_bad_parameter(const ParameterValues& v) {
    // The copy exists because parameter_value takes a non-const reference; fields are tested in
    // dialog order and the first out-of-range one is returned.
    ParameterValues copy = v;
    for (ParameterField f : {ParameterField::JPoint, ParameterField::Tachycardia,
                             ParameterField::Pause, ParameterField::Sve,
                             ParameterField::StElevation, ParameterField::StDepression})
        if (!parameter_range(f).contains(parameter_value(copy, f))) return f;
    return std::nullopt;
}

void store_parameters(const ParameterValues& v, cfg::Settings& s) {
    s.j_point_offset_ms = v.j_point_ms;
    s.j_point_fixed = v.j_point_fixed;
    s.tachycardia_bpm = v.tachycardia_bpm;
    s.sve_prematurity_percent = v.sve_percent;
    // Integer division truncates: 1503 ms is stored as 300 and reads back as 1500.
    s.pause_limit_5ms = v.pause_ms / 5;
    s.st_elevation_limit_160th_mv = v.st_elevation_steps * r::kStUnitsPerStep;
    // Depression steps are stored negative, which the negated divisor in parameter_values undoes.
    s.st_depression_limit_160th_mv = v.st_depression_steps * -r::kStUnitsPerStep;
    const auto fields = strip_fields(s.strip_limits);
    for (int i = 0; i < kStripLimitCount; ++i)
        *fields[i] = strip_limit_from_position(v.strip_positions[i]);
}

int strip_limit_position(int strips) {
    // Negative counts map to position 0, and counts above (hi - 1) × kStripsPerPosition map to
    // position hi, which strip_limit_from_position reads back as no limit; the rest round down to
    // whole positions.
    if (strips < 0) return 0;
    if (strips > r::kStripLimitPosition.hi * r::kStripsPerPosition - r::kStripsPerPosition)
        return r::kStripLimitPosition.hi;
    return strips / r::kStripsPerPosition;
}

int strip_limit_from_position(int position) {
    // Positions at or above hi mean no limit; a negative position is treated as 0.
    if (position >= r::kStripLimitPosition.hi) return cfg::kNoStripLimit;
    return (position < 0 ? 0 : position) * r::kStripsPerPosition;
}

std::string st_steps_text(int steps, bool depression) {
    char text[32];
    // Each step is 0.05 mV, negated for depression: 8 steps give "0.40 mV" or "-0.40 mV".
    std::snprintf(text, sizeof text, "%.2f mV", (depression ? -0.05 : 0.05) * steps);
    return text;
}

// Drops the single ampersands that mark shortcut letters, keeps "&&" as one '&', and trims
// trailing spaces and colons: "&Pause limit:" becomes "Pause limit".
std::string field_name_of_label(const std::string& label) {
    std::string name;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == '&') {
            if (i + 1 < label.size() && label[i + 1] == '&') name += label[++i];
            continue;
        }
        name += label[i];
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == ':'))
        name.pop_back();
    return name;
}

namespace {
// "0.40 mV", "-0.40 mV", and "0.00 mV" for no steps (never "-0.00").
std::string st_limit_text(int steps, bool depression) {
    return steps == 0 ? st_steps_text(0, false) : st_steps_text(steps, depression);
}
} // namespace

RangeTexts parameter_range_texts(ParameterField field) {
    const cfg::ValueRange range = parameter_range(field);
    // ST limits are shown in millivolts; the other fields are shown as plain integers in their
    // stored unit.
    if (field == ParameterField::StElevation || field == ParameterField::StDepression) {
        const bool depression = field == ParameterField::StDepression;
        return {st_limit_text(range.lo, depression), st_limit_text(range.hi, depression)};
    }
    return {std::to_string(range.lo), std::to_string(range.hi)};
}

RangeTexts option_range_texts(OptionField) {
    // The labels name the view only; the unit is the group's ("delay per step, ms").
    return {std::to_string(r::kPlayDelay.lo) + " ms", std::to_string(r::kPlayDelay.hi) + " ms"};
}

// Joins a field name and its two range texts into the translated message the dialogs show.
std::string data_error_text(const std::string& field_name, const RangeTexts& range) {
    return ui::format(UI_TEXT("Virovu", "Data error: %s must be between %s and %s."),
                      field_name.c_str(), range.lo.c_str(), range.hi.c_str());
}

std::optional<int> st_steps_from_text(const std::string& text, bool depression) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double mv = std::strtod(begin, &end);
    // Text that does not start with a number is rejected.
    if (end == begin) return std::nullopt;
    while (*end == ' ') ++end;
    // After the number and any spaces, the text must end or be exactly "mV": "0.40 mV" passes,
    // while "0.40 V" and "0.40 mV " do not.
    if (*end != '\0' && std::string(end) != "mV") return std::nullopt;
    // Depression takes the magnitude, so "-0.40" and "0.40" both give 8 steps; elevation keeps its
    // sign.
    const double steps = (depression ? std::fabs(mv) : mv) / 0.05;
    // Values over a million steps are refused, so the rounded result fits in an int.
    if (std::fabs(steps) > 1e6) return std::nullopt;
    // Rounds to the nearest step: 0.12 mV is 2.4 steps and gives 2.
    return static_cast<int>(std::lround(steps));
}

OptionValues option_values(const cfg::Settings& s) {
    return {s.ectopic_play_delay, s.average_play_delay};
}

std::optional<OptionField> first_bad_option(const OptionValues& v) {
    // The ectopic delay is tested first, so it is the one reported when both are out of range.
    if (!r::kPlayDelay.contains(v.ectopic_delay)) return OptionField::EctopicDelay;
    if (!r::kPlayDelay.contains(v.average_delay)) return OptionField::AverageDelay;
    return std::nullopt;
}

void store_options(const OptionValues& v, cfg::Settings& s) {
    // Values are copied as given; no range check happens here.
    s.ectopic_play_delay = v.ectopic_delay;
    s.average_play_delay = v.average_delay;
}

namespace {
using K = cfg::ColourKey;
// One override of a scheme: a colour key and the colour it takes.
struct SchemeColour {
    K key;
    cfg::Rgb rgb;
};

// Schemes 2-4 change the colours named here and keep the default ones of
// the rest: 2 light (white background), 3 night (softer curves on black),
// 4 high contrast (black and pure colours on white, for projectors).
constexpr SchemeColour kLight[] = {
    {K::Background, {255, 255, 255}}, {K::HrColor, {0, 0, 160}},        {K::NotHr, {220, 0, 0}},
    {K::StLeft, {0, 128, 0}},         {K::StRight, {160, 0, 160}},      {K::AvgEcgCh1, {0, 0, 128}},
    {K::AvgEcgCh2, {128, 0, 128}},    {K::IsoJ, {0, 128, 128}},         {K::EctopicEcgCh1, {0, 0, 0}},
    {K::EctopicEcgCh2, {0, 0, 0}},    {K::AktEctEcgCh1, {220, 0, 0}},   {K::AktEctEcgCh2, {220, 0, 0}},
    {K::RrWach, {160, 120, 0}},       {K::Battery2, {160, 120, 0}},     {K::Table1, {0, 0, 0}},
    {K::Table2, {0, 0, 160}},         {K::Table4, {128, 0, 128}},       {K::Bar, {220, 0, 0}},
};
constexpr SchemeColour kNight[] = {
    {K::HrColor, {0, 190, 110}},      {K::NotHr, {255, 90, 90}},        {K::StLeft, {230, 120, 60}},
    {K::StRight, {210, 200, 60}},     {K::AvgEcgCh1, {0, 190, 110}},    {K::AvgEcgCh2, {190, 110, 190}},
    {K::EctopicEcgCh1, {0, 190, 110}}, {K::EctopicEcgCh2, {190, 110, 190}},
    {K::AktEctEcgCh1, {230, 230, 230}}, {K::AktEctEcgCh2, {230, 230, 230}},
    {K::Table1, {0, 190, 110}},       {K::Table2, {210, 200, 60}},      {K::Bar, {255, 90, 90}},
};
constexpr SchemeColour kContrast[] = {
    {K::Background, {255, 255, 255}}, {K::HrColor, {0, 0, 0}},          {K::NotHr, {255, 0, 0}},
    {K::StLeft, {255, 0, 0}},         {K::StRight, {0, 0, 255}},        {K::AvgEcgCh1, {0, 0, 0}},
    {K::AvgEcgCh2, {0, 0, 255}},      {K::IsoJ, {0, 128, 0}},           {K::EctopicEcgCh1, {0, 0, 0}},
    {K::EctopicEcgCh2, {0, 0, 255}},  {K::AktEctEcgCh1, {255, 0, 0}},   {K::AktEctEcgCh2, {255, 0, 0}},
    {K::RrWach, {0, 0, 255}},         {K::Battery2, {0, 0, 255}},       {K::Table1, {0, 0, 0}},
    {K::Table2, {0, 0, 255}},         {K::Table4, {255, 0, 255}},       {K::Bar, {255, 0, 0}},
};

// Starts from the default table and writes each listed colour over it, so any key not listed keeps
// its default colour.
template <std::size_t N>
cfg::ColourTable over_default(const SchemeColour (&changes)[N]) {
    cfg::ColourTable t = cfg::default_colour_table();
    for (const SchemeColour& c : changes)
        t[c.key] = c.rgb;
    return t;
}
} // namespace

// Scheme numbers other than 2, 3 and 4 give the default table unchanged.
cfg::ColourTable scheme_colours(int scheme) {
    switch (scheme) {
    case 2:
        return over_default(kLight);
    case 3:
        return over_default(kNight);
    case 4:
        return over_default(kContrast);
    default:
        return cfg::default_colour_table();
    }
}

} // namespace virovu::model
