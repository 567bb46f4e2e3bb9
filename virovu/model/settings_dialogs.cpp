#include "settings_dialogs.h"

#include <cstdio>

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
    return {};
}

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
    v.pause_ms = s.pause_limit_5ms * 5;
    v.sve_percent = s.sve_prematurity_percent;
    v.st_elevation_steps = s.st_elevation_limit_160th_mv / r::kStUnitsPerStep;
    v.st_depression_steps = s.st_depression_limit_160th_mv / -r::kStUnitsPerStep;
    cfg::EventStripLimits limits = s.strip_limits;
    const auto fields = strip_fields(limits);
    for (int i = 0; i < kStripLimitCount; ++i)
        v.strip_positions[i] = strip_limit_position(*fields[i]);
    return v;
}

std::optional<ParameterField> first_bad_parameter(const ParameterValues& v) {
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
    s.pause_limit_5ms = v.pause_ms / 5;
    s.st_elevation_limit_160th_mv = v.st_elevation_steps * r::kStUnitsPerStep;
    s.st_depression_limit_160th_mv = v.st_depression_steps * -r::kStUnitsPerStep;
    const auto fields = strip_fields(s.strip_limits);
    for (int i = 0; i < kStripLimitCount; ++i)
        *fields[i] = strip_limit_from_position(v.strip_positions[i]);
}

bool parameters_changed(const ParameterValues& v, const cfg::Settings& s) {
    cfg::Settings stored = s;
    store_parameters(v, stored);
    return !(stored == s);
}

int strip_limit_position(int strips) {
    if (strips < 0) return 0;
    if (strips > r::kStripLimitPosition.hi * r::kStripsPerPosition - r::kStripsPerPosition)
        return r::kStripLimitPosition.hi;
    return strips / r::kStripsPerPosition;
}

int strip_limit_from_position(int position) {
    if (position >= r::kStripLimitPosition.hi) return cfg::kNoStripLimit;
    return (position < 0 ? 0 : position) * r::kStripsPerPosition;
}

std::string st_steps_text(int steps, bool depression) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f mV", (depression ? -0.05 : 0.05) * steps);
    return text;
}

OptionValues option_values(const cfg::Settings& s) {
    return {s.ectopic_play_delay, s.average_play_delay};
}

std::optional<OptionField> first_bad_option(const OptionValues& v) {
    if (!r::kPlayDelay.contains(v.ectopic_delay)) return OptionField::EctopicDelay;
    if (!r::kPlayDelay.contains(v.average_delay)) return OptionField::AverageDelay;
    return std::nullopt;
}

void store_options(const OptionValues& v, cfg::Settings& s) {
    s.ectopic_play_delay = v.ectopic_delay;
    s.average_play_delay = v.average_delay;
}

namespace {
using K = cfg::ColourKey;
struct SchemeColour {
    K key;
    cfg::Rgb rgb;
};

// Schemes 2-4 change the colours named here and keep the default ones of
// the rest: 2 light (white background), 3 night (black background, soft
// curves), 4 high contrast for poor monitors and projectors.
constexpr SchemeColour kLight[] = {
    {K::Background, {255, 255, 255}}, {K::HrColor, {0, 0, 160}},      {K::NotHr, {200, 200, 200}},
    {K::StLeft, {0, 128, 0}},         {K::StRight, {160, 0, 160}},    {K::EctopicEcgCh1, {0, 0, 0}},
    {K::EctopicEcgCh2, {0, 0, 0}},    {K::AvgEcgCh1, {0, 0, 128}},    {K::AvgEcgCh2, {0, 0, 128}},
    {K::Table1, {255, 255, 255}},     {K::Table2, {0, 0, 0}},         {K::Bar, {192, 192, 192}},
};
constexpr SchemeColour kNight[] = {
    {K::Background, {0, 0, 0}},       {K::HrColor, {0, 200, 120}},    {K::NotHr, {60, 60, 60}},
    {K::StLeft, {220, 200, 0}},       {K::StRight, {0, 170, 255}},    {K::EctopicEcgCh1, {0, 220, 0}},
    {K::EctopicEcgCh2, {0, 220, 0}},  {K::AvgEcgCh1, {0, 220, 0}},    {K::AvgEcgCh2, {0, 220, 0}},
    {K::Table1, {0, 0, 0}},           {K::Table2, {200, 200, 200}},   {K::Bar, {40, 40, 40}},
};
constexpr SchemeColour kContrast[] = {
    {K::Background, {255, 255, 255}}, {K::HrColor, {0, 0, 0}},        {K::NotHr, {255, 255, 0}},
    {K::StLeft, {255, 0, 0}},         {K::StRight, {0, 0, 255}},      {K::EctopicEcgCh1, {0, 0, 0}},
    {K::EctopicEcgCh2, {0, 0, 0}},    {K::AktEctEcgCh1, {255, 0, 0}}, {K::AktEctEcgCh2, {255, 0, 0}},
    {K::Table1, {255, 255, 255}},     {K::Table2, {0, 0, 0}},         {K::Bar, {0, 0, 0}},
};

template <std::size_t N>
cfg::ColourTable over_default(const SchemeColour (&changes)[N]) {
    cfg::ColourTable t = cfg::default_colour_table();
    for (const SchemeColour& c : changes)
        t[c.key] = c.rgb;
    return t;
}
} // namespace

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
